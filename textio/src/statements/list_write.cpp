// List-directed WRITE on a unit: its begin step and its entry points.
#include "statements/list_write.hpp"

namespace textio {
namespace statements {

list_write<connection> lw;

namespace {

[[gnu::always_inline]] inline error begin_list_write(std::int32_t unit) {
    if (error e = begin(statement_kind::WRITE, unit, false); e != error::none) return e;
    lw.writer.begin(*unit_connection);
    current = under_way::list_write;
    return error::none;
}

} // namespace
} // namespace statements

using statements::begin_list_write;

output_statement& WRITE(std::int32_t unit) { return statement_begin::plain<output_statement>(begin_list_write(unit)); }
output_statement_with_status& WRITE(std::int32_t unit, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_list_write(unit));
}

} // namespace textio
