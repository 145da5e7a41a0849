// Compiled by CTest only: what a statement refers to lasts as long as the statement,
// and a statement begun in one expression is ended there. Without LIFETIME_CASE this
// compiles cleanly; with LIFETIME_CASE=n, case n is refused or warned about, with that
// one diagnostic. (The macro's name is no name of textio's: FORM, say, would rename
// open_options::FORM too.)
#include <string>

#include "textio/textio.hpp"

void statements(float& x, const std::string& text) {
    constexpr textio::format_view f = textio::format<"(F5.1)">;
#if LIFETIME_CASE == 1
    // A reference to a statement would outlive it: the statement is a value.
    auto& w = textio::WRITE(textio::CON, textio::runtime_format(text));
    w.item(x).end();
#elif LIFETIME_CASE == 2
    textio::WRITE(textio::CON, f).item(x);
#elif LIFETIME_CASE == 3
    textio::WRITE(textio::CON, f);
#elif LIFETIME_CASE == 4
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
