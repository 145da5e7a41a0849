// The fast paths of SINH, COSH and TANH against their exact paths: every result the fast
// path gives is the exact path's, and it leaves few of the common arguments to the exact
// path.
#include "numeric/fast_hyperbolic.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "fast_path_sweep.hpp"

namespace {

using namespace fast_path_sweep;

TEST(FastHyperbolic, GivesTheExactPathsResultOrNothing) {
    expect_exact_results("SINH", [](int i) {
        return unary<fast_sinh, exact::SINH>(i % 2 ? spread(0x1p-30, 709.5, true) : uniform(-10, 10), i % 2 == 0);
    });
    expect_exact_results("COSH", [](int i) {
        return unary<fast_cosh, exact::COSH>(i % 2 ? spread(0x1p-30, 709.5, true) : uniform(-10, 10), i % 2 == 0);
    });
    expect_exact_results("TANH", [](int i) {
        return unary<fast_tanh, exact::TANH>(i % 2 ? spread(0x1p-30, 50, true) : uniform(-10, 10), i % 2 == 0);
    });
}

} // namespace
