// The fast paths of ASIN, ACOS, ATAN and ATAN2 against their exact paths: over random
// arguments, wherever a fast path gives a result it is the exact path's, bit for bit,
// and it gives one for nearly every argument of the function's common range.
#include "numeric/fast_inverse_trigonometric.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "angle_sweeps.hpp"

namespace {

using namespace textio;
using namespace angle_sweeps;

class FastInverseTrigonometric : public ::testing::TestWithParam<sweep_case> {};

TEST_P(FastInverseTrigonometric, GivesTheExactPathsBitsWhereItGivesAResult) { expect_exact_bits(GetParam()); }

double fast_asin_of(double x, double, fast::products kind) { return fast_asin(x, kind); }
// ACOS makes its products split alone.
double fast_acos_of(double x, double, fast::products) { return fast_acos(x); }
double fast_atan_of(double x, double, fast::products kind) { return fast_atan(x, kind); }
double fast_atan2_of(double y, double x, fast::products kind) { return fast_atan2(y, x, kind); }
double exact_asin(double x, double) { return exact::ASIN(x); }
double exact_acos(double x, double) { return exact::ACOS(x); }
double exact_atan(double x, double) { return exact::ATAN(x); }
double exact_atan2(double y, double x) { return exact::ATAN2(y, x); }

INSTANTIATE_TEST_SUITE_P(
    Sweeps, FastInverseTrigonometric,
    ::testing::Values(sweep_case{"asin", fast_asin_of, exact_asin, spread::uniform, -1, 1, false},
                      sweep_case{"asin_magnitudes", fast_asin_of, exact_asin, spread::magnitudes, 0x1p-110, 1, false},
                      sweep_case{"asin_near_one", fast_asin_of, exact_asin, spread::near_one, 0x1p-60, 0x1p-4, false},
                      sweep_case{"acos", fast_acos_of, exact_acos, spread::uniform, -1, 1, false},
                      sweep_case{"acos_magnitudes", fast_acos_of, exact_acos, spread::magnitudes, 0x1p-110, 1, false},
                      sweep_case{"acos_near_one", fast_acos_of, exact_acos, spread::near_one, 0x1p-60, 0x1p-4, false},
                      sweep_case{"atan", fast_atan_of, exact_atan, spread::uniform, -10, 10, false},
                      sweep_case{"atan_magnitudes", fast_atan_of, exact_atan, spread::magnitudes, 0x1p-110, 0x1p110, false},
                      sweep_case{"atan2", fast_atan2_of, exact_atan2, spread::uniform, -10, 10, true},
                      sweep_case{"atan2_magnitudes", fast_atan2_of, exact_atan2, spread::magnitudes, 0x1p-510, 0x1p510, true}),
    name_of);

// The arguments where a fast path changes its table, its series or its formula, and
// those next to them, either sign: the same with fused and split products, and each
// result it gives is the exact path's.
TEST(FastInverseTrigonometricEdges, GiveTheExactPathsBits) {
    struct pair {
        double (*fast)(double, double, fast::products);
        double (*exact)(double, double);
    };
    const pair pairs[] = {{fast_asin_of, exact_asin}, {fast_acos_of, exact_acos}, {fast_atan_of, exact_atan}};
    const double edges[] = {0x1p-100,  0x1p-7,    0x1.8p-7,   63.5 / 128, 0.5,        0x1.01p-1,
                            0x1.7fp-1, 0x1.8p-1,  0x1.bf8p-1, 0x1.cp-1,   0x1.dfcp-1, 0x1.ep-1,
                            1,         0x1.02p+0, 0x1.fep+1,  0x1.fbp+5,  64};
    for (const double edge : edges)
        for (const double x : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e300), -edge})
            for (const auto& [fast, exact] : pairs) {
                const double r = fast(x, 0, fused);
                EXPECT_EQ(bits(r), bits(fast(x, 0, split))) << std::hexfloat << x;
                if (answered(r)) {
                    EXPECT_EQ(bits(r), bits(exact(x, 0))) << std::hexfloat << x;
                }
            }
}

} // namespace
