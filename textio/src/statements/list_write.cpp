// List-directed WRITE on a unit: its begin step and its entry points.
#include "statements/list_write.hpp"

namespace textio {
namespace statements {
namespace {

// Begins a list-directed WRITE in two stages: start puts the state in the thread's chain, then
// begin finds and locks the unit before the writer touches it; the entry points differ in whether
// an error ends the run or becomes the status.
[[gnu::always_inline]] inline error begin_list_write(list_write_state& s, std::int32_t unit) {
    start(s, under_way::list_write, statement_kind::WRITE);
    return begin(s, unit, false, [&s] {
        // s.c is set by now, as begin runs this lambda only once the unit's lock is held.
        s.w.writer.begin(*s.c);
        return error::none;
    });
}

} // namespace
} // namespace statements

using namespace statements;

output_statement WRITE(std::int32_t unit) noexcept {
    return statement_begin::plain<output_statement, list_write_state>(
        [unit](list_write_state& s) { return begin_list_write(s, unit); });
}
output_statement_with_status WRITE(std::int32_t unit, iostat_tag) noexcept {
    return statement_begin::with_status<output_statement_with_status, list_write_state>(
        [unit](list_write_state& s) { return begin_list_write(s, unit); });
}

} // namespace textio
