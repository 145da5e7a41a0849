// Compiled by CTest only: the status of a statement begun with IOSTAT must be used.
// Without IGNORED this compiles cleanly; with IGNORED=n, form n drops its status and
// the compiler warns.
#include "textio/textio.hpp"

void statements(float& x) {
#if IGNORED == 1
    textio::READ(20, textio::format<"(F5.1)">, textio::IOSTAT).item(x).end();
#elif IGNORED == 2
    textio::OPEN(20, {.FILE = "in.txt"}, textio::IOSTAT);
#elif IGNORED == 3
    textio::CLOSE(20, textio::IOSTAT);
#elif IGNORED == 4
    textio::WRITE(textio::CON, textio::IOSTAT).item(x).end();
#elif IGNORED == 5
    textio::BACKSPACE(20, textio::IOSTAT);
#elif IGNORED == 6
    textio::inquire_result r;
    textio::INQUIRE("in.txt", r, textio::IOSTAT);
#else
    textio::io_status s = textio::READ(20, textio::format<"(F5.1)">, textio::IOSTAT).item(x).end();
    if (s.ok()) s = textio::OPEN(20, {.FILE = "in.txt"}, textio::IOSTAT);
    if (s.end_of_file()) s = textio::CLOSE(20, textio::IOSTAT);
    if (s == textio::error::none) s = textio::WRITE(textio::CON, textio::IOSTAT).item(x).end();
    if (s.ok()) s = textio::BACKSPACE(20, textio::IOSTAT);
    textio::inquire_result r;
    if (s.ok()) s = textio::INQUIRE("in.txt", r, textio::IOSTAT);
#endif
}
