// The decimal digits of a real, apart from any layout.
#pragma once

#include <cstdint>

namespace textio {

// value = 0.d1 d2 ... d(count) x 10^exponent, digits as values 0 to 9.
// Zero of either sign is the single digit 0, exponent 0, not negative.
struct decimal {
    std::uint8_t digit[17];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// What a value that is not a finite number shows instead of digits.
enum class special : std::uint8_t { finite, infinity, quiet_nan, signalling_nan, indefinite };
special classify(float value);
special classify(double value);
// "1#INF", "1#QNAN", "1#SNAN" or "1#IND".
const char* marker(special s);

// The exact value rounded half up to 17 significant digits, trailing zeros dropped.
// A float is widened exactly first. Only for finite values.
decimal to_decimal(float value);
decimal to_decimal(double value);

// Rounds to n >= 0 significant digits, half up from the digit after the n-th; a carry
// out of the first digit gives the single digit 1 and raises the exponent; with no
// nonzero digit left the value is zero (count 0) and the sign is plus.
void round_to(decimal& d, int n);

} // namespace textio
