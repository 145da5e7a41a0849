// The records of a connection's input: lines ended by LF, read in blocks.
#pragma once

#include <bit>
#include <cstdint>

#include "edit/bytes.hpp"
#include "records/units.hpp"

namespace textio {

// Reads the next record of `c`: its data up to the first CR or LF go to `record`, and
// the rest of the line through its LF is skipped. Data past `limit` bytes, or past what
// memory holds, are skipped too, and the record is error::input_record_too_long with
// the data kept. End of file sets c.input.end_of_file and gives error::end_of_file. On
// a file that was written last, the output is flushed first and ends the file: the read
// meets its end.
error read_record(connection& c, record_buffer& record, int limit, int& length);

// The first byte of [p, end) below 14, which a CR or LF is, or `end`; eight bytes at a
// time while eight remain.
inline const char* first_below_14(const char* p, const char* end) {
    for (; end - p >= 8; p += 8)
        if (const std::uint64_t below = bytes_below(load_in_order<std::uint64_t>(p), 14))
            return p + std::countr_zero(below) / 8;
    while (p < end && static_cast<unsigned char>(*p) >= 14) ++p;
    return p;
}

// Takes the next block of input into c.input.data: none, the read's failure, or
// end_of_file, the unit then at its end. Input that ends inside a line gets its LF
// supplied, so a last line without a line end is a record like any other.
error next_block(connection& c);

// The next record of `c` as read_record() takes it, without the copy where it can: a
// line that lies whole in the input buffer of a file not written last, ended by LF or
// CR LF, stays where it is (`data` points into c.input.data, valid until the next read
// of `c`). An empty buffer is filled first, so that a file's first line is taken in
// place too. Anything else is copied into `record` by read_record().
inline error take_line(connection& c, record_buffer& record, int limit, const char*& data, int& length) {
    input_part& in = c.input;
    if (c.kind != unit_kind::terminal && !c.output.wrote_last) {
        if (in.exhausted()) [[unlikely]]
            if (const error e = next_block(c); e != error::none) {
                data = record.data();
                length = 0;
                return e;
            }
        const char* const begin = in.data + in.position;
        const char* const end = in.data + (in.last + 1);
        const char* const p = first_below_14(begin, end);
        // The system's own files end their lines with CR LF.
        const char* lf = p;
        if (p < end && *p == '\r') [[likely]]
            ++lf;
        if (lf < end && *lf == '\n' && p - begin <= limit) {
            data = begin;
            length = static_cast<int>(p - begin);
            in.position = static_cast<int>(lf + 1 - in.data);
            return error::none;
        }
    }
    const error e = read_record(c, record, limit, length);
    data = record.data();
    return e;
}

// The next byte of `c`'s input, or -1 at the end of the file (error stays none) or on
// a read failure (error set).
int read_byte(connection& c, error& e);

} // namespace textio
