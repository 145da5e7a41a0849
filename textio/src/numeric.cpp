// The checks of store() and EXP, the one intrinsic function.
#include "textio/numeric.hpp"

#include <bit>
#include <cstdint>
#include <limits>

#include "fpenv.hpp"
#include "report.hpp"

namespace textio {

void store_failed(REAL result) {
    fpenv::check_raised();
    report(std::isnan(result) ? math_error::invalid : math_error::overflow);
}

#ifdef TEXTIO_EXPLICIT_FP_CHECKS
REAL checked_store(REAL result) {
    fpenv::check_raised();
    if (!std::isfinite(result)) store_failed(result);
    return result;
}
#endif

namespace {

// e^x is computed in plain double operations on pairs hi + lo (about 106 bits), so that
// its bits do not depend on a platform's long double or mathematical library, and
// rounded once to double: correctly, but for a result within 2^-100 of a tie. No
// operation of it overflows, divides by zero or is invalid.
struct pair {
    double hi, lo;
};

// The exact sum of a and b.
pair two_sum(double a, double b) {
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// The exact sum of a and b, when |a| >= |b| or a is 0.
pair quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// The exact product of a and b, by halves of 26 bits (the build allows no fused
// multiply-add to do it in one step).
pair two_product(double a, double b) {
    constexpr double splitter = 0x1p27 + 1;
    const double ta = splitter * a, tb = splitter * b;
    const double ah = ta - (ta - a), bh = tb - (tb - b);
    const double al = a - ah, bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

pair operator+(pair a, pair b) {
    pair s = two_sum(a.hi, b.hi);
    const pair t = two_sum(a.lo, b.lo);
    s = quick_two_sum(s.hi, s.lo + t.hi);
    return quick_two_sum(s.hi, s.lo + t.lo);
}

pair operator*(pair a, pair b) {
    const pair p = two_product(a.hi, b.hi);
    return quick_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

pair operator/(pair a, int n) {
    const double q = a.hi / n;
    const pair p = two_product(q, n);
    return quick_two_sum(q, ((a.hi - p.hi) - p.lo + a.lo) / n);
}

// ln 2 in three parts; the first two have 42 bits, so that their products with any
// k below 2^11 in magnitude are exact.
constexpr double ln2_1 = 0x1.62e42fefa3800p-1, ln2_2 = 0x1.ef35793c76800p-45, ln2_3 = -0x1.9ff0342542fc3p-90;
constexpr double inverse_ln2 = 0x1.71547652b82fep+0;

// Beyond these, e^x rounds to infinity or to zero in double precision.
constexpr double overflow_bound = 709.79, zero_bound = -745.14;

// 2^k for a k of the normal range.
double power_of_two(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// e^r - 1 for |r| <= 0.35: the series for r / 2^8, then e^2t - 1 = (e^t - 1)(e^t + 1)
// eight times, which keeps the small value's relative accuracy.
pair exp_minus_one(pair r) {
    constexpr int halvings = 8;
    const pair t = {r.hi * 0x1p-8, r.lo * 0x1p-8};
    pair term = t, sum = t;
    for (int n = 2; n <= 11; ++n) {
        term = term * t / n;
        sum = sum + term;
    }
    for (int i = 0; i < halvings; ++i) sum = sum * (sum + pair{2, 0});
    return sum;
}

// y 2^k, rounded once, for y in [0.7, 1.42] as hi + lo and k of at most 1024; an
// infinity when it overflows.
double scale(pair y, int k) {
    const double rounded = y.hi + y.lo;
    if (k > 1023) return k == 1024 && rounded < 1 ? rounded * 2 * power_of_two(1023)
                                          : std::numeric_limits<double>::infinity();
    if (k > -1022 || (k == -1022 && rounded >= 1)) return rounded * power_of_two(k);
    // Below the normal range the result lies on the grid of 2^-1074, and rounding
    // `rounded` onto it would round twice: y 2^(k+60) is added to a constant whose unit
    // in the last place is that grid (scaled by 2^60), which rounds hi + lo once.
    const double grid = 0x1p-962; // its last place is 2^-1014
    const double hi = y.hi * power_of_two(k + 60), lo = y.lo * power_of_two(k + 60);
    const pair s = two_sum(grid, hi);
    return ((s.hi + (s.lo + lo)) - grid) * 0x1p-60;
}

} // namespace

double EXP(double x) {
    fpenv::check_raised();
    if (std::isnan(x)) return x;
    if (x > overflow_bound) report(math_error::result_overflow, "exp");
    if (x < zero_bound) return 0;
    // x = k ln 2 + r with |r| <= ln 2 / 2 (and a little): x - k ln2_1 is exact.
    const int k = static_cast<int>(x * inverse_ln2 + (x < 0 ? -0.5 : 0.5));
    const pair r = two_sum(x - k * ln2_1, -k * ln2_2) + pair{-k * ln2_3, 0};
    const pair u = exp_minus_one(r);
    const double result = scale(two_sum(1, u.hi) + pair{0, u.lo}, k);
    if (std::isinf(result)) report(math_error::result_overflow, "exp");
    return result;
}

} // namespace textio
