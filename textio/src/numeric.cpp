// The checks of store() and EXP, the one intrinsic function.
#include "textio/numeric.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fpenv.hpp"
#include "report.hpp"

namespace textio {

// Reports a NaN or infinite result as a math error, after a call to fpenv::check_raised().
void store_failed(REAL result) {
    fpenv::check_raised();
    // Whatever is not NaN, either infinity included, counts as overflow.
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

// ln 2 / 32 in three parts; the first two have 37 bits, so that their products with
// any k below 2^16 in magnitude are exact.
constexpr double ln2_32_1 = 0x1.62e42fefa0000p-6, ln2_32_2 = 0x1.cf79abc9e0000p-45, ln2_32_3 = 0x1.d9cc01f97b57ap-84;
constexpr double inverse_ln2_32 = 0x1.71547652b82fep+5;

// Beyond these, e^x rounds to infinity or to zero in double precision.
constexpr double overflow_bound = 709.79, zero_bound = -745.14;

// 2^(j/32) for j from 0 to 31.
constexpr pair powers_of_root_2[32] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
};

// 2^k for a k of the normal range.
double power_of_two(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// e^r - 1 for |r| <= ln 2 / 64 (and a little), by its series to r^12 / 12!. The terms
// from r^7 on are below 2^-53 of the sum and are taken in double; 1/n! up to n = 6 in pairs.
pair exp_minus_one(pair r) {
    constexpr pair inverse_factorials[] = {
        {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65}, // 1/6!
        {0x1.1111111111111p-7, 0x1.1111111111111p-63},   // 1/5!
        {0x1.5555555555555p-5, 0x1.5555555555555p-59},   // 1/4!
        {0x1.5555555555555p-3, 0x1.5555555555555p-57},   // 1/3!
        {0.5, 0},
    };
    const double x = r.hi;
    const double tail =
        0x1.a01a01a01a01ap-13 +
        x * (0x1.a01a01a01a01ap-16 +
             x * (0x1.71de3a556c734p-19 +
                  x * (0x1.27e4fb7789f5cp-22 + x * (0x1.ae64567f544e4p-26 + x * 0x1.1eed8eff8d898p-29))));
    pair sum = {tail, 0};
    for (const pair& c : inverse_factorials) sum = sum * r + c;
    return r + r * (r * sum);
}

// y 2^k, rounded once, for y in [0.98, 2) as hi + lo and k of at most 1024; an
// infinity when it overflows.
double scale(pair y, int k) {
    const double rounded = y.hi + y.lo;
    if (k > 1023)
        return k == 1024 && rounded < 1 ? rounded * 2 * power_of_two(1023) : std::numeric_limits<double>::infinity();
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
    // x = (32m + j) ln 2 / 32 + r with |r| <= ln 2 / 64 (and a little), where
    // x - k ln2_32_1 is exact; then e^x = 2^m 2^(j/32) (1 + (e^r - 1)).
    const int k = static_cast<int>(x * inverse_ln2_32 + (x < 0 ? -0.5 : 0.5));
    const pair r = two_sum(x - k * ln2_32_1, -k * ln2_32_2) + pair{-k * ln2_32_3, 0};
    const pair& power = powers_of_root_2[k & 31];
    const double result = scale(power + power * exp_minus_one(r), k >> 5);
    if (std::isinf(result)) report(math_error::result_overflow, "exp");
    return result;
}

} // namespace textio
