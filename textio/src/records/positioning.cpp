// REWIND, BACKSPACE and ENDFILE on sequential files.
//
// Between statements a file connection stands at a record boundary: the system's offset
// less the bytes its input has read ahead (records.cpp, record_reader.cpp). Each
// statement here writes the output owed, finds that position, and leaves the input in a
// state the record reader continues from: its buffer holding the file's bytes just
// before the system's offset, or nothing.
#include <algorithm>

#include "records/file.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "textio/positioning.hpp"
#include "records/unit_io.hpp"

namespace textio {
namespace {

// Whether the input buffer holds bytes of the file: the ones before the system's offset, c.input.offset.
// An LF supplied after a last line without one is not in the file.
bool holds_file_bytes(const connection& c) { return c.input.last >= 0 && !c.input.line_end_supplied; }

// Input empty at the file offset `at`, which is the system's.
void empty_input(connection& c, std::int64_t at) {
    input_part& in = c.input;
    in.position = 0;
    in.last = -1;
    in.line_end_supplied = false;
    in.offset = at;
}

// The offset of the next record: the system's offset less what the input buffer holds ahead of it.
// The system's offset is asked for, not taken from c.input.offset, which counts only reads.
error record_offset(connection& c, std::int64_t& at) {
    input_part& in = c.input;
    std::int64_t system = 0;
    if (error e = unit_io::tell(c.handle, system); e != error::none) return e;
    if (!holds_file_bytes(c)) empty_input(c, system);
    in.offset = system;
    at = system - (in.last + 1 - in.position);
    return error::none;
}

error seek(connection& c, std::int64_t at) {
    if (error e = unit_io::seek(c.handle, at, io_path::position); e != error::none) return e;
    empty_input(c, at);
    return error::none;
}

// Reads the file's bytes [at, at + n) into in.data[0..n), the whole of them, and stands after
// them: a file shorter than the records already passed was cut by someone else, a read
// failure. Whatever fails, the input stays in a state reading can go on from.
error read_block(connection& c, std::int64_t at, int n) {
    input_part& in = c.input;
    if (error e = seek(c, at); e != error::none) return e;
    std::size_t got = 0;
    const error e = unit_io::read_whole(c.handle, in.data, static_cast<std::size_t>(n), got, io_path::read);
    in.offset += static_cast<std::int64_t>(got);
    if (e != error::none) return e;
    if (got < static_cast<std::size_t>(n)) return error::read_failed;
    in.last = n - 1;
    in.position = n;
    return error::none;
}

// The start of the record before `at`, the start of the current one, found by reading
// back from it: the bytes of the input buffer before in.data[in.position] first, then
// blocks of the file before them. The byte just before `at` ends that record (its LF,
// or the last byte of a line without one); the LF before it ends the record before. The
// block that holds the start stays in the input buffer, reading going on from it.
error back_one_record(connection& c) {
    input_part& in = c.input;
    bool record_end = true;
    for (int n = in.position;;) {
        for (int i = n - 1; i >= 0; --i, record_end = false) {
            if (in.data[i] == '\n' && !record_end) {
                in.position = i + 1;
                return error::none;
            }
        }
        const std::int64_t from = in.offset - (in.last + 1); // the file offset of in.data[0]
        if (from == 0) {
            in.position = 0;
            return error::none;
        }
        n = static_cast<int>(std::min<std::int64_t>(from, file_buffer_size));
        if (error e = read_block(c, from - n, n); e != error::none) return e;
    }
}

// After the end of the file BACKSPACE stays at the end, as just after the last record
// was read: a last line without an LF gets it supplied, so that a WRITE there starts a
// record of its own.
error stay_at_end(connection& c, std::int64_t end) {
    input_part& in = c.input;
    if (end == 0) return error::none;
    if (error e = read_block(c, end - 1, 1); e != error::none) return e;
    if (in.data[0] != '\n') {
        in.data[0] = '\n';
        in.line_end_supplied = true;
    }
    return error::none;
}

// The start of the unformatted record before `at`, found by its length markers: the one
// after it, then the one before it, which must agree. After the end of the file the
// unit stays at the end, which is the end of the last record.
error back_one_framed_record(connection& c, std::int64_t at) {
    constexpr int marker = 4;
    if (c.input.end_of_file || at == 0) return error::none;
    std::uint32_t length[2] = {};
    for (std::int64_t from = at - marker; std::uint32_t& n : length) {
        if (from < 0) return error::damaged_record;
        if (error e = read_block(c, from, marker); e != error::none) return e;
        for (int i = marker - 1; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(c.input.data[i]);
        from -= std::int64_t{n} + marker;
    }
    if (length[0] != length[1]) return error::damaged_record;
    return seek(c, at - 2 * marker - std::int64_t{length[0]});
}

// The connection a statement positions, or nullptr for the console. A unit never opened
// is connected as a READ connects it, or as a WRITE for ENDFILE.
error positioned_connection(statement_kind kind, std::int32_t unit, connection*& out) {
    begin_statement(kind, {});
    out = find_unit(unit);
    if (out == nullptr) {
        if (error e = connect_unopened(unit, kind, kind != statement_kind::ENDFILE); e != error::none) return e;
        out = find_unit(unit);
    }
    begin_statement_on(kind, *out);
    if (out->kind == unit_kind::terminal) {
        out = nullptr;
        return error::none;
    }
    // Records of direct access are found by number; records of BINARY there are none.
    if (out->direct || (kind == statement_kind::BACKSPACE && out->kind == unit_kind::binary))
        return error::cannot_position;
    // BACKSPACE reads the file, ENDFILE writes it.
    if (kind == statement_kind::BACKSPACE && out->access == access_mode::write) return error::read_failed;
    if (kind == statement_kind::ENDFILE && out->access == access_mode::read) return error::write_refused;
    return error::none;
}

// The start of each statement: its connection (nullptr for the console, where nothing
// follows), the output owed written first (a positioning statement never drops a
// record), and the offset `at` of the next record. A file without a position (a pipe)
// is refused here, before any seek is asked of it.
error begin_positioning(statement_kind kind, std::int32_t unit, connection*& c, std::int64_t& at) {
    if (error e = positioned_connection(kind, unit, c); e != error::none || c == nullptr) return e;
    if (c->output.wrote_last)
        if (error e = flush(*c); e != error::none) return e;
    return record_offset(*c, at);
}

// After REWIND and BACKSPACE the unit reads or writes from its new place; the file's
// bytes after it are cut off once a WRITE there is flushed, as after an OPEN.
void stand_before_end(connection& c) {
    c.input.end_of_file = false;
    c.output.wrote_last = false;
    c.file.stale_tail = true;
}

error rewind_statement(std::int32_t unit) {
    connection* c = nullptr;
    std::int64_t at = 0;
    if (error e = begin_positioning(statement_kind::REWIND, unit, c, at); e != error::none || c == nullptr) return e;
    if (error e = seek(*c, 0); e != error::none) return e;
    stand_before_end(*c);
    return error::none;
}

error backspace_statement(std::int32_t unit) {
    connection* c = nullptr;
    std::int64_t at = 0;
    if (error e = begin_positioning(statement_kind::BACKSPACE, unit, c, at); e != error::none || c == nullptr)
        return e;
    const error e = c->kind == unit_kind::unformatted ? back_one_framed_record(*c, at)
                    : c->input.end_of_file           ? stay_at_end(*c, at)
                                                     : back_one_record(*c);
    if (e != error::none) {
        // Back where it was, unless the system refuses that too.
        (void)seek(*c, at);
        return e;
    }
    stand_before_end(*c);
    return error::none;
}

error endfile_statement(std::int32_t unit) {
    connection* c = nullptr;
    std::int64_t at = 0;
    if (error e = begin_positioning(statement_kind::ENDFILE, unit, c, at); e != error::none || c == nullptr) return e;
    if (error e = seek(*c, at); e != error::none) return e;
    if (error e = unit_io::set_end(c->handle); e != error::none) return e;
    // After the end, as after a READ that met it; the file ends here, nothing to cut.
    c->input.end_of_file = true;
    c->output.wrote_last = false;
    c->file.stale_tail = false;
    return error::none;
}

void reported(error e) {
    if (e != error::none) report(e);
}

// A positioning statement holds its unit's lock: it never moves a file under a READ or
// WRITE of another thread.
error locked(std::int32_t unit, statement_kind kind, error (*statement)(std::int32_t)) {
    return with_unit_locked(unit, [=] { return statement(unit); },
                            [=] {
                                begin_statement_on(kind, *find_unit(unit));
                                return error::unit_busy;
                            });
}
error rewind_locked(std::int32_t unit) { return locked(unit, statement_kind::REWIND, rewind_statement); }
error backspace_locked(std::int32_t unit) { return locked(unit, statement_kind::BACKSPACE, backspace_statement); }
error endfile_locked(std::int32_t unit) { return locked(unit, statement_kind::ENDFILE, endfile_statement); }

} // namespace

void REWIND(std::int32_t unit) { reported(rewind_locked(unit)); }
void BACKSPACE(std::int32_t unit) { reported(backspace_locked(unit)); }
void ENDFILE(std::int32_t unit) { reported(endfile_locked(unit)); }
io_status REWIND(std::int32_t unit, iostat_tag) { return rewind_locked(unit); }
io_status BACKSPACE(std::int32_t unit, iostat_tag) { return backspace_locked(unit); }
io_status ENDFILE(std::int32_t unit, iostat_tag) { return endfile_locked(unit); }

} // namespace textio
