// Program start and end, and STOP.
#include "runtime.hpp"

#include "console.hpp"
#include "files.hpp"
#include "fpenv.hpp"
#include "platform.hpp"
#include "report.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

// Carries a program from start to end: run() starts up, calls the program and finishes through
// end_program(), as STOP does. These two variables tell code reached during the end steps that
// they are under way.
bool is_ending = false;
int exit_status = 0;

void check(error e) {
    if (e != error::none) report(e);
}

} // namespace

void start_program() {
    platform::prepare_standard_handles();
    fpenv::establish();
    connect_console();
}

bool ending() { return is_ending; }
int ending_status() { return exit_status; }

void end_program(int status) {
    // Set before the first close, so that an error met while closing already finds ending() true
    // and the status in place.
    is_ending = true;
    exit_status = status;
    for (int i = 1; i < table_size; ++i) {
        if (connection* c = connected_entry(i)) {
            begin_statement(statement_kind::CLOSE, c->file_name());
            check(close_connection(*c, {}));
        }
    }
    connection& console = console_output();
    // Only a console whose last transfer was a write is owed a line end.
    if (console.wrote_last) {
        begin_statement(statement_kind::CLOSE, console.file_name());
        check(write_console_text("\r\n"));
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
