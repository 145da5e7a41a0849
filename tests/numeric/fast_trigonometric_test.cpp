// The fast paths of SIN, COS and TAN against their exact paths: over random arguments,
// wherever a fast path gives a result it is the exact path's, bit for bit, and it gives
// one for nearly every argument of the function's common range.
#include "numeric/fast_trigonometric.hpp"

#include <gtest/gtest.h>

#include "angle_sweeps.hpp"

namespace {

using namespace textio;
using namespace angle_sweeps;

class FastTrigonometric : public ::testing::TestWithParam<sweep_case> {};

TEST_P(FastTrigonometric, GivesTheExactPathsBitsWhereItGivesAResult) { expect_exact_bits(GetParam()); }

double fast_sin_of(double x, double, fast::products kind) { return fast_sin(x, kind); }
double fast_cos_of(double x, double, fast::products kind) { return fast_cos(x, kind); }
double fast_tan_of(double x, double, fast::products kind) { return fast_tan(x, kind); }
double exact_sin(double x, double) { return exact::SIN(x); }
double exact_cos(double x, double) { return exact::COS(x); }
double exact_tan(double x, double) { return exact::TAN(x); }

INSTANTIATE_TEST_SUITE_P(
    Sweeps, FastTrigonometric,
    ::testing::Values(sweep_case{"sin", fast_sin_of, exact_sin, spread::uniform, -10, 10, false},
                      sweep_case{"sin_magnitudes", fast_sin_of, exact_sin, spread::magnitudes, 0x1p-27, 0x1p21, false},
                      sweep_case{"sin_near_quarters", fast_sin_of, exact_sin, spread::near_quarters, 0, 1e5, false},
                      sweep_case{"cos", fast_cos_of, exact_cos, spread::uniform, -10, 10, false},
                      sweep_case{"cos_magnitudes", fast_cos_of, exact_cos, spread::magnitudes, 0x1p-27, 0x1p21, false},
                      sweep_case{"cos_near_quarters", fast_cos_of, exact_cos, spread::near_quarters, 0, 1e5, false},
                      sweep_case{"tan", fast_tan_of, exact_tan, spread::uniform, -10, 10, false},
                      sweep_case{"tan_magnitudes", fast_tan_of, exact_tan, spread::magnitudes, 0x1p-27, 0x1p21, false},
                      sweep_case{"tan_near_quarters", fast_tan_of, exact_tan, spread::near_quarters, 0, 1e5, false},
                      sweep_case{"tan_near_steps", fast_tan_of, exact_tan, spread::near_steps, 0, 1e3, false}),
    name_of);

} // namespace
