// Output records on a connection: the console (carriage control, pieces of 132 bytes,
// the deferred line end) and files (whole records with CR LF, written in blocks at the
// position where input stopped).
#pragma once

#include <cstddef>
#include <cstdint>

#include "edit/bytes.hpp"
#include "textio/format.hpp"
#include "records/units.hpp"

namespace textio {

// Room for n characters at the record column when they go straight into the buffer
// (after the blanks owed before them, which it puts), or nullptr when they reach its
// end, go back over the record or are none. A field is edited there and taken by
// commit(), without a copy; else it goes through put().
inline char* room(connection& c, std::size_t n) {
    output_part& o = c.output;
    const long long at = o.column_at();
    if (n == 0 || at < o.length || at + static_cast<long long>(n) > o.capacity) return nullptr;
    // Blanks owed before the column are put now: characters follow them. A field
    // mostly follows the one before without any.
    if (at > o.length) {
        fill_bytes(o.data + o.length, ' ', static_cast<std::size_t>(at - o.length));
        o.length = at;
    }
    return o.data + at;
}

inline void commit(connection& c, std::size_t n) {
    c.output.length += static_cast<int>(n);
    c.output.record_column += static_cast<int>(n);
}

// Puts `n` characters at the record column; blanks owed before them (positioning,
// right justification) are put first. put_across() takes a text that meets the end of
// the buffer or goes back over the record (T, TL), or would end beyond max_column
// (device_full).
error put_across(connection& c, const char* text, std::size_t n);
inline error put(connection& c, const char* text, std::size_t n) {
    if (char* to = room(c, n)) {
        copy_bytes(to, text, n);
        commit(c, n);
        return error::none;
    }
    return put_across(c, text, n);
}

// Moves the record column; a column past the last character owes blanks.
inline void set_column(connection& c, int column) { c.output.record_column = column < 0 ? 0 : column; }
inline int column(const connection& c) { return c.output.record_column; }

// Ends the current record: written on the console at once, buffered for a file.
// end_record_across() takes the console and a line end that meets the buffer's end.
error end_record_across(connection& c);
inline error end_record(connection& c) {
    output_part& o = c.output;
    if (c.kind != unit_kind::terminal && o.capacity - o.length >= 2) {
        copy_short(o.data + o.length, "\r\n", 2);
        o.length += 2;
        o.wrote_last = true;
        o.start_record();
        return error::none;
    }
    return end_record_across(c);
}
// Leaves the current record unended ($): the next record continues the line.
error leave_record_open(connection& c);
// Makes the buffer hold `need` bytes of the current record: the records before it are
// written out, and a record longer than the buffer gets a larger one, at least twice
// the size. A record beyond what memory (or a column number) holds is refused as a
// device that is full.
error make_room(connection& c, std::size_t need);
// Writes the whole records a file connection has buffered; the file then ends after
// them, old bytes beyond cut off. The record under way stays in the buffer.
error flush(connection& c);

// Records written and read in place: direct-access records, and the bytes of
// unformatted ones. Each leaves the system's offset after its bytes.
//
// Reads up to `n` bytes at the system's offset: the count read, less at the end of the file.
error read_in(connection& c, char* to, std::size_t n, std::size_t& got);
// Reads record `at` of `c` whole into its output buffer: a file that ends before the
// record's end, or a place the system cannot seek to, has not had it written.
error read_direct_record(connection& c, std::int64_t at);
// Writes `n` bytes of the output buffer at the system's offset, or at `at` when it is not
// negative; a file that may hold old bytes after them (stale_tail) then ends after them.
error write_out(connection& c, std::int64_t at, std::size_t n);

// Console input after output: the owed line end before a record is read. After it no
// line is pending on `c`: when one connection serves a terminal both ways, the typed
// reply's own line end ended the line, so the next record takes carriage control as
// the first one does, even after a "$" prompt.
error before_console_input(connection& c);
inline void after_console_input(connection& c) { c.output.wrote_last = c.output.line_open = false; }

} // namespace textio
