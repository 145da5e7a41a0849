// The numeric model's own costs: store() in the elimination step the matrix programs
// take, beside the bare rounding; and EXP beside the double exp of the library.
#include <cmath>

#include "bench.hpp"
#include "textio/textio.hpp"

namespace textio_bench {
namespace {

using textio::REAL;
using matrix7 = textio::matrix<REAL, 7, 7>;

matrix7 start_matrix() {
    matrix7 a;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) a(i, j) = i == j ? 10.0f : 1.0f / static_cast<REAL>(i + j);
    return a;
}

// The forward elimination of a 7x7 matrix, rounding each result by `round`: 161 stores.
template <REAL (*round)(double)>
void eliminate(benchmark::State& state) {
    const matrix7 start = start_matrix();
    for (auto _ : state) {
        matrix7 a = start;
        benchmark::DoNotOptimize(a);
        for (int j = 1; j <= 6; ++j)
            for (int i = j + 1; i <= 7; ++i) {
                const REAL x = round(double(a(i, j)) / a(j, j));
                for (int k = j; k <= 7; ++k) a(i, k) = round(a(i, k) - double(a(j, k)) * x);
            }
        benchmark::DoNotOptimize(a);
    }
    count_items(state, 161);
}

REAL bare_rounding(double value) { return static_cast<REAL>(value); }

// Arguments across the range a program meets, from the tiny to the single range's end.
// The arguments are read through a pointer the compiler cannot see through, so that no
// call is folded; an argument that is itself passed through DoNotOptimize may be taken
// from a stack slot that was never written (g++ 12 at -O2).
template <double (*exp)(double)>
void exponential(benchmark::State& state) {
    static constexpr double arguments[] = {-700.5, -88.25, -10.125, -1.5, -0.0625, 0.001, 0.75, 2.5, 20.0, 88.5};
    const double* x = arguments;
    benchmark::DoNotOptimize(x);
    for (auto _ : state)
        for (std::size_t i = 0; i < std::size(arguments); ++i) {
            double y = exp(x[i]);
            benchmark::DoNotOptimize(y);
        }
    count_items(state, std::size(arguments));
}

double library_exp(double x) { return std::exp(x); }

const int registered = [] {
    benchmark::RegisterBenchmark("numeric/rounding", eliminate<bare_rounding>);
    benchmark::RegisterBenchmark("numeric/store", eliminate<textio::store>);
    benchmark::RegisterBenchmark("numeric/exp", exponential<library_exp>);
    benchmark::RegisterBenchmark("numeric/EXP", exponential<textio::EXP>);
    return 0;
}();

} // namespace
} // namespace textio_bench
