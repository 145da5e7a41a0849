// OPEN and CLOSE of numbered units, and the reading of records.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "edit/bytes.hpp"
#include "textio/textio.hpp"
#include "records/units.hpp"

namespace textio {

enum class statement_kind : unsigned char;

// OPEN and CLOSE without the report: the error number, or error::none.
error open_unit(std::int32_t unit, const open_options& options);
error close_unit(std::int32_t unit, std::string_view status);
// Closes one connection with its default disposition (program end).
error close_connection(connection& c, std::string_view status);

// A FILE value as a name: cut at 260 characters, blanks trimmed; "USER" and "CON" in
// any case name the console, "CON".
std::string_view file_name(std::string_view file);
// The file a name stands for: the name as spelled when it exists, else the one entry of
// its directory that matches it ignoring case, else the name as spelled.
const char* resolve(const char* name, char (&found)[path_capacity]);
// The connection of a numbered unit other than `unit` to the file `name` (full paths
// compared ignoring case), or nullptr.
connection* connected_elsewhere(std::int32_t unit, const char* name);

// Connects a numbered unit used without OPEN, for the statement `kind`, to the file
// named by the next command-line argument or by the user on the console; `must_exist`
// for a statement that reads, else a missing file is created.
error connect_unopened(std::int32_t unit, statement_kind kind, bool must_exist);

// The connection a READ or WRITE on `unit` uses. A numbered unit never opened is
// connected first, its file name taken from the command line or asked for on the console.
error connection_for_transfer(std::int32_t unit, bool for_input, connection*& out);
// The command line, whose arguments (after the program name) are the file names of
// units used without a name, in order.
void set_arguments(int argc, char** argv);

// Reads the next record of `c`: its data up to the first CR or LF go to `record`, and
// the rest of the line through its LF is skipped. Data past `limit` bytes, or past
// what memory holds, are skipped too, and the record is error::input_record_too_long
// with the data kept. End of file sets c.end_of_file and gives error::end_of_file. On
// a file that was written last, the output is flushed first and ends the file: the
// read meets its end.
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

// The next record of `c` as read_record() takes it, without the copy where it can: a
// line that lies whole in the input buffer of a file not written last, ended by LF or
// CR LF, stays where it is (`data` points into c.in, valid until the next read of `c`).
// Anything else is copied into `record` by read_record().
inline error take_line(connection& c, record_buffer& record, int limit, const char*& data, int& length) {
    if (c.kind != unit_kind::terminal && !c.wrote_last) {
        const char* const begin = c.in + c.position;
        const char* const end = c.in + (c.last + 1); // last is -1 before the first fill
        const char* const p = first_below_14(begin, end);
        const char* const lf = p < end && *p == '\r' ? p + 1 : p;
        if (lf < end && *lf == '\n' && p - begin <= limit) {
            data = begin;
            length = static_cast<int>(p - begin);
            c.position = static_cast<int>(lf + 1 - c.in);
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
