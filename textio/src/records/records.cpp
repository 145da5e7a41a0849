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
    input_part& in = c.input;
    const int ahead = in.line_end_supplied ? 0 : in.last + 1 - in.position;
    const bool unended = in.line_end_supplied;
    in.position = 0;
    in.last = -1;
    in.line_end_supplied = false;
    if (ahead > 0) {
        const error e = unit_io::seek(c.handle, in.offset - ahead, io_path::write);
        if (e != error::none) {
            c.file.stale_tail = false; // the output has no place: the file stays as it is
            return e;
        }
    }
    return unended ? unit_io::write(c.handle, "\r\n", 2, io_path::write) : error::none;
}

// Writes the first n bytes of the buffer to the file.
error write_block(connection& c, int n) {
    if (c.input.last >= 0)
        if (error e = write_after_input(c); e != error::none) return e;
    return n > 0 ? unit_io::write(c.handle, c.output.data, static_cast<std::size_t>(n), io_path::write) : error::none;
}

// Writes the whole records the buffer holds; the current record moves to its front.
error write_records(connection& c) {
    output_part& o = c.output;
    const error e = write_block(c, o.record_start);
    const int kept = o.length - o.record_start;
    if (kept > 0 && o.record_start > 0) std::memmove(o.data, o.data + o.record_start, static_cast<std::size_t>(kept));
    o.length = kept;
    o.record_start = 0;
    return e;
}

} // namespace

error make_room(connection& c, std::size_t need) {
    output_part& o = c.output;
    if (o.record_start > 0)
        if (error e = write_records(c); e != error::none) return e;
    if (need <= static_cast<std::size_t>(o.capacity)) return error::none;
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (need > limit) return error::device_full;
    const std::size_t size = std::max(need, std::min(limit, 2 * static_cast<std::size_t>(o.capacity)));
    char* const old = o.large.release();
    char* const larger = static_cast<char*>(std::realloc(old, size));
    if (larger == nullptr) {
        o.large.reset(old);
        return error::device_full;
    }
    if (old == nullptr) std::memcpy(larger, o.data, static_cast<std::size_t>(o.length));
    o.large.reset(larger);
    o.data = larger;
    o.capacity = static_cast<int>(size);
    return error::none;
}

namespace {

// A file record stays whole in the buffer until it ends, so T and TL may go back to
// any of its columns.
error put_in_file_record(connection& c, const char* text, std::size_t n) {
    output_part& o = c.output;
    if (n == 0) return error::none;
    const std::size_t end = static_cast<std::size_t>(o.record_column) + n;
    if (o.record_start + end > static_cast<std::size_t>(o.capacity))
        if (error e = make_room(c, end); e != error::none) return e;
    const int at = o.record_start + o.record_column;
    if (at > o.length) std::memset(o.data + o.length, ' ', static_cast<std::size_t>(at - o.length));
    std::memcpy(o.data + at, text, n);
    o.record_column = static_cast<int>(end);
    o.length = std::max(o.length, o.record_start + o.record_column);
    return error::none;
}

// Writes the console buffer, a piece of the current record; the line stays open for
// the pieces after it.
error write_console_buffer(connection& c) {
    output_part& o = c.output;
    const error e = write_console_piece(c, o.data, o.length);
    o.line_open = true;
    o.record_flushed += o.length - o.record_start;
    o.record_start = 0;
    o.length = 0;
    return e;
}

} // namespace

error put_across(connection& c, const char* text, std::size_t n) {
    output_part& o = c.output;
    if (n > static_cast<std::size_t>(max_column - o.record_column)) return error::device_full;
    if (!is_console(c)) return put_in_file_record(c, text, n);
    // The console writes a record in pieces of its buffer.
    const int capacity = o.capacity;
    while (n > 0) {
        const long long column_at = o.column_at();
        if (column_at >= capacity) {
            // Owed blanks up to the end of the buffer go out with it.
            std::memset(o.data + o.length, ' ', static_cast<std::size_t>(capacity - o.length));
            o.length = capacity;
            if (error e = write_console_buffer(c); e != error::none) return e;
            continue;
        }
        const int at = static_cast<int>(column_at);
        if (at < o.record_start) { // before the piece already written: lost
            ++o.record_column, ++text, --n;
            continue;
        }
        if (at > o.length) std::memset(o.data + o.length, ' ', static_cast<std::size_t>(at - o.length));
        const int count = static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(capacity - at)));
        std::memcpy(o.data + at, text, static_cast<std::size_t>(count));
        o.length = std::max(o.length, at + count);
        o.record_column += count;
        text += count;
        n -= static_cast<std::size_t>(count);
    }
    return error::none;
}

namespace {

// Writes the console's record, or its last piece; `open` leaves the line open for the
// next record ($).
error end_console_record(connection& c, bool open) {
    output_part& o = c.output;
    const error e = write_console_piece(c, o.data, o.length);
    o.length = 0;
    o.line_open = open;
    return e;
}

// The line end follows the record's last character; owed blanks are dropped.
error end_file_record(connection& c) {
    output_part& o = c.output;
    if (o.capacity - o.length < 2)
        if (error e = make_room(c, static_cast<std::size_t>(o.length - o.record_start) + 2); e != error::none)
            return e;
    copy_short(o.data + o.length, "\r\n", 2);
    o.length += 2;
    return error::none;
}

} // namespace

error end_record_across(connection& c) {
    output_part& o = c.output;
    const error e = is_console(c) ? end_console_record(c, false) : end_file_record(c);
    // A record the device refused was not written: no line end is owed for it, and
    // none of its bytes stay to go out with the records after it.
    if (e == error::none) o.wrote_last = true;
    else o.discard_record();
    o.start_record();
    return e;
}

// On a file the next record simply continues the line.
error leave_record_open(connection& c) {
    const error e = is_console(c) ? end_console_record(c, true) : error::none;
    if (e == error::none) c.output.wrote_last = true;
    c.output.start_record();
    return e;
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
    if (error e = read_in(c, c.output.data, n, got); e != error::none) return e;
    return got < n ? error::record_not_written : error::none;
}

error write_out(connection& c, std::int64_t at, std::size_t n) {
    output_part& o = c.output;
    o.length = 0;
    error e = at >= 0 ? unit_io::seek(c.handle, at, io_path::write) : error::none;
    if (e == error::none) e = unit_io::write(c.handle, o.data, n, io_path::write);
    if (e == error::none && c.file.stale_tail) {
        e = unit_io::set_end(c.handle);
        c.file.stale_tail = false;
    }
    if (e == error::none) o.wrote_last = true;
    return e;
}

error before_console_input(connection& c) {
    if (c.output.wrote_last && !c.output.line_open) return write_console_text("\r\n");
    return error::none;
}

} // namespace textio
