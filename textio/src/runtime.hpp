// Program start and end.
#pragma once

namespace textio {

// Start-up: standard handles made safe, the floating-point environment, the console.
void start_program();

// The program-end steps: every connected numbered unit closed as by a CLOSE without
// STATUS, the console last (its owed line end), then the process ends with `status`.
// An error during these steps writes its report and keeps the status.
[[noreturn]] void end_program(int status);

// Whether the program-end steps are under way, and with which status.
bool ending();
int ending_status();

} // namespace textio
