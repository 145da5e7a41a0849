// PAUSE: a prompt, one line from standard input, and that line run as a command.
#include <string_view>

#include "records/console.hpp"
#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "numeric/fpenv.hpp"
#include "platform/platform.hpp"
#include "runtime/report.hpp"
#include "textio/run.hpp"
#include "records/unit_io.hpp"
#include "records/units.hpp"

namespace textio {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view prompt = "Pause - Please enter a blank line (to continue) or a DOS command.";
constexpr std::size_t reply_capacity = 128;

// The reply ran into the end of standard input: end of file on the console, reported
// with the kind of the last statement begun.
[[noreturn]] void console_failed(error e) {
    begin_statement(current_statement(), "CON");
    report(e);
}

// A terminal hands over one line per read; its line end is dropped.
std::size_t read_from_terminal(char* line) {
    std::size_t n = 0;
    if (error e = unit_io::read(platform::standard_input, line, reply_capacity, n, io_path::read); e != error::none)
        console_failed(e);
    if (n == 0) console_failed(error::end_of_file);
    if (line[n - 1] == '\n') --n;
    if (n > 0 && line[n - 1] == '\r') --n;
    return n;
}

// A file or pipe: the bytes up to CR or LF, the excess of a long line skipped, and the
// byte after a CR taken with it.
std::size_t read_from_stream(char* line) {
    connection& in = console_input();
    error e = error::none;
    std::size_t kept = 0;
    bool any = false;
    for (;;) {
        int byte = read_byte(in, e);
        if (byte < 0) {
            if (e != error::none) console_failed(e);
            if (!any) console_failed(error::end_of_file);
            return kept;
        }
        any = true;
        if (byte == '\n') return kept;
        if (byte == '\r') {
            read_byte(in, e);
            return kept;
        }
        if (kept < reply_capacity) line[kept++] = static_cast<char>(byte);
    }
}

// Starts `program` (found as find_program finds it) with `option` and the line.
bool start(const char* program, const char* option, const char* line) {
    char path[4096];
    if (!platform::find_program(program, path, sizeof path)) return false;
    const char* argv[] = {path, option, line, nullptr};
    return platform::run(argv);
}

void run_command(const char* line) {
    const char* comspec = platform::environment("COMSPEC");
    if (comspec != nullptr && start(comspec, "/c", line)) return;
    if (start("cmd.exe", "/c", line)) return;
    // A machine with neither interpreter has a POSIX shell.
    start("/bin/sh", "-c", line);
}

// The prompt's failure to reach standard output is that of a console write, outside any statement.
void show(std::string_view text) {
    if (error e = write_console_text(text); e != error::none) {
        begin_statement(statement_kind::none, {});
        report(e);
    }
}

} // namespace

void PAUSE(std::string_view text) {
    fpenv::check_raised();
    // The owed line end is written, but still owed to the next record.
    if (console_output().output.wrote_last) show(line_end);
    show(text.empty() ? prompt : text);
    show(line_end);

    char line[reply_capacity + 1];
    std::size_t n = console_input_is_terminal() ? read_from_terminal(line) : read_from_stream(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
    if (n < 2) return;
    line[n] = '\0';
    run_command(line);
}

} // namespace textio
