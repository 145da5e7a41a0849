// The run's floating-point environment: invalid operation, division by zero and
// overflow end the run with the math error report, by a trap or by a test of the flags.
#include "numeric/fpenv.hpp"

#include "platform/platform.hpp"
#include "runtime/report.hpp"

namespace textio::fpenv {

#ifdef TEXTIO_EXPLICIT_FP_CHECKS
void establish() { std::feclearexcept(FE_ALL_EXCEPT); }
void establish_thread() { std::feclearexcept(FE_ALL_EXCEPT); }

void report_raised(int raised) {
    // The flags keep no order. An invalid operation mostly comes of an infinity that a
    // division by zero or an overflow made first, so those two are named before it.
    if (raised & FE_DIVBYZERO) report(math_error::divide_by_zero);
    if (raised & FE_OVERFLOW) report(math_error::overflow);
    report(math_error::invalid);
}
#else
namespace {

[[noreturn]] void on_trap(platform::trap t) {
    switch (t) {
    case platform::trap::divide_by_zero: report(math_error::divide_by_zero);
    case platform::trap::overflow: report(math_error::overflow);
    default: report(math_error::invalid);
    }
}

} // namespace

void establish() { platform::enable_traps(on_trap); }
void establish_thread() { platform::enable_thread_traps(); }
#endif

} // namespace textio::fpenv
