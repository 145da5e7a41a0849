// READ and WRITE on in-memory records: their begin steps and their entry points. The
// items go through the same steps as on a unit.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "statements/formatted_read.hpp"
#include "statements/formatted_write.hpp"
#include "statements/list_read.hpp"
#include "statements/list_write.hpp"

namespace textio {
namespace statements {
namespace {

// Begins formatted and list-directed transfers on in-memory records, with no unit and no lock.
// Each begin step calls start, which clears the ownership flags, then begin_in_memory, which notes
// the statement's name, and only then does what can fail. The entry points hand these steps to
// statement_begin, which builds the state inside the returned statement object and runs the step
// there. An error returned by a step ends the run or, with iostat_tag, becomes the status that
// makes later items do nothing.
template <class Format>
error begin_formatted_write(memory_write_state& s, const memory_records& records, const Format& format) {
    start(s, under_way::formatted_memory_write, statement_kind::WRITE);
    begin_in_memory(s);
    // Checked before elements_of, which takes the view of the format and may move a temporary one
    // into s; on this return s owns no format.
    if (malformed(format)) return error::malformed_format;
    s.w.start(elements_of(s, format), false);
    return s.w.record.begin(records);
}

// Each record begins with a blank here too: a record of length L has room for L - 1
// characters after it.
error begin_list_write(memory_list_write_state& s, const memory_records& records) {
    start(s, under_way::list_memory_write, statement_kind::WRITE);
    begin_in_memory(s);
    // Clamped before the cast to int: length 80 gives the writer 79, length 0 counts as 1 and
    // gives 0 instead of -1, and a length above the int range is cut to its maximum.
    const std::size_t length = std::clamp<std::size_t>(records.length(), 1, std::numeric_limits<int>::max());
    s.w.writer.begin(s.records, static_cast<int>(length) - 1);
    return s.records.begin(records);
}

template <class Format>
error begin_formatted_read(formatted_read_state& s, const memory_text& records, const Format& format) {
    // No separate kind exists for a READ on in-memory records; in_memory, set by the next call,
    // marks it.
    start(s, under_way::formatted_read, statement_kind::READ);
    begin_in_memory(s);
    if (malformed(format)) return error::malformed_format;
    s.r.record.c = nullptr;
    // The memory reader is constructed in place first, so that begin is called on a living object.
    std::construct_at(&s.r.record.memory)->begin(records);
    return s.r.begin(elements_of(s, format), false);
}

error begin_list_read(list_read_state& s, const memory_text& records) {
    start(s, under_way::list_read, statement_kind::READ);
    begin_in_memory(s);
    s.held = take_held();
    // Reached when no returned buffer is free and malloc fails; owns_held is still false, so
    // finish_rest will not hand a null pointer to give_back_held.
    if (s.held == nullptr) return error::read_failed;
    s.owns_held = true;
    // Sends leave_chain to finish_rest even when this is the thread's only statement; otherwise
    // the buffer would not go back to the free list.
    s.more_at_end = true;
    s.r.records.c = nullptr;
    s.r.records.memory.begin(records);
    return s.r.begin(s.held);
}

} // namespace
} // namespace statements

using namespace statements;

memory_output_statement WRITE(memory_records records, const format_view& format) noexcept {
    // Capturing the parameters by reference suffices, because the statement's constructor runs the
    // lambda before WRITE returns.
    return statement_begin::plain<memory_output_statement, memory_write_state>(
        [&records, &format](memory_write_state& s) { return begin_formatted_write(s, records, format); });
}
memory_output_statement WRITE(memory_records records, runtime_format_arg format) noexcept {
    // The format is passed again so that plain can report a malformed one with its own error
    // before it falls back to fail.
    return statement_begin::plain<memory_output_statement, memory_write_state>(
        [&records, &format](memory_write_state& s) { return begin_formatted_write(s, records, format); }, format);
}
output_statement WRITE(memory_records records) noexcept {
    return statement_begin::plain<output_statement, memory_list_write_state>(
        [&records](memory_list_write_state& s) { return begin_list_write(s, records); });
}
input_statement READ(memory_text records, const format_view& format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [&records, &format](formatted_read_state& s) { return begin_formatted_read(s, records, format); });
}
input_statement READ(memory_text records, runtime_format_arg format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [&records, &format](formatted_read_state& s) { return begin_formatted_read(s, records, format); }, format);
}
input_statement READ(memory_text records) noexcept {
    return statement_begin::plain<input_statement, list_read_state>(
        [&records](list_read_state& s) { return begin_list_read(s, records); });
}

memory_output_statement_with_status WRITE(memory_records records, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<memory_output_statement_with_status, memory_write_state>(
        [&records, &format](memory_write_state& s) { return begin_formatted_write(s, records, format); });
}
memory_output_statement_with_status WRITE(memory_records records, runtime_format_arg format, iostat_tag) noexcept {
    // Here the format is not passed again: a malformed one is reported nowhere and only leaves
    // malformed_format as the status.
    return statement_begin::with_status<memory_output_statement_with_status, memory_write_state>(
        [&records, &format](memory_write_state& s) { return begin_formatted_write(s, records, format); });
}
output_statement_with_status WRITE(memory_records records, iostat_tag) noexcept {
    // A failed begin drops no record here, since drop_record acts only when s.c is set.
    return statement_begin::with_status<output_statement_with_status, memory_list_write_state>(
        [&records](memory_list_write_state& s) { return begin_list_write(s, records); });
}
input_statement_with_status READ(memory_text records, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [&records, &format](formatted_read_state& s) { return begin_formatted_read(s, records, format); });
}
input_statement_with_status READ(memory_text records, runtime_format_arg format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [&records, &format](formatted_read_state& s) { return begin_formatted_read(s, records, format); });
}
input_statement_with_status READ(memory_text records, iostat_tag) noexcept {
    // With a status, a failure to get the values buffer shows as read_failed and the run goes on.
    return statement_begin::with_status<input_statement_with_status, list_read_state>(
        [&records](list_read_state& s) { return begin_list_read(s, records); });
}

} // namespace textio
