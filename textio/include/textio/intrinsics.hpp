// The intrinsic functions besides EXP (numeric.hpp), evaluated as EXP is: in double
// precision, the result handed on unrounded (store() it where the program assigns it),
// every floating-point exception held while the function runs, and its own check after.
// A failed check ends the run with the math error report "name: KIND error":
//
//     M6201 DOMAIN    the argument is outside the function's domain (SQRT(-1.0), ASIN(2.0)),
//                     an argument is a NaN, or an infinite one where the function has no
//                     limit (SIN(+Inf), ATAN2(+Inf, +Inf))
//     M6202 SING      the function has a singularity there (LOG(0.0), POW(0.0, -1))
//     M6203 OVERFLOW  the result of finite arguments is beyond the double-precision range
//                     (SINH(1000.0))
//     M6205 TLOSS     SIN, COS or TAN of a finite argument of magnitude 2^24 or more for a
//                     REAL, 2^53 or more for a double: the argument's own spacing there is 2
//                     or more, so no digit of the result is significant
//
// An infinite argument gives the function's limit there: ATAN(+Inf) is pi/2, LOG(+Inf)
// +Inf, POW(0.5, +Inf) 0 (an infinite result is handed on, and its store traps as any
// infinity's does). The odd functions keep the sign of a zero: SIN(-0.0) is -0.0.
// A result below the double-precision range is returned as the tiny value or zero. A
// REAL argument takes the single form and a double the double form; they differ only in
// TLOSS's threshold. Every result is the same bytes on every platform: the functions are
// computed from IEEE double operations alone, to about 100 bits, and rounded once, so
// they are nearly always the correctly rounded results as well.
#pragma once

#include <cstdint>

namespace textio {

double SQRT(double x);
double LOG(double x);   // natural logarithm
double LOG10(double x); // common logarithm
double SIN(float x);
double SIN(double x);
double COS(float x);
double COS(double x);
double TAN(float x);
double TAN(double x);
double ASIN(double x);            // in [-pi/2, pi/2]
double ACOS(double x);            // in [0, pi]
double ATAN(double x);            // in [-pi/2, pi/2]
double ATAN2(double y, double x); // the angle of (x, y) in [-pi, pi]; y = 0 counts as positive; (0, 0) is DOMAIN
double SINH(double x);
double COSH(double x);
double TANH(double x);

// x raised to an integer power n: X**N. Every x but a NaN to the power 0 is 1; 0.0 to a
// negative power is SING.
double POW(double x, std::int32_t n);
// x raised to a real power y: X**Y. A negative x takes only a y that is a whole number;
// 0.0 to the power 0.0 is DOMAIN, to a negative power SING.
double POW(double x, double y);

// |x|, exact. ABS and SIGN pass a NaN argument on as their result.
double ABS(double x);
// x - p * (x / p truncated to a whole number), exact: the sign of x. p = 0 is DOMAIN.
double MOD(double x, double p);
// |a| with the sign of b; b = 0 (either zero) counts as positive.
double SIGN(double a, double b);

// The integer forms. Results wrap around as INTEGER arithmetic does (ABS of the most
// negative value is itself). An integer division by zero, in MOD or IDIV, ends the run
// as a REAL one does: math error 6103, "floating-point error: divide by zero".
std::int32_t ABS(std::int32_t i);
std::int32_t MOD(std::int32_t i, std::int32_t p);
std::int32_t SIGN(std::int32_t i, std::int32_t j);
// I / J for INTEGERs: the quotient truncated toward zero. C++'s own `/` on a zero divisor
// is undefined, and traps or not by platform.
std::int32_t IDIV(std::int32_t i, std::int32_t j);

} // namespace textio
