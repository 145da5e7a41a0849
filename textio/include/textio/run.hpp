// The program: run(), PAUSE, STOP, and a thread's start.
#pragma once

#include <string_view>

namespace textio {

// Shows the prompt (or `text`), reads one line from standard input and runs it as a
// command when it holds two or more characters.
void PAUSE(std::string_view text = {});

// Writes the stop message (or `text`) and ends the run with exit status 0.
[[noreturn]] void STOP(std::string_view text = {});

// The first call of every thread the program starts (std::thread and the like): the
// thread then has the numeric model's checks as the program's first thread has them,
// with the same report of a trap, on every platform. Statements on other units and
// other in-memory records run in threads at once; on one unit they take turns, a
// statement at a time.
void begin_thread();

// Runs a program: start-up, the program, then the program-end steps with status 0.
// The command-line arguments, when given, name the files of units used without OPEN.
int run(void (*program)(), int argc = 0, char** argv = nullptr);

} // namespace textio
