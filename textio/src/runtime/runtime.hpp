// Program start and end.
#pragma once

namespace textio {

class unit_lock;

// Start-up: standard handles made safe, the floating-point environment, the console.
void start_program();

// The program-end steps: C stdio's streams flushed, every connected numbered unit
// closed as by a CLOSE without STATUS, the console last (its owed line end), then the
// process ends with `status`. A failure of one step writes its report and the steps go
// on; the process then ends with status 1.
[[noreturn]] void end_program(int status);

// Whether the program-end steps are under way.
bool ending();

// A statement's thread marks the bytes of its unit (lock `l`, held) as in use, while the
// process has more than one thread: from its begin once it holds the lock, and within
// each item and its end. Once a report in another thread has begun the program-end
// steps, which write out what the unit holds, the thread waits for the end of the run.
void enter_unit(unit_lock& l);

} // namespace textio
