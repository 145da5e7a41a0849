// The fast paths of SINH, COSH and TANH from e^a and e^-a, and the public functions.
#include "numeric/fast_hyperbolic.hpp"

#include <cmath>
#include <cstdint>

#include "numeric/exponential_kernels.hpp"
#include "numeric/intrinsics.hpp"
#include "textio/intrinsics.hpp"

namespace textio {
namespace {

using namespace exponential_kernels;

// e^a and e^-a for 2^-7 <= a <= 40 as pairs over 2^m, 0 <= m <= 57 (e^-a scaled by
// 2^(f.m - m) >= 2^-116, which stays exact in the normal range), each to within exp_error
// of its hi: -a reduces to -k and -r, and e^-r takes the series' terms with the odd ones
// negated.
struct exponentials {
    double_double up, down;
    int m;
};
template <class Product>
[[gnu::always_inline]] inline exponentials both_exponentials(double a) {
    const reduced r = reduce(a, 0);
    const series_parts q = exp_series(r.rh);
    const scaled_pair e = scaled_exp<Product>(r.k, r.rh, r.rl + (q.even + q.odd));
    const scaled_pair f = scaled_exp<Product>(-r.k, -r.rh, -r.rl + (q.even - q.odd));
    const double down = power_of_two(f.m - e.m);
    return {{e.hi, e.lo}, {f.hi * down, f.lo * down}, e.m};
}

// (e^a + e^-a) / 2^m and (e^a - e^-a) / 2^m as pairs, to within exp_error of the first
// each, but for the roundings of their low parts (2^-105 of the sum).
[[gnu::always_inline]] inline double_double sum_of(const exponentials& e) {
    const double_double s = quick_two_sum(e.up.hi, e.down.hi);
    return {s.hi, s.lo + (e.up.lo + e.down.lo)};
}
[[gnu::always_inline]] inline double_double difference_of(const exponentials& e) {
    const double_double d = quick_two_sum(e.up.hi, -e.down.hi);
    return {d.hi, d.lo + (e.up.lo - e.down.lo)};
}
// The bound of either, with room for those roundings.
double pair_error(const double_double& sum) { return sum.hi * 0x1.02p-66; }

// An odd series a + a^3 P(a^2) for 2^-26 <= a < 2^-7, whose cut leaves below 2^-74 a:
// a^2, a^2 P and a a^2 P round once each and P to 1.1 units of its last place (a^3 P is
// below 2^-15.5 a), in all below 2^-66.4 a; the bound 2^-65 a keeps room for the rounding test's own roundings.
template <std::size_t n>
double odd_series(double a, const double (&coefficients)[n]) {
    const double a2 = a * a;
    double p = coefficients[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) p = coefficients[i] + a2 * p;
    return settled(a, a * (a2 * p), a * 0x1p-65);
}

// Below 2^-26 the series' second term is below half a unit of the first, and the
// results round to a, 1 and a, left to the exact path; beyond 40, e^-a is below 2^-115
// e^a.
constexpr double series_limit = 0x1p-7, tiny_limit = 0x1p-26, one_sided = 40;

// e^a / 2 for a beyond one_sided, the value of sinh a and cosh a there.
template <class Product>
double half_exp(double a) {
    const scaled_pair e = exp_kernel<Product>(a, 0);
    return 0.5 * scaled_result(e, e.hi * exp_error);
}

// sinh a: the series below 2^-7 (its terms to a^7/7!); then (e^a - e^-a) / 2, whose
// bound beside the difference grows as coth a, at most 128; beyond 40, e^a / 2.
template <class Product>
double sinh_of(double a) {
    static constexpr double coefficients[] = {0x1.5555555555555p-3, 0x1.1111111111111p-7, 0x1.a01a01a01a01ap-13};
    if (a < series_limit) return odd_series(a, coefficients);
    if (a > one_sided) return half_exp<Product>(a);
    const exponentials e = both_exponentials<Product>(a);
    const double_double d = difference_of(e);
    return settled(d.hi, d.lo, pair_error(sum_of(e))) * power_of_two(e.m - 1);
}

// tanh a = 1 - u, u = 2 / (e^2a + 1), for 0.55 <= a <= 20, where u <= 1/2 takes no
// digit from the difference. w = e^2a + 1 as a pair whose lo is below half a unit of its
// hi, u = q + r from the exact remainder of q w.hi (r times q/2 for a division by w.hi,
// off by 2^-52 of r), and 1 - q the exact pair. e^2a is off by at most exp_error of it,
// which moves u by 2 e^2a / (e^2a + 1)^2 <= 1/2 as much; the other roundings are below
// 2^-100.
template <class Product>
double complement_of_tanh(double a) {
    const scaled_pair e = exp_kernel<Product>(2 * a, 0);
    const double scale = power_of_two(e.m);
    const double_double w1 = quick_two_sum(e.hi * scale, 1), w = quick_two_sum(w1.hi, w1.lo + e.lo * scale);
    const double q = 2 / w.hi;
    const double_double p = Product::product(q, w.hi);
    const double r = (((2 - p.hi) - p.lo) - q * w.lo) * (0.5 * q);
    const double_double t = quick_two_sum(1, -q);
    return settled(t.hi, t.lo - r, exp_error);
}

// tanh a: the series below 2^-7 (its terms to a^9, -1/3, 2/15, -17/315, 62/2835); below
// 0.55 (e^a - e^-a) / (e^a + e^-a), the quotient of the pairs q + r, q = d.hi / s.hi
// rounded and r from the exact remainder of q s.hi, with s made a pair whose lo is below
// half a unit of its hi (the quotient's own roundings are below 2^-100 q). Each pair is
// off by at most exp_error s, which moves the quotient by exp_error (1 + q).
template <class Product>
double tanh_of(double a) {
    static constexpr double coefficients[] = {-0x1.5555555555555p-2, 0x1.1111111111111p-3, -0x1.ba1ba1ba1ba1cp-5,
                                              0x1.664f4882c10fap-6};
    if (a < series_limit) return odd_series(a, coefficients);
    if (a >= 0.55) return complement_of_tanh<Product>(a);
    const exponentials e = both_exponentials<Product>(a);
    const double_double d = difference_of(e), s_pair = sum_of(e), s = quick_two_sum(s_pair.hi, s_pair.lo);
    const double q = d.hi / s.hi;
    const double_double p = Product::product(q, s.hi);
    const double r = (((d.hi - p.hi) - p.lo) + (d.lo - q * s.lo)) / s.hi;
    return settled(q, r, (1 + q) * 0x1.02p-66);
}

// cosh a = (e^a + e^-a) / 2, no cancellation; beyond 40, e^a / 2.
template <class Product>
double cosh_of(double a) {
    if (a > one_sided) return half_exp<Product>(a);
    const exponentials e = both_exponentials<Product>(a);
    const double_double c = sum_of(e);
    return settled(c.hi, c.lo, pair_error(c)) * power_of_two(e.m - 1);
}

} // namespace

// Their arguments' sign is the results' (sinh, tanh) or none of theirs (cosh).
double fast_sinh(double x, fast::products kind) {
    const double a = std::fabs(x);
    if (!positive_within(a, tiny_limit, 709)) return no_answer;
    const auto kernel = [](auto product, double a) { return sinh_of<decltype(product)>(a); };
    return std::copysign(fast::with_products(kind, kernel, a), x);
}

double fast_cosh(double x, fast::products kind) {
    const double a = std::fabs(x);
    if (!positive_within(a, tiny_limit, 709)) return no_answer;
    const auto kernel = [](auto product, double a) { return cosh_of<decltype(product)>(a); };
    return fast::with_products(kind, kernel, a);
}

// Beyond 20, tanh a is within 2^-56 of 1 and rounds to it.
double fast_tanh(double x, fast::products kind) {
    const double a = std::fabs(x);
    if (!positive_within(a, tiny_limit, DBL_MAX)) return no_answer;
    if (a > 20) return std::copysign(1, x);
    const auto kernel = [](auto product, double a) { return tanh_of<decltype(product)>(a); };
    return std::copysign(fast::with_products(kind, kernel, a), x);
}

// The public functions: the fast path first, here where it can be inlined, and the
// exact one for the arguments and results it leaves.
double SINH(double x) {
    if (const double r = fast_sinh(x); answered(r)) return r;
    return exact::SINH(x);
}
double COSH(double x) {
    if (const double r = fast_cosh(x); answered(r)) return r;
    return exact::COSH(x);
}
double TANH(double x) {
    if (const double r = fast_tanh(x); answered(r)) return r;
    return exact::TANH(x);
}

} // namespace textio
