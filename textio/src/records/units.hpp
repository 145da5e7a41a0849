// The table of connections: entry 0 the console, entries 1 to 63 numbered units.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/platform.hpp"
#include "runtime/report.hpp"
#include "textio/errors.hpp"

namespace textio {

inline constexpr std::int32_t console_unit = std::numeric_limits<std::int32_t>::min();
// Room for a path the system gives, with its NUL.
inline constexpr std::size_t path_capacity = 4096;
inline constexpr int console_buffer_size = 132;
inline constexpr int file_buffer_size = 1024;
// The longest record data a list-directed READ on a unit keeps, and the longest value.
inline constexpr int max_record_data = 65536;

enum class unit_kind : std::uint8_t { terminal, formatted_sequential, formatted_direct, unformatted, binary };
enum class access_mode : std::uint8_t { read, write, read_write };

// Storage of a large output buffer comes from malloc: no C++ allocation, and with it no
// exception machinery, enters the programs.
struct released_by_free {
    void operator()(char* p) const { std::free(p); }
};

// Storage for the records that cannot be taken in place: from malloc, grown when a
// record needs more (to at least twice its size) and kept for the records after it.
class record_buffer {
public:
    char* data() const { return storage_.get(); }
    // Makes room for `need` bytes, at most `most`, the bytes held kept; false when
    // memory is short, the storage as it was.
    bool reserve(std::size_t need, std::size_t most);

private:
    std::unique_ptr<char[], released_by_free> storage_;
    std::size_t capacity_ = 0;
};

// The number of this thread in a unit lock's word, 0 until it needs one.
extern constinit thread_local std::uint32_t unit_lock_thread_number;

// A unit's lock: held by the statement under way on the unit from its begin to its end,
// and by OPEN, CLOSE, INQUIRE and the positioning statements while they run. Its word
// names the thread that holds it (holder_of), so that a thread can tell its own locks
// from another's. While the process has one thread it is taken and released with plain
// loads and stores, the holder named as the one thread: no other thread can hold it or
// wait for it, and a thread started later sees it as the starting thread left it.
class unit_lock {
public:
    // Takes the lock when no statement holds it.
    bool try_lock() {
        if (platform::single_threaded()) return try_lock_alone();
        return try_lock_among_threads();
    }
    // Takes the lock, waiting while another thread holds it.
    void lock() {
        if (!try_lock()) [[unlikely]]
            wait();
    }
    void unlock() {
        if (platform::single_threaded())
            unlock_alone();
        else if ((state_.exchange(free, std::memory_order_release) & waited_for) != 0)
            platform::wake_one(state_);
    }
    bool held_now() const { return state_.load(std::memory_order_relaxed) != free; }
    // Whether the calling thread holds the lock. Only that thread stores its own number
    // in the word, and it clears it before another can: the word names it exactly while
    // it holds the lock.
    bool held_here() const {
        const std::uint32_t s = state_.load(std::memory_order_relaxed);
        return s != free && (platform::single_threaded() || (s & ~waited_for) == holder_of(this_thread()));
    }
    // try_lock() and unlock() while the process has one thread, which the caller has
    // just tested.
    bool try_lock_alone() {
        if (state_.load(std::memory_order_relaxed) != free) return false;
        state_.store(holder_of(alone), std::memory_order_relaxed);
        return true;
    }
    void unlock_alone() { state_.store(free, std::memory_order_relaxed); }

    // While the process has more than one thread, the holder marks the unit's bytes as
    // in use while it works on them, and at rest again; a report in another thread sets
    // its own flag, then reads this one (runtime.cpp).
    void enter() { in_use_.store(true); }
    void leave() { in_use_.store(false); }
    bool in_use() const { return in_use_.load(); }

    // How many times the entry's connection has been made afresh. A thread that
    // remembers a connection finds it still there, unchanged but for its position,
    // when the count is the same once it holds the lock: CLOSE makes it afresh holding
    // the lock, and OPEN fills in only an entry made afresh.
    std::uint32_t generation() const { return generation_.load(std::memory_order_relaxed); }
    // With the table locked.
    void next_generation() { generation_.store(generation() + 1, std::memory_order_relaxed); }

private:
    void wait();

    // The word: free, or the holder's number times two, plus waited_for while another
    // thread waits for it. Number 1 is the thread that ran alone; each other thread takes
    // the next number, from 2, the first time it needs one.
    static constexpr std::uint32_t free = 0, waited_for = 1, alone = 1;
    static constexpr std::uint32_t holder_of(std::uint32_t thread) { return thread * 2; }
    // Out of line, so that the one-thread path stays small where it is inlined.
    [[gnu::cold]] bool try_lock_among_threads();
    static std::uint32_t this_thread() {
        if (unit_lock_thread_number == 0) [[unlikely]]
            number_this_thread();
        return unit_lock_thread_number;
    }
    static void number_this_thread();
    std::atomic<std::uint32_t> state_{free};
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> in_use_{false};
};

// A numbered unit's file, which the console has none of: what its OPEN chose, for its
// writes and its CLOSE. The file's path is kept by the unit table (file_path).
struct file_part {
    bool scratch = false; // deleted at its CLOSE
    // The file may hold old bytes after the ones written: they are cut off once the
    // output is flushed, so a sequential WRITE leaves its record the last of the file.
    bool stale_tail = false;
};

// The records of a unit by number: direct access, formatted or unformatted. Record n
// lies at (n - 1) * record_length; next_record is the one after the last transferred.
struct direct_part {
    int record_length = 0; // RECL, 0 when not given (a sequential unit keeps it for INQUIRE)
    std::int32_t next_record = 1; // at most the largest int32_t

    std::size_t record_bytes() const { return static_cast<std::size_t>(record_length); }
    // The file offset of record n (at least 1), which becomes the record transferred.
    std::int64_t place(std::int32_t n) {
        next_record = n == std::numeric_limits<std::int32_t>::max() ? n : n + 1;
        return std::int64_t{n - 1} * record_length;
    }
};

// The records a connection writes: the console's, a formatted sequential file's, and
// the record a unit by number or an unformatted statement builds in `data`.
//
// data[0..length) holds bytes not yet written. For a file these are whole records with
// their line ends and then the current record, which stays in the buffer until it ends
// (a record longer than the buffer makes the buffer larger); for the console, the
// current piece of the current record. The buffer is `block` unless OPEN gave a larger
// BLOCKSIZE or a record outgrew it, then `large`. The current record begins at
// data[record_start]; its column record_column is at data[record_start + record_column
// - record_flushed], past `length` when blanks are owed before it.
struct output_part {
    std::unique_ptr<char[], released_by_free> large;
    char* data = block;
    int capacity = file_buffer_size;
    int length = 0;
    int record_start = 0;   // where the current record begins in `data`
    int record_column = 0;  // column of the next character of the current record
    int record_flushed = 0; // columns of the current record already written out
    // Output went last: a file's output ends the file once flushed; the console owes the
    // line end of its last record.
    bool wrote_last = false;
    bool line_open = false; // the console's last record left open ($), or in pieces
    char block[file_buffer_size]; // last, and left as it is when made

    output_part() {}
    // `data` may point into the part itself: it is never copied, only made afresh in place.
    output_part(const output_part&) = delete;
    output_part& operator=(const output_part&) = delete;

    // Where the record column falls in `data`.
    long long column_at() const { return static_cast<long long>(record_start) + record_column - record_flushed; }
    // The next record begins where the buffer's bytes end.
    void start_record() {
        record_start = length;
        record_column = 0;
        record_flushed = 0;
    }
    // Drops the record being built (an error in its statement).
    void discard_record() {
        length = record_start;
        record_column = 0;
        record_flushed = 0;
    }
    // A buffer of `size` bytes, with the buffer empty; when that much memory is not to
    // be had it keeps the one it has.
    void set_block_size(int size);
};

// The records a connection reads: the console's input, a formatted sequential file's,
// and the bytes an unformatted statement skips or ACCESS="APPEND" reads through.
//
// data[position..last] holds bytes of the file not yet taken; none when position > last.
// `offset` counts the bytes read from the file, the system's offset while it is read:
// the next record begins as many bytes before it as data[] still holds, unless data[]
// holds only the LF supplied after a last line without one (line_end_supplied). Output
// after input begins there.
struct input_part {
    int position = 0;
    int last = -1;
    std::int64_t offset = 0;
    bool line_end_supplied = false;
    bool end_of_file = false; // the last read met the end of the file
    // A READ's record when it is not taken in place: the unit's own, as one statement at
    // a time is under way on it.
    record_buffer record;
    // The values a list-directed READ holds, max_record_data bytes from malloc, made for
    // the unit's first such READ (values_held): the unit's own, as one statement at a
    // time is under way on it.
    std::unique_ptr<char[], released_by_free> held;
    char data[file_buffer_size]; // last, and left as it is when made

    input_part() {}
    input_part(const input_part&) = delete;
    input_part& operator=(const input_part&) = delete;

    bool exhausted() const { return position > last; }
    // The buffer for the values of a list-directed READ, made at the first; nullptr when
    // memory is short.
    char* values_held();
};

// A unit's connection: what OPEN made of it, and the parts its kinds of unit use.
//   terminal (the console): output and input; one connection both ways, or an output
//     and an input connection when either side is redirected.
//   formatted sequential: file, output and input.
//   formatted direct: file, direct_access, and the output buffer as the record's own.
//   UNFORMATTED and BINARY sequential: file, the output buffer for a record's bytes, and
//     the input buffer for the bytes an item list leaves of a record.
//   unformatted direct: file, direct_access and the output buffer.
// The console's connections carry the two small parts they do not use; the large one,
// a file's path, the table keeps apart (file_path).
struct connection {
    unit_lock* lock = nullptr; // the entry's: kept when the connection is made afresh
    bool connected = false;
    std::int32_t unit = 0;
    char name[max_name_length + 1]; // as opened, with its NUL; "CON" for the console
    int name_length = 0;
    platform::handle handle = platform::no_handle;
    unit_kind kind = unit_kind::formatted_sequential;
    bool direct = false; // ACCESS="DIRECT", formatted or unformatted
    access_mode access = access_mode::read_write;
    bool blanks_are_zeros = false;

    file_part file;
    direct_part direct_access;

    output_part output;
    input_part input; // last: its buffer is then the connection's last bytes

    // The name is written whole, NUL and all, when the connection is made: a fresh one
    // does not clear it.
    connection() { name[0] = '\0'; }
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;

    std::string_view file_name() const { return {name, static_cast<std::size_t>(name_length)}; }
};

// Returns a connection to its initial state, its large buffer released (with the table
// locked, and the unit's lock held while the connection is connected).
inline void reset(connection& c) {
    unit_lock* const lock = c.lock;
    lock->next_generation();
    std::destroy_at(&c);
    std::construct_at(&c)->lock = lock;
}

// A READ or WRITE on `c`.
inline void begin_statement_on(statement_kind kind, const connection& c) {
    begin_statement_from(kind, &c, [&c] { return c.file_name(); });
}

// The lock of `c`'s unit: the console's two connections share one.
inline unit_lock& lock_of(connection& c) { return *c.lock; }

// The output buffer a BLOCKSIZE asks for: the size rounded up to a multiple of 512, at
// most 64 KiB (a larger request gets 64 KiB); none, or one below 1, gets 1024.
inline constexpr int max_block_size = 65536;
int block_size(int requested);

inline constexpr int table_size = 64;

// The connection of `unit`, or nullptr when it is not connected. The console unit
// gives the console's output connection.
connection* find_unit(std::int32_t unit);
// A free entry for a numbered unit, or nullptr when all 63 are in use.
connection* free_entry();
// Entry i of the table, 0 to 63.
connection& entry(int i);
// Entry i in its initial state: made, or made afresh (reset) when it was made before.
connection& fresh_entry(int i);
// Entry i when it holds a connection, else nullptr.
connection* connected_entry(int i);
// The room, path_capacity bytes, for the path of the file of `c`, an entry of a numbered
// unit: the path as OPEN found it (the name, or the entry matching it ignoring case),
// for CLOSE with STATUS="DELETE". The table keeps it beside the entries, so that the
// console's connections do not carry it.
char* file_path(const connection& c);

// The lock of the table itself: held while a unit is looked up, connected or
// disconnected, never across a program's code.
extern unit_lock table_lock;

// Whether this thread holds a unit's lock: outside OPEN, CLOSE, INQUIRE and the
// positioning statements, the lock of a statement under way.
bool thread_holds_a_unit_lock();

// Runs `op` (OPEN, CLOSE, INQUIRE, the positioning statements) with the table locked
// and the lock of `unit`, when connected, held: it waits for a statement of another
// thread on the unit to end. When that wait could be a deadlock (a statement of this
// thread holds a lock: its own on the unit, or another) it runs `refused` instead.
template <class Op, class Refused>
auto with_unit_locked(std::int32_t unit, Op op, Refused refused) -> decltype(op()) {
    for (;;) {
        table_lock.lock();
        connection* c = find_unit(unit);
        unit_lock* l = c != nullptr ? c->lock : nullptr;
        if (l == nullptr || l->try_lock()) {
            auto result = op();
            if (l != nullptr) l->unlock();
            table_lock.unlock();
            return result;
        }
        table_lock.unlock();
        if (platform::single_threaded() || thread_holds_a_unit_lock()) return refused();
        l->lock();
        l->unlock();
    }
}

// The console: one connection when standard input and output are both terminals,
// two when either is redirected.
connection& console_output();
connection& console_input();
// The console's output and input connections once it is connected, else none: made
// once at the run's start and never afresh, a statement on the console finds them here
// without the table.
extern connection* console_connections[2];
void connect_console();
// Whether standard input was a terminal when the console was connected.
bool console_input_is_terminal();

} // namespace textio
