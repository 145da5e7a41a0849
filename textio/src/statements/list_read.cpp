// List-directed READ on a unit: its begin step and its entry points.
#include "statements/list_read.hpp"

namespace textio {
namespace statements {
namespace {

error begin_list_read(list_read_state& s, std::int32_t unit) {
    start(s, under_way::list_read, statement_kind::READ);
    return begin(s, unit, true, [&s] {
        connection& c = *s.c;
        // Must be set before r.begin, which takes the first record through it; a null connection
        // would mean in-memory records.
        s.r.records.c = &c;
        if (error e = before_input(c); e != error::none) return e;
        char* const held = c.input.values_held();
        // Without the buffer for the values the reader cannot start, so the statement fails before
        // a record is taken.
        if (held == nullptr) return error::read_failed;
        // Takes the first record already, so an error there belongs to the begin, not to the first
        // item.
        return s.r.begin(held);
    });
}

} // namespace
} // namespace statements

using namespace statements;

input_statement READ(std::int32_t unit) noexcept {
    return statement_begin::plain<input_statement, list_read_state>(
        [unit](list_read_state& s) { return begin_list_read(s, unit); });
}
input_statement_with_status READ(std::int32_t unit, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, list_read_state>(
        [unit](list_read_state& s) { return begin_list_read(s, unit); });
}

} // namespace textio
