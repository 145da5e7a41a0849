#include "records/units.hpp"

#include <cstddef>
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
// The paths of the numbered units' files, of entries 1 to 63.
char file_paths[table_size - 1][path_capacity];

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

connection& fresh_entry(int i) {
    TEXTIO_CHECK(i >= 0 && i < table_size);
    if (made[i]) reset(made_entry(i));
    return entry(i);
}

connection* connected_entry(int i) {
    TEXTIO_CHECK(i >= 0 && i < table_size);
    return made[i] && made_entry(i).connected ? &made_entry(i) : nullptr;
}

char* file_path(const connection& c) {
    const std::ptrdiff_t i = c.lock - locks;
    TEXTIO_CHECK(i > 0 && i < table_size);
    return file_paths[i - 1];
}

connection* find_unit(std::int32_t unit) {
    if (unit == console_unit) return &console_output();
    for (int i = 1; i < made_end; ++i)
        if (made[i] && made_entry(i).connected && made_entry(i).unit == unit) return &made_entry(i);
    return nullptr;
}

constinit thread_local std::uint32_t unit_lock_thread_number = 0;

namespace {

std::atomic<std::uint32_t> numbers_taken{0};

} // namespace

// Numbers from 2 on, taken again from 2 after the last whose word fits: a thread that
// outlives some two thousand million later ones might share its number.
void unit_lock::number_this_thread() {
    constexpr std::uint32_t others = (std::uint32_t{1} << 31) - 2;
    unit_lock_thread_number =
        platform::ran_alone() ? alone : numbers_taken.fetch_add(1, std::memory_order_relaxed) % others + 2;
}

bool unit_lock::try_lock_among_threads() {
    std::uint32_t expected = free;
    return state_.compare_exchange_strong(expected, holder_of(this_thread()), std::memory_order_acquire,
                                          std::memory_order_relaxed);
}

void unit_lock::wait() {
    // Marked as waited for while this thread waits, so that the unlock wakes it; taken
    // marked too, as more threads may wait.
    const std::uint32_t mine = holder_of(this_thread()) | waited_for;
    for (std::uint32_t s = state_.load(std::memory_order_relaxed);;) {
        if (s == free) {
            if (state_.compare_exchange_weak(s, mine, std::memory_order_acquire, std::memory_order_relaxed)) return;
        } else if ((s & waited_for) != 0 ||
                   state_.compare_exchange_weak(s, s | waited_for, std::memory_order_relaxed)) {
            platform::wait_on(state_, s | waited_for);
            s = state_.load(std::memory_order_relaxed);
        }
    }
}

bool thread_holds_a_unit_lock() {
    for (const unit_lock& l : locks)
        if (l.held_here()) return true;
    return false;
}

int block_size(int requested) {
    if (requested <= 0) return file_buffer_size;
    if (requested >= max_block_size) return max_block_size;
    return (requested + 511) / 512 * 512;
}

void output_part::set_block_size(int size) {
    TEXTIO_CHECK(length == 0 && size > 0);
    if (size <= file_buffer_size) {
        capacity = size;
        return;
    }
    if (char* grown = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)))) {
        large.reset(grown);
        data = grown;
        capacity = size;
    }
}

char* input_part::values_held() {
    if (!held) held.reset(static_cast<char*>(std::malloc(max_record_data)));
    return held.get();
}

connection* free_entry() {
    for (int i = 1; i < table_size; ++i)
        if (!connected_entry(i)) return &entry(i);
    return nullptr;
}

} // namespace textio
