// Records of a connection's input: lines ended by LF, read in blocks of 1024 bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "records/record_reader.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "records/unit_io.hpp"

namespace textio {
namespace {

// Takes the next block of input into c.input.data. False at the end of the input (e
// stays none) or on a read failure (e set). Input that ends inside a line gets its LF
// supplied, so a last line without a line end is a record like any other. The LF is
// supplied only when the input has ended, not after every short block: a pipe or a
// terminal may deliver a line in several pieces.
bool fill_input(connection& c, error& e) {
    input_part& in = c.input;
    const bool at_line_start = in.last < 0 || in.data[in.last] == '\n';
    std::size_t got = 0;
    e = unit_io::read(c.handle, in.data, sizeof in.data, got, io_path::read);
    in.position = 0;
    in.last = static_cast<int>(got) - 1;
    in.offset += static_cast<std::int64_t>(got);
    in.line_end_supplied = false;
    if (e != error::none) return false;
    if (got == 0) {
        if (at_line_start) return false;
        in.data[0] = '\n';
        in.last = 0;
        in.line_end_supplied = true;
    }
    return true;
}

// Input after output on a file: what was written is the end of the file, so the input
// meets it. (The console's wrote-last flag is its owed line end.)
error input_after_output(connection& c) {
    if (!c.output.wrote_last || c.kind == unit_kind::terminal) return error::none;
    c.output.wrote_last = false;
    return flush(c);
}

} // namespace

error next_block(connection& c) {
    error e = error::none;
    if (fill_input(c, e)) return error::none;
    if (e != error::none) return e;
    c.input.end_of_file = true;
    return error::end_of_file;
}

bool record_buffer::reserve(std::size_t need, std::size_t most) {
    if (need <= capacity_) return true;
    const std::size_t size = std::min(most, std::max({need, 2 * capacity_, std::size_t{file_buffer_size}}));
    char* grown = static_cast<char*>(std::realloc(storage_.get(), size));
    if (grown == nullptr) return false;
    static_cast<void>(storage_.release()); // realloc has taken it
    storage_.reset(grown);
    capacity_ = size;
    return true;
}

error read_record(connection& c, record_buffer& record, int limit, int& length) {
    input_part& in = c.input;
    TEXTIO_CHECK(limit >= 0);
    length = 0;
    if (error e = input_after_output(c); e != error::none) return e;
    auto room = static_cast<std::size_t>(limit); // data bytes the record may keep
    std::uint64_t line_data = 0;                  // data bytes of the line, kept or not
    bool in_data = true;                          // no CR met yet
    for (;;) {
        if (in.exhausted())
            if (error e = next_block(c); e != error::none) return e;
        const char* begin = in.data + in.position;
        const auto available = static_cast<std::size_t>(in.last - in.position + 1);
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t span = lf ? static_cast<std::size_t>(lf - begin) : available;
        if (in_data) {
            const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', span));
            const std::size_t data = cr ? static_cast<std::size_t>(cr - begin) : span;
            const auto held = static_cast<std::size_t>(length);
            std::size_t kept = std::min(data, room - held);
            if (!record.reserve(held + kept, room)) { // memory is short: the rest of the line is skipped
                room = held;
                kept = 0;
            }
            if (kept > 0) std::memcpy(record.data() + held, begin, kept);
            length += static_cast<int>(kept);
            line_data += data;
            in_data = cr == nullptr;
        }
        in.position += static_cast<int>(span) + (lf ? 1 : 0);
        if (lf) break;
    }
    // A typed line must fit the console's buffer; redirected input may be any length.
    if (line_data > console_buffer_size && c.kind == unit_kind::terminal && unit_io::is_terminal(c.handle))
        return error::console_line_too_long;
    return line_data > room ? error::input_record_too_long : error::none;
}

int read_byte(connection& c, error& e) {
    input_part& in = c.input;
    e = input_after_output(c);
    if (e != error::none) return -1;
    if (in.exhausted() && !fill_input(c, e)) {
        if (e == error::none) in.end_of_file = true;
        return -1;
    }
    return static_cast<unsigned char>(in.data[in.position++]);
}

} // namespace textio
