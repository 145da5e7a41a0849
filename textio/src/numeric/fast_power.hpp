// The fast paths of POW, x^y and x^n: ln x as a pair, its product by the power, and e^t
// of that product, with one rounding test at the end (fast_exponential.hpp says how a
// fast path leaves a call to the exact one).
#pragma once

#include <cstdint>

#include "numeric/exact_products.hpp"
#include "numeric/fast_path.hpp"

namespace textio {

// As in fast_exponential.hpp: fused products where the processor can, or those of `kind`.
double fast_pow(double x, double y, fast::products kind = fast::products::fused);
double fast_pow(double x, std::int32_t n, fast::products kind = fast::products::fused);

} // namespace textio
