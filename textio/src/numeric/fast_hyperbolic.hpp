// The fast paths of SINH, COSH and TANH, from e^a and e^-a of one reduction
// (fast_exponential.hpp says how a fast path leaves a call to the exact one).
#pragma once

#include "numeric/exact_products.hpp"
#include "numeric/fast_path.hpp"

namespace textio {

// As in fast_exponential.hpp: fused products where the processor can, or those of `kind`.
double fast_sinh(double x, fast::products kind = fast::products::fused);
double fast_cosh(double x, fast::products kind = fast::products::fused);
double fast_tanh(double x, fast::products kind = fast::products::fused);

} // namespace textio
