// Program start and end, and STOP.
#include "runtime.hpp"

#include <atomic>

#include "console.hpp"
#include "files.hpp"
#include "fpenv.hpp"
#include "platform.hpp"
#include "report.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

// The thread that runs the program-end steps: the first to begin them. Another thread
// that reports or ends meanwhile waits for the end of the run.
std::atomic<bool> is_ending = false;
thread_local bool ending_here = false;

void check(error e) {
    if (e != error::none) report(e);
}

// Whether a statement of this thread holds the lock of `c`'s unit.
bool held_here(const connection& c) { return thread_holds_lock(*c.lock); }

// A failure of the program-end steps is reported and they go on: every unit is closed.
void note(error e, int& status) {
    if (e == error::none) return;
    write_report(e);
    status = 1;
}

} // namespace

void start_program() {
    platform::prepare_standard_handles();
    fpenv::establish();
    connect_console();
}

bool ending() {
    if (!is_ending.load()) return false;
    if (!ending_here) platform::wait_for_exit();
    return true;
}

void begin_thread() { fpenv::establish_thread(); }

void end_program(int status) {
    if (is_ending.exchange(true)) platform::wait_for_exit();
    ending_here = true;
    platform::flush_c_streams();
    for (int i = 1; i < table_size; ++i) {
        connection* c = connected_entry(i);
        // A unit with a statement of another thread under way is left as it stands.
        if (c != nullptr && c->lock->held_now() && !held_here(*c)) continue;
        if (c != nullptr) {
            begin_statement(statement_kind::CLOSE, c->file_name());
            note(close_connection(*c, {}), status);
        }
    }
    connection& console = console_output();
    if (console.wrote_last) {
        begin_statement(statement_kind::CLOSE, console.file_name());
        note(write_console_text("\r\n"), status);
    }
    platform::exit(status);
}

void STOP(std::string_view text) {
    fpenv::check_raised();
    begin_statement(statement_kind::none, {});
    // Ends a line still open, so that the text starts on its own.
    if (console_output().wrote_last) check(write_console_text("\r\n"));
    check(write_console_text(text.empty() ? std::string_view("Stop - Program terminated.") : text));
    check(write_console_text("\r\n"));
    end_program(0);
}

int run(void (*program)(), int argc, char** argv) {
    set_arguments(argc, argv);
    start_program();
    program();
    fpenv::check_raised();
    end_program(0);
}

} // namespace textio
