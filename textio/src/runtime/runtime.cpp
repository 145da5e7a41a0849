// Program start and end, and STOP.
#include "runtime/runtime.hpp"

#include <atomic>

#include "records/console.hpp"
#include "records/file.hpp"
#include "numeric/fpenv.hpp"
#include "platform/platform.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "textio/open.hpp"
#include "textio/run.hpp"

namespace textio {
namespace {

// The thread that runs the program-end steps: the first to begin them. Another thread
// that reports or ends meanwhile waits for the end of the run.
std::atomic<bool> is_ending = false;
thread_local bool ending_here = false;

void check(error e) {
    if (e != error::none) report(e);
}

// How many times the program-end steps look again, yielding between, for a lock or for
// another thread's statement to leave its unit's bytes at rest: a statement works on
// them only for moments, unless it waits for input.
constexpr int rest_tries = 1 << 16;

// Takes `l`, for the program-end steps, when another thread holds it only for moments.
bool take_in_time(unit_lock& l) {
    for (int i = 0; i < rest_tries; ++i) {
        if (l.try_lock()) return true;
        platform::yield();
    }
    return false;
}

// With other threads running: whether the program-end steps may write out and close
// `c`, its lock then held by this thread, or by a statement of another thread whose
// unit's bytes are at rest (its thread stops at its next step). That statement's record
// under way is dropped. False when the bytes do not come to rest in time.
bool at_rest(connection& c) {
    unit_lock& l = *c.lock;
    for (int i = 0; i < rest_tries; ++i) {
        if (l.try_lock()) return true;
        if (!l.in_use() && l.held_now()) {
            c.output.discard_record();
            return true;
        }
        platform::yield();
    }
    return false;
}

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

void enter_unit(unit_lock& l) {
    l.enter();
    if (is_ending.load() && !ending_here) {
        l.leave();
        platform::wait_for_exit();
    }
}

void end_program(int status) {
    if (is_ending.exchange(true)) platform::wait_for_exit();
    ending_here = true;
    platform::flush_c_streams();
    // With other threads, the table is taken first, so that none connects or closes a
    // unit meanwhile; a table they do not give up in time leaves every unit as it stands.
    const bool threads = !platform::single_threaded();
    if (!threads || take_in_time(table_lock)) {
        for (int i = 1; i < table_size; ++i) {
            connection* c = connected_entry(i);
            if (c == nullptr || (threads && !c->lock->held_here() && !at_rest(*c))) continue;
            begin_statement(statement_kind::CLOSE, c->file_name());
            note(close_connection(*c, {}), status);
        }
    }
    connection& console = console_output();
    if (console_taken_at_end() && console.output.wrote_last) {
        begin_statement(statement_kind::CLOSE, console.file_name());
        note(write_console_text("\r\n"), status);
    }
    platform::exit(status);
}

void STOP(std::string_view text) {
    fpenv::check_raised();
    begin_statement(statement_kind::none, {});
    if (!platform::single_threaded()) hold_console_to_end();
    if (console_output().output.wrote_last) check(write_console_text("\r\n"));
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
