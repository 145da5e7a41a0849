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

bool is_ending = false;

void check(error e) {
    if (e != error::none) report(e);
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

bool ending() { return is_ending; }

void end_program(int status) {
    is_ending = true;
    platform::flush_c_streams();
    for (int i = 1; i < table_size; ++i) {
        if (connection* c = connected_entry(i)) {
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
