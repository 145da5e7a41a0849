// Formatted READ: each item read from the field the format's next descriptor gives, in
// the record of a unit or of in-memory records. The item steps are inlined into the
// statements' item calls.
#pragma once

#include <algorithm>
#include <complex>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "edit/edit.hpp"
#include "records/memory_records.hpp"
#include "format/scanner.hpp"
#include "statements/statement.hpp"

namespace textio::statements {

// The longest record data a formatted READ takes from a unit: as many characters as
// columns have numbers. A longer line is error::input_record_too_long.
inline constexpr int max_input_record = std::numeric_limits<int>::max();

// The record of a formatted READ: the data of the current line, up to its CR or LF,
// taken from the unit in place or copied into the unit's record buffer; or, for
// in-memory records (no unit), the record itself in the program's storage. Its fields
// are set by the statement's begin, which makes `memory` only for in-memory records.
struct input_record {
    connection* c;
    union {
        memory_input memory;
    };
    const char* data; // the record's data, once begun
    int length;
    int col;
    input_record() {}

    int column() const { return col; }
    void set_column(int x) { col = std::max(0, x); }
    error literal(std::string_view) { return error::literal_in_input; }
    error beyond_last_column() const { return error::input_record_too_long; }
    // A field of w characters at the column ends within the columns a record has.
    error fits(int w) const { return w > max_column - col ? beyond_last_column() : error::none; }
    // Inline where the format reverts to a new record, as a READ of one item a record
    // does at each item.
    [[gnu::always_inline]] error next_record() {
        col = 0;
        if (c == nullptr) return memory.next_record(data, length);
        return take_record(*c, max_input_record, data, length);
    }
    // The next w characters, or fewer at the end of the data; the column stays.
    std::string_view ahead(int w) const {
        const int start = std::min(col, length);
        return {data + start, static_cast<std::size_t>(std::min(w, length - start))};
    }
    // The next field of at most w characters; it ends early at the end of the data, or
    // at a comma, which is consumed.
    std::string_view field(int w, bool comma_ends) {
        const int start = std::min(col, length);
        const int stop = start + std::min(w, length - start);
        int end = start;
        while (end < stop && !(comma_ends && data[end] == ',')) ++end;
        col = end < stop ? end + 1 : col + w;
        return {data + start, static_cast<std::size_t>(end - start)};
    }
};

// The statement under way: its scanner and its record.
struct formatted_read {
    union {
        scanner<input_record> scan; // made by begin()
    };
    input_record record;
    formatted_read() {}

    // Takes the first record (its source set), then the format.
    error begin(const format_view& format, bool blanks_are_zeros) {
        if (error e = record.next_record(); e != error::none) return e;
        std::construct_at(&scan, format, blanks_are_zeros);
        return error::none;
    }
};

struct formatted_read_state : core {
    formatted_read r;
};

// Inlined in each item's read: one call of the scanner, taken at every item.
[[gnu::always_inline]] inline error next_input_edit(formatted_read& fr, error mismatch, const element*& el) {
    error e = error::none;
    el = fr.scan.next_data_edit(fr.record, e);
    if (el == nullptr) return e != error::none ? e : mismatch;
    return error::none;
}

inline int input_width(const element& el, char letter, std::size_t size) {
    return el.width > 0 ? el.width : default_width(letter, size);
}

template <std::floating_point Real>
error read_formatted(formatted_read& fr, Real& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(fr, error::real_needs_defg, el); e != error::none) return e;
    if (!is_real_edit(el->kind)) return error::real_needs_defg;
    const int w = input_width(*el, 'F', sizeof(Real));
    if (error e = fr.record.fits(w); e != error::none) return e;
    // A plain field, the most common, has no comma to end it early.
    if (double plain = 0; read_plain(fr.record.ahead(w), el->digits, fr.scan.state().scale, plain)) {
        fr.record.col += w;
        v = static_cast<Real>(plain);
        return error::none;
    }
    return read_real(fr.record.field(w, true), el->digits, fr.scan.state(), v);
}

// I reads a value; Z the item's own bytes.
template <std::integral Integer>
error read_formatted(formatted_read& fr, Integer& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(fr, error::integer_needs_i, el); e != error::none) return e;
    if (el->kind != edit_kind::I && el->kind != edit_kind::Z) return error::integer_needs_i;
    const int w = input_width(*el, letter(el->kind), sizeof(Integer));
    if (error e = fr.record.fits(w); e != error::none) return e;
    const std::string_view f = fr.record.field(w, true);
    if (el->kind == edit_kind::Z) return read_hex(f, fr.scan.state(), &v, sizeof v);
    std::int64_t value = 0;
    if (error e = read_integer(f, fr.scan.state(), std::numeric_limits<Integer>::min(),
                               std::numeric_limits<Integer>::max(), value);
        e != error::none)
        return e;
    v = static_cast<Integer>(value);
    return error::none;
}

template <class T>
error read_formatted(formatted_read& fr, logical<T>& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(fr, error::logical_needs_l, el); e != error::none) return e;
    if (el->kind != edit_kind::L) return error::logical_needs_l;
    const int w = input_width(*el, 'L', sizeof(T));
    if (error e = fr.record.fits(w); e != error::none) return e;
    bool value = false;
    if (error e = read_logical(fr.record.field(w, true), value); e != error::none) return e;
    v.value = value ? T{1} : T{0};
    return error::none;
}

// A field wider than the variable gives its rightmost characters; a narrower one is
// padded with blanks. Characters the record does not reach read as blanks.
inline error read_formatted(formatted_read& fr, std::span<char>& text) {
    const element* el = nullptr;
    if (error e = next_input_edit(fr, error::character_needs_a, el); e != error::none) return e;
    if (el->kind != edit_kind::A) return error::character_needs_a;
    const int length = static_cast<int>(text.size());
    const int w = el->width > 0 ? el->width : length;
    if (error e = fr.record.fits(w); e != error::none) return e;
    std::string_view f = fr.record.field(w, false);
    const int skip = std::max(0, w - length);
    f.remove_prefix(std::min(f.size(), static_cast<std::size_t>(skip)));
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(f.begin(), std::min(f.size(), text.size()), text.begin());
    return error::none;
}

template <class Real>
error read_formatted(formatted_read& fr, std::complex<Real>& v) {
    Real re = 0, im = 0;
    if (error e = read_formatted(fr, re); e != error::none) return e;
    if (error e = read_formatted(fr, im); e != error::none) return e;
    v = {re, im};
    return error::none;
}

} // namespace textio::statements
