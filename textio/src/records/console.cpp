#include "records/console.hpp"

#include <memory>

#include "records/unit_io.hpp"

namespace textio {
namespace {

// The input side of the console when it is not the output connection, made only then:
// no constructor at start.
alignas(connection) unsigned char separate_input[sizeof(connection)];
connection* input = nullptr;
// Whether standard input is a terminal, found once: nothing in a run can reopen it.
bool input_is_terminal = false;

// Makes `c`, in its initial state, a console connection.
void make_console(connection& c, platform::handle h) {
    c.connected = true;
    c.unit = console_unit;
    c.kind = unit_kind::terminal;
    c.handle = h;
    c.name[0] = 'C', c.name[1] = 'O', c.name[2] = 'N', c.name[3] = '\0';
    c.name_length = 3;
    c.output.capacity = console_buffer_size;
}

// The carriage-control text of a record's first character.
std::string_view carriage_control(char first, bool wrote_last) {
    switch (first) {
    case '0': return wrote_last ? std::string_view("\r\n\r\n") : std::string_view("\r\n");
    case '1': return "\r\n\f\b \r";
    case '+': return "\r";
    default: return wrote_last ? std::string_view("\r\n") : std::string_view();
    }
}

error write_bytes(const char* data, std::size_t size) {
    if (size == 0) return error::none;
    return unit_io::write(platform::standard_output, data, size, io_path::console);
}

} // namespace

void connect_console() {
    input_is_terminal = unit_io::is_terminal(platform::standard_input);
    const bool terminals = input_is_terminal && unit_io::is_terminal(platform::standard_output);
    // Console output writes to standard output itself; `handle` is where the
    // connection reads from.
    make_console(fresh_entry(0), platform::standard_input);
    if (terminals) {
        input = &entry(0);
    } else {
        if (input == nullptr || input == &entry(0)) {
            input = std::construct_at(reinterpret_cast<connection*>(separate_input));
            input->lock = entry(0).lock;
        } else {
            reset(*input);
        }
        make_console(*input, platform::standard_input);
    }
    console_connections[0] = &entry(0);
    console_connections[1] = input;
}

connection* console_connections[2] = {};

connection& console_output() { return entry(0); }
connection& console_input() { return input ? *input : entry(0); }
bool console_input_is_terminal() { return input_is_terminal; }

bool console_taken_at_end() {
    unit_lock& l = lock_of(console_output());
    return platform::single_threaded() || l.held_here() || l.try_lock();
}

void hold_console_to_end() {
    unit_lock& l = lock_of(console_output());
    if (!l.held_here()) l.lock();
}

error write_console_piece(connection& c, const char* piece, int length) {
    platform::flush_c_standard_output();
    if (c.output.line_open) return write_bytes(piece, static_cast<std::size_t>(length));
    const std::string_view control = carriage_control(length > 0 ? piece[0] : ' ', c.output.wrote_last);
    if (error e = write_bytes(control.data(), control.size()); e != error::none) return e;
    return length > 1 ? write_bytes(piece + 1, static_cast<std::size_t>(length - 1)) : error::none;
}

error write_console_text(std::string_view text) {
    platform::flush_c_standard_output();
    return write_bytes(text.data(), text.size());
}

} // namespace textio
