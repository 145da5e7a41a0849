// READ and WRITE statements: begin, one call per item, end. What every kind shares: the
// core each statement object holds first (its kind, its unit, its status, the statement
// under way in its thread when it began), the steps, and the look-up of the unit. Each
// kind lays out the rest of its state after the core (formatted_write.hpp,
// list_write.hpp, formatted_read.hpp, list_read.hpp, unformatted.cpp), on a unit or on
// in-memory records; no statement state is shared between statements.
//
// Each step returns its error number; a statement hands it to the report, or, begun
// with IOSTAT, keeps it as its status and lets the items after it do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "numeric/fpenv.hpp"
#include "records/memory_records.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "runtime/runtime.hpp"
#include "textio/read_write.hpp"
#include "records/units.hpp"

namespace textio::statements {

enum class under_way : unsigned char {
    formatted_write,
    list_write,
    formatted_read,
    list_read,
    formatted_memory_write,
    list_memory_write,
    formatted_direct_write, // in the record buffer as in memory, then to its place in the file
    unformatted,
};

// What every statement object holds first. Its fields are set by its begin, before
// anything can fail.
struct core {
    core* outer;   // the statement under way in this thread when this one began
    connection* c; // the unit's connection; none for in-memory records
    error failed;  // the status of a statement begun with IOSTAT
    under_way kind;
    statement_kind noted; // what its report names, noted again after a statement within it
    bool in_memory;       // on in-memory records
    bool owns_format;     // a temporary run-time format moved into `format`
    bool owns_held;       // a buffer of its thread's for the values of a list-directed READ
    bool more_at_end;     // within another statement, or another begun within it, or
                          // owning a format or buffer
    unit_lock* lock;      // the unit's lock, once taken (apart from c: each is set alone)
    alignas(runtime_format) unsigned char format[sizeof(runtime_format)];
    char* held; // owned: the values of a list-directed READ on in-memory records
};

// A buffer of max_list_value characters for the values of a list-directed READ on
// in-memory records, kept for the next one once given back; none when memory is short.
char* take_held();
void give_back_held(char* held);

// The innermost statement under way in this thread, or none.
extern constinit thread_local core* innermost;

// The unfinished record of a failed WRITE on a unit is dropped.
void drop_record(core& s);

// Notes `s` again as the statement a report names.
void note(const core& s);

// Ends the run for an error in statement `s`.
[[noreturn]] void fail(core& s, error e);

// Where a statement's kind tells whether it holds a lock at its end, the test is left out.
enum class lock_held : unsigned char { maybe, surely, never };
template <lock_held Held>
inline bool holds_lock(const core& s) {
    return Held == lock_held::surely || (Held == lock_held::maybe && s.lock != nullptr);
}

// The last of a statement: its unit's lock released, the statement it began within
// under way again, what it owns given back. A statement mostly ends as the only one of
// its thread under way: one with no more at its end is (no statement began within it).
// One that ends while a later one is under way leaves that one's place.
[[gnu::cold]] void finish_rest(core& s);
inline void leave_chain(core& s) {
    if (!s.more_at_end) [[likely]]
        innermost = nullptr;
    else
        finish_rest(s);
}
inline void finish(core& s) {
    if (s.lock) [[likely]]
        s.lock->unlock();
    leave_chain(s);
}

// Whether statement `s` marks its unit's bytes as in use while it works on them
// (enter_unit): on a unit, while the process has more than one thread.
inline bool in_threads(const core& s) { return !platform::single_threaded() && s.lock != nullptr; }
// The unit's bytes at rest again after the begin; with one thread the test falls through.
inline void leave_unit(core& s) {
    if (!platform::single_threaded()) [[unlikely]]
        if (s.lock != nullptr) s.lock->leave();
}

// One step of a statement: its error ends the run, or, with a status (End is
// io_status), becomes the status, after which the steps do nothing. Every step first
// reports an exception the program's arithmetic raised before it (with explicit flag
// tests; with traps it has been reported already), so an item's value is never taken
// from an operation that should have ended the run.
template <class End, class Step>
[[gnu::always_inline]] inline void plain_step(core& s, Step st) {
    fpenv::check_raised();
    if constexpr (std::is_void_v<End>) {
        if (const error e = st(); e != error::none) [[unlikely]]
            fail(s, e);
    } else if (s.failed == error::none) {
        s.failed = st();
        if (s.failed != error::none) drop_record(s);
    }
}
template <class End, class Step>
[[gnu::noinline]] void marked_step(core& s, Step st) {
    const bool marked = s.lock != nullptr;
    if (marked) enter_unit(*s.lock);
    plain_step<End>(s, st);
    if (marked) s.lock->leave();
}
// With one thread a step is the plain one: the choice costs one test of the C library's
// flag, and the marking of the unit's bytes (enter_unit) is kept apart.
template <class End, class Step>
[[gnu::always_inline]] inline void step(core& s, Step st) {
    if (platform::single_threaded()) [[likely]]
        plain_step<End>(s, st);
    else
        marked_step<End>(s, st);
}

// Whether `c` takes a formatted transfer in this direction. The kinds after the
// sequential formatted one take none (a direct-access unit only by record number).
static_assert(unit_kind::formatted_direct > unit_kind::formatted_sequential &&
              unit_kind::unformatted > unit_kind::formatted_direct && unit_kind::binary > unit_kind::unformatted);
inline error transfer_refused(const connection& c, bool for_input) {
    if (c.kind >= unit_kind::formatted_direct)
        return c.kind == unit_kind::formatted_direct ? error::sequential_on_direct : error::formatted_on_unformatted;
    if (for_input && c.access == access_mode::write) return error::read_failed;
    if (!for_input && c.access == access_mode::read) return error::write_refused;
    return error::none;
}

// The connections this thread's last two statements on units other than the console
// used. Statements mostly go to the unit of the one before, or take turns on two (the
// rows of one file read beside another's); as long as the entry has not been made
// afresh since (its lock's generation, checked once the lock is held) it is the unit's
// connection, checked then for this transfer, and only the end of its file may have
// been met since.
struct last_transfer {
    // The unit and the direction in one number; no unit gives the first one.
    static constexpr std::int64_t key(std::int32_t unit, bool for_input) {
        return std::int64_t{unit} * 2 + (for_input ? 1 : 0);
    }
    std::int64_t of = INT64_MAX;
    connection* c = nullptr;
    unit_lock* lock = nullptr;
    std::uint32_t generation = 0;
};
extern constinit thread_local last_transfer last[2];

// The last transfer of `key` remembered, or none.
inline const last_transfer* remembered(std::int64_t key) {
    if (last[0].of == key) [[likely]]
        return &last[0];
    if (last[1].of == key) return &last[1];
    return nullptr;
}

// The core made for statement `kind`, in this thread's chain of statements under way;
// its target (c, lock) is set by begin or begin_in_memory. A statement begun within
// another marks both as having more to do at their end.
inline void start(core& s, under_way kind, statement_kind noted) {
    core* const outer = innermost;
    s.outer = outer;
    s.failed = error::none;
    s.kind = kind;
    s.noted = noted;
    s.in_memory = false;
    s.owns_format = false;
    s.owns_held = false;
    s.more_at_end = false;
    if (outer != nullptr) [[unlikely]] {
        outer->more_at_end = true;
        s.more_at_end = true;
    }
    innermost = &s;
}

// The unit's connection found in the unit table, in s.c, its lock taken and the
// statement noted with its name; a unit never opened is connected first. On failure
// s.c and s.lock are none.
error find_connection(core& s, std::int32_t unit, bool for_input);
// The same, checked for a formatted transfer, and remembered as the last one.
error look_up(core& s, std::int32_t unit, bool for_input);

// The begin of a statement with more than one thread, or on another unit than the
// console's and the last one's (statement.cpp).
error begin_rest(core& s, std::int32_t unit, bool for_input);

// begin() out of line: begin_rest, then the rest of the statement's begin.
template <class Rest>
[[gnu::noinline]] error begin_then(core& s, std::int32_t unit, bool for_input, Rest rest) {
    if (error e = begin_rest(s, unit, for_input); e != error::none) return e;
    return rest();
}

// Finds the unit's connection, in s.c, and takes its lock, then begins the rest of the
// statement by `rest`. With one thread the lock is taken by a plain store (it still
// refuses a second statement on the unit), no other thread can have closed the last
// unit, and the console and the last unit are taken here, with no call before `rest`:
// any other begin goes on out of line, and `rest` with it.
template <class Rest>
[[gnu::always_inline]] inline error begin(core& s, std::int32_t unit, bool for_input, Rest rest) {
    fpenv::check_raised();
    if (platform::single_threaded()) [[likely]] {
        connection* c = nullptr;
        if (unit != console_unit) [[likely]] {
            if (const last_transfer* t = remembered(last_transfer::key(unit, for_input));
                t != nullptr && t->lock->generation() == t->generation && !t->c->input.end_of_file) [[likely]]
                c = t->c;
        } else {
            c = console_connections[for_input ? 1 : 0];
            if (c != nullptr && !c->connected) c = nullptr;
        }
        if (c != nullptr) [[likely]] {
            unit_lock& l = lock_of(*c);
            if (l.try_lock_alone()) [[likely]] {
                s.lock = &l;
                s.c = c;
                begin_statement_on(for_input ? statement_kind::READ : statement_kind::WRITE, *c);
                return rest();
            }
        }
    }
    return begin_then(s, unit, for_input, rest);
}

// In-memory records: no unit, and their name is noted once.
inline void begin_in_memory(core& s) {
    fpenv::check_raised();
    s.c = nullptr;
    s.lock = nullptr;
    s.in_memory = true;
    begin_statement_from(s.noted, &memory_name, [] { return memory_name; });
}

// Takes the next record's data of a READ on a unit, in place or copied into its record
// buffer (the unit's own: one statement at a time is under way on it); console input
// clears the owed line end.
inline error take_record(connection& c, int limit, const char*& data, int& length) {
    error e = take_line(c, c.input.record, limit, data, length);
    if (c.kind == unit_kind::terminal) [[unlikely]]
        after_console_input(c);
    return e;
}

// Console input first writes the line end that output owes.
inline error before_input(connection& c) {
    return c.kind == unit_kind::terminal ? before_console_input(c) : error::none;
}

// The letter of a data edit descriptor, and whether it edits reals.
constexpr char letter(edit_kind k) { return "FEDGILAZ"[static_cast<int>(k)]; }
constexpr bool is_real_edit(edit_kind k) {
    return k == edit_kind::F || k == edit_kind::E || k == edit_kind::D || k == edit_kind::G;
}

// A compiled format is sound; a run-time one is checked once its statement has begun,
// so that its error (malformed_format) names the statement. A temporary one is moved
// into the statement, which keeps it to its end.
constexpr bool malformed(const format_view&) { return false; }
inline bool malformed(const runtime_format_arg& f) { return !f.format(); }
constexpr const format_view& elements_of(core&, const format_view& f) { return f; }
inline format_view elements_of(core& s, const runtime_format_arg& f) {
    if (!f.temporary()) return f.format().view();
    s.owns_format = true;
    s.more_at_end = true;
    return std::construct_at(reinterpret_cast<runtime_format*>(s.format), std::move(f.moved()))->view();
}

} // namespace textio::statements

namespace textio {

// Makes the statement objects and begins them: a failure of the begin step ends the
// run, or is the status of a statement begun with IOSTAT.
class statement_begin {
public:
    // The state of a statement object, laid out as `State` (a core first).
    template <class State = statements::core>
    static State& state(statement_base& b) {
        return *std::launder(reinterpret_cast<State*>(b.state_));
    }
    static void ended(statement_base& b) { b.under_way_ = false; }

    // `begin(state)` begins the statement in the object being made.
    template <class Statement, class State, class Begin>
    static Statement plain(Begin begin) {
        return Statement(maker<State>([begin](State& s) {
            if (const error e = begin(s); e != error::none) [[unlikely]]
                statements::fail(s, e);
            leave_unit(s);
        }));
    }
    // A malformed run-time format is reported with its own error and offset.
    template <class Statement, class State, class Begin>
    static Statement plain(Begin begin, const runtime_format_arg& format) {
        return Statement(maker<State>([begin, &format](State& s) {
            if (const error e = begin(s); e != error::none) [[unlikely]] {
                if (e == error::malformed_format) report(format.format());
                statements::fail(s, e);
            }
            leave_unit(s);
        }));
    }
    template <class Statement, class State, class Begin>
    static Statement with_status(Begin begin) {
        return Statement(maker<State>([begin](State& s) {
            s.failed = begin(s);
            if (s.failed != error::none) statements::drop_record(s);
            leave_unit(s);
        }));
    }

private:
    // What a statement object's constructor calls on itself.
    template <class State, class Begin>
    struct maker_of {
        Begin begin;
        void operator()(statement_base& b) const {
            static_assert(sizeof(State) <= statement_base::state_size && alignof(State) <= 8);
            begin(*::new (static_cast<void*>(b.state_)) State);
        }
    };
    template <class State, class Begin>
    static maker_of<State, Begin> maker(Begin begin) {
        return {begin};
    }
};

} // namespace textio

namespace textio::statements {

// The end step, after which the statement is no longer under way. With one thread
// its lock is released by a plain store, as it was taken.
template <class End, lock_held Held = lock_held::maybe, class Step>
[[gnu::always_inline]] inline End end_step(statement_base& b, Step st) {
    core& s = statement_begin::state(b);
    const auto last_step = [&s, st] { return st(s); };
    if (platform::single_threaded()) [[likely]] {
        plain_step<End>(s, last_step);
        if (holds_lock<Held>(s)) [[likely]]
            s.lock->unlock_alone();
    } else {
        marked_step<End>(s, last_step);
        if (holds_lock<Held>(s)) s.lock->unlock();
    }
    leave_chain(s);
    statement_begin::ended(b);
    if constexpr (!std::is_void_v<End>) return s.failed;
}

} // namespace textio::statements
