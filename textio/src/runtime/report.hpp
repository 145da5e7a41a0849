// The run-time error report and the statement it names.
#pragma once

#include <algorithm>
#include <string_view>

#include "edit/bytes.hpp"
#include "textio/errors.hpp"
#include "textio/runtime_format.hpp"

namespace textio {

// The kind of statement under way, for the report's statement part.
enum class statement_kind : unsigned char {
    none, // outside any statement: start-up, stop and pause texts
    CLOSE,
    WRITE,
    ENDFILE,
    INQUIRE,
    LOCKING,
    OPEN,
    READ,
    REWIND,
    BACKSPACE,
    EOF_,
};

// The longest name a report shows: a unit's file name is at most as long.
inline constexpr int max_name_length = 260;

// The statement under way, or the last one begun, as its report names it.
struct statement_note {
    statement_kind kind = statement_kind::none;
    int name_length = 0;
    const void* source = nullptr; // what `name` was noted from, if noted so
    char name[max_name_length] = {};
};
// Each thread's own. Zero bytes: no constructor runs for it at start.
inline thread_local constinit statement_note noted_statement;

// Notes the statement now under way and the name its report shows (the unit's file
// name, "CON" for the console, the name being opened for OPEN). The name is copied:
// the connection it comes from may be gone by the time of the report. Every READ and
// WRITE notes its statement, so this is inline and copies short names without a call.
inline void begin_statement(statement_kind kind, std::string_view name) {
    statement_note& n = noted_statement;
    n.kind = kind;
    n.source = nullptr;
    n.name_length = static_cast<int>(std::min(name.size(), sizeof n.name));
    copy_bytes(n.name, name.data(), static_cast<std::size_t>(n.name_length));
}
// A statement whose report shows the name of `source`: a connection, or in-memory
// records, whose name is always the same. A connection's name changes only at an OPEN,
// which notes a statement of its own: while no other statement has been noted since the
// last one from `source`, the note holds its name already, and `name()` is not asked.
template <class Name>
inline void begin_statement_from(statement_kind kind, const void* source, Name name) {
    statement_note& n = noted_statement;
    if (n.source == source) {
        n.kind = kind;
        return;
    }
    begin_statement(kind, name());
    n.source = source;
}
// The kind of the statement under way, or of the last one begun.
inline statement_kind current_statement() { return noted_statement.kind; }

// The message of an error number, one short line.
std::string_view message(error e);

// Writes the report of `e` for the statement under way (or the last one begun) to
// standard error and ends the run through the program-end steps with status 1.
[[noreturn]] void report(error e);
// The same, with `detail` after the message.
[[noreturn]] void report(error e, std::string_view detail);
// Writes the report of `e` and returns: the program-end steps go on after a failure.
void write_report(error e);
// Error 6210 for a malformed run-time format: the message names its error and offset.
[[noreturn]] void report(const runtime_format& f);

// The math error report: letter M, statement part ": MATH". `intrinsic` names the
// intrinsic function whose own check failed ("exp"), or is empty for a trap.
[[noreturn]] void report(math_error e, std::string_view intrinsic = {});

// An internal invariant of textio itself, never posing as a user error.
#define TEXTIO_CHECK(condition) ((condition) ? void(0) : ::textio::invariant_failed(#condition, __FILE__, __LINE__))
[[noreturn]] void invariant_failed(const char* condition, const char* file, int line);

} // namespace textio
