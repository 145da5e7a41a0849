// The decimal digits of a real, apart from any layout.
//
// Everything here works on the bit pattern with integer arithmetic: no floating-point
// operation is made, so nothing can raise an exception flag (a run traps on invalid
// operation, division by zero and overflow), and a signalling NaN is never quieted.
#pragma once

#include <cstdint>

#include "edit/decimal.hpp"

namespace textio {

// What a value that is not a finite number shows instead of digits. The indefinite
// value is the negative quiet NaN whose fraction has only its top bit set.
enum class special : std::uint8_t { finite, infinity, quiet_nan, signalling_nan, indefinite };
special classify(float value);
special classify(double value);
// "1#INF", "1#QNAN", "1#SNAN" or "1#IND"; "" for a finite value.
const char* marker(special s);

// The exact value rounded half up to 17 significant digits, trailing zeros dropped.
// A float is widened exactly first. Only for finite values.
decimal to_decimal(float value);
decimal to_decimal(double value);

// Rounds to n >= 0 significant digits, half up from the digit after the n-th; a carry
// out of the first digit (or, with n = 0, a first digit of 5 or more) gives the single
// digit 1 and raises the exponent; with no nonzero digit left the value is zero
// (count 0, exponent unchanged) and the sign is plus. Trailing zeros are dropped.
void round_to(decimal& d, int n);

} // namespace textio
