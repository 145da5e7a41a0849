// The fast paths of SIN, COS and TAN: x reduced by pi/512 in three parts; SIN and COS
// then take sin and cos of the multiple from a table and short series in the rest, TAN
// the tangent of the multiple from a table and one quotient with the series of tan in
// the rest. Each sum is a pair of doubles whose error has a bound, argued at its kernel,
// relative to the result: the rounding test returns the rounded pair only where both
// ends of that bound round alike.
#include "numeric/fast_trigonometric.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numeric/double_double.hpp"
#include "numeric/fast_path.hpp"
#include "numeric/fast_trigonometric_tables.hpp"

namespace textio {
namespace {

using dd = double_double;
using detail::quick_two_sum;
using detail::two_sum;
using fast::quotient;
using fast::settled;
using fast::sine_table;
using fast::tangent_table;
using fast::within;

// pi/512 = part_1 + part_2 + part_3 to within 2^-122; the first two have 29 bits, so
// that their products with a whole n below 2^24 in magnitude are exact.
constexpr double part_1 = 0x1.921fb54p-8, part_2 = 0x1.10b4612p-38, part_3 = -0x1.676733ae8fe48p-68;
constexpr double inverse_part = 0x1.45f306dc9c883p+7; // 512/pi
// Added and taken away again, it rounds a double below 2^51 in magnitude to a whole
// number, whose low bits are then those of the sum's significand.
constexpr double round_shift = 0x1.8p52;

// x = n pi/512 + r, r = hi + lo with |lo| <= 2^-53 |hi|, 2^-30 <= |hi| <= pi/1024 (and
// a rounding), and n mod 1024 in `n`.
struct reduced {
    double hi, lo;
    unsigned n;
};

// For 2^-26 <= |x| < 2^16, so that |n| < 2^24; nullopt where x lies within 2^-30 of
// n pi/512. x - n part_1 is exact (both are multiples of 2^-61 or x is, and the
// difference is below 2^-8), and so are n part_2, the pair of their difference and the
// quick sum at the end (|r| >= 2^-30 is far above the low part, at most 2^-44). The
// errors are the roundings of n part_3 and of the low part (2^-97 each) and the 2^-122
// of the parts' sum times n (2^-98.7): below 2^-95.7 in all, and 0 for n = 0.
[[gnu::always_inline]] inline std::optional<reduced> reduce(double x) {
    if (!within(x, 0x1p-26, 0x1p16)) return std::nullopt;
    const double shifted = x * inverse_part + round_shift, n = shifted - round_shift;
    const dd s = two_sum(x - n * part_1, -n * part_2);
    if (!within(s.hi, 0x1p-30, 1)) return std::nullopt;
    const dd r = quick_two_sum(s.hi, s.lo - n * part_3);
    return reduced{r.hi, r.lo, static_cast<unsigned>(std::bit_cast<std::uint64_t>(shifted)) & 1023};
}
constexpr double reduction_error = 0x1p-95;

// A table entry with its high part split into halves of 26 bits, as two_product splits
// a factor, so that the kernel's split product of it needs no split of its own.
struct split_entry {
    double hi, lo, high, low;
};
template <std::size_t size> constexpr std::array<split_entry, size> split(const dd (&table)[size]) {
    std::array<split_entry, size> t{};
    for (std::size_t i = 0; i < size; ++i) {
        const dd halves = detail::split(table[i].hi);
        t[i] = {table[i].hi, table[i].lo, halves.hi, halves.lo};
    }
    return t;
}
constexpr std::array<split_entry, 257> split_sine_table = split(sine_table);

// v with its sign flipped where `sign` is the sign bit: exact, as a product by -1 is.
double flipped(double v, std::uint64_t sign) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) ^ sign); }
split_entry flipped(const split_entry& e, std::uint64_t sign) {
    return {flipped(e.hi, sign), flipped(e.lo, sign), flipped(e.high, sign), flipped(e.low, sign)};
}

// sin and cos of n pi/512, by the symmetries of the quarter the table holds.
struct angle_functions {
    split_entry sin, cos;
};
angle_functions functions_of(unsigned n) {
    const unsigned quarter = n >> 8 & 3, j = n & 255;
    const unsigned s = quarter & 1 ? 256 - j : j;
    const std::uint64_t sin_sign = std::uint64_t{quarter >> 1} << 63, cos_sign = std::uint64_t{(quarter + 1) >> 1 & 1} << 63;
    return {flipped(split_sine_table[s], sin_sign), flipped(split_sine_table[256 - s], cos_sign)};
}

// b.hi r exactly, with b.hi's halves from the table for the split product.
template <class Product>
[[gnu::always_inline]] inline dd entry_product(const split_entry& b, double r) {
    return Product::product(b.hi, {b.high, b.low}, r);
}

// The series of r that every kernel takes: cos r.hi - 1 and sin r.hi - r.hi.
struct series {
    double cos_minus_one, sin_minus_angle;
};
series series_of(const reduced& r) {
    const double z = r.hi * r.hi;
    return {z * (-0.5 + z * (0x1.5555555555555p-5 + z * -0x1.6c16c16c16c17p-10)),
            r.hi * z * (-0x1.5555555555555p-3 + z * (0x1.1111111111111p-7 + z * -0x1.a01a01a01a01ap-13))};
}

// sin(t + r) = a + b r + a (cos r - 1) + b (sin r - r), with (a, b) = (sin t, cos t);
// cos(t + r) is the same with (a, b) = (cos t, -sin t). b r is an exact product (b's
// halves from the table, the same as a split of it gives), a + b r a quick sum (|a| >=
// sin(pi/512) is twice |b r| at most, or a is 0); the rest, below 2^-16.6 of the
// result, is summed in double. Relative to the result v, |r| <= 2^-8.35
// and |a| <= 2 |v|: a (cos r - 1) is at most 2^-16.7 of v and its four roundings
// 2^-67.7; b (sin r - r) at most 2^-19.3 of v, 2^-70.3 with its roundings; the two
// sums it passes and the last one 2^-69.6 each, the roundings in the rounding test as
// much; the terms of lo left out (b lo (cos r - 1), lo^2) and the series' tails 2^-70.7.
// In all below 2^-66.8 of v, taken as 2^-66, and the reduction's 2^-95.7 besides. The
// product's factors are below 1 and it is 0 or above 2^-38 (|b| >= sin(pi/512) or b is
// 0, |r| >= 2^-30): where the fused and split products agree.
template <class Product>
dd sine_kernel(const reduced& r, const series& e, const split_entry& a, const split_entry& b) {
    const dd p = entry_product<Product>(b, r.hi);
    const dd s = quick_two_sum(a.hi, p.hi);
    const double small = (a.hi * e.cos_minus_one + b.hi * e.sin_minus_angle) +
                         ((a.lo + p.lo) + (b.hi * r.lo + (b.lo * r.hi - a.hi * r.hi * r.lo)));
    return {s.hi, s.lo + small};
}
constexpr double sine_error = 0x1p-66;

// sin(x + quarters pi/2) rounded, if the bound settles it.
template <class Product>
double sine(double x, unsigned quarters) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    const angle_functions t = functions_of(r->n + 256 * quarters);
    const dd v = sine_kernel<Product>(*r, series_of(*r), t.sin, t.cos);
    return settled(v.hi, v.lo, sine_error * std::fabs(v.hi) + reduction_error);
}

constexpr std::array<split_entry, 256> split_tangent_table = split(tangent_table);

// tan(t + r) = n / d, as pairs whose low parts are below 2^-18.2 of them: not
// normalised, so that the quotient begins on the high parts.
struct tangent_parts {
    dd n, d;
};

// tan(t + r) = (a + tan r) / (1 - a tan r) with a = tan t from the table, t taken modulo
// pi and tan(pi - t) = -tan t; at the pole t = pi/2 it is 1 / -tan r. Relative to the
// result v:
// - tan r = r.hi + tail, the series to r^7 with the low part of r: the terms left out
//   are below 2^-72.3 of r, the roundings 2^-69.1 and twice 2^-71.3: 2^-68.3 in all. An
//   error relative to tan r carries into v at most as much of it (by sin 2r / sin 2x, x
//   = t + r being at least |r| from a multiple of pi/2).
// - a + r.hi is a quick sum (|a| >= tan(pi/512) is twice |r| at most, or a is 0), so that
//   |tan r| <= |n| and |a| <= 2 |n|: the two roundings of the low part are 2^-70.3 of n.
// - a.hi r.hi is an exact product and 1 less it a quick sum (|a tan r| < 1/2, so that d
//   > 1/2): the four roundings of the rest and the term a.lo tail left out, 2^-69 of d.
// - The table's pairs, 2^-104.
// a.hi r.hi's factors are below 2^8 and it is 0 or above 2^-38: where the fused and
// split products agree.
template <class Product>
tangent_parts tangent_kernel(const reduced& r) {
    const unsigned m = r.n & 511, beyond = m > 256;
    const double z = r.hi * r.hi;
    const double tail =
        r.lo + (r.hi * z * (0x1.5555555555555p-2 + z * (0x1.1111111111111p-3 + z * 0x1.ba1ba1ba1ba1cp-5)) + r.lo * z);
    if (m == 256) return {{1, 0}, {-r.hi, -tail}};
    // The sign by a product with -1 or 1, exact, and not by a branch on it.
    const split_entry& e = split_tangent_table[beyond ? 512 - m : m];
    const double sign = std::bit_cast<double>(std::uint64_t{0x3ff} << 52 | std::uint64_t{beyond} << 63);
    const split_entry a{sign * e.hi, sign * e.lo, sign * e.high, sign * e.low};
    const dd s = quick_two_sum(a.hi, r.hi);
    const dd p = entry_product<Product>(a, r.hi), c = quick_two_sum(1, -p.hi);
    return {{s.hi, s.lo + (a.lo + tail)}, {c.hi, c.lo - (p.lo + (a.hi * tail + a.lo * r.hi))}};
}
// With the quotient's errors (at tangent), below 2^-66.2 of v.
constexpr double tangent_error = 0x1p-66;

// n / d = q + (n - q d) / d with q = n.hi / d.hi: n.hi - q d.hi is exact, and the
// remainder, below 2^-17.3 of n, is within 2^-68.4 of v with its four roundings. It is
// divided by d as by d.hi with 1 - e + e^2, e = d.lo / d.hi (e^3 is below 2^-54.8): with
// four roundings the correction is within 2^-68.2 of v. The rounding test's own sums
// add 2^-70.3, lo not being below 2^-53 of q. The reduction's error is below 2^-87 of v,
// or 2^-75.7 within 2^-20 of a multiple of pi/2: x nearer than that, where it may be
// more, is left to the exact path. q d.hi is near n.hi, whose factors are below 2^8 and
// which is 0 or above 2^-31: the product stays where the fused and split ones agree (q
// below 2^52, as |tan x| is below 2^21 for x at least 2^-20 from a pole).
template <class Product>
double tangent(double x) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    if ((r->n & 255) == 0 && !within(r->hi, 0x1p-20, 1)) return no_answer;
    const tangent_parts t = tangent_kernel<Product>(*r);
    const double q = t.n.hi / t.d.hi, inverse = 1 / t.d.hi, e = t.d.lo * inverse;
    const dd p = Product::product(q, t.d.hi);
    const double remainder = ((t.n.hi - p.hi) + (t.n.lo - q * t.d.lo)) - p.lo;
    return settled(q, remainder * (inverse * (1 - e * (1 - e))), tangent_error * std::fabs(q));
}

} // namespace

double fast_sin(double x, fast::products kind) {
    const auto kernel = [](auto product, double x) { return sine<decltype(product)>(x, 0); };
    return fast::with_products(kind, kernel, x);
}

double fast_cos(double x, fast::products kind) {
    const auto kernel = [](auto product, double x) { return sine<decltype(product)>(x, 1); };
    return fast::with_products(kind, kernel, x);
}

double fast_tan(double x, fast::products kind) {
    const auto kernel = [](auto product, double x) { return tangent<decltype(product)>(x); };
    return fast::with_products(kind, kernel, x);
}

} // namespace textio
