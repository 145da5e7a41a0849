// What transfers by record number and unformatted transfers share: the unit's
// connection, checked for the statement, and the place of a record by its number; and
// the record a formatted WRITE by record number writes. The file's bytes are read and
// written in place by the records layer (records.hpp).
#pragma once

#include <cstdint>

#include "statements/formatted_write.hpp"
#include "statements/statement.hpp"
#include "textio/unformatted.hpp"

namespace textio::statements {

// How a statement transfers: by record number, formatted or not, or in sequence
// without a format (an UNFORMATTED or BINARY unit).
enum class transfer_form : unsigned char { formatted_direct, unformatted_direct, unformatted_sequential };

// The connection of `unit` for statement `s`, in s.c, its lock taken: refused when the
// unit is not of the form or not open in the direction.
error begin_transfer(core& s, std::int32_t unit, transfer_form form, bool for_input);

// The offset of record `rec` of direct-access connection `c`; its buffer, c.output.data, made
// to hold a whole record.
error record_offset(connection& c, record_number rec, std::int64_t& at);

// Writes the record a formatted WRITE by record number has built.
error write_direct_record(memory_write_state& s);

} // namespace textio::statements
