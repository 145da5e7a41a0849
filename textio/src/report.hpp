// The run-time error report and the statement it names.
#pragma once

#include <string_view>

#include "textio/errors.hpp"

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

// Notes the statement now under way and the name its report shows (the unit's file
// name, "CON" for the console, the name being opened for OPEN). The name is copied.
void begin_statement(statement_kind kind, std::string_view name);
// The kind of the statement under way, or of the last one begun.
statement_kind current_statement();

// The message of an error number, one short line.
std::string_view message(error e);

// Writes the report of `e` for the statement under way (or the last one begun) to
// standard error and ends the run through the program-end steps with status 1.
[[noreturn]] void report(error e);

// The math error report: letter M, statement part ": MATH". `intrinsic` names the
// intrinsic function whose own check failed ("exp"), or is empty for a trap.
[[noreturn]] void report(math_error e, std::string_view intrinsic = {});

// An internal invariant of textio itself, never posing as a user error.
#define TEXTIO_CHECK(condition) ((condition) ? void(0) : ::textio::invariant_failed(#condition, __FILE__, __LINE__))
[[noreturn]] void invariant_failed(const char* condition, const char* file, int line);

} // namespace textio
