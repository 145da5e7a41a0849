// The run's floating-point environment: invalid operation, division by zero and
// overflow trap; the trap becomes the math error report.
#include "fpenv.hpp"

#include <csignal>

#include "report.hpp"

namespace textio::fpenv {
namespace {

math_error from_code(int code) {
    switch (code) {
    case FPE_FLTDIV: case FPE_INTDIV: return math_error::divide_by_zero;
    case FPE_FLTOVF: return math_error::overflow;
    case FPE_FLTUND: return math_error::underflow;
    case FPE_FLTRES: return math_error::inexact;
    default: return math_error::invalid;
    }
}

// Never returns: returning would run the trapping instruction again.
[[noreturn]] void on_trap(int, siginfo_t* info, void*) { report(from_code(info->si_code)); }

} // namespace

void establish() {
    struct sigaction action {};
    action.sa_sigaction = on_trap;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGFPE, &action, nullptr);
    // A flag left raised must not fire the moment its trap is enabled.
    std::feclearexcept(FE_ALL_EXCEPT);
    ::feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

} // namespace textio::fpenv
