// READ and WRITE statements: begin, one call per item, end. The state of the one
// statement under way lives here, one small struct per kind.
#include <algorithm>
#include <complex>
#include <cstring>
#include <limits>
#include <optional>

#include "edit.hpp"
#include "files.hpp"
#include "fpenv.hpp"
#include "list_input.hpp"
#include "list_output.hpp"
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

// The record of a formatted WRITE as the scanner sees it.
struct output_record {
    connection* c = nullptr;
    int column() const { return textio::column(*c); }
    void set_column(int col) { textio::set_column(*c, col); }
    error literal(std::string_view s) { return put(*c, s.data(), s.size()); }
    error next_record() { return end_record(*c); }
};

// The record of a formatted READ: the data of the current line, up to its CR or LF.
struct input_record {
    connection* c = nullptr;
    char data[max_input_record];
    int length = 0;
    int col = 0;

    int column() const { return col; }
    void set_column(int x) { col = std::max(0, x); }
    error literal(std::string_view) { return error::literal_in_input; }
    error next_record() {
        col = 0;
        return take_record(*c, data, max_input_record, length);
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

struct formatted_write {
    output_record record;
    std::optional<scanner<output_record>> scan;
};
struct list_write {
    list_writer writer;
};
struct formatted_read {
    input_record record;
    std::optional<scanner<input_record>> scan;
};

// The records of a list-directed READ on a unit. A byte more than is kept is read, to
// tell a record that was cut.
struct list_input_records {
    connection* c = nullptr;
    char data[max_list_record + 1];

    error next_record(std::string_view& out, bool& cut) {
        int length = 0;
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

enum class under_way : unsigned char { none, formatted_write, list_write, formatted_read, list_read };

under_way current = under_way::none;
connection* unit_connection = nullptr;
formatted_write fw;
list_write lw;
formatted_read fr;
list_read lr;
char field[max_field];

// Ends the run for an error in the statement under way; its unfinished record is dropped.
[[noreturn]] void fail(error e) {
    if (unit_connection && current != under_way::formatted_read && current != under_way::list_read)
        discard_record(*unit_connection);
    current = under_way::none;
    report(e);
}

void check(error e) {
    if (e != error::none) fail(e);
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

[[gnu::noinline]] connection& look_up(statement_kind kind, std::int32_t unit, bool for_input) {
    begin_statement(kind, {});
    unit_connection = nullptr;
    connection* c = nullptr;
    check(connection_for_transfer(unit, for_input, c));
    begin_statement_on(kind, *c);
    unit_connection = c;
    check(transfer_refused(*c, for_input));
    last = {c, unit, for_input};
    return *c;
}

inline connection& begin(statement_kind kind, std::int32_t unit, bool for_input) {
    fpenv::check_raised();
    connection* c = last.c;
    if (!(c && last.unit == unit && last.for_input == for_input && c->connected && c->unit == unit && !c->end_of_file &&
          transfer_refused(*c, for_input) == error::none))
        return look_up(kind, unit, for_input);
    begin_statement_on(kind, *c);
    unit_connection = c;
    return *c;
}

// --- formatted output ---

// Inline in each item step: most items take their descriptor at once.
[[gnu::always_inline]] inline const element& next_output_edit(error mismatch) {
    error e = error::none;
    const element* el = fw.scan->next_data_edit(fw.record, e);
    check(e);
    if (!el) fail(mismatch);
    return *el;
}

// A field of w characters, edited by edit(out) straight into the record when it fits
// there, else into `field` and put from there.
template <class Edit>
void put_field(int w, Edit edit) {
    connection& c = *fw.record.c;
    if (char* to = room(c, static_cast<std::size_t>(w))) {
        commit(c, edit(to));
        return;
    }
    check(put(c, field, edit(field)));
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
template <class Real>
[[gnu::noinline]] void write_real(Real v) {
    const element& el = next_output_edit(error::real_needs_defg);
    if (!is_real_edit(el.kind)) fail(error::real_needs_defg);
    const edit_state& s = fw.scan->state();
    const int w = el.width > 0 ? el.width : default_width(letter(el.kind), sizeof(Real));
    put_field(w, [&](char* out) {
        return el.kind == edit_kind::F ? edit_f(out, v, w, el.digits, s) : edit_exponent_form(out, v, w, el, s);
    });
}

// I edits the value; Z the item's own bytes.
template <class Integer>
void write_integer(Integer v) {
    const element& el = next_output_edit(error::integer_needs_i);
    if (el.kind != edit_kind::I && el.kind != edit_kind::Z) fail(error::integer_needs_i);
    const int w = el.width > 0 ? el.width : default_width(letter(el.kind), sizeof v);
    if (el.kind == edit_kind::I) {
        put_field(w, [&](char* out) { return edit_i(out, v, w, el.digits, fw.scan->state()); });
    } else {
        put_field(w, [&](char* out) { return edit_z(out, &v, sizeof v, w, el.digits); });
    }
}

void write_logical(bool v, std::size_t size) {
    const element& el = next_output_edit(error::logical_needs_l);
    if (el.kind != edit_kind::L) fail(error::logical_needs_l);
    const int w = el.width > 0 ? el.width : default_width('L', size);
    put_field(w, [&](char* out) { return edit_l(out, v, w); });
}

void write_character(std::string_view text) {
    const element& el = next_output_edit(error::character_needs_a);
    if (el.kind != edit_kind::A) fail(error::character_needs_a);
    if (el.width == 0) {
        check(put(*fw.record.c, text.data(), text.size()));
    } else {
        put_field(el.width, [&](char* out) { return edit_a(out, text, el.width); });
    }
}

// --- list-directed output ---

template <class Value>
[[gnu::noinline]] void list_number(Value v, int width) {
    char text[list_text_room];
    check(lw.writer.number({text, list_text(text, v)}, width));
}

template <class Real>
void list_complex(std::complex<Real> v, int part_width) {
    // "(", "," and each part with the room its text may use (the ")" comes after the
    // second part's text, within its room).
    char text[2 + 2 * list_text_room];
    std::size_t n = 0;
    text[n++] = '(';
    n += list_text(text + n, v.real());
    text[n++] = ',';
    n += list_text(text + n, v.imag());
    text[n++] = ')';
    check(lw.writer.number({text, n}, 2 * part_width + 3));
}

bool list() { return current == under_way::list_write; }

// --- formatted input ---

// Every input item begins here.
const element& next_input_edit(error mismatch) {
    fpenv::check_raised();
    error e = error::none;
    const element* el = fr.scan->next_data_edit(fr.record, e);
    check(e);
    if (!el) fail(mismatch);
    return *el;
}

int input_width(const element& el, char letter, std::size_t size) {
    return el.width > 0 ? el.width : default_width(letter, size);
}

template <class Real>
void read_real_item(Real& v) {
    const element& el = next_input_edit(error::real_needs_defg);
    if (!is_real_edit(el.kind)) fail(error::real_needs_defg);
    const std::string_view f = fr.record.field(input_width(el, 'F', sizeof(Real)), true);
    check(read_real(f, el.digits, fr.scan->state(), v));
}

// I reads a value; Z the item's own bytes.
template <class Integer>
void read_integer_item(Integer& v) {
    const element& el = next_input_edit(error::integer_needs_i);
    if (el.kind != edit_kind::I && el.kind != edit_kind::Z) fail(error::integer_needs_i);
    const std::string_view f = fr.record.field(input_width(el, letter(el.kind), sizeof(Integer)), true);
    if (el.kind == edit_kind::Z) {
        check(read_hex(f, fr.scan->state(), &v, sizeof v));
        return;
    }
    std::int64_t value = 0;
    check(read_integer(f, fr.scan->state(), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(),
                       value));
    v = static_cast<Integer>(value);
}

// An item of a list-directed READ: true when the statement under way is one, and the
// item has been read.
template <class Item>
bool list_read_item(Item&& v) {
    if (current != under_way::list_read) return false;
    fpenv::check_raised();
    check(lr.reader.item(v));
    return true;
}

template <class T>
void read_logical_item(logical<T>& v) {
    const element& el = next_input_edit(error::logical_needs_l);
    if (el.kind != edit_kind::L) fail(error::logical_needs_l);
    bool value = false;
    check(read_logical(fr.record.field(input_width(el, 'L', sizeof(T)), true), value));
    v.value = value ? T{1} : T{0};
}

} // namespace

// --- the statements ---

namespace {
// A run-time format is checked once its statement has begun, so that the report names it.
void check(const runtime_format& format) {
    if (!format) report(format);
}

[[gnu::always_inline]] inline void begin_formatted_write(connection& c, const format_view& format) {
    fw.record.c = &c;
    fw.scan.emplace(format, c.blanks_are_zeros);
    current = under_way::formatted_write;
}

[[gnu::always_inline]] inline void begin_formatted_read(connection& c, const format_view& format) {
    fr.record.c = &c;
    if (c.kind == unit_kind::terminal) check(before_console_input(c));
    current = under_way::formatted_read;
    check(fr.record.next_record());
    fr.scan.emplace(format, c.blanks_are_zeros);
}
} // namespace

output_statement& WRITE(std::int32_t unit, const format_view& format) {
    begin_formatted_write(begin(statement_kind::WRITE, unit, false), format);
    static output_statement statement;
    return statement;
}

output_statement& WRITE(std::int32_t unit, const runtime_format& format) {
    connection& c = begin(statement_kind::WRITE, unit, false);
    check(format);
    begin_formatted_write(c, format.view());
    static output_statement statement;
    return statement;
}

output_statement& WRITE(std::int32_t unit) {
    connection& c = begin(statement_kind::WRITE, unit, false);
    lw.writer.begin(c);
    current = under_way::list_write;
    static output_statement statement;
    return statement;
}

input_statement& READ(std::int32_t unit) {
    connection& c = begin(statement_kind::READ, unit, true);
    lr.records.c = &c;
    if (c.kind == unit_kind::terminal) check(before_console_input(c));
    current = under_way::list_read;
    check(lr.reader.begin(lr.records));
    static input_statement statement;
    return statement;
}

input_statement& READ(std::int32_t unit, const format_view& format) {
    begin_formatted_read(begin(statement_kind::READ, unit, true), format);
    static input_statement statement;
    return statement;
}

input_statement& READ(std::int32_t unit, const runtime_format& format) {
    connection& c = begin(statement_kind::READ, unit, true);
    check(format);
    begin_formatted_read(c, format.view());
    static input_statement statement;
    return statement;
}

// Every output item begins with fpenv::check_raised(): the exception an item's value
// raised is reported before the item is taken.
output_statement& output_statement::item(std::string_view text) {
    fpenv::check_raised();
    if (list())
        check(lw.writer.character(text));
    else
        write_character(text);
    return *this;
}

namespace {
template <class Integer>
void integer_item(Integer v) {
    fpenv::check_raised();
    if (list())
        list_number(std::int64_t{v}, list_integer_width);
    else
        write_integer(v);
}
} // namespace

output_statement& output_statement::item(std::int8_t v) {
    integer_item(v);
    return *this;
}
output_statement& output_statement::item(std::int16_t v) {
    integer_item(v);
    return *this;
}
output_statement& output_statement::item(std::int32_t v) {
    integer_item(v);
    return *this;
}

namespace {
template <class T>
void logical_item(logical<T> v) {
    fpenv::check_raised();
    if (list())
        check(lw.writer.number(v.value ? "T" : "F", list_logical_width));
    else
        write_logical(v.value != 0, sizeof v.value);
}
} // namespace

output_statement& output_statement::item(logical1 v) {
    logical_item(v);
    return *this;
}
output_statement& output_statement::item(logical2 v) {
    logical_item(v);
    return *this;
}
output_statement& output_statement::item(logical4 v) {
    logical_item(v);
    return *this;
}

namespace {
// A single takes its list-directed field edited in place.
[[gnu::noinline]] void list_single(float v) {
    check(lw.writer.field(list_real_width, list_field_slack, [v](char* out, int w) { list_field(out, v, w); }));
}

void real_item(float v) {
    fpenv::check_raised();
    if (list())
        list_single(v);
    else
        write_real(v);
}

void real_item(double v) {
    fpenv::check_raised();
    if (list())
        list_number(v, list_double_width);
    else
        write_real(v);
}

template <class Real>
void complex_item(std::complex<Real> v) {
    fpenv::check_raised();
    if (list()) {
        list_complex(v, sizeof v.real() == sizeof(float) ? list_real_width : list_double_width);
    } else {
        write_real(v.real());
        write_real(v.imag());
    }
}
} // namespace

output_statement& output_statement::item(float v) {
    real_item(v);
    return *this;
}
output_statement& output_statement::item(double v) {
    real_item(v);
    return *this;
}
output_statement& output_statement::item(std::complex<float> v) {
    complex_item(v);
    return *this;
}
output_statement& output_statement::item(std::complex<double> v) {
    complex_item(v);
    return *this;
}

namespace {
[[gnu::noinline]] void end_formatted_write() {
    connection& c = *fw.record.c;
    check(fw.scan->finish(fw.record));
    check(fw.scan->leave_open() ? leave_record_open(c) : end_record(c));
}
} // namespace

void output_statement::end() {
    if (list())
        check(lw.writer.end());
    else
        end_formatted_write();
    current = under_way::none;
}

input_statement& input_statement::item(std::span<char> text) {
    if (list_read_item(text)) return *this;
    const element& el = next_input_edit(error::character_needs_a);
    if (el.kind != edit_kind::A) fail(error::character_needs_a);
    const int length = static_cast<int>(text.size());
    const int w = el.width > 0 ? el.width : length;
    std::string_view f = fr.record.field(w, false);
    // A field wider than the variable gives its rightmost characters; a narrower one is
    // padded with blanks. Characters the record does not reach read as blanks.
    const int skip = std::max(0, w - length);
    f.remove_prefix(std::min(f.size(), static_cast<std::size_t>(skip)));
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(f.begin(), std::min(f.size(), text.size()), text.begin());
    return *this;
}

input_statement& input_statement::item(std::int8_t& v) {
    if (list_read_item(v)) return *this;
    read_integer_item(v);
    return *this;
}
input_statement& input_statement::item(std::int16_t& v) {
    if (list_read_item(v)) return *this;
    read_integer_item(v);
    return *this;
}
input_statement& input_statement::item(std::int32_t& v) {
    if (list_read_item(v)) return *this;
    read_integer_item(v);
    return *this;
}
input_statement& input_statement::item(logical1& v) {
    if (list_read_item(v)) return *this;
    read_logical_item(v);
    return *this;
}
input_statement& input_statement::item(logical2& v) {
    if (list_read_item(v)) return *this;
    read_logical_item(v);
    return *this;
}
input_statement& input_statement::item(logical4& v) {
    if (list_read_item(v)) return *this;
    read_logical_item(v);
    return *this;
}
input_statement& input_statement::item(float& v) {
    if (list_read_item(v)) return *this;
    read_real_item(v);
    return *this;
}
input_statement& input_statement::item(double& v) {
    if (list_read_item(v)) return *this;
    read_real_item(v);
    return *this;
}

namespace {
template <class Real>
void read_complex_item(std::complex<Real>& v) {
    Real re = 0, im = 0;
    read_real_item(re);
    read_real_item(im);
    v = {re, im};
}
} // namespace

input_statement& input_statement::item(std::complex<float>& v) {
    if (list_read_item(v)) return *this;
    read_complex_item(v);
    return *this;
}
input_statement& input_statement::item(std::complex<double>& v) {
    if (list_read_item(v)) return *this;
    read_complex_item(v);
    return *this;
}

void input_statement::end() {
    // A list-directed READ has nothing left to do: the next statement takes the next record.
    if (current == under_way::formatted_read) check(fr.scan->finish(fr.record));
    current = under_way::none;
}

} // namespace textio
