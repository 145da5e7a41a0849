// REWIND, BACKSPACE and ENDFILE: a sequential file's position between its records.
//
// Each first writes the output the unit still holds. REWIND goes to the start of the
// file; BACKSPACE goes back to the start of the record before the position (after the
// end of the file was met, to the end of the file itself; at the start it does
// nothing); ENDFILE cuts the file at the position, which is then after its end, as
// after a READ that met it. REWIND and BACKSPACE clear the end-of-file flag. On the
// console they do nothing; a numbered unit never opened is connected first, as a READ
// (REWIND, BACKSPACE) or a WRITE (ENDFILE) connects it.
#pragma once

#include <cstdint>

#include "textio/status.hpp"

namespace textio {

void REWIND(std::int32_t unit);
void BACKSPACE(std::int32_t unit);
void ENDFILE(std::int32_t unit);
// With IOSTAT: the status in place of the report. A statement that fails leaves the
// unit where it was, unless the output it wrote first failed (the output is lost).
io_status REWIND(std::int32_t unit, iostat_tag);
io_status BACKSPACE(std::int32_t unit, iostat_tag);
io_status ENDFILE(std::int32_t unit, iostat_tag);

} // namespace textio
