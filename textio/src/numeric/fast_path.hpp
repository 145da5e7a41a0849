// What the fast paths of the intrinsics share: their "no answer", the check of an
// argument by its bits, a quotient of pairs, and the rounding test.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "numeric/double_double.hpp"

namespace textio {

// What a fast path gives where it leaves the call to the exact path: a NaN, which no
// function gives where its fast path answers, and which travels in a register, as an
// optional's flag does not.
inline constexpr double no_answer = std::numeric_limits<double>::quiet_NaN();
// A quiet comparison: it raises nothing on the NaN.
inline bool answered(double r) { return r == r; }

} // namespace textio

namespace textio::fast {

// hi + lo rounded, or no_answer: when the exact value lies within `bound` of it and no rounding
// boundary does: then both ends round alike (bound carries a margin for the roundings of
// lo - bound and lo + bound themselves, below 2^-104 of hi).
[[gnu::always_inline]] inline double settled(double hi, double lo, double bound) {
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
// it: at most 2^-52 of a part below 2^-52 of the quotient is lost so. q d.hi is the
// exact product of Product (exact_products.hpp), which the caller's range check keeps
// where its ways agree.
template <class Product>
[[gnu::always_inline]] inline double_double quotient(double_double n, double_double d) {
    const double q = n.hi / d.hi, inverse = 1 / d.hi;
    const double_double p = Product::product(q, d.hi);
    const double remainder = ((n.hi - p.hi) - p.lo) + n.lo - q * d.lo;
    return {q, remainder * inverse};
}

} // namespace textio::fast
