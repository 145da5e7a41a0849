// The floating-point environment of a run: traps on, and textio's own work shielded.
#pragma once

#include <cfenv>

namespace textio::fpenv {

// Enables the traps for invalid operation, division by zero and overflow and installs
// the handler that turns a trap into the math error report.
void establish();

// While alive, no floating-point operation traps, and the exception flags are as they
// were when it was made. textio's own conversions run under one.
class quiet {
public:
    quiet() { std::feholdexcept(&saved_); }
    ~quiet() { std::fesetenv(&saved_); }
    quiet(const quiet&) = delete;
    quiet& operator=(const quiet&) = delete;

private:
    std::fenv_t saved_;
};

} // namespace textio::fpenv
