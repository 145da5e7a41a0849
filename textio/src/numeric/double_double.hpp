// Arithmetic on unevaluated sums of two doubles, hi + lo with |lo| at most half an ulp of
// hi: about 106 significant bits from IEEE double operations alone. The intrinsic
// functions compute in it and round once at the end, so that their results are nearly
// always the correctly rounded ones and are the same bytes on every platform whose
// double operations are IEEE (none of it comes from the platform's mathematical library).
// It relies on each operation being rounded as written: no fused multiply-add and no
// reassociation, as the whole build compiles.
#pragma once

#include <cmath>

namespace textio {

struct double_double {
    double hi = 0, lo = 0;
    constexpr double_double(double h = 0, double l = 0) : hi(h), lo(l) {}
};

namespace detail {

// a + b exactly, when |a| >= |b| or a is 0.
inline double_double quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}
// a + b exactly.
inline double_double two_sum(double a, double b) {
    const double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
// a as high + low, each of at most 26 significant bits, so that the products of the
// halves of two such splits are exact. |a| below 2^995.
constexpr double_double split(double a) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double t = splitter * a, high = t - (t - a);
    return {high, a - high};
}
// a * b exactly, with a already split into `a_halves` (no fused multiply-add).
inline double_double two_product(double a, double_double a_halves, double b) {
    const double_double bh = split(b);
    const double p = a * b;
    return {p, ((a_halves.hi * bh.hi - p) + a_halves.hi * bh.lo + a_halves.lo * bh.hi) + a_halves.lo * bh.lo};
}
// a * b exactly, by halves of 26 bits. |a| and |b| below 2^995.
inline double_double two_product(double a, double b) { return two_product(a, split(a), b); }

} // namespace detail

inline double_double operator-(double_double a) { return {-a.hi, -a.lo}; }

inline double_double operator+(double_double a, double_double b) {
    double_double s = detail::two_sum(a.hi, b.hi);
    const double_double t = detail::two_sum(a.lo, b.lo);
    s = detail::quick_two_sum(s.hi, s.lo + t.hi);
    return detail::quick_two_sum(s.hi, s.lo + t.lo);
}
inline double_double operator-(double_double a, double_double b) { return a + -b; }

inline double_double operator*(double_double a, double_double b) {
    const double_double p = detail::two_product(a.hi, b.hi);
    return detail::quick_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Three quotient digits, each from the remainder left by the ones before. b is not 0.
inline double_double operator/(double_double a, double_double b) {
    const double q1 = a.hi / b.hi;
    double_double r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    return detail::quick_two_sum(q1, q2) + r.hi / b.hi;
}

// v * 2^e, exact unless the result leaves the range of normal doubles.
inline double_double scale(double_double v, int e) { return {std::ldexp(v.hi, e), std::ldexp(v.lo, e)}; }

// One correction of the double square root. a is not negative.
inline double_double sqrt(double_double a) {
    if (a.hi == 0) return {};
    const double s = std::sqrt(a.hi);
    const double_double r = a - detail::two_product(s, s);
    return detail::quick_two_sum(s, r.hi / (2 * s));
}

} // namespace textio
