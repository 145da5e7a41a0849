// The fast paths of SQRT, EXP, LOG and LOG10 against their exact paths: every result the
// fast path gives is the exact path's, and it leaves few of the common arguments to the
// exact path.
#include "numeric/fast_exponential.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "fast_path_sweep.hpp"

namespace {

using namespace fast_path_sweep;

TEST(FastExponential, GivesTheExactPathsResultOrNothing) {
    expect_exact_results("SQRT", [](int i) {
        return unary_without_products<fast_sqrt, exact::SQRT>(i % 2 ? spread(DBL_TRUE_MIN, DBL_MAX) : uniform(0, 1e6),
                                                              i % 2 == 0);
    });
    expect_exact_results("EXP", [](int i) {
        return unary<fast_exp, exact::EXP>(i % 2 ? spread(0x1p-60, 709.78, true) : uniform(-20, 20), i % 2 == 0);
    });
    expect_exact_results("LOG", [](int i) {
        return unary_without_products<fast_log, exact::LOG>(i % 2 ? spread(DBL_MIN, DBL_MAX) : uniform(1e-3, 1e3),
                                                            i % 2 == 0);
    });
    expect_exact_results("LOG near 1", [](int) {
        return unary_without_products<fast_log, exact::LOG>(1 + spread(0x1p-52, 0x1p-8, true), false);
    });
    expect_exact_results("LOG10", [](int i) {
        return unary<fast_log10, exact::LOG10>(i % 2 ? spread(DBL_MIN, DBL_MAX) : uniform(1e-3, 1e3), i % 2 == 0);
    });
}

} // namespace
