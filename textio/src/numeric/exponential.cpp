// e^x, the kernel and EXP: e^x = 2^m 2^(j/32) e^r, the table's entry a pair of doubles,
// e^r from its series, and one rounding of the product at the end.
#include "numeric/exponential.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/report.hpp"
#include "textio/numeric.hpp"

namespace textio {
namespace {

// Beyond these, e^x rounds to infinity or to zero in double precision.
constexpr double overflow_bound = 709.79, zero_bound = -745.14;

// ln 2 / 32 in three parts; the first two have 37 bits, so that their products with
// any k below 2^16 in magnitude are exact.
constexpr double ln2_32_1 = 0x1.62e42fefa0000p-6, ln2_32_2 = 0x1.cf79abc9e0000p-45, ln2_32_3 = 0x1.d9cc01f97b57ap-84;
constexpr double inverse_ln2_32 = 0x1.71547652b82fep+5;

// 2^(j/32) for j from 0 to 31.
constexpr double_double powers_of_root_2[32] = {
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

// e^r - 1 for |r| <= ln 2 / 64 (and a little), by its series to r^12 / 12!. The terms
// from r^7 on are below 2^-53 of the sum and are taken in double; 1/n! up to n = 6 in pairs.
double_double exp_minus_one(double_double r) {
    constexpr double_double inverse_factorials[] = {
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
    double_double sum = {tail, 0};
    for (const double_double& c : inverse_factorials) sum = sum * r + c;
    return r + r * (r * sum);
}

// x = (32m + j) ln 2 / 32 + r with |r| <= ln 2 / 64 (and a little), where x - k ln2_32_1
// is exact.
struct reduction {
    double_double r;
    int k;
};
reduction reduce(double x) {
    const int k = static_cast<int>(x * inverse_ln2_32 + (x < 0 ? -0.5 : 0.5));
    return {detail::two_sum(x - k * ln2_32_1, -k * ln2_32_2) + double_double(-k * ln2_32_3), k};
}

// e^x = 2^m 2^(j/32) (1 + (e^r - 1)).
scaled exp_of_reduced(const reduction& a) {
    const double_double& power = powers_of_root_2[a.k & 31];
    return {power + power * exp_minus_one(a.r), a.k >> 5};
}

} // namespace

double scaled::value() const {
    const double rounded = m.hi + m.lo;
    if (k > 1023)
        return k == 1024 && rounded < 1 ? rounded * 2 * power_of_two(1023) : std::numeric_limits<double>::infinity();
    if (k > -1022 || (k == -1022 && rounded >= 1)) return rounded * power_of_two(k);
    if (k < -1075) return 0; // below half the least subnormal
    // Below the normal range the result lies on the grid of 2^-1074, and rounding
    // `rounded` onto it would round twice: m 2^(k+60) is added to a constant whose unit
    // in the last place is that grid (scaled by 2^60), which rounds hi + lo once.
    const double grid = 0x1p-962; // its last place is 2^-1014
    const double hi = m.hi * power_of_two(k + 60), lo = m.lo * power_of_two(k + 60);
    const double_double s = detail::two_sum(grid, hi);
    return ((s.hi + (s.lo + lo)) - grid) * 0x1p-60;
}

scaled exp_of(double x) {
    if (std::isnan(x)) return {x, 0};
    return exp_of_reduced(reduce(x));
}

// x.lo is added to the reduced argument on its own: as the low part of a pair with the
// smaller third part of k ln 2 / 32, it would lose bits.
scaled exp_of(double_double x) {
    if (std::isnan(x.hi)) return {x, 0};
    reduction a = reduce(x.hi);
    a.r = a.r + x.lo;
    return exp_of_reduced(a);
}

// No operation of exp_of() traps, so EXP holds no exceptions. A NaN passes through for
// its store to report, and so does +Inf, e^x's limit there (-Inf gives 0).
double exact::EXP(double x) {
    if (std::isnan(x) || x == HUGE_VAL) return x;
    if (x > overflow_bound) report(math_error::result_overflow, "exp");
    if (x < zero_bound) return 0;
    const double result = exp_of(x).value();
    if (std::isinf(result)) report(math_error::result_overflow, "exp");
    return result;
}

} // namespace textio
