// PAUSE sequences, one per run: pause_cases CASE. "done" on standard output marks
// that the program went on after its pauses.
#include <string_view>

#include <unistd.h>

#include "textio/textio.hpp"

namespace {

std::string_view which;

void done() { (void)!::write(1, "done\n", 5); }

void line(std::string_view text) { textio::WRITE(textio::CON).item(text).end(); }

void program() {
    if (which == "once") textio::PAUSE();
    if (which == "twice") {
        textio::PAUSE();
        textio::PAUSE();
    }
    if (which == "text") textio::PAUSE("Custom text");
    if (which == "between_records") {
        line("before");
        textio::PAUSE();
        line("after");
    }
    done();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) which = argv[1];
    return textio::run(program);
}
