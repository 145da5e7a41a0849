#include "units.hpp"

#include "report.hpp"

namespace textio {
namespace {

// Entry 0 is the console's; numbered units take the first free entry from 1 on.
connection table[table_size];

} // namespace

connection& entry(int i) {
    TEXTIO_CHECK(i >= 0 && i < table_size);
    return table[i];
}

connection* find_unit(std::int32_t unit) {
    if (unit == console_unit) return &console_output();
    for (int i = 1; i < table_size; ++i)
        if (table[i].connected && table[i].unit == unit) return &table[i];
    return nullptr;
}

connection* free_entry() {
    for (int i = 1; i < table_size; ++i)
        if (!table[i].connected) return &table[i];
    return nullptr;
}

} // namespace textio
