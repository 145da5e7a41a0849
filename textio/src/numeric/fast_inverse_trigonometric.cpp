// The fast paths of ATAN, ATAN2, ASIN and ACOS: ATAN and ATAN2 take atan from a table
// of i/128 and a short series in the angle left; ASIN and ACOS are angles of points whose
// other coordinate is sqrt(1 - x^2). Each sum is a pair of doubles whose error has a
// bound, argued at its kernel, relative to the result: the rounding test returns the
// rounded pair only where both ends of that bound round alike.
#include "numeric/fast_inverse_trigonometric.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/double_double.hpp"
#include "numeric/fast_inverse_trigonometric_tables.hpp"
#include "numeric/fast_path.hpp"

namespace textio {
namespace {

using dd = double_double;
using detail::quick_two_sum;
using detail::two_product;
using detail::two_sum;
using fast::arctangent_beyond_one;
using fast::arctangent_table;
using fast::quotient;
using fast::settled;
using fast::within;

// c b exactly, for a c of at most 8 significant bits: only b is split, and each product
// of a half of it by c is exact.
dd narrow_product(double c, double b) {
    const dd halves = detail::split(b);
    const double p = c * b;
    return {p, (c * halves.hi - p) + c * halves.lo};
}

// atan c + atan u, u = top / bottom, for a c whose atan is `a` and |u| <= 2^-7.99: atan
// c + u is a quick sum (atan c >= 2^-7 >= 2 |u|, or c is 0), u a quotient to 2^-103 of
// it. Relative to the result v, the series' tail past u is at most 2^-17.6 of v (|u| / v
// <= 1 for c = 0, and v >= 2^-8 for c > 0) and its five roundings 2^-68.3; the four sums
// it passes, the rounding test's among them, 2^-70.6 each; the series left out (u^11 /
// 11) and u's own error below 2^-83. In all below 2^-67.3 of v, taken as 2^-66, with the
// errors of top and bottom besides.
[[gnu::always_inline]] inline dd arctangent_sum(const dd& a, dd top, dd bottom) {
    const dd u = quotient(top, bottom);
    const double u2 = u.hi * u.hi;
    const double u4 = u2 * u2;
    const double tail = u.hi * u2 *
                        ((-0x1.5555555555555p-2 + u2 * 0x1.999999999999ap-3) +
                         u4 * (-0x1.2492492492492p-3 + u2 * 0x1.c71c71c71c71cp-4));
    const dd s = quick_two_sum(a.hi, u.hi);
    return {s.hi, s.lo + ((a.lo + u.lo) + (tail - u2 * u.lo))};
}

// atan(n/d) for pairs n and d, from z = n.hi / d.hi rounded, 2^-100 <= z <= 1: atan z =
// atan c + atan u, c = i/128 nearest z and u = (n - c d) / (d + c n), |u| <= 2^-8. The
// products of c are exact, and so are n.hi - c d.hi and d.hi + c n.hi as pairs; the
// roundings of the low parts are below 2^-104 of d, hence of u's denominator. An error e
// relative to n / d carries into atan(n/d) at most e of it (z / (1 + z^2) <= atan z).
// pi/2 or pi less or plus it keeps that bound, the sum being larger than atan(n/d).
[[gnu::always_inline]] inline dd arctangent(dd n, dd d, double z) {
    const int i = static_cast<int>(z * 128 + 0.5);
    const double c = i * 0x1p-7;
    const dd cd = narrow_product(c, d.hi), cn = narrow_product(c, n.hi);
    const dd top = two_sum(n.hi, -cd.hi), bottom = quick_two_sum(d.hi, cn.hi);
    return arctangent_sum(arctangent_table[i], {top.hi, top.lo + ((n.lo - cd.lo) - c * d.lo)},
                          {bottom.hi, bottom.lo + ((cn.lo + d.lo) + c * n.lo)});
}

// atan a for 1 < a < 64, with no reciprocal: c is a rounded to 7 significant bits, so
// that |a - c| <= 2^-7 a and u = (a - c) / (1 + a c) is at most 2^-7.99. a - c is exact
// (c is within a factor of 2 of a), a c is exact as a pair, 1 + a c a quick sum (a c >
// 1) whose low part's rounding is below 2^-105 of it. The index of c in the table is that
// of its top bits from 1's.
[[gnu::always_inline]] inline dd arctangent_beyond_one_of(double a) {
    constexpr std::uint64_t half = std::uint64_t{1} << 45, dropped = (std::uint64_t{1} << 46) - 1;
    const std::uint64_t bits = (std::bit_cast<std::uint64_t>(a) + half) & ~dropped;
    const double c = std::bit_cast<double>(bits);
    const dd cn = narrow_product(c, a), bottom = quick_two_sum(cn.hi, 1);
    const std::uint64_t i = (bits - std::bit_cast<std::uint64_t>(1.0)) >> 46;
    return arctangent_sum(arctangent_beyond_one[i], {a - c, 0}, {bottom.hi, bottom.lo + cn.lo});
}
constexpr double arctangent_error = 0x1p-66;

constexpr dd half_pi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr dd pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

// base + a, or base - a where `minus`, for an arctangent a, rounded with its sign given
// by `negative`, if the bound settles it.
[[gnu::always_inline]] inline double angle(dd base, bool minus, dd a, bool negative) {
    const double sign = minus ? -1.0 : 1.0, result_sign = negative ? -1.0 : 1.0;
    const dd s = quick_two_sum(base.hi, sign * a.hi);
    const double hi = result_sign * s.hi, lo = result_sign * (s.lo + (base.lo + sign * a.lo));
    return settled(hi, lo, arctangent_error * std::fabs(hi));
}
// An arctangent a alone, rounded with its sign given by `negative`, if the bound settles it.
[[gnu::always_inline]] inline double angle(dd a, bool negative) {
    const double sign = negative ? -1.0 : 1.0;
    return settled(sign * a.hi, sign * a.lo, arctangent_error * a.hi);
}

// sqrt(1 - x^2) for |x| < 1, to within 2^-103.7 of it. 1 - x^2 is a pair to within
// 2^-106 of it (its low part is exact but where x^2 < 1/2, and then below 2^-53), made
// normal, so that its square root r and the remainder a - r^2 (exact before its low part
// is added) give the correction of one Newton step: the remainder's rounding, the
// correction's and the step's own error are 2^-105.4, 2^-105.4 and 2^-106.8 of it.
dd cofunction(double x) {
    const dd p = two_product(x, x), s = quick_two_sum(1, -p.hi);
    const dd a = quick_two_sum(s.hi, s.lo - p.lo);
    const double r = std::sqrt(a.hi);
    const dd q = two_product(r, r);
    return {r, (((a.hi - q.hi) - q.lo) + a.lo) / (2 * r)};
}

} // namespace

// atan x = pi/2 - atan(1/x) from 64 on.
double fast_atan(double x) {
    if (!within(x, 0x1p-100, 0x1p100)) return no_answer;
    const double a = std::fabs(x);
    if (a <= 1) return angle(arctangent({a, 0}, {1, 0}, a), x < 0);
    if (a < 64) return angle(arctangent_beyond_one_of(a), x < 0);
    return angle(half_pi, true, arctangent({1, 0}, {a, 0}, 1 / a), x < 0);
}

// The angle of (x, y) from the quotient of the smaller coordinate by the larger: atan z
// for |y| <= |x|, pi/2 less it beyond, and the angles of x < 0 reflected: pi - atan z
// and pi/2 + atan z.
double fast_atan2(double y, double x) {
    if (!within(y, 0x1p-500, 0x1p500) || !within(x, 0x1p-500, 0x1p500)) return no_answer;
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool steep = ay > ax, left = x < 0;
    const double n = steep ? ax : ay, d = steep ? ay : ax, z = n / d;
    if (!within(z, 0x1p-100, 2)) return no_answer;
    const dd base = steep ? half_pi : left ? pi : dd{};
    return angle(base, steep != left, arctangent({n, 0}, {d, 0}, z), y < 0);
}

// asin x = atan(|x| / c) with c = sqrt(1 - x^2), or pi/2 - atan(c / |x|) where |x| > c;
// c's error adds 2^-103.7 to the bound.
double fast_asin(double x) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x);
    const dd c = cofunction(a);
    if (a <= c.hi) return angle(arctangent({a, 0}, c, a / c.hi), x < 0);
    return angle(half_pi, true, arctangent(c, {a, 0}, c.hi / a), x < 0);
}

// acos x is the angle of (x, sqrt(1 - x^2)), as fast_atan2 takes it.
double fast_acos(double x) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x);
    const dd c = cofunction(a);
    const bool steep = c.hi > a, left = x < 0;
    const dd base = steep ? half_pi : left ? pi : dd{};
    if (steep) return angle(base, !left, arctangent({a, 0}, c, a / c.hi), false);
    return angle(base, left, arctangent(c, {a, 0}, c.hi / a), false);
}

} // namespace textio
