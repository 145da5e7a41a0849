// Formatted WRITE on a unit: its begin step and its entry points.
#include "statements/formatted_write.hpp"

namespace textio {
namespace statements {

formatted_write<output_record> fw;
char field[max_field];

[[gnu::noinline]] error end_formatted_write(formatted_write<output_record>& fw) { return end_formatted(fw); }

namespace {

template <class Format>
[[gnu::always_inline]] inline error begin_formatted_write(std::int32_t unit, const Format& format) {
    if (error e = begin(statement_kind::WRITE, unit, false); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    fw.record.c = unit_connection;
    fw.start(elements_of(format), unit_connection->blanks_are_zeros);
    current = under_way::formatted_write;
    return error::none;
}

} // namespace
} // namespace statements

using statements::begin_formatted_write;

output_statement& WRITE(std::int32_t unit, const format_view& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(unit, format));
}
output_statement& WRITE(std::int32_t unit, const runtime_format& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(unit, format), format);
}
output_statement_with_status& WRITE(std::int32_t unit, const format_view& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(unit, format));
}
output_statement_with_status& WRITE(std::int32_t unit, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(unit, format));
}

} // namespace textio
