// The fast paths of SQRT, EXP, LOG and LOG10 (those of POW and of SINH, COSH and TANH
// are in fast_power.hpp and fast_hyperbolic.hpp): double arithmetic
// with a table and a short polynomial, and a rounding test that hands back the result
// only when the error bound of that arithmetic settles its correct rounding. Each takes
// only the arguments on which none of its operations can raise an exception; for any
// other, and for a result the test leaves open, it gives nothing and the function falls
// back on its exact path, pairs of doubles carried to about 100 bits under evaluate(),
// with every check and report. Both paths round correctly where the fast one answers,
// so a function's result does not depend on which path gave it.
#pragma once

#include "numeric/exact_products.hpp"
#include "numeric/fast_path.hpp"

namespace textio {

// Those with exact products make them fused where the processor can; the tests take the
// split ones beside them by `kind` (the bits are the same).
double fast_sqrt(double x);
double fast_exp(double x, fast::products kind = fast::products::fused);
double fast_log(double x);
double fast_log10(double x, fast::products kind = fast::products::fused);

} // namespace textio
