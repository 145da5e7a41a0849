// Transfers by record number: the checks and the record's place every such statement
// shares, and formatted READ and WRITE of a direct-access record, which edit the record
// in the unit's buffer as the statements on in-memory records edit theirs.
#include <cstdint>
#include <memory>

#include "statements/direct.hpp"

#include "statements/formatted_read.hpp"
#include "statements/formatted_write.hpp"

namespace textio {
namespace statements {

// The checks run in a fixed order, and the first that fails gives the error: connection, then
// access by number or in sequence, then format, then direction. A READ by record number on a unit
// opened sequentially and write-only gives direct_on_sequential, not read_failed.
error begin_transfer(core& s, std::int32_t unit, transfer_form form, bool for_input) {
    if (error e = find_connection(s, unit, for_input); e != error::none) return e;
    const connection* c = s.c;
    const bool by_number = form != transfer_form::unformatted_sequential;
    // A terminal is refused whatever the form; any other unit has to be open for the kind of
    // access the statement uses.
    if (c->kind == unit_kind::terminal || c->direct != by_number)
        return by_number ? error::direct_on_sequential : error::sequential_on_direct;
    // Relies on the order of unit_kind: every enumerator before unformatted counts as a formatted
    // unit, so where a new kind is placed matters.
    const bool formatted = c->kind < unit_kind::unformatted;
    if (formatted != (form == transfer_form::formatted_direct))
        return formatted ? error::unformatted_on_formatted : error::formatted_on_unformatted;
    if (for_input && c->access == access_mode::write) return error::read_failed;
    if (!for_input && c->access == access_mode::read) return error::write_refused;
    return error::none;
}

// Record numbers start at 1; zero or a negative number is refused before place() is called and
// leaves `at` as it was. READ needs the room as much as WRITE, since both edit the record in
// c.output.data.
error record_offset(connection& c, record_number rec, std::int64_t& at) {
    if (rec.n < 1) return error::bad_record_number;
    at = c.direct_access.place(rec.n);
    return make_room(c, c.direct_access.record_bytes());
}

namespace {

// Only prepares the record in the unit's buffer. write_direct_record later sends it to the file,
// using the connection and the offset this step leaves in s.
template <class Format>
error begin_formatted_write(memory_write_state& s, std::int32_t unit, record_number rec, const Format& format) {
    start(s, under_way::formatted_direct_write, statement_kind::WRITE);
    if (error e = begin_transfer(s, unit, transfer_form::formatted_direct, false); e != error::none) return e;
    connection& c = *s.c;
    if (error e = record_offset(c, rec, s.record_at); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    s.w.start(elements_of(s, format), c.blanks_are_zeros);
    // The buffer is presented as in-memory storage of one record, with beyond_record as the error
    // for going past it. This has to follow record_offset, which makes the buffer large enough.
    return s.w.record.begin({c.output.data, c.direct_access.record_bytes(), 1}, error::beyond_record);
}

template <class Format>
error begin_formatted_read(formatted_read_state& s, std::int32_t unit, record_number rec, const Format& format) {
    start(s, under_way::formatted_read, statement_kind::READ);
    if (error e = begin_transfer(s, unit, transfer_form::formatted_direct, true); e != error::none) return e;
    connection& c = *s.c;
    std::int64_t at = 0;
    if (error e = record_offset(c, rec, at); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    // The whole record is brought into the buffer before any item is edited, and only once the
    // format is accepted, so a malformed one causes no read of the record.
    if (error e = read_direct_record(c, at); e != error::none) return e;
    // A null connection makes input_record::next_record take its data from `memory`; with c set it
    // would call take_record on the unit instead.
    s.r.record.c = nullptr;
    // `memory` is a union member that input_record's constructor leaves unmade, so it has to be
    // constructed here, before r.begin takes the first record from it.
    std::construct_at(&s.r.record.memory)
        ->begin({c.output.data, c.direct_access.record_bytes(), 1}, error::beyond_record);
    return s.r.begin(elements_of(s, format), c.blanks_are_zeros);
}

} // namespace

// Writes the full record_bytes, however few characters the items filled.
error write_direct_record(memory_write_state& s) {
    connection& c = *s.c;
    return write_out(c, s.record_at, c.direct_access.record_bytes());
}

} // namespace statements

using namespace statements;

output_statement WRITE(std::int32_t unit, record_number rec, const format_view& format) noexcept {
    return statement_begin::plain<output_statement, memory_write_state>(
        [=, &format](memory_write_state& s) { return begin_formatted_write(s, unit, rec, format); });
}
output_statement WRITE(std::int32_t unit, record_number rec, runtime_format_arg format) noexcept {
    return statement_begin::plain<output_statement, memory_write_state>(
        [=, &format](memory_write_state& s) { return begin_formatted_write(s, unit, rec, format); }, format);
}
input_statement READ(std::int32_t unit, record_number rec, const format_view& format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [=, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, rec, format); });
}
input_statement READ(std::int32_t unit, record_number rec, runtime_format_arg format) noexcept {
    return statement_begin::plain<input_statement, formatted_read_state>(
        [=, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, rec, format); }, format);
}
// The iostat_tag only selects the overload; the begin step is the one the plain WRITE runs,
// wrapped by with_status instead.
output_statement_with_status WRITE(std::int32_t unit, record_number rec, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<output_statement_with_status, memory_write_state>(
        [=, &format](memory_write_state& s) { return begin_formatted_write(s, unit, rec, format); });
}
output_statement_with_status WRITE(std::int32_t unit, record_number rec, runtime_format_arg format, iostat_tag) noexcept {
    return statement_begin::with_status<output_statement_with_status, memory_write_state>(
        [=, &format](memory_write_state& s) { return begin_formatted_write(s, unit, rec, format); });
}
input_statement_with_status READ(std::int32_t unit, record_number rec, const format_view& format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [=, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, rec, format); });
}
input_statement_with_status READ(std::int32_t unit, record_number rec, runtime_format_arg format, iostat_tag) noexcept {
    return statement_begin::with_status<input_statement_with_status, formatted_read_state>(
        [=, &format](formatted_read_state& s) { return begin_formatted_read(s, unit, rec, format); });
}

} // namespace textio
