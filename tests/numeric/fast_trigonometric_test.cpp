// The fast paths of the trigonometric intrinsics against their exact paths: over random
// arguments, wherever a fast path gives a result it is the exact path's, bit for bit,
// and it gives one for nearly every argument of the function's common range.
#include "numeric/fast_trigonometric.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace {

using namespace textio;

// Arguments drawn in one of these ways.
enum class spread {
    uniform,      // uniform over [low, high]
    magnitudes,   // of a uniform binary exponent between those of low and high, either sign
    near_quarters, // within 2^-12 of a multiple of pi/2 up to `high`
    near_steps,    // within 2^-40 of an odd multiple of pi/1024 up to `high`, either sign
    near_one       // 1 less a magnitude drawn so, either sign
};

struct sweep_case {
    const char* name;
    std::function<double(double, double)> fast;
    std::function<double(double, double)> exact;
    spread arguments;
    double low, high;
    bool pairs; // two arguments, each drawn so
};
void PrintTo(const sweep_case& c, std::ostream* os) { *os << c.name; }

// A magnitude of a uniform binary exponent between those of low and high.
double magnitude(const sweep_case& c, std::mt19937_64& random) {
    return std::exp2(std::uniform_real_distribution<double>(std::log2(c.low), std::log2(c.high))(random));
}

double draw(const sweep_case& c, std::mt19937_64& random) {
    const double sign = random() & 1 ? -1 : 1;
    switch (c.arguments) {
    case spread::uniform: return std::uniform_real_distribution<double>(c.low, c.high)(random);
    case spread::magnitudes: return sign * magnitude(c, random);
    case spread::near_one: return sign * (1 - magnitude(c, random));
    case spread::near_quarters: {
        const double k = std::floor(std::uniform_real_distribution<double>(0, c.high / 1.5707963267948966)(random));
        return k * 1.5707963267948966 + std::uniform_real_distribution<double>(-0x1p-12, 0x1p-12)(random);
    }
    case spread::near_steps: {
        const double k = std::floor(std::uniform_real_distribution<double>(0, c.high / 0.0030679615757712823)(random));
        return sign * ((2 * k + 1) * 0.0015339807878856412 +
                       std::uniform_real_distribution<double>(-0x1p-40, 0x1p-40)(random));
    }
    }
    return 0;
}

class FastTrigonometric : public ::testing::TestWithParam<sweep_case> {};

TEST_P(FastTrigonometric, GivesTheExactPathsBitsWhereItGivesAResult) {
    const sweep_case& c = GetParam();
    std::mt19937_64 random(20270105);
    long settled = 0;
    for (long n = 0; n < TEXTIO_SWEEP_ARGUMENTS; ++n) {
        const double x = draw(c, random), y = c.pairs ? draw(c, random) : 0.0;
        const double fast = c.fast(x, y);
        if (!answered(fast)) continue;
        ++settled;
        const double exact = c.exact(x, y);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(exact))
            << std::hexfloat << x << ", " << y << ": " << fast << " and " << exact;
    }
    // A fast path that gave up everywhere would pass the comparison: over the common
    // range it settles all but a few in ten thousand.
    if (c.arguments == spread::uniform) {
        EXPECT_GE(settled, TEXTIO_SWEEP_ARGUMENTS * 0.999);
    }
}

double fast_sin_of(double x, double) { return fast_sin(x); }
double fast_cos_of(double x, double) { return fast_cos(x); }
double fast_tan_of(double x, double) { return fast_tan(x); }
double fast_asin_of(double x, double) { return fast_asin(x); }
double fast_acos_of(double x, double) { return fast_acos(x); }
double fast_atan_of(double x, double) { return fast_atan(x); }
double fast_atan2_of(double y, double x) { return fast_atan2(y, x); }
double exact_sin(double x, double) { return exact::SIN(x); }
double exact_cos(double x, double) { return exact::COS(x); }
double exact_tan(double x, double) { return exact::TAN(x); }
double exact_asin(double x, double) { return exact::ASIN(x); }
double exact_acos(double x, double) { return exact::ACOS(x); }
double exact_atan(double x, double) { return exact::ATAN(x); }
double exact_atan2(double y, double x) { return exact::ATAN2(y, x); }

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
                      sweep_case{"tan_near_steps", fast_tan_of, exact_tan, spread::near_steps, 0, 1e3, false},
                      sweep_case{"asin", fast_asin_of, exact_asin, spread::uniform, -1, 1, false},
                      sweep_case{"asin_magnitudes", fast_asin_of, exact_asin, spread::magnitudes, 0x1p-110, 1, false},
                      sweep_case{"asin_near_one", fast_asin_of, exact_asin, spread::near_one, 0x1p-60, 0x1p-4, false},
                      sweep_case{"acos", fast_acos_of, exact_acos, spread::uniform, -1, 1, false},
                      sweep_case{"acos_magnitudes", fast_acos_of, exact_acos, spread::magnitudes, 0x1p-110, 1, false},
                      sweep_case{"acos_near_one", fast_acos_of, exact_acos, spread::near_one, 0x1p-60, 0x1p-4, false},
                      sweep_case{"atan", fast_atan_of, exact_atan, spread::uniform, -10, 10, false},
                      sweep_case{"atan_magnitudes", fast_atan_of, exact_atan, spread::magnitudes, 0x1p-110, 0x1p110, false},
                      sweep_case{"atan2", fast_atan2_of, exact_atan2, spread::uniform, -10, 10, true},
                      sweep_case{"atan2_magnitudes", fast_atan2_of, exact_atan2, spread::magnitudes, 0x1p-510, 0x1p510, true}),
    [](const ::testing::TestParamInfo<sweep_case>& info) { return std::string(info.param.name); });

} // namespace
