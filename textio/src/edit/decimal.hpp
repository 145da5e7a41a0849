// A real's decimal digits, as the digits and the editing take them apart from any layout.
#pragma once

#include <cstdint>

namespace textio {

// value = 0.d1 d2 ... d(count) x 10^exponent, digits as values 0 to 9.
// Zero of either sign is the single digit 0, exponent 0, not negative.
struct decimal {
    std::uint8_t digit[17] = {};
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// The i-th digit (from 0); positions past the digit string are zeros.
inline int digit_at(const decimal& d, int i) { return i < d.count ? d.digit[i] : 0; }

} // namespace textio
