// The sweep that holds a fast path to its exact path: random arguments, uniform across
// a function's common range and spread over the whole of its domain, and every result
// the fast path gives compared with the exact path's, bit for bit; and, where the fast
// path makes exact products, its results with fused products compared with those with
// split ones, which must be the same bits, no answer included.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "numeric/exact_products.hpp"
#include "numeric/exponential.hpp"
#include "numeric/fast_path.hpp"
#include "numeric/intrinsics.hpp"

namespace fast_path_sweep {

using namespace textio;

// 10^6 arguments a function on the machine that builds; 10^4 on the other platforms,
// whose jobs must stay short (the build sets the number).
constexpr int sweep = TEXTIO_SWEEP_ARGUMENTS;

inline std::mt19937_64 random_bits(24);

inline double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_bits);
}
// A magnitude with a uniform exponent, of either sign when `negative`.
inline double spread(double tiny, double huge, bool negative = false) {
    const double x = std::exp(uniform(std::log(tiny), std::log(huge)));
    return negative && random_bits() % 2 ? -x : x;
}

// Runs `draw` sweep times: each call draws arguments, and gives the fast result, that
// with split products, the exact one and whether the arguments are common ones. A fast
// result other than the exact one or the split one fails at once with its arguments; of
// the common arguments fewer than one in a thousand may be left to the exact path.
template <class Draw>
void expect_exact_results(const char* name, Draw draw) {
    SCOPED_TRACE(name);
    int common = 0, left = 0;
    for (int i = 0; i < sweep; ++i) {
        const auto [fast, split, exact, is_common, arguments] = draw(i);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(split)) << arguments;
        common += is_common;
        if (!answered(fast)) {
            left += is_common;
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(exact)) << arguments;
    }
    EXPECT_LE(left, common / 1000) << left << " of " << common;
}

struct drawn {
    double fast;  // no_answer where the fast path leaves the call
    double split; // the same with split products: the same bits
    double exact;
    bool common;
    std::string arguments;
};

inline std::string text(double x) {
    char s[32];
    std::snprintf(s, sizeof s, "%a", x);
    return s;
}

// With fused products where the processor has them: elsewhere both are split, and the
// platform jobs sweep the split ones.
inline constexpr fast::products fused = fast::products::fused, split = fast::products::split;

// Half of the arguments are common (uniform over the range a program meets most), half
// spread over the domain; near 1 for LOG, all are hard.
template <double (*fast)(double, fast::products), double (*exact)(double)>
drawn unary(double x, bool common) {
    return {fast(x, fused), fast(x, split), exact(x), common, text(x)};
}
// The same for a fast path that makes no exact products.
template <double (*fast)(double), double (*exact)(double)>
drawn unary_without_products(double x, bool common) {
    const double r = fast(x);
    return {r, r, exact(x), common, text(x)};
}

} // namespace fast_path_sweep
