// READ and WRITE statements: begin, one call per item, end. The state of the one
// statement under way lives here, one small struct per kind.
//
// Each step returns its error number; a statement hands it to the report, or, begun
// with IOSTAT, keeps it as its status and lets the items after it do nothing.
#include <algorithm>
#include <complex>
#include <concepts>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "edit.hpp"
#include "files.hpp"
#include "list_input.hpp"
#include "list_output.hpp"
#include "memory_records.hpp"
#include "records.hpp"
#include "report.hpp"
#include "scanner.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

// The longest field a descriptor can ask for, and the longest record data a formatted
// and a list-directed READ keep.
constexpr int max_field = max_operand + 1;
constexpr int max_input_record = 4096;
constexpr int max_list_record = 65536;

// Reads the next record's data into `data`; console input clears the owed line end.
error take_record(connection& c, char* data, int capacity, int& length) {
    error e = read_record(c, data, capacity, length);
    if (c.kind == unit_kind::terminal) after_console_input(c);
    return e;
}

// The record of a formatted WRITE on a unit as the scanner sees it.
struct output_record {
    connection* c = nullptr;
    int column() const { return textio::column(*c); }
    void set_column(int col) { textio::set_column(*c, col); }
    error literal(std::string_view s) { return put(*c, s.data(), s.size()); }
    error next_record() { return end_record(*c); }
};

// What a field is put into: a unit's connection, or in-memory records.
connection& target(output_record& r) { return *r.c; }
memory_output& target(memory_output& m) { return m; }

// The record of a formatted READ: the data of the current line, up to its CR or LF,
// read from the unit into `buffer`; or, for in-memory records (no unit), the record
// itself in the program's storage.
struct input_record {
    connection* c = nullptr;
    memory_input memory;
    const char* data = buffer;
    int length = 0;
    int col = 0;
    char buffer[max_input_record];

    int column() const { return col; }
    void set_column(int x) { col = std::max(0, x); }
    error literal(std::string_view) { return error::literal_in_input; }
    error next_record() {
        col = 0;
        if (c == nullptr) return memory.next_record(data, length);
        return take_record(*c, buffer, max_input_record, length);
    }
    // The next field of at most w characters; it ends early at the end of the data, or
    // at a comma, which is consumed.
    std::string_view field(int w, bool comma_ends) {
        const int start = std::min(col, length);
        const int stop = std::min(length, start + w);
        int end = start;
        while (end < stop && !(comma_ends && data[end] == ',')) ++end;
        col = end < stop ? end + 1 : col + w;
        return {data + start, static_cast<std::size_t>(end - start)};
    }
};

// Output on a unit (Record output_record or connection) or on in-memory records
// (memory_output): the same steps, made for each.
template <class Record>
struct formatted_write {
    Record record;
    std::optional<scanner<Record>> scan;
};
template <class Record>
struct list_write {
    list_writer<Record> writer;
};
struct formatted_read {
    input_record record;
    std::optional<scanner<input_record>> scan;
};

// The records of a list-directed READ: read from the unit into `data`, a byte more than
// is kept, to tell a record that was cut; or, for in-memory records (no unit), each
// record itself in the program's storage.
struct list_input_records {
    connection* c = nullptr;
    memory_input memory;
    char data[max_list_record + 1];

    error next_record(std::string_view& out, bool& cut) {
        int length = 0;
        cut = false;
        if (c == nullptr) {
            const char* record = nullptr;
            const error e = memory.next_record(record, length);
            out = {record, static_cast<std::size_t>(length)};
            return e;
        }
        const error e = take_record(*c, data, max_list_record + 1, length);
        cut = length > max_list_record;
        out = {data, static_cast<std::size_t>(std::min(length, max_list_record))};
        return e;
    }
};
struct list_read {
    list_input_records records;
    list_reader<list_input_records> reader;
};

enum class under_way : unsigned char {
    none,
    formatted_write,
    list_write,
    formatted_read,
    list_read,
    formatted_memory_write,
    list_memory_write,
};

under_way current = under_way::none;
connection* unit_connection = nullptr; // none for in-memory records
formatted_write<output_record> fw;
list_write<connection> lw;
formatted_read fr;
list_read lr;
formatted_write<memory_output> memory_fw;
list_write<memory_output> memory_lw;
char field[max_field];
// The status of the statement under way when it was begun with IOSTAT.
error failed = error::none;

// The unfinished record of a failed WRITE on a unit is dropped.
void drop_record() {
    if (unit_connection && current != under_way::formatted_read && current != under_way::list_read)
        discard_record(*unit_connection);
}

// Ends the run for an error in the statement under way.
[[noreturn]] void fail(error e) {
    drop_record();
    current = under_way::none;
    report(e);
}

void check(error e) {
    if (e != error::none) fail(e);
}

// One step of a statement: its error ends the run, or, with a status (End is
// io_status), becomes the status, after which the steps do nothing.
template <class End, class Step>
[[gnu::always_inline]] inline void step(Step s) {
    if constexpr (std::is_void_v<End>) {
        check(s());
    } else if (failed == error::none) {
        failed = s();
        if (failed != error::none) drop_record();
    }
}

// The end step, after which no statement is under way.
template <class End, class Step>
[[gnu::always_inline]] inline End end_step(Step s) {
    step<End>(s);
    current = under_way::none;
    if constexpr (!std::is_void_v<End>) return std::exchange(failed, error::none);
}

// Whether `c` takes a formatted transfer in this direction.
error transfer_refused(const connection& c, bool for_input) {
    if (c.kind == unit_kind::unformatted || c.kind == unit_kind::binary) return error::formatted_on_unformatted;
    if (for_input && c.access == access_mode::write) return error::read_failed;
    if (!for_input && c.access == access_mode::read) return error::write_refused;
    return error::none;
}

// The connection the last statement used. Statements mostly go to the unit of the one
// before; as long as the entry still holds that unit, with the end of its file not met,
// it is the unit's connection (a unit opened again may even get the same entry).
struct last_transfer {
    connection* c = nullptr;
    std::int32_t unit = 0;
    bool for_input = false;
} last;

[[gnu::noinline]] error look_up(statement_kind kind, std::int32_t unit, bool for_input) {
    begin_statement(kind, {});
    unit_connection = nullptr;
    connection* c = nullptr;
    if (error e = connection_for_transfer(unit, for_input, c); e != error::none) return e;
    begin_statement_on(kind, *c);
    unit_connection = c;
    if (error e = transfer_refused(*c, for_input); e != error::none) return e;
    last = {c, unit, for_input};
    return error::none;
}

// Finds the unit's connection, in unit_connection.
inline error begin(statement_kind kind, std::int32_t unit, bool for_input) {
    connection* c = last.c;
    if (!(c && last.unit == unit && last.for_input == for_input && c->connected && c->unit == unit && !c->end_of_file &&
          transfer_refused(*c, for_input) == error::none))
        return look_up(kind, unit, for_input);
    begin_statement_on(kind, *c);
    unit_connection = c;
    return error::none;
}

// In-memory records: no unit.
void begin_in_memory(statement_kind kind) {
    begin_statement(kind, memory_name);
    unit_connection = nullptr;
}

// A compiled format is sound; a run-time one is checked once its statement has begun,
// so that its error (malformed_format) names the statement.
constexpr bool malformed(const format_view&) { return false; }
inline bool malformed(const runtime_format& f) { return !f; }
constexpr const format_view& elements_of(const format_view& f) { return f; }
inline format_view elements_of(const runtime_format& f) { return f.view(); }

// The begin steps of each kind of statement, on a unit and on in-memory records.
template <class Format>
[[gnu::always_inline]] inline error begin_formatted_write(std::int32_t unit, const Format& format) {
    if (error e = begin(statement_kind::WRITE, unit, false); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    fw.record.c = unit_connection;
    fw.scan.emplace(elements_of(format), unit_connection->blanks_are_zeros);
    current = under_way::formatted_write;
    return error::none;
}

template <class Format>
error begin_formatted_write(const memory_records& records, const Format& format) {
    begin_in_memory(statement_kind::WRITE);
    if (malformed(format)) return error::malformed_format;
    memory_fw.scan.emplace(elements_of(format), false);
    current = under_way::formatted_memory_write;
    return memory_fw.record.begin(records);
}

[[gnu::always_inline]] inline error begin_list_write(std::int32_t unit) {
    if (error e = begin(statement_kind::WRITE, unit, false); e != error::none) return e;
    lw.writer.begin(*unit_connection);
    current = under_way::list_write;
    return error::none;
}

// Each record begins with a blank here too: a record of length L has room for L - 1
// characters after it.
error begin_list_write(const memory_records& records) {
    begin_in_memory(statement_kind::WRITE);
    memory_output& m = memory_fw.record;
    const std::size_t length = std::clamp<std::size_t>(records.length(), 1, std::numeric_limits<int>::max());
    memory_lw.writer.begin(m, static_cast<int>(length) - 1);
    current = under_way::list_memory_write;
    return m.begin(records);
}

template <class Format>
[[gnu::always_inline]] inline error begin_formatted_read(std::int32_t unit, const Format& format) {
    if (error e = begin(statement_kind::READ, unit, true); e != error::none) return e;
    if (malformed(format)) return error::malformed_format;
    connection& c = *unit_connection;
    fr.record.c = &c;
    fr.record.data = fr.record.buffer;
    if (c.kind == unit_kind::terminal)
        if (error e = before_console_input(c); e != error::none) return e;
    current = under_way::formatted_read;
    if (error e = fr.record.next_record(); e != error::none) return e;
    fr.scan.emplace(elements_of(format), c.blanks_are_zeros);
    return error::none;
}

template <class Format>
error begin_formatted_read(const memory_text& records, const Format& format) {
    begin_in_memory(statement_kind::READ);
    if (malformed(format)) return error::malformed_format;
    fr.record.c = nullptr;
    fr.record.memory.begin(records);
    current = under_way::formatted_read;
    if (error e = fr.record.next_record(); e != error::none) return e;
    fr.scan.emplace(elements_of(format), false);
    return error::none;
}

error begin_list_read(std::int32_t unit) {
    if (error e = begin(statement_kind::READ, unit, true); e != error::none) return e;
    connection& c = *unit_connection;
    lr.records.c = &c;
    if (c.kind == unit_kind::terminal)
        if (error e = before_console_input(c); e != error::none) return e;
    current = under_way::list_read;
    return lr.reader.begin(lr.records);
}

error begin_list_read(const memory_text& records) {
    begin_in_memory(statement_kind::READ);
    lr.records.c = nullptr;
    lr.records.memory.begin(records);
    current = under_way::list_read;
    return lr.reader.begin(lr.records);
}

// --- formatted output ---

// Inline in each item step: most items take their descriptor at once. Without one,
// the error of the record change on the way, else `mismatch`.
template <class Record>
[[gnu::always_inline]] inline error next_output_edit(formatted_write<Record>& w, error mismatch, const element*& el) {
    error e = error::none;
    el = w.scan->next_data_edit(w.record, e);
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

constexpr char letter(edit_kind k) { return "FEDGILAZ"[static_cast<int>(k)]; }

bool is_real_edit(edit_kind k) {
    return k == edit_kind::F || k == edit_kind::E || k == edit_kind::D || k == edit_kind::G;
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

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them and take no stack frame of their own.
template <class Record, class Real>
[[gnu::noinline]] error write_real(formatted_write<Record>& fw, Real v) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::real_needs_defg, el); e != error::none) return e;
    if (!is_real_edit(el->kind)) return error::real_needs_defg;
    const edit_state& s = fw.scan->state();
    const int w = el->width > 0 ? el->width : default_width(letter(el->kind), sizeof(Real));
    return put_field(fw, w, [&](char* out) {
        return el->kind == edit_kind::F ? edit_f(out, v, w, el->digits, s) : edit_exponent_form(out, v, w, *el, s);
    });
}

// I edits the value; Z the item's own bytes.
template <class Record, class Integer>
error write_integer(formatted_write<Record>& fw, Integer v) {
    const element* el = nullptr;
    if (error e = next_output_edit(fw, error::integer_needs_i, el); e != error::none) return e;
    if (el->kind != edit_kind::I && el->kind != edit_kind::Z) return error::integer_needs_i;
    const int w = el->width > 0 ? el->width : default_width(letter(el->kind), sizeof v);
    if (el->kind == edit_kind::I)
        return put_field(fw, w, [&](char* out) { return edit_i(out, v, w, el->digits, fw.scan->state()); });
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

// --- list-directed output ---

template <class Record, class Value>
[[gnu::noinline]] error list_number(list_write<Record>& lw, Value v, int width) {
    char text[list_text_room];
    return lw.writer.number({text, list_text(text, v)}, width);
}

template <class Record, class Real>
error list_complex(list_write<Record>& lw, std::complex<Real> v, int part_width) {
    // "(", "," and each part with the room its text may use (the ")" comes after the
    // second part's text, within its room).
    char text[2 + 2 * list_text_room];
    std::size_t n = 0;
    text[n++] = '(';
    n += list_text(text + n, v.real());
    text[n++] = ',';
    n += list_text(text + n, v.imag());
    text[n++] = ')';
    return lw.writer.number({text, n}, 2 * part_width + 3);
}

// --- formatted input ---

error next_input_edit(error mismatch, const element*& el) {
    error e = error::none;
    el = fr.scan->next_data_edit(fr.record, e);
    if (el == nullptr) return e != error::none ? e : mismatch;
    return error::none;
}

int input_width(const element& el, char letter, std::size_t size) {
    return el.width > 0 ? el.width : default_width(letter, size);
}

template <std::floating_point Real>
error read_formatted(Real& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(error::real_needs_defg, el); e != error::none) return e;
    if (!is_real_edit(el->kind)) return error::real_needs_defg;
    const std::string_view f = fr.record.field(input_width(*el, 'F', sizeof(Real)), true);
    return read_real(f, el->digits, fr.scan->state(), v);
}

// I reads a value; Z the item's own bytes.
template <std::integral Integer>
error read_formatted(Integer& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(error::integer_needs_i, el); e != error::none) return e;
    if (el->kind != edit_kind::I && el->kind != edit_kind::Z) return error::integer_needs_i;
    const std::string_view f = fr.record.field(input_width(*el, letter(el->kind), sizeof(Integer)), true);
    if (el->kind == edit_kind::Z) return read_hex(f, fr.scan->state(), &v, sizeof v);
    std::int64_t value = 0;
    if (error e = read_integer(f, fr.scan->state(), std::numeric_limits<Integer>::min(),
                               std::numeric_limits<Integer>::max(), value);
        e != error::none)
        return e;
    v = static_cast<Integer>(value);
    return error::none;
}

template <class T>
error read_formatted(logical<T>& v) {
    const element* el = nullptr;
    if (error e = next_input_edit(error::logical_needs_l, el); e != error::none) return e;
    if (el->kind != edit_kind::L) return error::logical_needs_l;
    bool value = false;
    if (error e = read_logical(fr.record.field(input_width(*el, 'L', sizeof(T)), true), value); e != error::none)
        return e;
    v.value = value ? T{1} : T{0};
    return error::none;
}

// A field wider than the variable gives its rightmost characters; a narrower one is
// padded with blanks. Characters the record does not reach read as blanks.
error read_formatted(std::span<char>& text) {
    const element* el = nullptr;
    if (error e = next_input_edit(error::character_needs_a, el); e != error::none) return e;
    if (el->kind != edit_kind::A) return error::character_needs_a;
    const int length = static_cast<int>(text.size());
    const int w = el->width > 0 ? el->width : length;
    std::string_view f = fr.record.field(w, false);
    const int skip = std::max(0, w - length);
    f.remove_prefix(std::min(f.size(), static_cast<std::size_t>(skip)));
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(f.begin(), std::min(f.size(), text.size()), text.begin());
    return error::none;
}

template <class Real>
error read_formatted(std::complex<Real>& v) {
    Real re = 0, im = 0;
    if (error e = read_formatted(re); e != error::none) return e;
    if (error e = read_formatted(im); e != error::none) return e;
    v = {re, im};
    return error::none;
}

// --- list-directed input ---

template <class Item>
[[gnu::noinline]] error read_list_item(Item& v) {
    return lr.reader.item(v);
}

// An input item: read by the format's next edit, or as a list-directed READ's next value.
template <class Item>
[[gnu::always_inline]] inline error input_item(Item& v) {
    if (current == under_way::formatted_read) [[likely]]
        return read_formatted(v);
    return read_list_item(v);
}

} // namespace


// --- the statements ---

// Makes the statement objects, one of each kind, and begins them: a failure of the
// begin step ends the run, or is the status of a statement begun with IOSTAT.
class statement_begin {
public:
    template <class Statement>
    static Statement& plain(error e) {
        check(e);
        static Statement statement;
        return statement;
    }
    // A malformed run-time format is reported with its own error and offset.
    template <class Statement>
    static Statement& plain(error e, const runtime_format& format) {
        if (e == error::malformed_format) report(format);
        return plain<Statement>(e);
    }
    template <class Statement>
    static Statement& with_status(error e) {
        failed = e;
        if (e != error::none) drop_record();
        static Statement statement;
        return statement;
    }
};

output_statement& WRITE(std::int32_t unit, const format_view& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(unit, format));
}
output_statement& WRITE(std::int32_t unit, const runtime_format& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(unit, format), format);
}
output_statement& WRITE(std::int32_t unit) { return statement_begin::plain<output_statement>(begin_list_write(unit)); }
input_statement& READ(std::int32_t unit, const format_view& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(unit, format));
}
input_statement& READ(std::int32_t unit, const runtime_format& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(unit, format), format);
}
input_statement& READ(std::int32_t unit) { return statement_begin::plain<input_statement>(begin_list_read(unit)); }

output_statement_with_status& WRITE(std::int32_t unit, const format_view& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(unit, format));
}
output_statement_with_status& WRITE(std::int32_t unit, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(unit, format));
}
output_statement_with_status& WRITE(std::int32_t unit, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_list_write(unit));
}
input_statement_with_status& READ(std::int32_t unit, const format_view& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(unit, format));
}
input_statement_with_status& READ(std::int32_t unit, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_formatted_read(unit, format));
}
input_statement_with_status& READ(std::int32_t unit, iostat_tag) {
    return statement_begin::with_status<input_statement_with_status>(begin_list_read(unit));
}

output_statement& WRITE(memory_records records, const format_view& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(records, format));
}
output_statement& WRITE(memory_records records, const runtime_format& format) {
    return statement_begin::plain<output_statement>(begin_formatted_write(records, format), format);
}
output_statement& WRITE(memory_records records) {
    return statement_begin::plain<output_statement>(begin_list_write(records));
}
input_statement& READ(memory_text records, const format_view& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(records, format));
}
input_statement& READ(memory_text records, const runtime_format& format) {
    return statement_begin::plain<input_statement>(begin_formatted_read(records, format), format);
}
input_statement& READ(memory_text records) { return statement_begin::plain<input_statement>(begin_list_read(records)); }

output_statement_with_status& WRITE(memory_records records, const format_view& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(records, format));
}
output_statement_with_status& WRITE(memory_records records, const runtime_format& format, iostat_tag) {
    return statement_begin::with_status<output_statement_with_status>(begin_formatted_write(records, format));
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

namespace {

// An output item: `formatted` edits it in the format's next field, `list` lays it out;
// each takes the statement's state, on a unit or on in-memory records.
template <class Formatted, class List>
[[gnu::always_inline]] inline error output_item(Formatted formatted, List list) {
    if (current == under_way::formatted_write) [[likely]]
        return formatted(fw);
    if (current == under_way::list_write) [[likely]]
        return list(lw);
    if (current == under_way::formatted_memory_write) return formatted(memory_fw);
    return list(memory_lw);
}

error character_item(std::string_view text) {
    return output_item([text](auto& fw) { return write_character(fw, text); },
                       [text](auto& lw) { return lw.writer.character(text); });
}

template <class Integer>
error integer_item(Integer v) {
    return output_item([v](auto& fw) { return write_integer(fw, v); },
                       [v](auto& lw) { return list_number(lw, std::int64_t{v}, list_integer_width); });
}

template <class T>
error logical_item(logical<T> v) {
    return output_item([v](auto& fw) { return write_logical(fw, v.value != 0, sizeof v.value); },
                       [v](auto& lw) { return lw.writer.number(v.value ? "T" : "F", list_logical_width); });
}

// A single takes its list-directed field edited in place.
template <class Record>
[[gnu::noinline]] error list_single(list_write<Record>& lw, float v) {
    return lw.writer.field(list_real_width, list_field_slack, [v](char* out, int w) { list_field(out, v, w); });
}

error real_item(float v) {
    return output_item([v](auto& fw) { return write_real(fw, v); }, [v](auto& lw) { return list_single(lw, v); });
}
error real_item(double v) {
    return output_item([v](auto& fw) { return write_real(fw, v); },
                       [v](auto& lw) { return list_number(lw, v, list_double_width); });
}

template <class Real>
error complex_item(std::complex<Real> v) {
    return output_item(
        [v](auto& fw) {
            if (error e = write_real(fw, v.real()); e != error::none) return e;
            return write_real(fw, v.imag());
        },
        [v](auto& lw) { return list_complex(lw, v, sizeof(Real) == sizeof(float) ? list_real_width : list_double_width); });
}

template <class Record>
[[gnu::always_inline]] inline error end_formatted(formatted_write<Record>& fw) {
    if (error e = fw.scan->finish(fw.record); e != error::none) return e;
    auto& r = target(fw.record);
    return fw.scan->leave_open() ? leave_record_open(r) : end_record(r);
}
// On a unit out of line; in-memory records need no more than the format's end.
[[gnu::noinline]] error end_formatted_write(formatted_write<output_record>& fw) { return end_formatted(fw); }
error end_formatted_write(formatted_write<memory_output>& fw) { return end_formatted(fw); }

error end_write() {
    return output_item([](auto& fw) { return end_formatted_write(fw); }, [](auto& lw) { return lw.writer.end(); });
}

} // namespace

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them.
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::string_view text) {
    step<End>([text] { return character_item(text); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int8_t v) {
    step<End>([v] { return integer_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int16_t v) {
    step<End>([v] { return integer_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int32_t v) {
    step<End>([v] { return integer_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical1 v) {
    step<End>([v] { return logical_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical2 v) {
    step<End>([v] { return logical_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical4 v) {
    step<End>([v] { return logical_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(float v) {
    step<End>([v] { return real_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(double v) {
    step<End>([v] { return real_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::complex<float> v) {
    step<End>([v] { return complex_item(v); });
    return *this;
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::complex<double> v) {
    step<End>([v] { return complex_item(v); });
    return *this;
}
template <class End>
End basic_output_statement<End>::end() {
    return end_step<End>(end_write);
}

template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::span<char> text) {
    step<End>([&text] { return input_item(text); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int8_t& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int16_t& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int32_t& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical1& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical2& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical4& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(float& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(double& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::complex<float>& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::complex<double>& v) {
    step<End>([&v] { return input_item(v); });
    return *this;
}
template <class End>
End basic_input_statement<End>::end() {
    // A list-directed READ has nothing left to do: the next statement takes the next record.
    return end_step<End>([] { return current == under_way::formatted_read ? fr.scan->finish(fr.record) : error::none; });
}

template class basic_output_statement<void>;
template class basic_output_statement<io_status>;
template class basic_input_statement<void>;
template class basic_input_statement<io_status>;

} // namespace textio
