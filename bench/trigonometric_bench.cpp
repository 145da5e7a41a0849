// The trigonometric intrinsics beside the C library's functions on the same arguments:
// uniform over each function's common range (ATAN2 over a square), and the hard
// arguments the tests hold (next to multiples of pi/2, and the ends of ASIN's and ACOS's
// domain, where the fast path hands over to the exact one). Each uniform set also counts
// how often the fast path gives up, over a million arguments, in the counter
// "exact_path" (the fraction of calls).
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench.hpp"
#include "numeric/fast_inverse_trigonometric.hpp"
#include "numeric/fast_trigonometric.hpp"
#include "textio/intrinsics.hpp"

namespace textio_bench {
namespace {

constexpr std::size_t argument_count = 4096;

struct pair {
    double y, x;
};

std::vector<pair> uniform(double low, double high, std::size_t n) {
    std::mt19937_64 random(20270105);
    std::uniform_real_distribution<double> d(low, high);
    std::vector<pair> v(n);
    for (pair& p : v) p = {d(random), d(random)};
    return v;
}

// The arguments near multiples of pi/2 of the tests, below 2^16 and beyond (as y, with
// x = 1 for ATAN2).
const std::vector<pair> near_quarters = {
    {3.141592653589793, 1},    {1.5707963267948966, 1}, {4.71238898038469, 1},     {7.853981633974483, 1},
    {1.0E15, 1},               {0x1p53 - 1, 1},         {139755218526789.0, 1},    {6134899525417045.0, 1},
    {5920787228742393.0, 1},   {16777215.0, 1},         {0.7853981633974483, 1},   {-1.0E10, 1},
    {355.0, 1},                {103993.0, 1},           {-33102.0, 1},             {-710.0, 1},
};

// The ends and the middle of the domain of ASIN and ACOS.
const std::vector<pair> near_ends = {
    {1, 1},          {-1, 1},          {0x1.fffffffffffffp-1, 1}, {-0x1.fffffffffffffp-1, 1},
    {0, 1},          {0x1p-60, 1},     {0x1.6a09e667f3bcdp-1, 1}, {-0x1.6a09e667f3bcdp-1, 1},
    {0.5, 1},        {-0.5, 1},        {0x1.ffffffffffp-1, 1},    {-0x1.ffffffffffp-1, 1},
    {1 - 1e-10, 1},  {-1 + 1e-10, 1},  {1e-10, 1},                {-1e-10, 1},
};

struct function {
    const char* textio_name;
    const char* library_name;
    double (*textio)(double, double);
    double (*library)(double, double);
    double (*fast)(double, double);
    double low, high;
    const std::vector<pair>* hard;
};

// clang-format off
const function functions[] = {
    {"SIN", "sin", [](double y, double) { return textio::SIN(y); }, [](double y, double) { return std::sin(y); },
     [](double y, double) { return textio::fast_sin(y); }, -10, 10, &near_quarters},
    {"COS", "cos", [](double y, double) { return textio::COS(y); }, [](double y, double) { return std::cos(y); },
     [](double y, double) { return textio::fast_cos(y); }, -10, 10, &near_quarters},
    {"TAN", "tan", [](double y, double) { return textio::TAN(y); }, [](double y, double) { return std::tan(y); },
     [](double y, double) { return textio::fast_tan(y); }, -10, 10, &near_quarters},
    {"ATAN", "atan", [](double y, double) { return textio::ATAN(y); }, [](double y, double) { return std::atan(y); },
     [](double y, double) { return textio::fast_atan(y); }, -10, 10, &near_quarters},
    {"ATAN2", "atan2", [](double y, double x) { return textio::ATAN2(y, x); },
     [](double y, double x) { return std::atan2(y, x); }, [](double y, double x) { return textio::fast_atan2(y, x); },
     -10, 10, &near_quarters},
    {"ASIN", "asin", [](double y, double) { return textio::ASIN(y); }, [](double y, double) { return std::asin(y); },
     [](double y, double) { return textio::fast_asin(y); }, -1, 1, &near_ends},
    {"ACOS", "acos", [](double y, double) { return textio::ACOS(y); }, [](double y, double) { return std::acos(y); },
     [](double y, double) { return textio::fast_acos(y); }, -1, 1, &near_ends},
};
// clang-format on

// The calls are made through a pointer to the arguments that the compiler cannot see
// through, so that none is folded.
void call_set(benchmark::State& state, double (*f)(double, double), const std::vector<pair>& arguments) {
    const pair* a = arguments.data();
    benchmark::DoNotOptimize(a);
    for (auto _ : state)
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            double r = f(a[i].y, a[i].x);
            benchmark::DoNotOptimize(r);
        }
    count_items(state, arguments.size());
}

const int registered = [] {
    for (const function& f : functions) {
        const std::vector<pair> arguments = uniform(f.low, f.high, argument_count);
        // The fraction of a million arguments of the same range for which the fast path gives up.
        const double rate = [&f] {
            long taken = 0;
            for (const pair& p : uniform(f.low, f.high, 1'000'000)) taken += !textio::answered(f.fast(p.y, p.x));
            return static_cast<double>(taken) / 1e6;
        }();
        benchmark::RegisterBenchmark((std::string("trigonometric/") + f.library_name).c_str(),
                                     [&f, arguments](benchmark::State& s) { call_set(s, f.library, arguments); });
        benchmark::RegisterBenchmark((std::string("trigonometric/") + f.textio_name).c_str(),
                                     [&f, arguments, rate](benchmark::State& s) {
                                         call_set(s, f.textio, arguments);
                                         s.counters["exact_path"] = rate;
                                     });
        benchmark::RegisterBenchmark((std::string("trigonometric/") + f.library_name + " hard").c_str(),
                                     [&f](benchmark::State& s) { call_set(s, f.library, *f.hard); });
        benchmark::RegisterBenchmark((std::string("trigonometric/") + f.textio_name + " hard").c_str(),
                                     [&f](benchmark::State& s) { call_set(s, f.textio, *f.hard); });
    }
    return 0;
}();

} // namespace
} // namespace textio_bench
