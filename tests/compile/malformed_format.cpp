// Compiled by CTest only: a format text is checked when the program is built. Without
// MALFORMED or ENDLESS this compiles; with either the compiler stops, naming the error
// and its offset.
#include "textio/format.hpp"

#ifdef MALFORMED
inline constexpr textio::format_view row = textio::format<"(F5.1;7(F6.1))">;
#elif defined(ENDLESS)
inline constexpr textio::format_view row = textio::format<"(32767(32767(32767(32767(TL1)))),I5)">;
#else
inline constexpr textio::format_view row = textio::format<"(F5.1,7(F6.1))">;
// The longest walk before the first item that a format may take.
inline constexpr textio::format_view longest_walk = textio::format<"(8191(1023(TL1)),1023(TL1),I1)">;
#endif
