#include "records/records.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "records/console.hpp"
#include "records/unit_io.hpp"

namespace textio {
namespace {

bool is_console(const connection& c) { return c.kind == unit_kind::terminal; }

// Output after input goes where the input stopped, right after the last record taken:
// the system's offset is past the bytes read ahead, which are dropped. A last line
// that was read without a line end gets one, so that it stays a record of its own.
error write_after_input(connection& c) {
    const int ahead = c.line_end_supplied ? 0 : c.last + 1 - c.position;
    const bool unended = c.line_end_supplied;
    c.position = 0;
    c.last = -1;
    c.line_end_supplied = false;
    if (ahead > 0) {
        const error e = unit_io::seek(c.handle, c.offset - ahead, io_path::write);
        if (e != error::none) {
            c.file.stale_tail = false; // the output has no place: the file stays as it is
            return e;
        }
    }
    return unended ? unit_io::write(c.handle, "\r\n", 2, io_path::write) : error::none;
}

// Writes the first n bytes of the buffer to the file.
error write_block(connection& c, int n) {
    if (c.last >= 0)
        if (error e = write_after_input(c); e != error::none) return e;
    return n > 0 ? unit_io::write(c.handle, c.out, static_cast<std::size_t>(n), io_path::write) : error::none;
}

// Writes the whole records the buffer holds; the current record moves to its front.
error write_records(connection& c) {
    const error e = write_block(c, c.record_start);
    const int kept = c.out_length - c.record_start;
    if (kept > 0 && c.record_start > 0) std::memmove(c.out, c.out + c.record_start, static_cast<std::size_t>(kept));
    c.out_length = kept;
    c.record_start = 0;
    return e;
}

} // namespace

error make_room(connection& c, std::size_t need) {
    if (c.record_start > 0)
        if (error e = write_records(c); e != error::none) return e;
    if (need <= static_cast<std::size_t>(c.out_capacity)) return error::none;
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (need > limit) return error::device_full;
    const std::size_t size = std::max(need, std::min(limit, 2 * static_cast<std::size_t>(c.out_capacity)));
    char* const old = c.out_large.release();
    char* const larger = static_cast<char*>(std::realloc(old, size));
    if (larger == nullptr) {
        c.out_large.reset(old);
        return error::device_full;
    }
    if (old == nullptr) std::memcpy(larger, c.out, static_cast<std::size_t>(c.out_length));
    c.out_large.reset(larger);
    c.out = larger;
    c.out_capacity = static_cast<int>(size);
    return error::none;
}

namespace {

// A file record stays whole in the buffer until it ends, so T and TL may go back to
// any of its columns.
error put_in_file_record(connection& c, const char* text, std::size_t n) {
    if (n == 0) return error::none;
    const std::size_t end = static_cast<std::size_t>(c.record_column) + n;
    if (c.record_start + end > static_cast<std::size_t>(c.out_capacity))
        if (error e = make_room(c, end); e != error::none) return e;
    const int at = c.record_start + c.record_column;
    if (at > c.out_length) std::memset(c.out + c.out_length, ' ', static_cast<std::size_t>(at - c.out_length));
    std::memcpy(c.out + at, text, n);
    c.record_column = static_cast<int>(end);
    c.out_length = std::max(c.out_length, c.record_start + c.record_column);
    return error::none;
}

// Writes the console buffer, a piece of the current record; the line stays open for
// the pieces after it.
error write_console_buffer(connection& c) {
    const error e = write_console_piece(c, c.out, c.out_length);
    c.line_open = true;
    c.record_flushed += c.out_length - c.record_start;
    c.record_start = 0;
    c.out_length = 0;
    return e;
}

} // namespace

error put_across(connection& c, const char* text, std::size_t n) {
    if (n > static_cast<std::size_t>(max_column - c.record_column)) return error::device_full;
    if (!is_console(c)) return put_in_file_record(c, text, n);
    // The console writes a record in pieces of its buffer.
    const int capacity = c.buffer_size();
    while (n > 0) {
        const long long column_at = static_cast<long long>(c.record_start) + c.record_column - c.record_flushed;
        if (column_at >= capacity) {
            // Owed blanks up to the end of the buffer go out with it.
            std::memset(c.out + c.out_length, ' ', static_cast<std::size_t>(capacity - c.out_length));
            c.out_length = capacity;
            if (error e = write_console_buffer(c); e != error::none) return e;
            continue;
        }
        const int at = static_cast<int>(column_at);
        if (at < c.record_start) { // before the piece already written: lost
            ++c.record_column, ++text, --n;
            continue;
        }
        if (at > c.out_length) std::memset(c.out + c.out_length, ' ', static_cast<std::size_t>(at - c.out_length));
        const int count = static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(capacity - at)));
        std::memcpy(c.out + at, text, static_cast<std::size_t>(count));
        c.out_length = std::max(c.out_length, at + count);
        c.record_column += count;
        text += count;
        n -= static_cast<std::size_t>(count);
    }
    return error::none;
}

namespace {

// Writes the console's record, or its last piece; `open` leaves the line open for the
// next record ($).
error end_console_record(connection& c, bool open) {
    const error e = write_console_piece(c, c.out, c.out_length);
    c.out_length = 0;
    c.line_open = open;
    return e;
}

// The line end follows the record's last character; owed blanks are dropped.
error end_file_record(connection& c) {
    if (c.out_capacity - c.out_length < 2)
        if (error e = make_room(c, static_cast<std::size_t>(c.out_length - c.record_start) + 2); e != error::none)
            return e;
    copy_short(c.out + c.out_length, "\r\n", 2);
    c.out_length += 2;
    return error::none;
}

} // namespace

error end_record_across(connection& c) {
    const error e = is_console(c) ? end_console_record(c, false) : end_file_record(c);
    // A record the device refused was not written: no line end is owed for it, and
    // none of its bytes stay to go out with the records after it.
    if (e == error::none) c.wrote_last = true;
    else discard_record(c);
    start_record(c);
    return e;
}

// On a file the next record simply continues the line.
error leave_record_open(connection& c) {
    const error e = is_console(c) ? end_console_record(c, true) : error::none;
    if (e == error::none) c.wrote_last = true;
    start_record(c);
    return e;
}

void discard_record(connection& c) {
    c.out_length = c.record_start;
    c.record_column = 0;
    c.record_flushed = 0;
}

error flush(connection& c) {
    if (is_console(c)) return error::none;
    // Old bytes are cut only after output that went in: where it failed, the file keeps them.
    if (const error e = write_records(c); e != error::none || !c.file.stale_tail) return e;
    c.file.stale_tail = false;
    return unit_io::set_end(c.handle);
}

error read_in(connection& c, char* to, std::size_t n, std::size_t& got) {
    return unit_io::read_whole(c.handle, to, n, got, io_path::read);
}

error read_direct_record(connection& c, std::int64_t at) {
    // A place the system cannot seek to is beyond any file it can have written.
    if (error e = unit_io::seek(c.handle, at, io_path::record); e != error::none) return e;
    const auto n = c.direct_access.record_bytes();
    std::size_t got = 0;
    if (error e = read_in(c, c.out, n, got); e != error::none) return e;
    return got < n ? error::record_not_written : error::none;
}

error write_out(connection& c, std::int64_t at, std::size_t n) {
    c.out_length = 0;
    error e = at >= 0 ? unit_io::seek(c.handle, at, io_path::write) : error::none;
    if (e == error::none) e = unit_io::write(c.handle, c.out, n, io_path::write);
    if (e == error::none && c.file.stale_tail) {
        e = unit_io::set_end(c.handle);
        c.file.stale_tail = false;
    }
    if (e == error::none) c.wrote_last = true;
    return e;
}

error before_console_input(connection& c) {
    if (c.wrote_last && !c.line_open) return write_console_text("\r\n");
    return error::none;
}

} // namespace textio
