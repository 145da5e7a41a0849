// The fixed data set of the benchmarks, generated from a fixed seed so that every run
// and every machine measures the same values and fields.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace textio_bench {

inline constexpr std::size_t data_size = 1'000'000;

struct data_set {
    // About 2% zeros of either sign; the rest +-10^u, u uniform in [-8, 8).
    std::vector<float> values;
    // F6.1 fields: about 59% with a point (-999.9 to 999.9), 40% integers without one
    // (-9999 to 9999), 1% blank.
    std::vector<std::array<char, 6>> fields;
};

// Built on first use.
const data_set& data();

} // namespace textio_bench
