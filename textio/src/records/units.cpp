#include "records/units.hpp"

#include <cstdlib>
#include <memory>
#include <new>

#include "runtime/report.hpp"

namespace textio {
namespace {

// Entry 0 is the console's; numbered units take the first free entry from 1 on. An
// entry is made when it is first used: the whole table made before the program's first
// statement would write 150 KB that most runs never touch.
alignas(connection) unsigned char storage[table_size][sizeof(connection)];
bool made[table_size];
// No entry at or after this one has been made: a look-up stops there.
int made_end = 1;
// Each entry's lock, which stays when its connection is made afresh.
unit_lock locks[table_size];

} // namespace

unit_lock table_lock;

namespace {

connection& made_entry(int i) { return *std::launder(reinterpret_cast<connection*>(storage[i])); }

} // namespace

connection& entry(int i) {
    TEXTIO_CHECK(i >= 0 && i < table_size);
    if (!made[i]) {
        std::construct_at(reinterpret_cast<connection*>(storage[i]))->lock = &locks[i];
        made[i] = true;
        if (i >= made_end) made_end = i + 1;
    }
    return made_entry(i);
}

connection* connected_entry(int i) {
    TEXTIO_CHECK(i >= 0 && i < table_size);
    return made[i] && made_entry(i).connected ? &made_entry(i) : nullptr;
}

connection* find_unit(std::int32_t unit) {
    if (unit == console_unit) return &console_output();
    for (int i = 1; i < made_end; ++i)
        if (made[i] && made_entry(i).connected && made_entry(i).unit == unit) return &made_entry(i);
    return nullptr;
}

void unit_lock::wait() {
    // Marked as waited for while this thread waits, so that the unlock wakes it.
    while (state_.exchange(waited_for, std::memory_order_acquire) != free)
        platform::wait_on(state_, waited_for);
}

int block_size(int requested) {
    if (requested <= 0) return file_buffer_size;
    if (requested >= max_block_size) return max_block_size;
    return (requested + 511) / 512 * 512;
}

void set_block_size(connection& c, int size) {
    TEXTIO_CHECK(c.out_length == 0 && size > 0);
    if (size <= file_buffer_size) {
        c.out_capacity = size;
        return;
    }
    if (char* large = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)))) {
        c.out_large.reset(large);
        c.out = large;
        c.out_capacity = size;
    }
}

connection* free_entry() {
    for (int i = 1; i < table_size; ++i)
        if (!connected_entry(i)) return &entry(i);
    return nullptr;
}

} // namespace textio
