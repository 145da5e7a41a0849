// The fast paths of POW, x^y = e^(y ln x) from the kernels of EXP and LOG, and the
// public functions.
#include "numeric/fast_power.hpp"

#include <cmath>
#include <cstdint>

#include "numeric/exponential_kernels.hpp"
#include "numeric/intrinsics.hpp"
#include "textio/intrinsics.hpp"

namespace textio {
namespace {

using namespace exponential_kernels;

// POW's largest th: a k taken from a guess may exceed th's own by one (below), and up to
// this one stays below 2^17 and 2^m below 2^1024.
constexpr double power_exp_limit = 709.7;

// e^(th + u) for th within [-708, power_exp_limit] and |u| <= 2^-42, to within exp_error
// of 2^m hi as exp_kernel() gives it, but with nothing before the last sums waiting on u,
// the last part of y ln x to be known: the series takes rh = th - k step_1 alone, and the
// tail d = u - k step_2 enters as a factor e^d. Nor does the reduction wait on th: k is
// taken from `guess`, a value near th known before it, and from th only where that k
// leaves |rh| above 2^-8.52.
//
// rh is exact: |k| < 2^17 (|k step_1 - th| <= 2^-8.52, or k is th's), so that k step_1
// is, and the difference is a multiple of 2^-61 below 2^-8.52 or, where |th| < 2^-9 and so
// k is 0, th itself. k is th's or its neighbour, and either serves: |rh| <= 2^-8.52 in
// both cases (th's k leaves |rh| <= ln 2 / 256 (1 + 2^-40) + |k step_2|, as |k step_2| <
// 2^-26.8), and m stays within the normal exponents. d is off by below
// 2^-78.7 (the roundings of k step_2 and of the difference, 2^-79.8 each, and that of u
// itself), |d| < 2^-26.7, and e^d - 1 = w = d + d^2/2 leaves d^3/6 < 2^-82.7 (w rounds
// by 2^-79.7). Then e^(rh + d) - 1 - rh = q + w (1 + rh + q), taken as (q + w) + w (rh +
// q): the product's roundings are below 2^-88, the two sums' below 2^-71.1 each. Beside
// exp_kernel()'s x = rl + q this adds one rounding of 2^-71.1 and no longer drops rl rh
// (2^-70.5), so that exp_error still bounds the whole.
template <class Product>
[[gnu::always_inline]] inline scaled_pair exp_with_late_tail(double th, double guess, double u) {
    step_count k = steps(guess);
    double rh = th - k.kd * step_1;
    if (!(std::fabs(rh) <= 0x1.65p-9)) { // just below 2^-8.52
        k = steps(th);
        rh = th - k.kd * step_1;
    }
    const series_parts s = exp_series(rh);
    const double q = s.even + s.odd;
    const double d = u - k.kd * step_2, w = d + 0.5 * d * d;
    return scaled_exp<Product>(k.k, rh, (q + w) + w * (rh + q));
}

// x^y = e^(y ln x) for a normal positive x and 2^-60 <= |y| <= 2^64 (|ln x| is 0 or
// within [2^-54, 745], and so no product of the two overflows or leaves the normal
// range). ln x = n.hi + n.lo, made without waiting on the log's series: l.hi + l.head is
// the exact quick pair (|l.head| < |l.hi| or both are 0), and its low part plus the
// series is rounded, by below 2^-106 |n.hi| + 2^-53 |series|, |series| < 0.34 |zh| Z, so
// by below 2^-106 |n.hi| + Z 2^-63.5: it stands for the log's last sum, whose rounding
// l.err counts and which is not made here. y ln x = th + tl: y n.hi is the exact pair
// (short_product: an integer y below 2^26 in magnitude has at most 26 bits), y n.lo is
// rounded (2^-106 |t| + |y| Z 2^-63.5, |n.lo| being at most half a unit of n.hi and the
// series, held by the room of Z 2^-50.5 in l.err above the log's own error), and so is
// their sum (2^-105 |t|): the argument is off by at most |y| l.err + 2^-100 |th| < |y|
// l.err + 2^-90, and e^t then by that much relative to e^t (the bound's factor 2^-66 for
// exp_kernel() has room for the square of that error). The guess y l.hi is off th by |y
// (l.head + l.series)| + 2^-52 |th| at most, for the common arguments (|y| <= 5) below
// 2^-16.5, within the reduction's margin of 2^-15.9 beyond ln 2 / 256.
// small_integer says that y is an integer below 2^26 in magnitude.
template <class Product, bool small_integer>
[[gnu::always_inline]] inline double power(double x, double y) {
    const double a = std::fabs(y);
    if (!log_takes(x) || !positive_within(a, 0x1p-60, 0x1p64)) return no_answer;
    const log_pair l = log_kernel(x);
    const double_double h = quick_two_sum(l.hi, l.head), n{h.hi, h.lo + l.series};
    const double_double t = small_integer ? Product::short_product(y, n.hi) : Product::product(y, n.hi);
    if (!within(t.hi, -708, power_exp_limit)) return no_answer;
    const scaled_pair e = exp_with_late_tail<Product>(t.hi, y * l.hi, t.lo + y * n.lo);
    return scaled_result(e, e.hi * ((exp_error + 0x1p-90) + a * l.err));
}

} // namespace

double fast_pow(double x, double y, fast::products kind) {
    const auto kernel = [](auto product, double x, double y) { return power<decltype(product), false>(x, y); };
    return fast::with_products(kind, kernel, x, y);
}

// x^0 is 1 for every x but a NaN; a negative x takes the sign of its odd powers. The
// sign is read from its bit: x < 0 would raise the invalid exception on a NaN.
double fast_pow(double x, std::int32_t n, fast::products kind) {
    if (n == 0) return std::isnan(x) ? no_answer : 1;
    const double a = std::fabs(x);
    const auto kernel = [](auto product, double a, std::int32_t n) {
        using Product = decltype(product);
        return n > -(1 << 26) && n < (1 << 26) ? power<Product, true>(a, n) : power<Product, false>(a, n);
    };
    const double r = fast::with_products(kind, kernel, a, n);
    return std::signbit(x) && n % 2 != 0 ? -r : r;
}

// The public functions: the fast path first, here where it can be inlined, and the
// exact one for the arguments and results it leaves.
double POW(double x, std::int32_t n) {
    if (const double r = fast_pow(x, n); answered(r)) return r;
    return exact::POW(x, n);
}
double POW(double x, double y) {
    if (const double r = fast_pow(x, y); answered(r)) return r;
    return exact::POW(x, y);
}

} // namespace textio
