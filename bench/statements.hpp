// Shared by the statement benchmarks and their floors: the unit they use, the bodies
// of the WRITE benchmarks (each writes the whole data set to that unit), and the file
// the READ benchmarks read.
#pragma once

#include <cstdint>

namespace textio_bench {

inline constexpr std::int32_t unit = 20;

// 10^6 statements WRITE(unit, '(F15.10)') of one value each.
void write_f15_10_all();
// 10^6 list-directed statements WRITE(unit) of one value each.
void write_list_all();
// One statement WRITE(unit, '(5(F7.2))') of all 10^6 values, by reversion.
void write_reversion_all();

// The F6.1 fields of the data set, one record each, ended by CR LF: made on first use.
const char* fields_file();

} // namespace textio_bench
