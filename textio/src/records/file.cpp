// OPEN and CLOSE of numbered units, and the names of their files.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <span>

#include "records/console.hpp"
#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "records/unit_io.hpp"

namespace textio {
namespace {

char to_upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (to_upper(a[i]) != to_upper(b[i])) return false;
    return true;
}

bool given(std::string_view option) { return option.data() != nullptr; }

// Whether the keyword value `value` spells `word` (upper case), ignoring case and blanks.
bool is_keyword(std::string_view value, std::string_view word) {
    std::size_t i = 0;
    for (char ch : value) {
        if (ch == ' ') continue;
        if (i == word.size() || to_upper(ch) != word[i]) return false;
        ++i;
    }
    return i == word.size();
}

// The position of `value` among `words`, `absent` when the option is not given, -1 when
// the value is none of the words.
int choice(std::string_view value, std::initializer_list<std::string_view> words, int absent) {
    if (!given(value)) return absent;
    int i = 0;
    for (std::string_view word : words) {
        if (is_keyword(value, word)) return i;
        ++i;
    }
    return -1;
}

// In the order of their keywords.
enum class file_status { old, new_file, scratch, unknown };
enum class file_access { sequential, direct, append };

// An OPEN's options, checked and with their defaults.
struct request {
    file_status status = file_status::unknown;
    file_access access = file_access::sequential;
    unit_kind kind = unit_kind::formatted_sequential;
    bool blanks_are_zeros = false;
    bool mode_given = false;
    access_mode mode = access_mode::read_write;
    platform::share share = platform::share::compat;
    int record_length = 0;
    int block_size = file_buffer_size;
};

error parse(const open_options& o, request& r) {
    const int status = choice(o.STATUS, {"OLD", "NEW", "SCRATCH", "UNKNOWN"}, 3);
    if (status < 0) return error::bad_status;
    r.status = static_cast<file_status>(status);

    const int access = choice(o.ACCESS, {"SEQUENTIAL", "DIRECT", "APPEND"}, 0);
    if (access < 0) return error::bad_access;
    r.access = static_cast<file_access>(access);

    const bool direct = r.access == file_access::direct;
    const int form = choice(o.FORM, {"FORMATTED", "UNFORMATTED", "BINARY"}, direct ? 1 : 0);
    if (form < 0) return error::bad_form;
    constexpr std::array<unit_kind, 3> kinds{unit_kind::formatted_sequential, unit_kind::unformatted,
                                             unit_kind::binary};
    r.kind = form == 0 && direct ? unit_kind::formatted_direct : kinds[static_cast<std::size_t>(form)];

    const int blank = choice(o.BLANK, {"NULL", "ZERO"}, 0);
    if (blank < 0) return error::bad_blank;
    r.blanks_are_zeros = blank == 1;

    const int mode = choice(o.MODE, {"READ", "WRITE", "READWRITE"}, 2);
    if (mode < 0) return error::bad_mode;
    r.mode_given = given(o.MODE);
    r.mode = static_cast<access_mode>(mode);

    const int share = choice(o.SHARE, {"COMPAT", "DENYRW", "DENYWR", "DENYRD", "DENYNONE"}, 0);
    if (share < 0) return error::bad_share;
    r.share = static_cast<platform::share>(share);

    if (o.RECL && *o.RECL < 1) return error::bad_record_length;
    if (direct && !o.RECL) return error::direct_needs_record_length;
    r.record_length = o.RECL.value_or(0);
    // BLOCKSIZE sizes the buffer of output; files are always read in blocks of 1024 bytes.
    r.block_size = block_size(o.BLOCKSIZE.value_or(0));
    return error::none;
}

bool is_console(const connection& c) { return c.kind == unit_kind::terminal; }

} // namespace

std::string_view file_name(std::string_view file) {
    file = {file.data(), std::min(file.size(), static_cast<std::size_t>(max_name_length))};
    const std::size_t first = file.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    file = {file.data() + first, file.find_last_not_of(' ') - first + 1};
    if (same_ignoring_case(file, "USER") || same_ignoring_case(file, "CON")) return "CON";
    return file;
}

const char* resolve(const char* name, char (&found)[path_capacity]) {
    return unit_io::find_ignoring_case(name, found, sizeof found) ? found : name;
}

namespace {

bool is_other_file(const connection* c, std::int32_t unit) { return c && c->unit != unit && !is_console(*c); }

// connected_elsewhere's comparison from entry `first`, a file of another unit, on: apart,
// since its paths take a deep stack frame.
[[gnu::noinline]] connection* same_file_from(int first, std::int32_t unit, const char* name) {
    char path[path_capacity];
    char other[path_capacity];
    if (unit_io::full_path(name, path, sizeof path) == 0) return nullptr;
    for (int i = first; i < table_size; ++i) {
        connection* c = connected_entry(i);
        if (is_other_file(c, unit) && unit_io::full_path(c->name, other, sizeof other) != 0 &&
            unit_io::same_name(path, other))
            return c;
    }
    return nullptr;
}

} // namespace

connection* connected_elsewhere(std::int32_t unit, const char* name) {
    // Full paths are compared only when another file is connected: most OPENs meet none,
    // and finding a full path asks the system for the working directory.
    for (int i = 1; i < table_size; ++i)
        if (is_other_file(connected_entry(i), unit)) return same_file_from(i, unit, name);
    return nullptr;
}

namespace {

// Opens `path` with one access as STATUS asks: OLD never creates, NEW and SCRATCH
// always do, UNKNOWN creates only a missing file.
error open_as(const char* path, access_mode a, const request& r, platform::handle& h, bool& created) {
    using platform::creation;
    if (r.status == file_status::old || r.status == file_status::unknown) {
        const error e = unit_io::open(path, a, creation::existing, r.share, h);
        if (r.status == file_status::old || e != error::file_not_found) return e;
    }
    const error e = unit_io::open(path, a, creation::exclusive, r.share, h);
    created = e == error::none;
    return e;
}

// Opens the file of `c` with the access of MODE or, without MODE, the first that the
// system allows of read-write, read and write; a named pipe without MODE is opened for
// reading only, since a reader that also holds it for writing never meets its end.
// Appending finds the end of the file by reading through it, so writing is asked of
// the system as reading and writing.
error open_file(connection& c, const char* path, const request& r, bool& created) {
    static constexpr access_mode fallback[] = {access_mode::read_write, access_mode::read, access_mode::write};
    static constexpr access_mode pipe_access = access_mode::read;
    const std::span<const access_mode> tried = r.mode_given             ? std::span(&r.mode, 1)
                                               : unit_io::is_pipe(path) ? std::span(&pipe_access, 1)
                                                                        : std::span(fallback);
    for (access_mode a : tried) {
        const bool reads_through = r.access == file_access::append && a == access_mode::write;
        platform::handle h = platform::no_handle;
        const error e = open_as(path, reads_through ? access_mode::read_write : a, r, h, created);
        if (e == error::none) {
            c.handle = h;
            c.access = a;
            return error::none;
        }
        if (e != error::permission_denied) return e;
    }
    return error::permission_denied;
}

// Opens a new scratch file in the current directory under the first free generated name,
// which goes to `name`.
error open_scratch(connection& c, char (&name)[max_name_length + 1], const request& r, bool& created) {
    constexpr std::string_view stem = "scratch";
    constexpr std::string_view suffix = ".tmp";
    constexpr int attempts = 10000;
    error e = error::file_exists;
    for (int n = 1; n <= attempts && e == error::file_exists; ++n) {
        std::memcpy(name, stem.data(), stem.size());
        char* end = std::to_chars(name + stem.size(), name + max_name_length, n).ptr;
        std::memcpy(end, suffix.data(), suffix.size());
        end[suffix.size()] = '\0';
        e = open_file(c, name, r, created);
    }
    return e;
}

// ACCESS="APPEND": the file is read through, so that writing goes on at its end.
error position_at_end(connection& c) {
    input_part& in = c.input;
    for (std::size_t got = 1; got > 0;)
        if (error e = unit_io::read(c.handle, in.data, sizeof in.data, got, io_path::read_through); e != error::none)
            return e;
    return error::none;
}

// Connects `unit` to the file `name` (the console for "CON", a new scratch file for
// STATUS="SCRATCH") once the units already connected allow it.
error open_named(std::int32_t unit, std::string_view name, const request& r) {
    TEXTIO_CHECK(name.size() <= static_cast<std::size_t>(max_name_length));
    if (name.find('\0') != std::string_view::npos) return error::bad_file_name;
    char spelled[max_name_length + 1];
    std::copy_n(name.data(), name.size(), spelled); // a scratch file's empty name has no data
    spelled[name.size()] = '\0';
    const bool scratch = r.status == file_status::scratch;
    const bool console = name == "CON";
    const unit_kind kind = console ? unit_kind::terminal : r.kind;

    if (!scratch && !console && connected_elsewhere(unit, spelled)) return error::connected_elsewhere;
    connection* self = find_unit(unit);
    if (self && !scratch && unit_io::same_name(self->name, spelled)) {
        if (self->kind != kind || self->direct != (r.access == file_access::direct)) return error::other_kind_same_file;
        self->blanks_are_zeros = r.blanks_are_zeros;
        return error::none;
    }
    // The unit's connection to another file is closed once the new file is open, so
    // that an OPEN that fails leaves the unit as it was; with no entry free, it is
    // closed first to free its own. What it has buffered is written before: the other
    // name may be the same file, which the new connection then finds whole.
    if (self && self->output.wrote_last)
        if (error e = flush(*self); e != error::none) return e;
    connection* c = free_entry();
    if (c == nullptr) {
        if (self == nullptr) return error::too_many_units;
        if (error e = close_connection(*self, {}); e != error::none) return e;
        self = nullptr;
        c = free_entry();
    }

    // A free entry is in its initial state; it is filled in only once the file is open.
    bool created = false;
    char found[path_capacity];
    const char* path = spelled;
    if (scratch) {
        if (error e = open_scratch(*c, spelled, r, created); e != error::none) return e;
    } else if (!console) {
        path = resolve(spelled, found);
        if (error e = open_file(*c, path, r, created); e != error::none) return e;
        if (r.access == file_access::append && !created) {
            if (error e = position_at_end(*c); e != error::none) {
                unit_io::abandon(c->handle);
                c->handle = platform::no_handle;
                return e;
            }
        }
    }
    if (self) {
        if (error e = close_connection(*self, {}); e != error::none) {
            if (!console) unit_io::abandon(c->handle);
            reset(*c);
            return e;
        }
    }
    c->connected = true;
    c->unit = unit;
    c->name_length = static_cast<int>(std::strlen(spelled));
    std::memcpy(c->name, spelled, static_cast<std::size_t>(c->name_length) + 1);
    std::memcpy(file_path(*c), path, std::strlen(path) + 1);
    c->kind = kind;
    c->direct = r.access == file_access::direct;
    c->file.scratch = scratch;
    c->blanks_are_zeros = r.blanks_are_zeros;
    c->direct_access.record_length = r.record_length;
    if (!console) c->output.set_block_size(r.block_size);
    c->output.wrote_last = created;
    // Writing over a file that was there leaves its old bytes after the last record.
    // Direct access writes records in place and never cuts the file.
    c->file.stale_tail = !created && r.access == file_access::sequential;
    return error::none;
}

// The console's owed line end, paid at its CLOSE and before a question on it.
error end_console_line() {
    output_part& out = console_output().output;
    if (!out.wrote_last) return error::none;
    out.wrote_last = false;
    out.line_open = false;
    return write_console_text("\r\n");
}

int argument_count = 0;
char** arguments = nullptr;
int next_argument = 1;

error ask_file_name(std::int32_t unit, char (&reply)[max_name_length + 1], int& length) {
    constexpr std::string_view question = "File name missing or blank - please enter file name\r\nUNIT ";
    char text[question.size() + 16];
    std::memcpy(text, question.data(), question.size());
    char* end = std::to_chars(text + question.size(), text + sizeof text, unit).ptr;
    *end++ = '?';
    *end++ = ' ';
    if (error e = end_console_line(); e != error::none) return e;
    if (error e = write_console_text({text, static_cast<std::size_t>(end - text)}); e != error::none) return e;
    // A longer reply is cut, as a FILE value is.
    record_buffer typed;
    const error e = read_record(console_input(), typed, max_name_length, length);
    if (e != error::none && e != error::input_record_too_long) return e;
    std::copy_n(typed.data(), length, reply);
    return error::none;
}

// The file name of a unit used without one: the next command-line argument not yet
// taken, else the reply to a question on the console. Blank names are passed over.
error name_from_user(std::int32_t unit, char (&reply)[max_name_length + 1], std::string_view& name) {
    do {
        if (next_argument < argument_count) {
            name = file_name(arguments[next_argument++]);
        } else {
            int length = 0;
            if (error e = ask_file_name(unit, reply, length); e != error::none) return e;
            name = file_name({reply, static_cast<std::size_t>(length)});
        }
    } while (name.empty());
    return error::none;
}

} // namespace

void set_arguments(int argc, char** argv) {
    argument_count = argc;
    arguments = argv;
    next_argument = 1;
}

error open_unit(std::int32_t unit, const open_options& options) {
    if (unit == console_unit) return error::bad_unit;
    request r;
    if (error e = parse(options, r); e != error::none) return e;
    if (!given(options.FILE)) {
        r.status = file_status::scratch;
        return open_named(unit, {}, r);
    }
    if (r.status == file_status::scratch) return error::file_with_scratch;
    char reply[max_name_length + 1];
    std::string_view name = file_name(options.FILE);
    if (name.empty()) {
        if (error e = name_from_user(unit, reply, name); e != error::none) return e;
        begin_statement(statement_kind::OPEN, name);
    }
    return open_named(unit, name, r);
}

error close_connection(connection& c, std::string_view status) {
    const int disposition = choice(status, {"KEEP", "DELETE"}, c.file.scratch ? 1 : 0);
    if (disposition < 0) return error::bad_status;
    if (is_console(c)) {
        const error e = end_console_line();
        if (c.unit != console_unit) reset(c);
        return e;
    }
    const bool remove = disposition == 1;
    if (!remove && c.file.scratch) return error::keep_scratch;
    // Output still buffered is written and the file ends after it, unless it is to go.
    error e = c.output.wrote_last && !remove ? flush(c) : error::none;
    // A write the system took may still fail at the close (a network file system).
    const error closed = unit_io::close(c.handle);
    if (e == error::none && !remove) e = closed;
    // The file removed is the one OPEN connected, by the path it found then: a name that
    // no longer names a file is not looked up again.
    const error removed = remove ? unit_io::remove(file_path(c)) : error::none;
    if (e == error::none) e = removed;
    reset(c);
    return e;
}

error close_unit(std::int32_t unit, std::string_view status) {
    connection* c = find_unit(unit);
    return c == nullptr ? error::none : close_connection(*c, status);
}

error connect_unopened(std::int32_t unit, statement_kind kind, bool must_exist) {
    char reply[max_name_length + 1];
    std::string_view name;
    if (error e = name_from_user(unit, reply, name); e != error::none) return e;
    begin_statement(kind, name);
    request r;
    r.status = must_exist ? file_status::old : file_status::unknown;
    return open_named(unit, name, r);
}

namespace {

// Units and the console belong to a run: before run() has connected the console, a
// statement's output would stay in buffers that no program end ever writes.
error check_run_begun(std::int32_t unit) {
    if (console_output().connected) return error::none;
    if (unit == console_unit) begin_statement(current_statement(), "CON");
    return error::before_run;
}

} // namespace

error connection_for_transfer(std::int32_t unit, bool for_input, connection*& out) {
    if (error e = check_run_begun(unit); e != error::none) return e;
    connection* c = find_unit(unit);
    if (c == nullptr) {
        const statement_kind kind = for_input ? statement_kind::READ : statement_kind::WRITE;
        if (error e = connect_unopened(unit, kind, for_input); e != error::none) return e;
        c = find_unit(unit);
    }
    // A unit connected to "CON" shares the console's connections and their state.
    if (is_console(*c)) {
        out = for_input ? &console_input() : &console_output();
        return error::none;
    }
    out = c;
    return error::none;
}

namespace {

// OPEN and CLOSE hold the unit's lock: a unit is never connected afresh or closed
// under a READ or WRITE of another thread.
error open_statement(std::int32_t unit, const open_options& options) {
    const auto refused = [&] {
        begin_statement(statement_kind::OPEN, file_name(options.FILE));
        return error::unit_busy;
    };
    return with_unit_locked(
        unit,
        [&] {
            begin_statement(statement_kind::OPEN, file_name(options.FILE));
            if (error e = check_run_begun(unit); e != error::none) return e;
            return open_unit(unit, options);
        },
        refused);
}

error close_statement(std::int32_t unit, std::string_view status) {
    const auto noted = [unit] {
        const connection* c = find_unit(unit);
        begin_statement(statement_kind::CLOSE, c == nullptr ? std::string_view() : c->file_name());
    };
    return with_unit_locked(
        unit,
        [&] {
            noted();
            return close_unit(unit, status);
        },
        [&] {
            noted();
            return error::unit_busy;
        });
}

} // namespace

void OPEN(std::int32_t unit, const open_options& options) {
    if (const error e = open_statement(unit, options); e != error::none) report(e);
}

void CLOSE(std::int32_t unit, std::string_view STATUS) {
    if (const error e = close_statement(unit, STATUS); e != error::none) report(e);
}

io_status OPEN(std::int32_t unit, const open_options& options, iostat_tag) { return open_statement(unit, options); }
io_status CLOSE(std::int32_t unit, iostat_tag) { return close_statement(unit, {}); }
io_status CLOSE(std::int32_t unit, std::string_view STATUS, iostat_tag) { return close_statement(unit, STATUS); }

} // namespace textio
