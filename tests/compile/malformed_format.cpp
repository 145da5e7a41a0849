// Compiled by CTest only: a format text is checked when the program is built. Without
// MALFORMED this compiles; with it the compiler stops, naming the error and its offset.
#include "textio/format.hpp"

#ifdef MALFORMED
inline constexpr textio::format_view row = textio::format<"(F5.1;7(F6.1))">;
#else
inline constexpr textio::format_view row = textio::format<"(F5.1,7(F6.1))">;
#endif
