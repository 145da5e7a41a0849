// The nearest double to a decimal, exactly, with integers only. The standard library's
// conversion of text brings a locale-dependent fallback, and about 100 KB of code with
// it, into every statically linked program; this one is short, and numeric input
// fields only come here when they are too long or too large for one IEEE operation.
#pragma once

#include <cstdint>

#include "textio/errors.hpp"

namespace textio {

// digits[0, count) (characters '0' to '9', the first not '0', count at most
// max_decimal_digits) times 10^exponent, rounded to the nearest double, ties to even.
// A value that rounds beyond the largest double is error::input_beyond_double; one
// too small for the least subnormal becomes 0.
inline constexpr int max_decimal_digits = 801;
error decimal_to_double(const char* digits, int count, long long exponent, double& out);

} // namespace textio
