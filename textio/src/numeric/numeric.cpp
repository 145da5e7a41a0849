// The checks of store().
#include "textio/numeric.hpp"

#include <cmath>

#include "numeric/fpenv.hpp"
#include "runtime/report.hpp"

namespace textio {

void store_failed(REAL result) {
    // Flags go first: an infinity alone cannot tell division by zero from overflow.
    fpenv::check_raised();
    report(std::isnan(result) ? math_error::invalid : math_error::overflow);
}

#ifdef TEXTIO_EXPLICIT_FP_CHECKS
REAL checked_store(REAL result) {
    fpenv::check_raised();
    // A quiet NaN or an infinity can arrive with no flag raised.
    if (!std::isfinite(result)) store_failed(result);
    return result;
}
#endif

} // namespace textio
