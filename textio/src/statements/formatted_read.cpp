// Formatted READ on a unit: its begin step and its entry points.
#include "statements/formatted_read.hpp"

namespace textio {
namespace statements {

// All zero bytes: no constructor at start touches its pages.
constinit formatted_read fr;

namespace {

// The format is checked before before_input and fr.begin, so a malformed one fails without taking
// a record from the unit.
template <class Format>
[[gnu::always_inline]] inline error begin_formatted_read(std::int32_t unit, const Format& format) {
    if (error e = begin(statement_kind::READ, unit, true); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    connection& c = *unit_connection;
    // Must be set before fr.begin, whose next_record reads a line from this connection. A direct
    // READ leaves null here, which would send it to the in-memory records.
    fr.record.c = &c;
    if (error e = before_input(c); e != error::none) return e;
    // Takes the first record at once, so even a READ with no items uses one up.
    return fr.begin(elements_of(format), c.blanks_are_zeros);
}

} // namespace
} // namespace statements

using statements::begin_formatted_read;

input_statement& READ(std::int32_t unit, const format_view& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(unit, format));
}
input_statement& READ(std::int32_t unit, const runtime_format& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(unit, format), format);
}
// The begin step is the same as without the tag; only the handling of its error differs.
input_statement_with_status& READ(std::int32_t unit, const format_view& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(unit, format));
}
input_statement_with_status& READ(std::int32_t unit, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(unit, format));
}

} // namespace textio
