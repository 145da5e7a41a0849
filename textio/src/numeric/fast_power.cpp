// The fast paths of POW, x^y = e^(y ln x) from the kernels of EXP and LOG, and the
// public functions.
#include "numeric/fast_exponential.hpp"

#include <cmath>
#include <cstdint>

#include "numeric/exponential_kernels.hpp"
#include "textio/intrinsics.hpp"

namespace textio {
namespace {

using namespace exponential_kernels;

// y b as the exact pair, for an integer y below 2^26 in magnitude: y is its own upper
// half and has no lower one, so that two of two_product()'s four partial products are 0
// and the pair is the same, from one split in place of two.
[[gnu::always_inline]] inline double_double small_integer_product(double y, double b) {
    const double split = splitter * b, b_upper = split - (split - b), b_lower = b - b_upper;
    const double p = y * b;
    return {p, (y * b_upper - p) + y * b_lower};
}

// x^y = e^(y ln x) for a normal positive x and 2^-60 <= |y| <= 2^64 (no product of the
// two overflows or leaves the normal range). ln x = n.hi + n.lo, the pair made exactly
// of l (|l.lo| < |l.hi| or both are 0), and y ln x = th + tl: y n.hi is the exact pair,
// y n.lo is rounded (2^-105 |t|), and so is their sum (2^-105 |t|): the argument is off
// by at most |y| l.err + 2^-100 |th|, and e^t then by that much relative to e^t (the
// bound's factor 2^-66 for exp_kernel() has room for the square of that error).
// small_integer says that y is an integer below 2^26 in magnitude.
template <bool small_integer>
[[gnu::always_inline]] inline double power(double x, double y) {
    const double a = std::fabs(y);
    if (!log_takes(x) || !within(a, 0x1p-60, 0x1p64)) return no_answer;
    const log_pair l = log_kernel(x);
    const double_double n = quick_two_sum(l.hi, l.lo);
    const double_double t = small_integer ? small_integer_product(y, n.hi) : two_product(y, n.hi);
    if (!exp_takes(t.hi)) return no_answer;
    const scaled_pair e = exp_kernel(t.hi, t.lo + y * n.lo);
    return scaled_result(e, e.hi * (exp_error + (a * l.err + std::fabs(t.hi) * 0x1p-100)));
}

} // namespace

double fast_pow(double x, double y) { return power<false>(x, y); }

// x^0 is 1 for every x but a NaN; a negative x takes the sign of its odd powers. The
// sign is read from its bit: x < 0 would raise the invalid exception on a NaN.
double fast_pow(double x, std::int32_t n) {
    if (n == 0) return std::isnan(x) ? no_answer : 1;
    const double a = std::fabs(x);
    const double r = n > -(1 << 26) && n < (1 << 26) ? power<true>(a, n) : power<false>(a, n);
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
