// Unformatted READ and WRITE: by record number on a direct-access unit, in sequence on
// an UNFORMATTED unit (records framed by their length) or a BINARY one (a plain stream
// of bytes). Output gathers the statement's bytes in the unit's buffer and writes them
// at its end; input takes a direct-access record whole, and a sequential one from the
// file as its items ask for its bytes.
#include <cstring>

#include "statements/direct.hpp"

namespace textio {
namespace statements {
namespace {

// The length marker before and after each record of an UNFORMATTED sequential file.
constexpr std::size_t marker_size = 4;

void put_marker(char* to, std::uint32_t n) {
    for (std::size_t i = 0; i < marker_size; ++i) to[i] = static_cast<char>(n >> (8 * i) & 0xFF);
}
std::uint32_t get_marker(const char* from) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < marker_size; ++i) n |= std::uint32_t{static_cast<unsigned char>(from[i])} << (8 * i);
    return n;
}

// An unformatted statement: its form, and for input the record's bytes taken and held.
struct unformatted_state : core {
    transfer_form form;
    bool binary;
    std::int64_t at;       // a direct-access record's offset; -1: the system's offset
    std::uint64_t taken;   // input: bytes of the record taken
    std::uint64_t held;    // input: bytes the record holds
};

// The statement begun on its unit's connection.
connection& begun(unformatted_state& ut, transfer_form form) {
    connection& c = *ut.c;
    ut.form = form;
    ut.binary = c.kind == unit_kind::binary;
    ut.at = -1;
    ut.taken = 0;
    ut.held = 0;
    return c;
}

// The bytes a marker would hold, read whole: end of file before the first, a damaged
// record after some.
error read_marker(connection& c, std::uint32_t& n, bool first) {
    char m[marker_size];
    std::size_t got = 0;
    if (error e = read_in(c, m, marker_size, got); e != error::none) return e;
    if (got == 0 && first) {
        c.input.end_of_file = true;
        return error::end_of_file;
    }
    if (got < marker_size) return error::damaged_record;
    n = get_marker(m);
    return error::none;
}

error begin_write(unformatted_state& ut, std::int32_t unit, transfer_form form, record_number rec) {
    start(ut, under_way::unformatted, statement_kind::WRITE);
    if (error e = begin_transfer(ut, unit, form, false); e != error::none) return e;
    connection& c = begun(ut, form);
    if (form == transfer_form::unformatted_direct) return record_offset(c, rec, ut.at);
    // A record's length marker goes before its bytes.
    if (!ut.binary) c.output.length = marker_size;
    return error::none;
}

error begin_read(unformatted_state& ut, std::int32_t unit, transfer_form form, record_number rec) {
    start(ut, under_way::unformatted, statement_kind::READ);
    if (error e = begin_transfer(ut, unit, form, true); e != error::none) return e;
    connection& c = begun(ut, form);
    if (form == transfer_form::unformatted_direct) {
        if (error e = record_offset(c, rec, ut.at); e != error::none) return e;
        ut.held = static_cast<std::uint64_t>(c.direct_access.record_length);
        return read_direct_record(c, ut.at);
    }
    if (ut.binary) return error::none;
    std::uint32_t n = 0;
    if (error e = read_marker(c, n, true); e != error::none) return e;
    ut.held = n;
    return error::none;
}

error put_bytes(unformatted_state& ut, const void* data, std::size_t n) {
    connection& c = *ut.c;
    output_part& o = c.output;
    const auto end = static_cast<std::size_t>(o.length) + n;
    if (ut.form == transfer_form::unformatted_direct && end > c.direct_access.record_bytes())
        return error::beyond_record;
    if (end > static_cast<std::size_t>(o.capacity))
        if (error e = make_room(c, end); e != error::none) return e;
    if (n > 0) std::memcpy(o.data + o.length, data, n);
    o.length = static_cast<int>(end);
    return error::none;
}

// A sequential READ skips what its items left of the record, then checks the marker
// after it against the one before.
error end_read(unformatted_state& ut) {
    if (ut.form == transfer_form::unformatted_direct || ut.binary) return error::none;
    connection& c = *ut.c;
    for (std::uint64_t left = ut.held - ut.taken; left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof c.input.data));
        std::size_t got = 0;
        if (error e = read_in(c, c.input.data, n, got); e != error::none) return e;
        if (got < n) return error::damaged_record;
        left -= n;
    }
    std::uint32_t n = 0;
    if (error e = read_marker(c, n, false); e != error::none) return e;
    return n == ut.held ? error::none : error::damaged_record;
}

error take_bytes(unformatted_state& ut, void* data, std::size_t n) {
    connection& c = *ut.c;
    output_part& o = c.output;
    // An item beyond a sequential record leaves the unit after the record all the same.
    if (!ut.binary && n > ut.held - ut.taken) {
        const error e = ut.form == transfer_form::unformatted_sequential ? end_read(ut) : error::none;
        return e != error::none ? e : error::beyond_record;
    }
    if (ut.form == transfer_form::unformatted_direct) {
        if (n > 0) std::memcpy(data, o.data + ut.taken, n);
        ut.taken += n;
        return error::none;
    }
    // The bytes reach the item only once all of them are read: an item the file cuts
    // short keeps its value. They are read into the unit's buffer, which output leaves empty.
    if (error e = make_room(c, n); e != error::none) return e;
    std::size_t got = 0;
    if (error e = read_in(c, o.data, n, got); e != error::none) return e;
    ut.taken += got;
    if (got == n) {
        if (n > 0) std::memcpy(data, o.data, n);
        return error::none;
    }
    if (!ut.binary) return error::damaged_record;
    c.input.end_of_file = true;
    return error::end_of_file;
}

error end_write(unformatted_state& ut) {
    connection& c = *ut.c;
    output_part& o = c.output;
    if (ut.form == transfer_form::unformatted_direct) {
        // The record is padded with zeros to its length.
        std::memset(o.data + o.length, 0, static_cast<std::size_t>(c.direct_access.record_length - o.length));
        return write_out(c, ut.at, c.direct_access.record_bytes());
    }
    if (!ut.binary) {
        const std::size_t n = static_cast<std::size_t>(o.length) - marker_size;
        if (n > UINT32_MAX - 2 * marker_size) return error::device_full;
        put_marker(o.data, static_cast<std::uint32_t>(n));
        char trailer[marker_size];
        put_marker(trailer, static_cast<std::uint32_t>(n));
        if (error e = put_bytes(ut, trailer, marker_size); e != error::none) return e;
    }
    return write_out(c, -1, static_cast<std::size_t>(o.length));
}

} // namespace
} // namespace statements

using namespace statements;

template <class End>
void basic_unformatted_output<End>::bytes(const void* data, std::size_t size) noexcept {
    auto& ut = statement_begin::state<unformatted_state>(*this);
    step<End>(ut, [&ut, data, size] { return put_bytes(ut, data, size); });
}
template <class End>
End basic_unformatted_output<End>::end() noexcept {
    return end_step<End>(*this, [](core& s) { return end_write(static_cast<unformatted_state&>(s)); });
}
template <class End>
void basic_unformatted_input<End>::bytes(void* data, std::size_t size) noexcept {
    auto& ut = statement_begin::state<unformatted_state>(*this);
    step<End>(ut, [&ut, data, size] { return take_bytes(ut, data, size); });
}
template <class End>
End basic_unformatted_input<End>::end() noexcept {
    return end_step<End>(*this, [](core& s) { return end_read(static_cast<unformatted_state&>(s)); });
}

template class basic_unformatted_output<void>;
template class basic_unformatted_output<io_status>;
template class basic_unformatted_input<void>;
template class basic_unformatted_input<io_status>;

namespace {

// The begin step of each form of statement.
auto writing(std::int32_t unit, transfer_form form, record_number rec = {}) {
    return [=](unformatted_state& s) { return begin_write(s, unit, form, rec); };
}
auto reading(std::int32_t unit, transfer_form form, record_number rec = {}) {
    return [=](unformatted_state& s) { return begin_read(s, unit, form, rec); };
}

} // namespace

unformatted_output WRITE(std::int32_t unit, record_number rec) noexcept {
    return statement_begin::plain<unformatted_output, unformatted_state>(
        writing(unit, transfer_form::unformatted_direct, rec));
}
unformatted_input READ(std::int32_t unit, record_number rec) noexcept {
    return statement_begin::plain<unformatted_input, unformatted_state>(
        reading(unit, transfer_form::unformatted_direct, rec));
}
unformatted_output WRITE(std::int32_t unit, unformatted_tag) noexcept {
    return statement_begin::plain<unformatted_output, unformatted_state>(
        writing(unit, transfer_form::unformatted_sequential));
}
unformatted_input READ(std::int32_t unit, unformatted_tag) noexcept {
    return statement_begin::plain<unformatted_input, unformatted_state>(
        reading(unit, transfer_form::unformatted_sequential));
}
unformatted_output_with_status WRITE(std::int32_t unit, record_number rec, iostat_tag) noexcept {
    return statement_begin::with_status<unformatted_output_with_status, unformatted_state>(
        writing(unit, transfer_form::unformatted_direct, rec));
}
unformatted_input_with_status READ(std::int32_t unit, record_number rec, iostat_tag) noexcept {
    return statement_begin::with_status<unformatted_input_with_status, unformatted_state>(
        reading(unit, transfer_form::unformatted_direct, rec));
}
unformatted_output_with_status WRITE(std::int32_t unit, unformatted_tag, iostat_tag) noexcept {
    return statement_begin::with_status<unformatted_output_with_status, unformatted_state>(
        writing(unit, transfer_form::unformatted_sequential));
}
unformatted_input_with_status READ(std::int32_t unit, unformatted_tag, iostat_tag) noexcept {
    return statement_begin::with_status<unformatted_input_with_status, unformatted_state>(
        reading(unit, transfer_form::unformatted_sequential));
}

} // namespace textio
