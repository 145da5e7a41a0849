// List-directed WRITE: each item laid out by the list writer over the records of a unit
// (Record connection) or of in-memory records (memory_output). The item steps are
// templates for both, inlined into the statements' item calls.
#pragma once

#include <complex>
#include <cstddef>

#include "edit/edit.hpp"
#include "statements/list_output.hpp"
#include "records/memory_records.hpp"
#include "statements/statement.hpp"

namespace textio::statements {

template <class Record>
struct list_write {
    list_writer<Record> writer;
};

// A list-directed WRITE on a unit, and one on in-memory records, which it lays out.
struct list_write_state : core {
    list_write<connection> w;
};
struct memory_list_write_state : core {
    memory_output records;
    list_write<memory_output> w;
};

template <class Record, class Value>
[[gnu::noinline]] error list_number(list_write<Record>& lw, Value v, int width) {
    char text[list_text_room];
    return lw.writer.number({text, list_text(text, v)}, width);
}

// A single takes its list-directed field edited in place.
template <class Record>
[[gnu::noinline]] error list_single(list_write<Record>& lw, float v) {
    return lw.writer.field(list_real_width, list_field_slack, [v](char* out, int w) { list_field(out, v, w); });
}

template <class Record, class Real>
error list_complex(list_write<Record>& lw, std::complex<Real> v) {
    // "(", "," and each part with the room its text may use (the ")" comes after the
    // second part's text, within its room).
    constexpr int part_width = sizeof(Real) == sizeof(float) ? list_real_width : list_double_width;
    char text[2 + 2 * list_text_room];
    std::size_t n = 0;
    text[n++] = '(';
    n += list_text(text + n, v.real());
    text[n++] = ',';
    n += list_text(text + n, v.imag());
    text[n++] = ')';
    return lw.writer.number({text, n}, 2 * part_width + 3);
}

} // namespace textio::statements
