// The fast paths of SQRT, EXP, LOG, LOG10 and POW: double arithmetic
// with a table and a short polynomial, and a rounding test that hands back the result
// only when the error bound of that arithmetic settles its correct rounding. Each takes
// only the arguments on which none of its operations can raise an exception; for any
// other, and for a result the test leaves open, it gives nothing and the function falls
// back on its exact path, pairs of doubles carried to about 100 bits under evaluate(),
// with every check and report. Both paths round correctly where the fast one answers,
// so a function's result does not depend on which path gave it.
#pragma once

#include <cstdint>
#include <optional>

namespace textio {

std::optional<double> fast_sqrt(double x);
std::optional<double> fast_exp(double x);
std::optional<double> fast_log(double x);
std::optional<double> fast_log10(double x);
std::optional<double> fast_pow(double x, double y);
std::optional<double> fast_pow(double x, std::int32_t n);

// The exact paths the public functions fall back on, for the tests that hold the fast
// paths to them.
namespace exact {
double EXP(double x);
double SQRT(double x);
double LOG(double x);
double LOG10(double x);
double POW(double x, double y);
double POW(double x, std::int32_t n);
} // namespace exact

} // namespace textio
