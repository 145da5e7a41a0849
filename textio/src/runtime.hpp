// Program start and end.
#pragma once

namespace textio {

// Start-up: standard handles made safe, the floating-point environment, the console.
void start_program();

// The program-end steps: C stdio's streams flushed, every connected numbered unit
// closed as by a CLOSE without STATUS, the console last (its owed line end), then the
// process ends with `status`. A failure of one step writes its report and the steps go
// on; the process then ends with status 1.
[[noreturn]] void end_program(int status);

// Whether the program-end steps are under way.
bool ending();

} // namespace textio
