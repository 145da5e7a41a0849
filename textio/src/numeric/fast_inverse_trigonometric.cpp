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
#include "numeric/fast_arcsine_tables.hpp"
#include "numeric/fast_arctangent_tables.hpp"
#include "numeric/fast_path.hpp"

namespace textio {
namespace {

using dd = double_double;
using detail::quick_two_sum;
using detail::two_sum;
using fast::arctangent_beyond_one;
using fast::arcsine_beyond_half;
using fast::arcsine_entry;
using fast::arcsine_table;
using fast::arctangent_table;
using fast::quotient;
using fast::settled;
using fast::within;

// atan c + atan u, u = top / bottom, for a c whose atan is `a` and |u| <= 2^-7.99: atan
// c + u is a quick sum (atan c >= 2^-7 >= 2 |u|, or c is 0), u a quotient to 2^-103 of
// it. Relative to the result v, the series' tail past u is at most 2^-17.6 of v (|u| / v
// <= 1 for c = 0, and v >= 2^-8 for c > 0) and its five roundings 2^-68.3; the four sums
// it passes, the rounding test's among them, 2^-70.6 each; the series left out (u^11 /
// 11) and u's own error below 2^-83. In all below 2^-67.3 of v, taken as 2^-66, with the
// errors of top and bottom besides. The callers' checks keep top and bottom where the
// quotient's product agrees, fused or split.
template <class Product>
[[gnu::always_inline]] inline dd arctangent_sum(const dd& a, dd top, dd bottom) {
    const dd u = quotient<Product>(top, bottom);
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
// n.hi and d.hi lie within [2^-500, 2^500] and c (8 bits) is 0 or at least 2^-7, so
// that c d.hi and c n.hi stay where the fused and split products agree; top is 0 or
// at least a unit of n.hi's last place, 2^-552, and q d.hi of the quotient near it.
template <class Product>
[[gnu::always_inline]] inline dd arctangent(dd n, dd d, double z) {
    const int i = static_cast<int>(z * 128 + 0.5);
    const double c = i * 0x1p-7;
    const dd cd = Product::short_product(c, d.hi), cn = Product::short_product(c, n.hi);
    const dd top = two_sum(n.hi, -cd.hi), bottom = quick_two_sum(d.hi, cn.hi);
    return arctangent_sum<Product>(arctangent_table[i], {top.hi, top.lo + ((n.lo - cd.lo) - c * d.lo)},
                          {bottom.hi, bottom.lo + ((cn.lo + d.lo) + c * n.lo)});
}

// atan a for 1 < a < 64, with no reciprocal: c is a rounded to 7 significant bits, so
// that |a - c| <= 2^-7 a and u = (a - c) / (1 + a c) is at most 2^-7.99. a - c is exact
// (c is within a factor of 2 of a), a c is exact as a pair, 1 + a c a quick sum (a c >
// 1) whose low part's rounding is below 2^-105 of it. The index of c in the table is that
// of its top bits from 1's. a c lies between 1 and 2^12, a - c between 2^-53 and 2^6, or
// is 0: where the fused and split products agree.
template <class Product>
[[gnu::always_inline]] inline dd arctangent_beyond_one_of(double a) {
    constexpr std::uint64_t half = std::uint64_t{1} << 45, dropped = (std::uint64_t{1} << 46) - 1;
    const std::uint64_t bits = (std::bit_cast<std::uint64_t>(a) + half) & ~dropped;
    const double c = std::bit_cast<double>(bits);
    const dd cn = Product::short_product(c, a), bottom = quick_two_sum(cn.hi, 1);
    const std::uint64_t i = (bits - std::bit_cast<std::uint64_t>(1.0)) >> 46;
    return arctangent_sum<Product>(arctangent_beyond_one[i], {a - c, 0}, {bottom.hi, bottom.lo + cn.lo});
}
constexpr double arctangent_error = 0x1p-66;

// Added and taken away again, it rounds a double below 2^44 in magnitude to a multiple
// of 1/128, whose count of 1/128 has its low bits in those of the sum's significand.
constexpr double round_shift = 0x1.8p45;
// The same for multiples of 2^-34, below 2^17: a y within 2^-8 of a multiple t of 2^-10
// is so split into a y_hi whose y_hi - t has at most 27 bits, and the rest y - y_hi,
// both exact.
constexpr double quantum_shift = 0x1.8p18;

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

// asin(t + h + lo) from a table's entry at t, as a pair, for t + h <= 15/16, |h| within
// the entry's range, h = h_hi + h_lo with h_hi a multiple of 2^-34 (so of at most 27
// bits) and |h_lo| <= 2^-35, and |lo| <= 2^-53 (t + h) (0 unless `with_low`). Relative
// to the result v, the slope's high part (26 bits) times h_hi is exact and times h_lo
// rounded below 2^-81 of v; value + slope h is a quick sum (value >= 2 |slope h|); the
// rest, below 2^-16.4 of v (its h^2 term is largest where the steps are widest for
// asin's curvature, at t = 1/2), comes to 2^-66.6 of v with its seven roundings, the
// coefficients' among them. The four sums it passes, the rounding test's among them, are
// 2^-69.4 each; lo is carried by the slope at t + h less the terms from h^2 on, 2^-68.4
// of v; the polynomial's own error 2^-76.5, the slope's low part times h 2^-85 and the
// table's pairs 2^-104. In all below 2^-65.7 of v, taken as 2^-65.4.
template <bool with_low>
[[gnu::always_inline]] inline dd arcsine_series(const arcsine_entry& e, double h, double h_hi, double h_lo, double lo) {
    const double h2 = h * h, h4 = h2 * h2, h6 = h4 * h2;
    const double* c = e.series;
    const double rest = (h2 * (c[0] + c[1] * h) + h4 * (c[2] + c[3] * h)) + h6 * ((c[4] + c[5] * h) + h2 * c[6]);
    const dd s = quick_two_sum(e.value_hi, e.slope_hi * h_hi);
    const double small = (s.lo + (e.value_lo + e.slope_hi * h_lo)) + e.slope_lo * h;
    return {s.hi, (with_low ? small + lo * (e.slope_hi + 2 * c[0] * h) : small) + rest};
}

// asin(y + lo) for 0 < y <= 1/2, |lo| <= 2^-53 y (and lo 0 unless `with_low`), as a
// pair. Below 2^-7 it is y + y^3 (1/6 + ...), to y^9 (the terms past it are below
// 2^-75.5 of y), whose sum and products are at most 2^-16.5 of the result v and their
// roundings 2^-67.3; lo is added without its product by y^2 / 2, 2^-68 of v. From 2^-7
// on it is the table's series in h = y - t, t = j / 128 nearest y, h exact (t is within
// a factor of 2 of y). Either way the bound is arcsine_error.
template <bool with_low>
[[gnu::always_inline]] inline dd arcsine(double y, double lo) {
    if (y < 0x1p-7) {
        const double y2 = y * y;
        const double tail =
            y * y2 *
            ((0x1.5555555555555p-3 + y2 * 0x1.3333333333333p-4) + y2 * y2 * (0x1.6db6db6db6db7p-5 + y2 * 0x1.f1c71c71c71c7p-6));
        return {y, with_low ? tail + lo : tail};
    }
    const double shifted = y + round_shift, t = shifted - round_shift;
    const double y_hi = (y + quantum_shift) - quantum_shift;
    return arcsine_series<with_low>(arcsine_table[(std::bit_cast<std::uint64_t>(shifted) & 127) - 1], y - t, y_hi - t,
                                    y - y_hi, lo);
}

// asin a for 1/2 < a <= 15/16, with no square root: from the table's series at t = 1 - c,
// c = 1 - a rounded to 7 significant bits, so that the steps of t narrow towards 1 as
// asin's series converge more slowly there. 1 - a is exact, and so is h = a - t = c -
// (1 - a) (c is within a factor of 2 of 1 - a). The index of c is that of its top bits
// from 1/16's.
[[gnu::always_inline]] inline dd arcsine_beyond_half_of(double a) {
    constexpr std::uint64_t half = std::uint64_t{1} << 45, dropped = (std::uint64_t{1} << 46) - 1;
    const double w = 1 - a;
    const std::uint64_t bits = (std::bit_cast<std::uint64_t>(w) + half) & ~dropped;
    const std::uint64_t i = (bits - std::bit_cast<std::uint64_t>(0.0625)) >> 46;
    const double c = std::bit_cast<double>(bits), w_hi = (w + quantum_shift) - quantum_shift;
    return arcsine_series<false>(arcsine_beyond_half[i], c - w, c - w_hi, w_hi - w, 0);
}
constexpr double arcsine_error = 0x1.8p-66;

// sqrt((1 - a) / 2) for 1/2 < a < 1, as a pair to within 2^-104 of it: z = (1 - a) / 2
// is exact, and its square root r has the correction of one Newton step, the remainder
// z - r^2 exact (r is its square root correctly rounded) and divided by 2 r as a product
// by r / (2 z), whose quotient is taken beside the square root rather than after it:
// it is within 2^-51 of 1 / (2 r), and the correction at most 2^-53 of r. z is at
// least 2^-54, r^2 near it: where the fused and split products agree.
template <class Product>
dd half_angle_sine(double a) {
    const double z = (1 - a) * 0.5, r = std::sqrt(z), half_inverse = 0.5 / z;
    const dd q = Product::product(r, r);
    return {r, ((z - q.hi) - q.lo) * (r * half_inverse)};
}

// atan x = pi/2 - atan(1/x) from 64 on.
template <class Product>
double arctangent_of(double x) {
    const double a = std::fabs(x);
    if (a <= 1) return angle(arctangent<Product>({a, 0}, {1, 0}, a), x < 0);
    if (a < 64) return angle(arctangent_beyond_one_of<Product>(a), x < 0);
    return angle(half_pi, true, arctangent<Product>({1, 0}, {a, 0}, 1 / a), x < 0);
}

// The angle of (x, y) from the quotient of the smaller coordinate by the larger: atan z
// for |y| <= |x|, pi/2 less it beyond, and the angles of x < 0 reflected: pi - atan z
// and pi/2 + atan z.
template <class Product>
double angle_of(double y, double x) {
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool steep = ay > ax, left = x < 0;
    const double n = steep ? ax : ay, d = steep ? ay : ax, z = n / d;
    if (!within(z, 0x1p-100, 2)) return no_answer;
    const dd base = steep ? half_pi : left ? pi : dd{};
    return angle(base, steep != left, arctangent<Product>({n, 0}, {d, 0}, z), y < 0);
}

// asin x from the tables up to 15/16, and beyond as pi/2 - 2 asin(sqrt((1 - |x|) / 2)),
// whose bound is that of the doubled arcsine: the sums with pi/2 are exact but for
// their low parts, below 2^-104 of the result. The sign is the argument's, copied onto
// the rounded magnitude (rounding to nearest is symmetric). Only the square root beyond
// 15/16 makes an exact product, and only there are the products chosen.
double arcsine_to_15_16(double a) {
    const dd v = a <= 0.5 ? arcsine<false>(a, 0) : arcsine_beyond_half_of(a);
    return settled(v.hi, v.lo, arcsine_error * v.hi);
}
template <class Product>
double arcsine_beyond_15_16(double a) {
    const dd s = half_angle_sine<Product>(a), v = arcsine<true>(s.hi, s.lo);
    const dd r = quick_two_sum(half_pi.hi, -2 * v.hi);
    return settled(r.hi, r.lo + (half_pi.lo - 2 * v.lo), arcsine_error * 2 * v.hi);
}

} // namespace

double fast_atan(double x, fast::products kind) {
    if (!within(x, 0x1p-100, 0x1p100)) return no_answer;
    const auto kernel = [](auto product, double x) { return arctangent_of<decltype(product)>(x); };
    return fast::with_products(kind, kernel, x);
}

double fast_atan2(double y, double x, fast::products kind) {
    if (!within(y, 0x1p-500, 0x1p500) || !within(x, 0x1p-500, 0x1p500)) return no_answer;
    const auto kernel = [](auto product, double y, double x) { return angle_of<decltype(product)>(y, x); };
    return fast::with_products(kind, kernel, y, x);
}

double fast_asin(double x, fast::products kind) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x);
    if (a <= 0.9375) return std::copysign(arcsine_to_15_16(a), x);
    const auto kernel = [](auto product, double a) { return arcsine_beyond_15_16<decltype(product)>(a); };
    return std::copysign(fast::with_products(kind, kernel, a), x);
}

// acos x = pi/2 - asin x up to 15/16, and beyond 2 asin(sqrt((1 - |x|) / 2)), or pi less it
// for x < 0: the doubled arcsine takes x's sign and pi or 0 is added. Its products are
// split: the choice of fused ones cost it more than they saved, measured.
double fast_acos(double x) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x), sign = std::copysign(1.0, x);
    if (a <= 0.9375) {
        const dd v = a <= 0.5 ? arcsine<false>(a, 0) : arcsine_beyond_half_of(a);
        const dd r = quick_two_sum(half_pi.hi, -sign * v.hi);
        return settled(r.hi, r.lo + (half_pi.lo - sign * v.lo), arcsine_error * v.hi);
    }
    const dd s = half_angle_sine<fast::split_product>(a), v = arcsine<true>(s.hi, s.lo);
    const double negative = static_cast<double>(std::bit_cast<std::uint64_t>(x) >> 63);
    const dd r = quick_two_sum(negative * pi.hi, sign * 2 * v.hi);
    return settled(r.hi, r.lo + (negative * pi.lo + sign * 2 * v.lo), arcsine_error * 2 * v.hi);
}

} // namespace textio
