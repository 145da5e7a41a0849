// The sweeps of the trigonometric fast paths against their exact paths: arguments drawn
// at random over a range, each fast result compared with the exact path's bit for bit,
// and the results with fused products with those with split ones, no answer included.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "numeric/exact_products.hpp"
#include "numeric/exponential.hpp"
#include "numeric/fast_path.hpp"
#include "numeric/intrinsics.hpp"

namespace angle_sweeps {

using textio::answered;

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
    std::function<double(double, double, textio::fast::products)> fast;
    std::function<double(double, double)> exact;
    spread arguments;
    double low, high;
    bool pairs; // two arguments, each drawn so
};
inline void PrintTo(const sweep_case& c, std::ostream* os) { *os << c.name; }

// A magnitude of a uniform binary exponent between those of low and high.
inline double magnitude(const sweep_case& c, std::mt19937_64& random) {
    return std::exp2(std::uniform_real_distribution<double>(std::log2(c.low), std::log2(c.high))(random));
}

inline double draw(const sweep_case& c, std::mt19937_64& random) {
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

// The bits of r, for comparisons that hold for NaNs.
inline std::uint64_t bits(double r) { return std::bit_cast<std::uint64_t>(r); }

// With fused products where the processor has them: elsewhere both are split, and the
// platform jobs sweep the split ones.
inline constexpr textio::fast::products fused = textio::fast::products::fused, split = textio::fast::products::split;

// Over the sweep of c: the fast path gives the same with fused and split products, and
// wherever it gives a result, it is the exact path's.
inline void expect_exact_bits(const sweep_case& c) {
    std::mt19937_64 random(20270105);
    long settled = 0;
    for (long n = 0; n < TEXTIO_SWEEP_ARGUMENTS; ++n) {
        const double x = draw(c, random), y = c.pairs ? draw(c, random) : 0.0;
        const double fast = c.fast(x, y, fused);
        ASSERT_EQ(bits(fast), bits(c.fast(x, y, split))) << std::hexfloat << x << ", " << y;
        if (!answered(fast)) continue;
        ++settled;
        const double exact = c.exact(x, y);
        ASSERT_EQ(bits(fast), bits(exact))
            << std::hexfloat << x << ", " << y << ": " << fast << " and " << exact;
    }
    // A fast path that gave up everywhere would pass the comparison: over the common
    // range it settles all but a few in ten thousand.
    if (c.arguments == spread::uniform) {
        EXPECT_GE(settled, TEXTIO_SWEEP_ARGUMENTS * 0.999);
    }
}

// A case's name, for the test's.
inline std::string name_of(const ::testing::TestParamInfo<sweep_case>& info) { return info.param.name; }

} // namespace angle_sweeps
