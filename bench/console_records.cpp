// A program that writes N console records, exproot's record of a text and a real, for
// counting the system calls a record costs (console_syscalls.sh).
#include <cstdlib>

#include "textio/textio.hpp"

namespace {

long records = 0;

void PROGRAM() {
    for (long i = 0; i < records; ++i)
        textio::WRITE(textio::CON).item("RAIZ").item(textio::store(-0.7034674 + 1e-6 * static_cast<double>(i))).end();
}

} // namespace

int main(int argc, char** argv) {
    records = argc > 1 ? std::atol(argv[1]) : 0;
    return textio::run(PROGRAM);
}
