// The exact paths of the intrinsic functions, which the public functions fall back on
// where the fast path leaves the call: pairs of doubles carried to about 100 bits under
// evaluate(), with every check and report. Declared for the tests that hold the fast
// paths to them; EXP's is in exponential.hpp.
#pragma once

#include <cstdint>

namespace textio::exact {

double SQRT(double x);
double LOG(double x);
double LOG10(double x);
double POW(double x, double y);
double POW(double x, std::int32_t n);
double SINH(double x);
double COSH(double x);
double TANH(double x);
double SIN(double x);
double COS(double x);
double TAN(double x);
double ASIN(double x);
double ACOS(double x);
double ATAN(double x);
double ATAN2(double y, double x);

} // namespace textio::exact
