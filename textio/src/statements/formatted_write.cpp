// Formatted WRITE on a unit: its begin step and its entry points.
#include "statements/formatted_write.hpp"

namespace textio {
namespace statements {

// Starts a formatted WRITE on a unit and hands back its statement object. The begin step looks up
// the unit, refuses a malformed format and sets the shared `fw` at the format's first element. The
// item and end calls carry no state of their own and go on from `fw`, so a begin must have
// succeeded before them. The real items and the end are defined here for units and in-memory
// records alike, with the state chosen by a template argument instead of by `current`.
formatted_write<output_record> fw;
// Scratch room for one field. `put_field` edits into it when the record has no room in place, then
// puts it from there, so its contents matter only within that call.
char field[max_field];

[[gnu::noinline]] error end_formatted_write(formatted_write<output_record>& fw) { return end_formatted(fw); }

namespace {

template <class Format>
[[gnu::always_inline]] inline error begin_formatted_write(std::int32_t unit, const Format& format) {
    // Nothing below may run after a failed look-up: `unit_connection` can be null then, and the
    // scan's start reads through it.
    if (error e = begin(statement_kind::WRITE, unit, false); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    fw.record.c = unit_connection;
    fw.start(elements_of(format), unit_connection->blanks_are_zeros);
    // Set last, once record and scan are ready, because the general item calls choose their step
    // by it.
    current = under_way::formatted_write;
    return error::none;
}

} // namespace
} // namespace statements

using namespace statements;

formatted_output_statement& WRITE(std::int32_t unit, const format_view& format) {
    return statement_begin::plain<formatted_output_statement>(begin_formatted_write(unit, format));
}
formatted_output_statement& WRITE(std::int32_t unit, const runtime_format& format) {
    return statement_begin::plain<formatted_output_statement>(begin_formatted_write(unit, format), format);
}
formatted_output_statement_with_status& WRITE(std::int32_t unit, const format_view& format, iostat_tag) {
    return statement_begin::with_status<formatted_output_statement_with_status>(begin_formatted_write(unit, format));
}
formatted_output_statement_with_status& WRITE(std::int32_t unit, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<formatted_output_statement_with_status>(begin_formatted_write(unit, format));
}

namespace {

// The state a formatted WRITE of the target walks.
template <formatted_target Target>
auto& state_of() {
    // The two states have different types, so the choice must be made at build time: with a plain
    // `if`, the `auto&` return type could not be deduced.
    if constexpr (Target == formatted_target::unit)
        return fw;
    else
        return memory_fw;
}

} // namespace

// The real items and the end with no kind to choose: the steps at once, inline.
template <class End, formatted_target Target>
basic_formatted_output_statement<End, Target>& basic_formatted_output_statement<End, Target>::item(float v) {
    step<End>([v] { return real_step(state_of<Target>(), v); });
    return statement_begin::object<basic_formatted_output_statement>();
}
template <class End, formatted_target Target>
basic_formatted_output_statement<End, Target>& basic_formatted_output_statement<End, Target>::item(double v) {
    step<End>([v] { return real_step(state_of<Target>(), v); });
    return statement_begin::object<basic_formatted_output_statement>();
}
template <class End, formatted_target Target>
End basic_formatted_output_statement<End, Target>::end() {
    // Overload resolution picks the end: the out-of-line one for a unit, the inline one for
    // in-memory records.
    return end_step<End>([] { return end_formatted_write(state_of<Target>()); });
}

// These bodies are in no header, so the combinations used elsewhere must be instantiated here.
template class basic_formatted_output_statement<void, formatted_target::unit>;
template class basic_formatted_output_statement<io_status, formatted_target::unit>;
template class basic_formatted_output_statement<void, formatted_target::memory>;
template class basic_formatted_output_statement<io_status, formatted_target::memory>;

} // namespace textio
