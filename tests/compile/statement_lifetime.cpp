// Compiled by CTest only: what a statement refers to lasts as long as the statement,
// and a statement begun in one expression is ended there. Without FORM this compiles
// cleanly; with FORM=n, form n is refused or warned about.
#include <string>

#include "textio/textio.hpp"

void statements(float& x, const std::string& text) {
    constexpr textio::format_view f = textio::format<"(F5.1)">;
#if FORM == 1
    // A reference to a statement would outlive it: the statement is a value.
    auto& w = textio::WRITE(textio::CON, textio::runtime_format(text));
    w.item(x).end();
#elif FORM == 2
    textio::WRITE(textio::CON, f).item(x);
#elif FORM == 3
    textio::WRITE(textio::CON, f);
#elif FORM == 4
    textio::READ(20, f, textio::IOSTAT).item(x);
#else
    // A temporary run-time format is moved into the statement, which keeps it.
    auto w = textio::WRITE(textio::CON, textio::runtime_format(text));
    w.item(x);
    w.end();
    textio::WRITE(textio::CON, textio::runtime_format(text)).item(x).end();
    auto r = textio::READ(20, f);
    for (int i = 0; i < 3; ++i) r.item(x);
    r.end();
#endif
}
