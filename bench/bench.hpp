// Shared by the benchmark sources: every benchmark runs over the whole data set in one
// iteration and reports its time per value.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace textio_bench {

// The counter the summary reads: seconds per value (or field, or record).
inline constexpr const char* per_item = "per_item";

inline void count_items(benchmark::State& state, std::size_t items_per_iteration) {
    state.counters[per_item] =
        benchmark::Counter(static_cast<double>(items_per_iteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace textio_bench
