// REWIND, BACKSPACE, ENDFILE and INQUIRE statements that fail, for the report tests:
// the case named by CASE runs on out.txt; the command line names the file of a unit
// never opened.
#include <cstdlib>
#include <cstring>

#include "textio/textio.hpp"

namespace {

const char* which = "";

bool is(const char* name) { return std::strcmp(which, name) == 0; }

void PROGRAM() {
    if (is("backspace_write_only")) {
        textio::OPEN(9, {.FILE = "out.txt", .MODE = "WRITE"});
        textio::BACKSPACE(9);
    }
    if (is("rewind_direct")) {
        textio::OPEN(9, {.FILE = "out.txt", .ACCESS = "DIRECT", .RECL = 3});
        textio::REWIND(9);
    }
    if (is("endfile_read_only")) {
        textio::OPEN(9, {.FILE = "out.txt", .MODE = "READ"});
        textio::ENDFILE(9);
    }
    if (is("rewind_unopened")) textio::REWIND(7);
    if (is("inquire_blank_name")) (void)textio::INQUIRE("  ");
}

} // namespace

int main(int argc, char** argv) {
    if (const char* c = std::getenv("CASE")) which = c;
    return textio::run(PROGRAM, argc, argv);
}
