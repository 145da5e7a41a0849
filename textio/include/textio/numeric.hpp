// The numeric model. REAL is float; expressions are evaluated in double (one operand
// of each operation widened), and a value is rounded to single precision only where
// it is stored, through store(). Invalid operation, division by zero and overflow end
// the run with the math error report; underflow and inexact results never do.
//
// The report comes from a trap, or, in a build with TEXTIO_EXPLICIT_FP_CHECKS (for
// processors that deliver no floating-point traps), from a test of the exception flags
// at each store and wherever the program enters textio: a statement, an item, EXP,
// PAUSE, STOP and the program's end.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

static_assert(FLT_EVAL_METHOD == 0, "expressions must be evaluated in their own type");
// The program's own arithmetic is the numeric model's: it must be IEEE arithmetic, every
// operation rounded as written, with the exceptions raised where they happen.
#ifdef __FAST_MATH__
#error "textio: fast-math (-ffast-math, -Ofast) breaks the numeric model; build without it"
#endif

namespace textio {

using REAL = float;

// Ends the run with the report of a store whose result is no single-precision number:
// a NaN is an invalid operation (M6101), an infinity an overflow (M6104), unless the
// exception flags name the operation that made it.
[[noreturn]] void store_failed(REAL result);

#ifdef TEXTIO_EXPLICIT_FP_CHECKS
// The explicit form of store()'s checks: an exception raised since the last check
// ends the run with its report; then `result` is tested as store() tests it. Taking
// the rounded value as its argument, the call cannot be made before the rounding.
REAL checked_store(REAL result);
#endif

// The rounding point of an assignment to a REAL: the one place a value of the
// evaluation precision becomes single precision. A result beyond the single range is
// an overflow. The result is tested here and not left to the trap alone: a compiler
// may round a constant expression when it builds the program, where no trap fires.
inline REAL store(double value) {
    const REAL result = static_cast<REAL>(value);
#ifdef TEXTIO_EXPLICIT_FP_CHECKS
    return checked_store(result);
#else
    // An exponent field of all ones is an infinity or a NaN: a mask and an integer
    // compare, which measured faster than a compare of the magnitude with FLT_MAX.
    if ((std::bit_cast<std::uint32_t>(result) & 0x7F80'0000) == 0x7F80'0000) [[unlikely]]
        store_failed(result);
    return result;
#endif
}

// e^x in the evaluation precision, not rounded to single precision, the same bits on
// every platform. A result beyond the double-precision range ends the run with math
// error 6203; one below it is returned as the tiny value or zero.
double EXP(double x);

} // namespace textio
