// The exponential intrinsics beside the C library's functions on the same arguments:
// uniform over each function's common range, and the hard ones of the tests (EXP near
// its overflow, LOG near 1). Each textio benchmark's label is the share of 2^20 common
// arguments that its fast path leaves to the exact one.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "bench.hpp"
#include "numeric/fast_exponential.hpp"
#include "numeric/fast_hyperbolic.hpp"
#include "numeric/fast_power.hpp"
#include "textio/textio.hpp"

namespace textio_bench {
namespace {

struct pair {
    double x, y;
};

// n arguments drawn from `draw` with a fixed seed.
template <class Draw>
auto drawn(std::size_t n, Draw draw) {
    std::mt19937_64 random(1024);
    std::vector<decltype(draw(random))> v(n);
    for (auto& a : v) a = draw(random);
    return v;
}
auto uniform(double low, double high) {
    return [=](std::mt19937_64& r) { return std::uniform_real_distribution<double>(low, high)(r); };
}
auto uniform_pair(double xl, double xh, double yl, double yh) {
    return [=](std::mt19937_64& r) {
        return pair{std::uniform_real_distribution<double>(xl, xh)(r),
                    std::uniform_real_distribution<double>(yl, yh)(r)};
    };
}
auto uniform_power(double xl, double xh, int nl, int nh) {
    return [=](std::mt19937_64& r) {
        return pair{std::uniform_real_distribution<double>(xl, xh)(r),
                    static_cast<double>(std::uniform_int_distribution<int>(nl, nh)(r))};
    };
}

// The common ranges.
const std::vector<double> exp_arguments = drawn(1024, uniform(-20, 20));
const std::vector<double> log_arguments = drawn(1024, uniform(1e-3, 1e3));
const std::vector<double> hyperbolic_arguments = drawn(1024, uniform(-10, 10));
const std::vector<double> sqrt_arguments = drawn(1024, uniform(0, 1e6));
const std::vector<pair> pow_arguments = drawn(1024, uniform_pair(0.1, 10, -5, 5));
const std::vector<pair> integer_pow_arguments = drawn(1024, uniform_power(0.1, 10, -10, 10));
// The hard ones: EXP's largest arguments below the overflow and the edges of the tests,
// and LOG of arguments within 2^-8 of 1.
const std::vector<double> exp_overflow_arguments = drawn(1024, uniform(709.0, 709.7826));
const std::vector<double> log_one_arguments = drawn(1024, uniform(1 - 0x1p-8, 1 + 0x1p-8));

// Each argument in turn through f, read through a pointer the compiler cannot see
// through, so that no call is folded.
template <class F>
void each(benchmark::State& state, const std::vector<double>& arguments, F f) {
    const double* x = arguments.data();
    benchmark::DoNotOptimize(x);
    for (auto _ : state)
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            double y = f(x[i]);
            benchmark::DoNotOptimize(y);
        }
    count_items(state, arguments.size());
}
template <class F>
void each_pair(benchmark::State& state, const std::vector<pair>& arguments, F f) {
    const pair* p = arguments.data();
    benchmark::DoNotOptimize(p);
    for (auto _ : state)
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            double y = f(p[i].x, p[i].y);
            benchmark::DoNotOptimize(y);
        }
    count_items(state, arguments.size());
}

// The share of 2^20 fresh common arguments that `fast` leaves to the exact path.
template <class Draw, class Fast>
double exact_share(Draw draw, Fast fast) {
    std::mt19937_64 random(20);
    constexpr int n = 1 << 20;
    int left = 0;
    for (int i = 0; i < n; ++i) left += !textio::answered(fast(draw(random)));
    return static_cast<double>(left) / n;
}
// As the benchmark's label: a counter would be averaged over the repetitions, and its
// spread divided by a mean of 0.
void show_share(benchmark::State& state, double share) {
    char label[32];
    std::snprintf(label, sizeof label, "exact path %.1e", share);
    state.SetLabel(label);
}

const int registered = [] {
    using namespace textio;
    const auto unary = [](const char* name, const std::vector<double>& a, double (*f)(double)) {
        benchmark::RegisterBenchmark(name, [&a, f](benchmark::State& s) { each(s, a, f); });
    };
    const auto measured = [](const char* name, const std::vector<double>& a, double (*f)(double), double share) {
        benchmark::RegisterBenchmark(name, [&a, f, share](benchmark::State& s) {
            each(s, a, f);
            show_share(s, share);
        });
    };
    const auto binary = [](const char* name, const std::vector<pair>& a, auto f, double share) {
        benchmark::RegisterBenchmark(name, [&a, f, share](benchmark::State& s) {
            each_pair(s, a, f);
            if (share >= 0) show_share(s, share);
        });
    };
    static const double exp_share = exact_share(uniform(-20, 20), [](double x) { return fast_exp(x); });
    static const double log_share = exact_share(uniform(1e-3, 1e3), fast_log);
    static const double log10_share = exact_share(uniform(1e-3, 1e3), [](double x) { return fast_log10(x); });
    static const double sqrt_share = exact_share(uniform(0, 1e6), fast_sqrt);
    static const double sinh_share = exact_share(uniform(-10, 10), [](double x) { return fast_sinh(x); });
    static const double cosh_share = exact_share(uniform(-10, 10), [](double x) { return fast_cosh(x); });
    static const double tanh_share = exact_share(uniform(-10, 10), [](double x) { return fast_tanh(x); });
    static const double pow_share =
        exact_share(uniform_pair(0.1, 10, -5, 5), [](pair p) { return fast_pow(p.x, p.y); });
    static const double integer_pow_share = exact_share(
        uniform_power(0.1, 10, -10, 10), [](pair p) { return fast_pow(p.x, static_cast<std::int32_t>(p.y)); });

    unary("exponential/exp", exp_arguments, [](double x) { return std::exp(x); });
    measured("exponential/EXP", exp_arguments, EXP, exp_share);
    unary("exponential/log", log_arguments, [](double x) { return std::log(x); });
    measured("exponential/LOG", log_arguments, LOG, log_share);
    unary("exponential/log10", log_arguments, [](double x) { return std::log10(x); });
    measured("exponential/LOG10", log_arguments, LOG10, log10_share);
    unary("exponential/sqrt", sqrt_arguments, [](double x) { return std::sqrt(x); });
    measured("exponential/SQRT", sqrt_arguments, SQRT, sqrt_share);
    unary("exponential/sinh", hyperbolic_arguments, [](double x) { return std::sinh(x); });
    measured("exponential/SINH", hyperbolic_arguments, SINH, sinh_share);
    unary("exponential/cosh", hyperbolic_arguments, [](double x) { return std::cosh(x); });
    measured("exponential/COSH", hyperbolic_arguments, COSH, cosh_share);
    unary("exponential/tanh", hyperbolic_arguments, [](double x) { return std::tanh(x); });
    measured("exponential/TANH", hyperbolic_arguments, TANH, tanh_share);
    binary(
        "exponential/pow", pow_arguments, [](double x, double y) { return std::pow(x, y); }, -1);
    binary(
        "exponential/POW", pow_arguments, [](double x, double y) { return POW(x, y); }, pow_share);
    binary(
        "exponential/pow n", integer_pow_arguments, [](double x, double n) { return std::pow(x, n); }, -1);
    binary(
        "exponential/POW n", integer_pow_arguments,
        [](double x, double n) { return POW(x, static_cast<std::int32_t>(n)); }, integer_pow_share);
    unary("exponential/exp near overflow", exp_overflow_arguments, [](double x) { return std::exp(x); });
    unary("exponential/EXP near overflow", exp_overflow_arguments, EXP);
    unary("exponential/log near 1", log_one_arguments, [](double x) { return std::log(x); });
    unary("exponential/LOG near 1", log_one_arguments, LOG);
    return 0;
}();

} // namespace
} // namespace textio_bench
