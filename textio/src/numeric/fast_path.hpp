// What the fast paths of the trigonometric intrinsics share: the check of an argument by
// its bits, a quotient of pairs, and the rounding test.
#pragma once

#include <bit>
#include <cstdint>

#include "numeric/double_double.hpp"
#include "numeric/fast_exponential.hpp"

namespace textio::fast {

// hi + lo rounded, or no_answer: when the exact value lies within `bound` of it and no rounding
// boundary does: then both ends round alike (bound carries a margin for the roundings of
// lo - bound and lo + bound themselves, below 2^-104 of hi).
inline double settled(double hi, double lo, double bound) {
    const double low = hi + (lo - bound), high = hi + (lo + bound);
    return low == high ? low : no_answer;
}

// Whether low <= |x| < high, by the bits of their magnitudes: no comparison of a NaN
// is made, which would raise the invalid exception. low and high are positive.
inline bool within(double x, double low, double high) {
    const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    return magnitude >= std::bit_cast<std::uint64_t>(low) && magnitude < std::bit_cast<std::uint64_t>(high);
}

// n / d to within 2^-103 of it: the quotient of the high parts and that of its
// remainder, computed exactly but for the low parts' products. The remainder is divided
// by multiplying with 1 / d.hi, which is computed beside the first quotient, not after
// it: at most 2^-52 of a part below 2^-52 of the quotient is lost so.
inline double_double quotient(double_double n, double_double d) {
    const double q = n.hi / d.hi, inverse = 1 / d.hi;
    const double_double p = detail::two_product(q, d.hi);
    const double remainder = ((n.hi - p.hi) - p.lo) + n.lo - q * d.lo;
    return {q, remainder * inverse};
}

} // namespace textio::fast
