// Formatted READ on a unit: its begin step and its entry points.
#include "statements/formatted_read.hpp"

namespace textio {
namespace statements {
namespace {

template <class Format>
[[gnu::always_inline]] inline error begin_formatted_read(formatted_read_state& s, std::int32_t unit,
                                                         const Format& format) {
    start(s, under_way::formatted_read, statement_kind::READ);
    // The remaining steps are passed as a lambda because they use s.c, which begin has to have set
    // before it calls them.
    return begin(s, unit, true, [&s, &format] {
        // Refused before before_input and r.begin, so a malformed format does not use up a record.
        if (malformed(format)) return error::malformed_format;
        connection& c = *s.c;
        // Has to be set before r.begin: next_record tests it to choose between the unit and
        // in-memory records, and input_record's constructor leaves it unset.
        s.r.record.c = &c;
        if (error e = before_input(c); e != error::none) return e;
        // Takes the first record at once, before any item asks for a field, so a READ with no
        // items still takes one.
        return s.r.begin(elements_of(s, format), c.blanks_are_zeros);
    });
}

} // namespace
} // namespace statements

using namespace statements;

input_statement READ(std::int32_t unit, const format_view& format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [unit, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, format); });
}
input_statement READ(std::int32_t unit, runtime_format_arg format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [unit, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, format); }, format);
}
input_statement_with_status READ(std::int32_t unit, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [unit, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, format); });
}
// Runs the same begin step as the plain READ; only the wrapper and the returned statement type
// differ.
input_statement_with_status READ(std::int32_t unit, runtime_format_arg format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [unit, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, format); });
}

} // namespace textio
