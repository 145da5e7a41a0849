// The floating-point environment of a run: the exceptions that end it, trapped or
// tested, and textio's own work shielded.
#pragma once

#include <cfenv>

#include "platform/platform.hpp"

namespace textio::fpenv {

// The exceptions that end a run: invalid operation, division by zero and overflow.
inline constexpr int ending = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Start-up: enables the traps for the exceptions that end a run and installs the
// handler that turns a trap into the math error report; with explicit checks, clears
// the exception flags instead.
void establish();
// The same for a thread the program started: its traps, or its flags cleared.
void establish_thread();

#ifdef TEXTIO_EXPLICIT_FP_CHECKS
// Ends the run with the report of the exceptions whose flags are `raised`.
[[noreturn]] void report_raised(int raised);

// An exception raised since the run began ends it with its report, as its trap would
// have. Called where a program's arithmetic meets textio: each store, each statement
// item, each statement's begin, EXP, PAUSE, STOP and the end of the program.
inline void check_raised() {
    if (const int raised = std::fetestexcept(ending)) [[unlikely]]
        report_raised(raised);
}
#else
// A trap reports each exception where it is raised: nothing is left to test.
inline void check_raised() {}
#endif

// While alive, no floating-point operation traps, and the exception flags are as they
// were when it was made. textio's own conversions run under one.
class quiet {
public:
    quiet() : held_(platform::hold_traps()) { std::feholdexcept(&saved_); }
    ~quiet() {
        std::fesetenv(&saved_);
        platform::release_traps(held_);
    }
    quiet(const quiet&) = delete;
    quiet& operator=(const quiet&) = delete;

private:
    unsigned held_;
    std::fenv_t saved_;
};

} // namespace textio::fpenv
