// The kernels of the exponential group's fast paths, shared by the files of EXP and LOG,
// POW and the hyperbolic functions: e^t = 2^m 2^(j/128) e^r and ln x = e ln 2 - ln c +
// ln(1 + z), each from a table and a short polynomial in double arithmetic, the products
// that must be exact made by the policy Product (exact_products.hpp), and one rounding
// test on the pair hi + lo that comes out.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numeric/double_double.hpp"
#include "numeric/exact_products.hpp"
#include "numeric/exponential.hpp"
#include "numeric/fast_path.hpp"

namespace textio::exponential_kernels {

using detail::quick_two_sum;
using fast::settled;

// low <= x <= high, false for a NaN: these comparisons raise no exception on one, as <=
// may.
inline bool within(double x, double low, double high) {
    return std::isgreaterequal(x, low) && std::islessequal(x, high);
}

// The same for positive low and high by the bits, which order as the values do among
// positive doubles, in integer registers: a negative x or a NaN falls outside.
inline bool positive_within(double x, double low, double high) {
    const std::uint64_t l = std::bit_cast<std::uint64_t>(low);
    return std::bit_cast<std::uint64_t>(x) - l <= std::bit_cast<std::uint64_t>(high) - l;
}

// ---- e^t ----

// 2^(j/128), j from 0 to 127: upper + middle within 2^-80 of it, upper of 26 bits so that
// its exact product with a double takes one split of that double, and the double nearest
// it.
struct power_of_two_128 {
    double upper, middle, nearest;
};
extern const power_of_two_128 powers_of_two_128[128];

// ln 2 / 128 = step_1 + step_2 to within 2^-98: step_1 has 35 bits, so that its product
// with any k below 2^17 in magnitude is exact.
constexpr double step_1 = 0x1.62e42fefc0000p-8, step_2 = -0x1.c610ca86c3899p-44;
constexpr double inverse_step = 0x1.71547652b82fep+7; // 128 / ln 2
// Added to a value below 2^51 in magnitude, it leaves that value rounded to an integer in
// its last bits.
constexpr double shifter = 0x1.8p52;

// e^t = 2^m (hi + lo).
struct scaled_pair {
    double hi, lo;
    int m;
};

// The error bound of exp_kernel(), relative to its hi.
constexpr double exp_error = 0x1p-66;

// e^(th + tl) for th within [-708, 709.78] and |tl| <= 2^-42, to within exp_error of
// 2^m hi, hi within [0.99, 2].
//
// The reduction: k = th 128 / ln 2 rounded, j = k mod 128, m = k div 128, and r = th +
// tl - k ln 2 / 128, |r| <= ln 2 / 256 (1 + 2^-40) < 2^-8.52. th - k step_1 is exact (k
// step_1 is, and the two are within a factor of 2 of each other or k is 0); k step_2 is
// rounded (2^-78.5, as |k step_2| < 2^-25.5), tl - k step_2 too (2^-78.5), and their
// quick sum is the exact pair rh + rl, |rl| <= 2^-62, where th - k step_1 is the larger;
// where it is not, |r| < 2^-24.5 and the pair is off by 2^-76 at most. The step's own
// error times k is below 2^-81.
//
// e^r - 1 = rh + rl + q, q = rh^2 (1/2 + rh/6 + ... + rh^4/720): the series cut after rh^6
// leaves below 2^-71.9; rl rh is dropped (2^-70.5); q, at most 2^-18.06, is computed to
// 3.5 units of its last place (2^-69.3), as the sum of its even and odd terms. With
// 2^(j/128) = U + M (to 2^-80): 2^(j/128) e^r = U + U rh + M (1 + rh) + N (rl + q), N the
// double nearest 2^(j/128) (off by 2^-53 N, 2^-71 in the product). U rh is the exact
// pair p + e (|p| < 2^-7.5, and rh is 0 or above 2^-115 in magnitude, the argument or a
// sum of multiples of 2^-96, so that no part of it leaves the normal range), U + p the
// exact quick pair hi + s, and lo sums s + e and the rest: the roundings of the terms
// below 2^-25 are below 2^-77, those of N (rl + q), rl + q and the last sum, near 2^-17,
// 2^-70, 2^-71 and 2^-70. Beside N < 2 the error of q counts twice. In all below 2^-67.2
// beside hi >= 0.99, and exp_error leaves room for the rounding test's own roundings.
struct reduced {
    std::int64_t k;
    double rh, rl;
};
// k, th 128 / ln 2 rounded, as an integer and as a double.
struct step_count {
    std::int64_t k;
    double kd;
};
[[gnu::always_inline]] inline step_count steps(double th) {
    const double shifted = th * inverse_step + shifter;
    return {std::bit_cast<std::int64_t>(shifted) - std::bit_cast<std::int64_t>(shifter), shifted - shifter};
}
[[gnu::always_inline]] inline reduced reduce(double th, double tl) {
    const step_count n = steps(th);
    const double_double r = quick_two_sum(th - n.kd * step_1, tl - n.kd * step_2);
    return {n.k, r.hi, r.lo};
}

// e^r - 1 - r, q in the text above, split into its even and odd terms, so that e^-r
// takes them too.
struct series_parts {
    double even, odd;
};
[[gnu::always_inline]] inline series_parts exp_series(double rh) {
    const double r2 = rh * rh;
    return {r2 * (0.5 + r2 * (0x1.5555555555555p-5 + r2 * 0x1.6c16c16c16c17p-10)),
            r2 * rh * (0x1.5555555555555p-3 + r2 * 0x1.1111111111111p-7)};
}

// 2^(k/128) (1 + rh + x), x = e^(rh + rl) - 1 - rh as rl + q.
template <class Product>
[[gnu::always_inline]] inline scaled_pair scaled_exp(std::int64_t k, double rh, double x) {
    const power_of_two_128& power = powers_of_two_128[k & 127];
    const double_double p = Product::short_product(power.upper, rh);
    const double_double s = quick_two_sum(power.upper, p.hi);
    const double lo = ((s.lo + p.lo) + power.middle * (1 + rh)) + power.nearest * x;
    return {s.hi, lo, static_cast<int>(k >> 7)};
}

template <class Product>
[[gnu::always_inline]] inline scaled_pair exp_kernel(double th, double tl) {
    const reduced r = reduce(th, tl);
    const series_parts q = exp_series(r.rh);
    return scaled_exp<Product>(r.k, r.rh, r.rl + (q.even + q.odd));
}

// The magnitudes of t whose e^t exp_kernel() takes and leaves in the normal range.
inline bool exp_takes(double th) { return within(th, -708, 709.78); }

// 2^m (hi + lo) rounded, once err settles it: m is within the normal exponents, and so
// the scaling is exact.
[[gnu::always_inline]] inline double scaled_result(const scaled_pair& e, double err) {
    const double below = e.hi + (e.lo - err), above = e.hi + (e.lo + err);
    if (below != above) return no_answer;
    return below * power_of_two(e.m);
}

// ---- ln x ----

// For the x whose top 8 bits after the leading one (rounded) are i: c, within 2^-13 of
// the reciprocal of 1 + i/256 and a multiple of 2^-12, and -ln c = hi + lo, hi a multiple
// of 2^-42.
struct reciprocal {
    double c, log_hi, log_lo;
};
extern const reciprocal reciprocals[256];

// ln 2 = log2_hi + log2_lo to within 2^-97, log2_hi a multiple of 2^-42.
constexpr double log2_hi = 0x1.62e42fefa3800p-1, log2_lo = 0x1.ef35793c76730p-45;

// ln x = hi + lo to within err, and lo's parts head + series (lo rounded): POW takes
// the parts, the series being known last.
struct log_pair {
    double hi, lo, err, head, series;
};

// ln x for a normal positive x.
//
// x = 2^e m with m within [1 - 2^-10, 2 - 2^-9) so that the top 8 bits of m - 1 are its
// index i rounded, and ln x = e ln 2 - ln c + ln(1 + z), z = c m - 1 with |z| < 2^-8.93.
// z is the exact pair zh + zl: with m = mh + ml, mh of 41 bits, c mh (53 bits) - 1 and c
// ml are exact, and so is their quick sum (when c mh - 1 is the smaller, z is below 2^-39
// and a multiple of 2^-64, one double). A = e log2_hi - log c hi is exact (a multiple of
// 2^-42 below 2^10), and 0 only for x within [1 - 2^-10, 1 + 2^-9); elsewhere |A| >=
// 2^-9.002 and |ln x| >= 2^-10, and A's exponent is at least zh's (for every entry and
// e; beyond e = 1 or -1, |A| > ln 2), so that A + zh is the exact quick pair hi + t.
//
// ln(1 + z) = zh + zl - Z/2 + zh^3 P(zh), Z = zh^2 rounded, P the series 1/3 - zh/4 + ...
// + zh^4/7, cut where it leaves below Z 2^-56.4. Relative to Z the errors are: Z's
// rounding halved (2^-54), zh zl dropped (2^-53), P's own (2^-61) and the roundings of
// the two sums near Z/2 (2^-53.97 each): below Z 2^-51.8. Where A is not 0, the tables'
// ln 2 and ln c, B = e log2_lo + log_lo and the sums below Z/2 add below 2^-83 < |A|
// 2^-73. err = Z 2^-50 + |A| 2^-72 keeps above them with room for the rounding test's
// own roundings.
[[gnu::always_inline]] inline log_pair log_kernel(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t rounded = bits + (std::uint64_t{1} << 43);
    const int e = static_cast<int>(rounded >> 52) - 1023;
    const reciprocal& t = reciprocals[(rounded >> 44) & 255];
    const std::uint64_t m = bits - (static_cast<std::uint64_t>(e) << 52);
    const double mh = std::bit_cast<double>(m & ~std::uint64_t{0xfff});
    const double ml = std::bit_cast<double>(m) - mh;
    const double_double z = quick_two_sum(t.c * mh - 1, t.c * ml);
    const double zh = z.hi, zz = zh * zh, z4 = zz * zz;
    const double series =
        zh * zz *
        (((0x1.5555555555555p-2 - zh * 0x1p-2) + zz * (0x1.999999999999ap-3 - zh * 0x1.5555555555555p-3)) +
         z4 * 0x1.2492492492492p-3);
    const double ed = e;
    const double a = ed * log2_hi + t.log_hi;
    const double_double s = quick_two_sum(a, zh);
    const double head = (s.lo + (z.lo + (ed * log2_lo + t.log_lo))) - 0.5 * zz;
    return {s.hi, series + head, zz * 0x1p-50 + std::fabs(a) * 0x1p-72, head, series};
}

// The x that log_kernel() takes: positive, normal and finite.
inline bool log_takes(double x) { return positive_within(x, DBL_MIN, DBL_MAX); }
} // namespace textio::exponential_kernels
