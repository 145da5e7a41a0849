// The fast paths of SINH, COSH and TANH, from e^a and e^-a of one reduction
// (fast_exponential.hpp says how a fast path leaves a call to the exact one).
#pragma once

#include "numeric/fast_path.hpp"

namespace textio {

double fast_sinh(double x);
double fast_cosh(double x);
double fast_tanh(double x);

} // namespace textio
