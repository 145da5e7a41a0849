// The fast paths of SQRT, EXP, LOG, LOG10, POW, SINH, COSH and TANH: double arithmetic
// with a table and a short polynomial, and a rounding test that hands back the result
// only when the error bound of that arithmetic settles its correct rounding. Each takes
// only the arguments on which none of its operations can raise an exception; for any
// other, and for a result the test leaves open, it gives nothing and the function falls
// back on its exact path, pairs of doubles carried to about 100 bits under evaluate(),
// with every check and report. Both paths round correctly where the fast one answers,
// so a function's result does not depend on which path gave it.
#pragma once

#include <cstdint>
#include <limits>

namespace textio {

// What a fast path gives where it leaves the call to the exact path: a NaN, which no
// function gives where its fast path answers, and which travels in a register, as an
// optional's flag does not.
inline constexpr double no_answer = std::numeric_limits<double>::quiet_NaN();
// A quiet comparison: it raises nothing on the NaN.
inline bool answered(double r) { return r == r; }

double fast_sqrt(double x);
double fast_exp(double x);
double fast_log(double x);
double fast_log10(double x);
double fast_pow(double x, double y);
double fast_pow(double x, std::int32_t n);
double fast_sinh(double x);
double fast_cosh(double x);
double fast_tanh(double x);

// The exact paths the public functions fall back on, for the tests that hold the fast
// paths to them.
namespace exact {
double EXP(double x);
double SQRT(double x);
double LOG(double x);
double LOG10(double x);
double POW(double x, double y);
double POW(double x, std::int32_t n);
double SINH(double x);
double COSH(double x);
double TANH(double x);
} // namespace exact

} // namespace textio
