// The run's floating-point environment: invalid operation, division by zero and
// overflow trap; the trap becomes the math error report.
#include "fpenv.hpp"

#include "platform.hpp"
#include "report.hpp"

namespace textio::fpenv {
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

} // namespace textio::fpenv
