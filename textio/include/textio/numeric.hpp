// The numeric model. REAL is float; expressions are evaluated in double (one operand
// of each operation widened), and a value is rounded to single precision only where
// it is stored, through store(). Invalid operation, division by zero and overflow trap
// and end the run with the math error report; underflow and inexact results never do.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "expressions must be evaluated in their own type");

namespace textio {

using REAL = float;

// The rounding point of an assignment to a REAL: the one place a value of the
// evaluation precision becomes single precision. A result too large for single
// precision traps here as an overflow.
inline REAL store(double value) { return static_cast<REAL>(value); }

// e^x in the evaluation precision, not rounded to single precision. A result beyond
// the double-precision range ends the run with math error 6203; one below it is
// returned as the tiny value or zero.
double EXP(double x);

} // namespace textio
