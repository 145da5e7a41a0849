// e^x in double_double, the one kernel of EXP, SINH, COSH, TANH and POW: from a table of
// 2^(j/32) and a short series, to within about 2^-103 of the result, and rounded once.
// No operation of it overflows, divides by zero or is invalid.
#pragma once

#include <bit>
#include <cstdint>

#include "numeric/double_double.hpp"

namespace textio {

// 2^k for a k of the normal range.
inline double power_of_two(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// m 2^k, m within [0.98, 2).
struct scaled {
    double_double m;
    int k;

    // m 2^k rounded once to double: correctly, but for a value within 2^-100 of a tie;
    // an infinity beyond the double range, the tiny value or zero below it.
    double value() const;
};

// The magnitudes of x that exp_of() takes: its reduction is exact up to 2^16 ln 2 / 32
// (about 1419.6), and e^x is far outside the double range before that.
inline constexpr double exp_of_limit = 1400;

// e^x for |x| below exp_of_limit; a NaN for a NaN.
scaled exp_of(double x);
scaled exp_of(double_double x);

namespace exact {
// EXP's exact path, with its checks and reports.
double EXP(double x);
} // namespace exact

} // namespace textio
