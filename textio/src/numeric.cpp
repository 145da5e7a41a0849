// EXP, the one intrinsic function: its own overflow check instead of a trap.
#include "textio/numeric.hpp"

#include <cmath>

#include "fpenv.hpp"
#include "report.hpp"

namespace textio {

// The C library's exp is correctly rounded to double in practice (and exact at 0);
// that is the evaluation precision, so nothing wider is needed.
double EXP(double x) {
    double result;
    {
        fpenv::quiet q;   // overflow and underflow inside exp raise no trap
        result = std::exp(x);
    }
    if (std::isinf(result)) report(math_error::result_overflow, "exp");
    return result;
}

} // namespace textio
