// EXP, the one intrinsic function: its own overflow check instead of a trap.
#include "textio/numeric.hpp"

#include <cmath>

#include "fpenv.hpp"
#include "report.hpp"

namespace textio {

// e^x is taken with the 64-bit significand of long double and rounded once to the
// evaluation precision: closer to correct rounding than the double exp, and exactly 1
// at 0. The rounding to double is where an overflow of the double range shows.
double EXP(double x) {
    double result;
    {
        fpenv::quiet q; // overflow and underflow inside the computation raise no trap
        result = static_cast<double>(std::exp(static_cast<long double>(x)));
    }
    if (std::isinf(result)) report(math_error::result_overflow, "exp");
    return result;
}

} // namespace textio
