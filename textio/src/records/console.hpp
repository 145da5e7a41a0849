// The console: carriage control and the deferred line end.
#pragma once

#include <string_view>

#include "records/units.hpp"

namespace textio {

// Both write to standard output after what the program wrote to it through C stdio,
// which they flush first (once for a piece's two writes).
//
// Writes one piece of a console record (the whole record, or the part that filled the
// 132-byte buffer): the carriage-control text chosen by its first character, then the
// rest; or, when the line is open, the piece whole. Two writes at most.
error write_console_piece(connection& c, const char* piece, int length);

// Writes text to standard output as it stands (line ends of PAUSE and STOP, the stop
// message, the owed line end at the end). A failure is one of a console WRITE.
error write_console_text(std::string_view text);

// Whether the run's end, in this thread, may work on the console's output (drop the
// record under way, write the owed line end): this thread holds the console's lock, or
// takes it now, without waiting, for the rest of the run. While another thread's
// statement holds it, that statement's record and line end are left alone.
bool console_taken_at_end();

// Takes the console's lock for the rest of the run unless this thread holds it, waiting
// for a statement of another thread on the console to end: STOP's text then follows that
// statement's record on a line of its own, and no record of another thread follows it.
void hold_console_to_end();

} // namespace textio
