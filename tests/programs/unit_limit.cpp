// Every numbered unit in use: 63 scratch files open, then one OPEN more, which is
// refused with 6418 before it touches the file system.
#include "textio/textio.hpp"

static void PROGRAM() {
    for (int unit = 1; unit <= 63; ++unit) textio::OPEN(unit, {.STATUS = "SCRATCH"});
    textio::OPEN(64, {.FILE = "one-too-many.txt", .STATUS = "NEW"});
}

int main() { return textio::run(PROGRAM); }
