// List-directed READ on a unit: its begin step and its entry points.
#include "statements/list_read.hpp"

namespace textio {
namespace statements {

// All zero bytes: no constructor at start touches its pages.
constinit list_read lr;

namespace {

error begin_list_read(std::int32_t unit) {
    if (error e = begin(statement_kind::READ, unit, true); e != error::none) return e;
    connection& c = *unit_connection;
    lr.records.c = &c;
    if (error e = before_input(c); e != error::none) return e;
    return lr.begin();
}

} // namespace
} // namespace statements

using statements::begin_list_read;

input_statement& READ(std::int32_t unit) { return statement_begin::plain<input_statement>(begin_list_read(unit)); }
input_statement_with_status& READ(std::int32_t unit, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_list_read(unit));
}

} // namespace textio
