// Formatted WRITE on a unit: its begin step and its entry points.
#include "statements/formatted_write.hpp"

#include <type_traits>

namespace textio {
namespace statements {

// The one definition of the buffer declared in the header. constinit rules out initialization at
// run time, so no thread pays for a guard on first use. put_field edits here only when room()
// gives no place in the record, and puts the field from here at once, so nothing has to survive
// until the next item.
constinit thread_local char field[max_field];

// One shared copy of the always-inline end_formatted, called both by end() below and by end_write
// in items.cpp.
[[gnu::noinline]] error end_formatted_write(formatted_write<output_record>& fw) { return end_formatted(fw); }

namespace {

// Serves both kinds of format argument: the calls to malformed and elements_of settle the
// difference by the type of Format.
template <class Format>
[[gnu::always_inline]] inline error begin_formatted_write(formatted_write_state& s, std::int32_t unit,
                                                          const Format& format) {
    start(s, under_way::formatted_write, statement_kind::WRITE);
    return begin(s, unit, false, [&s, &format] {
        // Must come before w.start: on this return the scanner in the union has not been
        // constructed, so nothing may use w.scan.
        if (malformed(format)) return error::malformed_format;
        // The scanner moves the column, puts literals and ends records through record.c, so it has
        // to be set before any item is edited.
        s.w.record.c = s.c;
        s.w.start(elements_of(s, format), s.c->blanks_are_zeros);
        return error::none;
    });
}

} // namespace
} // namespace statements

using namespace statements;

formatted_output_statement WRITE(std::int32_t unit, const format_view& format) noexcept {
    return statement_begin::plain<formatted_output_statement, formatted_write_state>(
        [unit, &format](formatted_write_state& s) { return begin_formatted_write(s, unit, format); });
}
formatted_output_statement WRITE(std::int32_t unit, runtime_format_arg format) noexcept {
    return statement_begin::plain<formatted_output_statement, formatted_write_state>(
        [unit, &format](formatted_write_state& s) { return begin_formatted_write(s, unit, format); }, format);
}
formatted_output_statement_with_status WRITE(std::int32_t unit, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<formatted_output_statement_with_status, formatted_write_state>(
        [unit, &format](formatted_write_state& s) { return begin_formatted_write(s, unit, format); });
}
formatted_output_statement_with_status WRITE(std::int32_t unit, runtime_format_arg format, iostat_tag) noexcept {
    return statement_begin::with_status<formatted_output_statement_with_status, formatted_write_state>(
        [unit, &format](formatted_write_state& s) { return begin_formatted_write(s, unit, format); });
}

namespace {

// The state a formatted WRITE of the target walks.
template <formatted_target Target>
auto& state_of(statement_base& b) {
    // The two states hold different types of w. With if constexpr only the chosen branch takes
    // part in deducing auto&; a plain if would not compile.
    if constexpr (Target == formatted_target::unit)
        return statement_begin::state<formatted_write_state>(b).w;
    else
        return statement_begin::state<memory_write_state>(b).w;
}

} // namespace

// The real items and the end with no kind to choose: the steps at once, inline.
template <class End, formatted_target Target>
void basic_formatted_output_statement<End, Target>::transfer(float v) noexcept {
    auto& w = state_of<Target>(*this);
    // Under F8.3, for example, real_step finds width 8 and digits 3, asks room() for 8 characters
    // and lets edit_f write straight into the record. An F without a width, or another real
    // descriptor, goes on to put_real.
    step<End>(statement_begin::state(*this), [&w, v] { return real_step(w, v); });
}
template <class End, formatted_target Target>
void basic_formatted_output_statement<End, Target>::transfer(double v) noexcept {
    auto& w = state_of<Target>(*this);
    step<End>(statement_begin::state(*this), [&w, v] { return real_step(w, v); });
}
template <class End, formatted_target Target>
End basic_formatted_output_statement<End, Target>::end() noexcept {
    // On a unit the lock is held unless a begin with a status failed; in memory there is none.
    constexpr lock_held held = Target == formatted_target::memory ? lock_held::never
                               : std::is_void_v<End>              ? lock_held::surely
                                                                  : lock_held::maybe;
    // The core argument goes unused because state_of already gives w with its exact type. That
    // type picks the end_formatted_write overload: out of line for a unit, inline for memory.
    return end_step<End, held>(*this, [this](core&) { return end_formatted_write(state_of<Target>(*this)); });
}

// The member definitions are in this source file only, so callers elsewhere link against these
// four instantiations. Another End or target needs its own line here.
template class basic_formatted_output_statement<void, formatted_target::unit>;
template class basic_formatted_output_statement<io_status, formatted_target::unit>;
template class basic_formatted_output_statement<void, formatted_target::memory>;
template class basic_formatted_output_statement<io_status, formatted_target::memory>;

} // namespace textio
