// The intrinsic functions that choose, convert and round: MIN and MAX, the conversions
// between INTEGER, REAL and double precision, AINT and ANINT, DIM and DPROD, each under
// its generic name and its specific names. All are exact where the result can be, and
// computed from comparisons and exact IEEE operations alone, so they are the same on
// every platform:
//
// - A REAL result is handed on in double, as every intrinsic's is, and rounded where it
//   is stored; it is exact (MAX, AINT) or carried as the program's own operation would
//   be (DIM's difference). The conversions to REAL, FLOAT and SNGL, give a `real`: the
//   conversion is the one rounding, with store()'s checks (SNGL(1.0E300) is M6104). The
//   generic REAL is the type's own conversion, `real(I)` or `real(D)`.
// - An INTEGER result of INT or NINT must lie in the INTEGER range: a value beyond it
//   ends the run with M6207 "name: RANGE error", a NaN with M6201 DOMAIN, as it is for
//   the other intrinsics that check.
// - A NaN argument of MIN, MAX, DIM, AINT or ANINT is passed on as the result (its store
//   reports M6101); MAX of +0.0 and -0.0 is +0.0, MIN -0.0.
//
// Arguments of one call are of one kind, as in the original: MAX(X, I) does not compile.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "textio/real.hpp"

namespace textio {

// The kinds of argument: a REAL or double precision one (real, float, double), and an
// INTEGER one (of any size up to INTEGER*4). No other converts: a logical, a bool or an
// INTEGER where a REAL is meant is refused.
template <class T>
concept floating_argument = std::same_as<std::remove_cvref_t<T>, real> || std::floating_point<std::remove_cvref_t<T>>;
template <class T>
concept integer_argument = std::signed_integral<std::remove_cvref_t<T>> && sizeof(T) <= sizeof(std::int32_t);

namespace detail {

constexpr bool negative_zero(double x) { return x == 0 && std::bit_cast<std::uint64_t>(x) >> 63; }

// The larger of two values, and the smaller: a NaN (x != x, a comparison that raises no
// exception) is passed on; of two zeros the larger is +0.0.
constexpr double larger(double a, double b) {
    if (a != a) return a;
    if (b != b) return b;
    if (a == b) return negative_zero(a) ? b : a;
    return a < b ? b : a;
}
constexpr double smaller(double a, double b) {
    if (a != a) return a;
    if (b != b) return b;
    if (a == b) return negative_zero(a) ? a : b;
    return b < a ? b : a;
}

// x truncated toward zero, and rounded to the nearest whole number with halves away
// from zero, as an INTEGER; `name` is the function's name in the report of a NaN or of
// a result beyond the INTEGER range.
std::int32_t truncated(double x, const char* name);
std::int32_t nearest(double x, const char* name);

} // namespace detail

// MAX and MIN of two or more REAL or double values, exact; the generic names and the
// specific ones of REAL (AMAX1, AMIN1) and double arguments (DMAX1, DMIN1).
constexpr double MAX(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    double m = detail::larger(double(a), double(b));
    ((m = detail::larger(m, double(rest))), ...);
    return m;
}
constexpr double MIN(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    double m = detail::smaller(double(a), double(b));
    ((m = detail::smaller(m, double(rest))), ...);
    return m;
}
// Of two or more INTEGERs, and the specific names MAX0, MIN0.
constexpr std::int32_t MAX(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    std::int32_t m = i < j ? j : i;
    ((m = m < rest ? std::int32_t(rest) : m), ...);
    return m;
}
constexpr std::int32_t MIN(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    std::int32_t m = j < i ? j : i;
    ((m = rest < m ? std::int32_t(rest) : m), ...);
    return m;
}

constexpr double AMAX1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return MAX(a, b, rest...);
}
constexpr double AMIN1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return MIN(a, b, rest...);
}
constexpr double DMAX1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return MAX(a, b, rest...);
}
constexpr double DMIN1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return MIN(a, b, rest...);
}
constexpr std::int32_t MAX0(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    return MAX(i, j, rest...);
}
constexpr std::int32_t MIN0(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    return MIN(i, j, rest...);
}
// Of INTEGERs, as a REAL: AMAX0 is FLOAT(MAX0(...)).
real AMAX0(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    return real(MAX(i, j, rest...));
}
real AMIN0(integer_argument auto i, integer_argument auto j, integer_argument auto... rest) {
    return real(MIN(i, j, rest...));
}
// Of REALs, as an INTEGER: MAX1 is INT(AMAX1(...)).
std::int32_t MAX1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return detail::truncated(MAX(a, b, rest...), "max1");
}
std::int32_t MIN1(floating_argument auto a, floating_argument auto b, floating_argument auto... rest) {
    return detail::truncated(MIN(a, b, rest...), "min1");
}

// INT: truncated toward zero. IFIX of a REAL, IDINT of a double; INT of an INTEGER is
// itself.
inline std::int32_t INT(double x) { return detail::truncated(x, "int"); }
constexpr std::int32_t INT(std::int32_t i) { return i; }
inline std::int32_t IFIX(double x) { return detail::truncated(x, "ifix"); }
inline std::int32_t IDINT(double x) { return detail::truncated(x, "idint"); }
// NINT: the nearest INTEGER, halves away from zero (NINT(2.5) is 3, NINT(-2.5) -3).
// IDNINT of a double.
inline std::int32_t NINT(double x) { return detail::nearest(x, "nint"); }
inline std::int32_t IDNINT(double x) { return detail::nearest(x, "idnint"); }

// FLOAT of an INTEGER and SNGL of a double: rounded once to a REAL.
inline real FLOAT(std::int32_t i) { return real(i); }
inline real SNGL(double x) { return real(x); }
// DBLE of a REAL, an INTEGER or a double: exact.
constexpr double DBLE(double x) { return x; }

// AINT: truncated to a whole number; ANINT: the nearest whole number, halves away from
// zero. DINT and DNINT of a double. Exact, the sign kept (AINT(-0.5) is -0.0).
double AINT(double x);
double ANINT(double x);
inline double DINT(double x) { return AINT(x); }
inline double DNINT(double x) { return ANINT(x); }

// DIM: x - y when x > y, else 0. Of REALs or doubles (DDIM) the difference is carried
// in double; of INTEGERs (IDIM) it wraps around as INTEGER arithmetic does.
constexpr double DIM(double x, double y) {
    if (x != x) return x;
    if (y != y) return y;
    return x > y ? x - y : 0.0;
}
constexpr double DDIM(double x, double y) { return DIM(x, y); }
constexpr std::int32_t DIM(std::int32_t i, std::int32_t j) {
    return i > j ? static_cast<std::int32_t>(static_cast<std::uint32_t>(i) - static_cast<std::uint32_t>(j)) : 0;
}
constexpr std::int32_t IDIM(std::int32_t i, std::int32_t j) { return DIM(i, j); }

// DPROD: the double-precision product of two REALs, exact. A double argument would be
// rounded to a REAL first, silently: it does not compile.
constexpr double DPROD(real x, real y) { return double(x) * double(y); }
template <class X, class Y>
requires(std::same_as<std::remove_cvref_t<X>, double> ||
         std::same_as<std::remove_cvref_t<Y>, double>) double DPROD(X, Y) = delete;

} // namespace textio
