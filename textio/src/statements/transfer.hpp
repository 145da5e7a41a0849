// What transfers by record number and unformatted transfers share: the unit's
// connection, checked for the statement, and the file's bytes read and written in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "statements/statement.hpp"
#include "textio/unformatted.hpp"

namespace textio::statements {

// How a statement transfers: by record number, formatted or not, or in sequence
// without a format (an UNFORMATTED or BINARY unit).
enum class transfer_form : unsigned char { formatted_direct, unformatted_direct, unformatted_sequential };

// The connection of `unit` for statement `s`, in s.c, its lock taken: refused when the
// unit is not of the form or not open in the direction.
error begin_transfer(core& s, std::int32_t unit, transfer_form form, bool for_input);

// The offset of record `rec` of direct-access connection `c`; its buffer, c.out, made
// to hold a whole record.
error record_offset(connection& c, record_number rec, std::int64_t& at);

// Reads record `at` of `c` whole into c.out: a file that ends before the record's end,
// or a place the system cannot seek to, has not had it written.
error read_direct_record(connection& c, std::int64_t at);

// Writes `n` bytes of c.out at the system's offset, or at `at` when it is not negative.
error write_out(connection& c, std::int64_t at, std::size_t n);

// Reads up to `n` bytes at the system's offset: the count read, less at the end of the file.
error read_in(connection& c, char* to, std::size_t n, std::size_t& got);

} // namespace textio::statements
