// The fast paths of POW(x, y) and POW(x, n) against their exact paths: every result the
// fast path gives is the exact path's, and it leaves few of the common arguments to the
// exact path.
#include "numeric/fast_power.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "fast_path_sweep.hpp"

namespace {

using namespace fast_path_sweep;

TEST(FastPower, GivesTheExactPathsResultOrNothing) {
    // Spread: y such that x^y stays within about 2^-1000 to 2^1000.
    expect_exact_results("POW(x, y)", [](int i) {
        const bool common = i % 2 == 0;
        const double x = common ? uniform(0.1, 10) : spread(DBL_MIN, DBL_MAX);
        const double y = common ? uniform(-5, 5) : spread(0x1p-60, 700 / std::fabs(std::log(x)), true);
        return drawn{fast_pow(x, y, fused), fast_pow(x, y, split), exact::POW(x, y), common,
                     text(x) + " ** " + text(y)};
    });
    expect_exact_results("POW(x, n)", [](int i) {
        const bool common = i % 2 == 0;
        const double x = common ? uniform(-10, 10) : spread(1e-3, 1e3, true);
        const auto n = static_cast<std::int32_t>(common ? uniform(-10, 11) : uniform(-100, 101));
        return drawn{fast_pow(x, n, fused), fast_pow(x, n, split), exact::POW(x, n), common,
                     text(x) + " ** " + std::to_string(n)};
    });
}

} // namespace
