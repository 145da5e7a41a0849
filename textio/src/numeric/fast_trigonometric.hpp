// The fast paths of SIN, COS and TAN (those of the inverse functions are in
// fast_inverse_trigonometric.hpp): each computes in plain double arithmetic from a table
// and a short polynomial, with a known bound on its error, and returns its result only
// where that bound settles the correct rounding. Every other argument, and every result
// it cannot settle, is no_answer: the caller then takes the exact path. An argument is
// checked before anything is computed, so that no operation of a fast path overflows,
// underflows, divides by zero or is invalid: they run with the traps as the program has
// them. Only IEEE operations rounded as written are used, so that the results are the
// same bits on every platform.
#pragma once

#include "numeric/exact_products.hpp"
#include "numeric/fast_path.hpp"

namespace textio {

// For 2^-26 <= |x| < 2^16. As in fast_exponential.hpp: fused products where the
// processor can, or those of `kind`.
double fast_sin(double x, fast::products kind = fast::products::fused);
double fast_cos(double x, fast::products kind = fast::products::fused);
double fast_tan(double x, fast::products kind = fast::products::fused);

} // namespace textio
