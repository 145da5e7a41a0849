// READ and WRITE on in-memory records: their begin steps and their entry points. The
// items go through the same steps as on a unit.
#include <algorithm>
#include <cstddef>
#include <limits>

#include "statements/formatted_read.hpp"
#include "statements/formatted_write.hpp"
#include "statements/list_read.hpp"
#include "statements/list_write.hpp"

namespace textio {
namespace statements {

// Starts READ and WRITE on records held in the program's storage and hands back their statement
// objects. Each begin step checks the format if there is one, points the shared state at the
// caller's records and sets `current`, directly or through the reader's own begin. After that the
// items and the end take the same steps as on a unit. Both kinds of WRITE use the one record
// object in `memory_fw`, so only one of them can be under way at a time.
formatted_write<memory_output> memory_fw;
// Holds the list writer only. The records it writes to are those of `memory_fw.record`.
list_write<memory_output> memory_lw;

namespace {

// A malformed format returns before `memory_fw` and `current` are touched. The records are
// attached last, so an error in doing that is the result of the whole step.
template <class Format>
error begin_formatted_write(const memory_records& records, const Format& format) {
    begin_in_memory(statement_kind::WRITE);
    if (malformed(format)) return error::malformed_format;
    // There is no connection here to ask how blanks count, so the setting a unit would supply is
    // fixed at false.
    memory_fw.start(elements_of(format), false);
    current = under_way::formatted_memory_write;
    return memory_fw.record.begin(records);
}

// Each record begins with a blank here too: a record of length L has room for L - 1
// characters after it.
error begin_list_write(const memory_records& records) {
    begin_in_memory(statement_kind::WRITE);
    memory_output& m = memory_fw.record;
    // The lower bound keeps the subtraction below from giving -1, and the upper one makes the cast
    // to `int` fit. Length 80 leaves 79 characters after the blank; lengths 0 and 1 both leave 0.
    const std::size_t length = std::clamp<std::size_t>(records.length(), 1, std::numeric_limits<int>::max());
    memory_lw.writer.begin(m, static_cast<int>(length) - 1);
    current = under_way::list_memory_write;
    // Attached after the writer is set up, so that its error is what the statement gets.
    return m.begin(records);
}

template <class Format>
error begin_formatted_read(const memory_text& records, const Format& format) {
    begin_in_memory(statement_kind::READ);
    if (malformed(format)) return error::malformed_format;
    fr.record.c = nullptr;
    fr.record.memory.begin(records);
    return fr.begin(elements_of(format), false);
}

error begin_list_read(const memory_text& records) {
    begin_in_memory(statement_kind::READ);
    // A null connection is how `next_record` tells in-memory records from a unit's. An earlier
    // READ on a unit leaves its connection here, and the items would come from that unit if it
    // stayed.
    lr.records.c = nullptr;
    lr.records.memory.begin(records);
    // Takes the first record at once, so the source must be set by now. It also sets `current`.
    return lr.begin();
}

} // namespace
} // namespace statements

using statements::begin_formatted_read;
using statements::begin_formatted_write;
using statements::begin_list_read;
using statements::begin_list_write;

// Formatted WRITEs return a statement type of their own, while the list-directed ones below return
// the general `output_statement`, whose items look at `current`.
memory_output_statement& WRITE(memory_records records, const format_view& format) {
    return statement_begin::plain<memory_output_statement>(begin_formatted_write(records, format));
}
memory_output_statement& WRITE(memory_records records, const runtime_format& format) {
    return statement_begin::plain<memory_output_statement>(begin_formatted_write(records, format), format);
}
output_statement& WRITE(memory_records records) {
    return statement_begin::plain<output_statement>(begin_list_write(records));
}
// The same statement type as for a READ on a unit: `current` and the null connection make the
// difference.
input_statement& READ(memory_text records, const format_view& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(records, format));
}
input_statement& READ(memory_text records, const runtime_format& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(records, format), format);
}
input_statement& READ(memory_text records) { return statement_begin::plain<input_statement>(begin_list_read(records)); }

memory_output_statement_with_status& WRITE(memory_records records, const format_view& format, iostat_tag) {
    return statement_begin::with_status<memory_output_statement_with_status>(begin_formatted_write(records, format));
}
memory_output_statement_with_status& WRITE(memory_records records, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<memory_output_statement_with_status>(begin_formatted_write(records, format));
}
output_statement_with_status& WRITE(memory_records records, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_list_write(records));
}
input_statement_with_status& READ(memory_text records, const format_view& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(records, format));
}
input_statement_with_status& READ(memory_text records, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(records, format));
}
input_statement_with_status& READ(memory_text records, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_list_read(records));
}

} // namespace textio
