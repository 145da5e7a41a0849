// The fast paths of ASIN, ACOS, ATAN and ATAN2, on the terms of fast_trigonometric.hpp:
// plain double arithmetic with a bound on its error, no_answer for every argument and
// result it leaves to the exact path, no exception but inexact, the same bits on every
// platform.
#pragma once

#include "numeric/exact_products.hpp"
#include "numeric/fast_path.hpp"

namespace textio {

// As in fast_exponential.hpp: fused products where the processor can, or those of `kind`
// (ACOS makes its one product split, which measured cheaper there).
// For 2^-100 <= |x| < 1.
double fast_asin(double x, fast::products kind = fast::products::fused);
double fast_acos(double x);
// For 2^-100 <= |x| < 2^100.
double fast_atan(double x, fast::products kind = fast::products::fused);
// For x and y of magnitudes within [2^-500, 2^500], the smaller at least 2^-100 of the larger.
double fast_atan2(double y, double x, fast::products kind = fast::products::fused);

} // namespace textio
