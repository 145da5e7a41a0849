// READ and WRITE statements: begin, one call per item, end. What every kind shares:
// the kind under way, its unit, its status, the steps, and the look-up of the unit.
// Each kind keeps its state in one small struct of its own (formatted_write.hpp,
// list_write.hpp, formatted_read.hpp, list_read.hpp), on a unit or on in-memory records.
//
// Each step returns its error number; a statement hands it to the report, or, begun
// with IOSTAT, keeps it as its status and lets the items after it do nothing.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "files.hpp"
#include "fpenv.hpp"
#include "memory_records.hpp"
#include "records.hpp"
#include "report.hpp"
#include "textio/textio.hpp"
#include "units.hpp"

namespace textio::statements {

enum class under_way : unsigned char {
    none,
    formatted_write,
    list_write,
    formatted_read,
    list_read,
    formatted_memory_write,
    list_memory_write,
    formatted_direct_write, // in the record buffer as in memory, then to its place in the file
};

extern under_way current;
extern connection* unit_connection; // none for in-memory records
// The status of the statement under way when it was begun with IOSTAT.
extern error failed;

// Writes the record a formatted WRITE by record number has built (direct.cpp).
error write_direct_record();

// The unfinished record of a failed WRITE on a unit is dropped.
void drop_record();

// Ends the run for an error in the statement under way.
[[noreturn]] void fail(error e);

inline void check(error e) {
    if (e != error::none) fail(e);
}

// One step of a statement: its error ends the run, or, with a status (End is
// io_status), becomes the status, after which the steps do nothing. Every step first
// reports an exception the program's arithmetic raised before it (with explicit flag
// tests; with traps it has been reported already), so an item's value is never taken
// from an operation that should have ended the run.
template <class End, class Step>
[[gnu::always_inline]] inline void step(Step s) {
    fpenv::check_raised();
    if constexpr (std::is_void_v<End>) {
        check(s());
    } else if (failed == error::none) {
        failed = s();
        if (failed != error::none) drop_record();
    }
}

// The end step, after which no statement is under way.
template <class End, class Step>
[[gnu::always_inline]] inline End end_step(Step s) {
    step<End>(s);
    current = under_way::none;
    if constexpr (!std::is_void_v<End>) return std::exchange(failed, error::none);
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

// The connection the last statement used. Statements mostly go to the unit of the one
// before; as long as the entry still holds that unit, with the end of its file not met,
// it is the unit's connection (a unit opened again may even get the same entry).
struct last_transfer {
    connection* c = nullptr;
    std::int32_t unit = 0;
    bool for_input = false;
};
extern last_transfer last;

// The unit's connection found in the unit table, in unit_connection, the statement
// noted with its name; a unit never opened is connected first.
error find_connection(statement_kind kind, std::int32_t unit, bool for_input);
// The same, checked for a formatted transfer, and remembered as the last one.
error look_up(statement_kind kind, std::int32_t unit, bool for_input);

// Finds the unit's connection, in unit_connection.
inline error begin(statement_kind kind, std::int32_t unit, bool for_input) {
    fpenv::check_raised();
    connection* c = last.c;
    if (!(c && last.unit == unit && last.for_input == for_input && c->connected && c->unit == unit && !c->end_of_file &&
          transfer_refused(*c, for_input) == error::none))
        return look_up(kind, unit, for_input);
    begin_statement_on(kind, *c);
    unit_connection = c;
    return error::none;
}

// In-memory records: no unit, and their name is noted once.
inline void begin_in_memory(statement_kind kind) {
    fpenv::check_raised();
    begin_statement_from(kind, &memory_name, [] { return memory_name; });
    unit_connection = nullptr;
}

// Takes the next record's data of a READ on a unit, in place or copied into `buffer`;
// console input clears the owed line end.
inline error take_record(connection& c, record_buffer& buffer, int limit, const char*& data, int& length) {
    error e = take_line(c, buffer, limit, data, length);
    if (c.kind == unit_kind::terminal) after_console_input(c);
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
// so that its error (malformed_format) names the statement.
constexpr bool malformed(const format_view&) { return false; }
inline bool malformed(const runtime_format& f) { return !f; }
constexpr const format_view& elements_of(const format_view& f) { return f; }
inline format_view elements_of(const runtime_format& f) { return f.view(); }

} // namespace textio::statements

namespace textio {

// Makes the statement objects, one of each kind, and begins them: a failure of the
// begin step ends the run, or is the status of a statement begun with IOSTAT.
class statement_begin {
public:
    // The one object of each kind, which every statement of that kind returns.
    template <class Statement>
    static Statement& object() {
        static Statement statement;
        return statement;
    }
    template <class Statement>
    static Statement& plain(error e) {
        statements::check(e);
        return object<Statement>();
    }
    // A malformed run-time format is reported with its own error and offset.
    template <class Statement>
    static Statement& plain(error e, const runtime_format& format) {
        if (e == error::malformed_format) report(format);
        return plain<Statement>(e);
    }
    template <class Statement>
    static Statement& with_status(error e) {
        statements::failed = e;
        if (e != error::none) statements::drop_record();
        return object<Statement>();
    }
};

} // namespace textio
