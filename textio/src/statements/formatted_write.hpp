// Formatted WRITE: each item edited by the format's next descriptor into the record of a
// unit (output_record) or of in-memory records (memory_output). The item steps are
// templates for both, inlined into the statements' item calls.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "edit/edit.hpp"
#include "records/memory_records.hpp"
#include "records/records.hpp"
#include "format/scanner.hpp"
#include "statements/statement.hpp"

namespace textio::statements {

// The record of a formatted WRITE on a unit as the scanner sees it.
struct output_record {
    connection* c; // set by the statement's begin
    int column() const { return textio::column(*c); }
    void set_column(int col) { textio::set_column(*c, col); }
    error literal(std::string_view s) { return put(*c, s.data(), s.size()); }
    error next_record() { return end_record(*c); }
    error beyond_last_column() const { return error::device_full; }
};

// What a field is put into: a unit's connection, or in-memory records.
inline connection& target(output_record& r) { return *r.c; }
inline memory_output& target(memory_output& m) { return m; }

template <class Record>
struct formatted_write {
    Record record;
    union {
        scanner<Record> scan; // made by start()
    };
    formatted_write() {}
    // Each statement walks its format afresh.
    void start(const format_view& f, bool blanks_are_zeros) { std::construct_at(&scan, f, blanks_are_zeros); }
};

// A formatted WRITE on a unit; one in memory or by record number, which edits the
// record in the unit's buffer as one in memory does, then writes it at `record_at`.
struct formatted_write_state : core {
    formatted_write<output_record> w;
};
struct memory_write_state : core {
    formatted_write<memory_output> w;
    std::int64_t record_at;
};

// The longest field a descriptor can ask for: a field that does not fit in the record
// is edited here first, a buffer of the thread's own.
inline constexpr int max_field = max_operand + 1;
extern constinit thread_local char field[max_field];

// Inline in each item step: most items take their descriptor at once. Without one,
// the error of the record change on the way, else `mismatch`.
template <class Record>
[[gnu::always_inline]] inline error next_output_edit(formatted_write<Record>& w, error mismatch, const element*& el) {
    error e = error::none;
    el = w.scan.next_data_edit(w.record, e);
    if (el == nullptr) return e != error::none ? e : mismatch;
    return error::none;
}

// A field of w characters, edited by edit(out) straight into the record when it fits
// there, else into `field` and put from there.
template <class Record, class Edit>
error put_field(formatted_write<Record>& fw, int w, Edit edit) {
    auto& r = target(fw.record);
    if (char* to = room(r, static_cast<std::size_t>(w))) {
        commit(r, edit(to));
        return error::none;
    }
    return put(r, field, edit(field));
}

// E, D and G editing, apart from the F editing that most real items take.
template <class Real>
[[gnu::noinline]] std::size_t edit_exponent_form(char* out, Real v, int w, const element& el, const edit_state& s) {
    switch (el.kind) {
    case edit_kind::E: return edit_e(out, v, w, el.digits, el.exponent, 'E', s);
    case edit_kind::D: return edit_e(out, v, w, el.digits, el.exponent, 'D', s);
    default: return edit_g(out, v, w, el.digits, el.exponent, s);
    }
}

// A real item by the descriptor it took: the exact step for every real descriptor.
template <class Record, class Real>
[[gnu::noinline]] error put_real(formatted_write<Record>& fw, const element& el, Real v) {
    if (!is_real_edit(el.kind)) return error::real_needs_defg;
    const edit_state& s = fw.scan.state();
    const int w = el.width > 0 ? el.width : default_width(letter(el.kind), sizeof(Real));
    return put_field(fw, w, [&](char* out) {
        return el.kind == edit_kind::F ? edit_f(out, v, w, el.digits, s) : edit_exponent_form(out, v, w, el, s);
    });
}

// Most real items take an F descriptor with its width, edited straight into the record
// where it fits; any other goes to the exact step.
template <class Record, class Real>
[[gnu::always_inline]] inline error real_step(formatted_write<Record>& fw, Real v) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::real_needs_defg, el); e != error::none) return e;
    if (el->kind == edit_kind::F && el->width > 0) {
        auto& r = target(fw.record);
        if (char* to = room(r, static_cast<std::size_t>(el->width))) {
            commit(r, edit_f(to, v, el->width, el->digits, fw.scan.state()));
            return error::none;
        }
    }
    return put_real(fw, *el, v);
}

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them and take no stack frame of their own. A formatted
// WRITE in memory has entry points of its own, which take the step inline.
template <class Record, class Real>
[[gnu::noinline]] error write_real(formatted_write<Record>& fw, Real v) {
    return real_step(fw, v);
}

template <class Record, class Real>
error write_complex(formatted_write<Record>& fw, std::complex<Real> v) {
    if (error e = write_real(fw, v.real()); e != error::none) return e;
    return write_real(fw, v.imag());
}

// I edits the value; Z the item's own bytes.
template <class Record, class Integer>
error write_integer(formatted_write<Record>& fw, Integer v) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::integer_needs_i, el); e != error::none) return e;
    if (el->kind != edit_kind::I && el->kind != edit_kind::Z) return error::integer_needs_i;
    const int w = el->width > 0 ? el->width : default_width(letter(el->kind), sizeof v);
    if (el->kind == edit_kind::I)
        return put_field(fw, w, [&](char* out) { return edit_i(out, v, w, el->digits, fw.scan.state()); });
    return put_field(fw, w, [&](char* out) { return edit_z(out, &v, sizeof v, w, el->digits); });
}

template <class Record>
error write_logical(formatted_write<Record>& fw, bool v, std::size_t size) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::logical_needs_l, el); e != error::none) return e;
    if (el->kind != edit_kind::L) return error::logical_needs_l;
    const int w = el->width > 0 ? el->width : default_width('L', size);
    return put_field(fw, w, [&](char* out) { return edit_l(out, v, w); });
}

template <class Record>
error write_character(formatted_write<Record>& fw, std::string_view text) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::character_needs_a, el); e != error::none) return e;
    if (el->kind != edit_kind::A) return error::character_needs_a;
    if (el->width == 0) return put(target(fw.record), text.data(), text.size());
    return put_field(fw, el->width, [&](char* out) { return edit_a(out, text, el->width); });
}

// The rest of the format, then the record ends, or stays open after "$".
template <class Record>
[[gnu::always_inline]] inline error end_formatted(formatted_write<Record>& fw) {
    if (error e = fw.scan.finish(fw.record); e != error::none) return e;
    auto& r = target(fw.record);
    return fw.scan.leave_open() ? leave_record_open(r) : end_record(r);
}
// On a unit out of line; in-memory records need no more than the format's end.
error end_formatted_write(formatted_write<output_record>& fw);
inline error end_formatted_write(formatted_write<memory_output>& fw) { return end_formatted(fw); }

} // namespace textio::statements
