#include "records.hpp"

#include <algorithm>
#include <cstring>

#include "console.hpp"
#include "platform.hpp"

namespace textio {
namespace {

bool is_console(const connection& c) { return c.kind == unit_kind::terminal; }

error file_written(platform::failure f) {
    switch (f) {
    case platform::failure::none: return error::none;
    case platform::failure::no_space: return error::device_full;
    case platform::failure::access_denied: return error::write_refused;
    default: return error::none;
    }
}

// Writes out what the buffer holds. On the console that is a piece of the current
// record, and the line stays open for the pieces after it.
error write_out(connection& c) {
    error e = error::none;
    if (is_console(c)) {
        e = write_console_piece(c, c.out, c.out_length);
        c.line_open = true;
    } else if (c.out_length > 0) {
        e = file_written(platform::write(c.handle, c.out, static_cast<std::size_t>(c.out_length)));
    }
    c.record_flushed += c.out_length - c.record_start;
    c.record_start = 0;
    c.out_length = 0;
    return e;
}

} // namespace

error put_across(connection& c, const char* text, std::size_t n) {
    const int capacity = c.buffer_size();
    while (n > 0) {
        int at = c.record_start + c.record_column - c.record_flushed;
        if (at < c.record_start) { // before the part already written: lost
            ++c.record_column, ++text, --n;
            continue;
        }
        if (at >= capacity) {
            // Owed blanks up to the end of the buffer go out with it.
            std::memset(c.out + c.out_length, ' ', static_cast<std::size_t>(capacity - c.out_length));
            c.out_length = capacity;
            if (error e = write_out(c); e != error::none) return e;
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
    for (char byte : {'\r', '\n'}) {
        if (c.out_length == c.buffer_size())
            if (error e = write_out(c); e != error::none) return e;
        c.out[c.out_length++] = byte;
    }
    return error::none;
}

} // namespace

error end_record_across(connection& c) {
    const error e = is_console(c) ? end_console_record(c, false) : end_file_record(c);
    // A record the device refused was not written: no line end is owed for it.
    if (e == error::none) c.wrote_last = true;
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
    return write_out(c);
}

error before_console_input(connection& c) {
    if (c.wrote_last && !c.line_open) return write_console_text("\r\n");
    return error::none;
}

} // namespace textio
