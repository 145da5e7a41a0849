// The fast paths of the exponential functions against their exact paths: over random
// arguments, uniform across each function's common range and spread over the whole of
// its domain, every result the fast path gives is the exact path's, and it leaves few
// of the common arguments to the exact path.
#include "numeric/fast_exponential.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>

namespace {

using namespace textio;

// 10^6 arguments a function on the machine that builds; 10^4 on the emulated platforms,
// x86-32 and Windows, whose jobs must stay short.
#if defined(_WIN32) || defined(__i386__)
constexpr int sweep = 10000;
#else
constexpr int sweep = std::string_view(TEXTIO_EMULATOR).empty() ? 1000000 : 10000;
#endif

std::mt19937_64 random_bits(24);

double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_bits); }
// A magnitude with a uniform exponent, of either sign when `negative`.
double spread(double tiny, double huge, bool negative = false) {
    const double x = std::exp(uniform(std::log(tiny), std::log(huge)));
    return negative && random_bits() % 2 ? -x : x;
}

// Runs `draw` sweep times: each call draws arguments, and gives the fast result, the
// exact one and whether the arguments are common ones. A fast result other than the
// exact one fails at once with its arguments; of the common arguments fewer than one in
// a thousand may be left to the exact path.
template <class Draw>
void expect_exact_results(const char* name, Draw draw) {
    SCOPED_TRACE(name);
    int common = 0, left = 0;
    for (int i = 0; i < sweep; ++i) {
        const auto [fast, exact, is_common, arguments] = draw(i);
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
    double fast; // no_answer where the fast path leaves the call
    double exact;
    bool common;
    std::string arguments;
};

std::string text(double x) {
    char s[32];
    std::snprintf(s, sizeof s, "%a", x);
    return s;
}

// Half of the arguments are common (uniform over the range a program meets most), half
// spread over the domain; near 1 for LOG, all are hard.
template <double (*fast)(double), double (*exact)(double)>
drawn unary(double x, bool common) {
    return {fast(x), exact(x), common, text(x)};
}

TEST(FastExponential, GivesTheExactPathsResultOrNothing) {
    expect_exact_results("SQRT", [](int i) {
        return unary<fast_sqrt, exact::SQRT>(i % 2 ? spread(DBL_TRUE_MIN, DBL_MAX) : uniform(0, 1e6), i % 2 == 0);
    });
    expect_exact_results("EXP", [](int i) {
        return unary<fast_exp, exact::EXP>(i % 2 ? spread(0x1p-60, 709.78, true) : uniform(-20, 20), i % 2 == 0);
    });
    expect_exact_results("LOG", [](int i) {
        return unary<fast_log, exact::LOG>(i % 2 ? spread(DBL_MIN, DBL_MAX) : uniform(1e-3, 1e3), i % 2 == 0);
    });
    expect_exact_results("LOG near 1",
                         [](int) { return unary<fast_log, exact::LOG>(1 + spread(0x1p-52, 0x1p-8, true), false); });
    expect_exact_results("LOG10", [](int i) {
        return unary<fast_log10, exact::LOG10>(i % 2 ? spread(DBL_MIN, DBL_MAX) : uniform(1e-3, 1e3), i % 2 == 0);
    });
    expect_exact_results("SINH", [](int i) {
        return unary<fast_sinh, exact::SINH>(i % 2 ? spread(0x1p-30, 709.5, true) : uniform(-10, 10), i % 2 == 0);
    });
    expect_exact_results("COSH", [](int i) {
        return unary<fast_cosh, exact::COSH>(i % 2 ? spread(0x1p-30, 709.5, true) : uniform(-10, 10), i % 2 == 0);
    });
    expect_exact_results("TANH", [](int i) {
        return unary<fast_tanh, exact::TANH>(i % 2 ? spread(0x1p-30, 50, true) : uniform(-10, 10), i % 2 == 0);
    });
    // Spread: y such that x^y stays within about 2^-1000 to 2^1000.
    expect_exact_results("POW(x, y)", [](int i) {
        const bool common = i % 2 == 0;
        const double x = common ? uniform(0.1, 10) : spread(DBL_MIN, DBL_MAX);
        const double y = common ? uniform(-5, 5) : spread(0x1p-60, 700 / std::fabs(std::log(x)), true);
        return drawn{fast_pow(x, y), exact::POW(x, y), common, text(x) + " ** " + text(y)};
    });
    expect_exact_results("POW(x, n)", [](int i) {
        const bool common = i % 2 == 0;
        const double x = common ? uniform(-10, 10) : spread(1e-3, 1e3, true);
        const auto n = static_cast<std::int32_t>(common ? uniform(-10, 11) : uniform(-100, 101));
        return drawn{fast_pow(x, n), exact::POW(x, n), common, text(x) + " ** " + std::to_string(n)};
    });
}

} // namespace
