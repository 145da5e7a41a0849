// Compiled by CTest only: the porting types compile as the guide shows them, and what
// would change a program's numbers unseen does not compile. Without MISUSE this compiles
// cleanly (and under -ffast-math it is refused); with MISUSE=n, misuse n is refused.
#include "textio/textio.hpp"

textio::real ported(const textio::real& X, bool& THERE) {
    textio::logical4 L = THERE;
    THERE = L;
    textio::WRITE(textio::CON).item(X).item(THERE).item(L).end();
#if MISUSE == 1
    // A bool is no unformatted item: it has no size of its own in a file.
    textio::WRITE(20, textio::UNFORMATTED).item(THERE).end();
#elif MISUSE == 2
    // An integer is a LOGICAL only explicitly.
    textio::logical4 M = 1;
#elif MISUSE == 3
    // A wrong item's error names the kinds an item may be.
    textio::WRITE(textio::CON).item(1L).end();
#elif MISUSE == 4
    // OPEN's options in another order than open_options declares them.
    textio::OPEN(20, {.STATUS = "OLD", .FILE = "obs.txt"});
#elif MISUSE == 5
    // MAX of a REAL and an INTEGER: the original takes one kind.
    (void)textio::MAX(X, 1);
#elif MISUSE == 6
    // DPROD of doubles would round them to REALs unseen.
    (void)textio::DPROD(0.1, 0.2);
#endif
    (void)textio::MAX(X, 1.0f, textio::DPROD(X, 2.0f));
    textio::OPEN(20, {.FILE = "obs.txt", .STATUS = "OLD", .ACCESS = "DIRECT", .FORM = "FORMATTED", .BLANK = "ZERO",
                      .MODE = "READ", .SHARE = "DENYWR", .RECL = 20, .BLOCKSIZE = 512});
    return X * X + 1.0f;
}
