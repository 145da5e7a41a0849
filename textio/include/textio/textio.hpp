// textio: record-oriented text input and output through units, formats and
// list-directed output; PAUSE, STOP, run-time error reports and the numeric model.
//
// A program is a function run by textio::run(), which sets up the floating-point
// environment and the console first and runs the program-end steps after it:
//
//     int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
//
// A READ or WRITE statement is begun by READ() or WRITE(), takes its items one call
// each, and is completed by end(), which processes what is left of the format and
// ends the last record. No failure returns to the program: every error writes its
// numbered report and ends the run with exit status 1.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "textio/errors.hpp"
#include "textio/format.hpp"
#include "textio/intrinsics.hpp"
#include "textio/matrix.hpp"
#include "textio/numeric.hpp"

namespace textio {

// The console unit, written "*" in statements.
inline constexpr std::int32_t CON = INT32_MIN;

// LOGICAL values of 1, 2 and 4 bytes: zero is false.
template <class T>
struct logical {
    T value{};
};
using logical1 = logical<std::int8_t>;
using logical2 = logical<std::int16_t>;
using logical4 = logical<std::int32_t>;

// OPEN options. An option left empty is not given; keyword values are matched
// ignoring case and blanks.
struct open_options {
    std::string_view FILE{};   // none: a scratch file with a generated name
    std::string_view STATUS{}; // OLD, NEW, SCRATCH, UNKNOWN (default)
    std::string_view ACCESS{}; // SEQUENTIAL (default), DIRECT, APPEND
    std::string_view FORM{};   // FORMATTED, UNFORMATTED, BINARY
    std::string_view BLANK{};  // NULL (default), ZERO
    std::string_view MODE{};   // READ, WRITE, READWRITE; none: read-write, else read, else write
    std::string_view SHARE{};  // COMPAT (default), DENYRW, DENYWR, DENYRD, DENYNONE
    std::optional<std::int32_t> RECL{};
    std::optional<std::int32_t> BLOCKSIZE{};
};

void OPEN(std::int32_t unit, const open_options& options);
// STATUS: KEEP or DELETE; empty for the default (DELETE for a scratch file).
void CLOSE(std::int32_t unit, std::string_view STATUS = {});

// The items of an output statement. A character item is exactly its storage: a char
// array all of its N characters, NULs included, as a CHARACTER*N variable is; a string
// literal its characters without the closing NUL; a std::string_view or std::string
// its size. A bare pointer is refused, as its length is not known: for a NUL-terminated
// text write std::string_view(p).
class output_statement {
public:
    output_statement& item(std::string_view text);
    template <std::size_t N>
    output_statement& item(char (&text)[N]) {
        return item(std::string_view(text, N));
    }
    // A const array ending in a NUL is a string literal (or made like one).
    template <std::size_t N>
    output_statement& item(const char (&text)[N]) {
        return item(std::string_view(text, text[N - 1] == '\0' ? N - 1 : N));
    }
    template <class T>
        requires std::is_pointer_v<T>
    output_statement& item(T) = delete;
    output_statement& item(std::int8_t value);
    output_statement& item(std::int16_t value);
    output_statement& item(std::int32_t value);
    output_statement& item(logical1 value);
    output_statement& item(logical2 value);
    output_statement& item(logical4 value);
    output_statement& item(float value);
    output_statement& item(double value);
    output_statement& item(std::complex<float> value);
    output_statement& item(std::complex<double> value);
    void end();

private:
    friend output_statement& WRITE(std::int32_t, const format_view&);
    friend output_statement& WRITE(std::int32_t, const runtime_format&);
    friend output_statement& WRITE(std::int32_t);
    output_statement() = default;
};

// The items of an input statement: each is read into the variable it names (in a
// list-directed READ a null value, or an item after a slash, leaves it unchanged).
class input_statement {
public:
    input_statement& item(std::span<char> text);
    input_statement& item(std::int8_t& value);
    input_statement& item(std::int16_t& value);
    input_statement& item(std::int32_t& value);
    input_statement& item(logical1& value);
    input_statement& item(logical2& value);
    input_statement& item(logical4& value);
    input_statement& item(float& value);
    input_statement& item(double& value);
    input_statement& item(std::complex<float>& value);
    input_statement& item(std::complex<double>& value);
    void end();

private:
    friend input_statement& READ(std::int32_t, const format_view&);
    friend input_statement& READ(std::int32_t, const runtime_format&);
    friend input_statement& READ(std::int32_t);
    input_statement() = default;
};

// Formatted WRITE and READ, and list-directed WRITE and READ. A run-time format is
// checked as its statement begins: a malformed one ends the run with error 6210.
output_statement& WRITE(std::int32_t unit, const format_view& format);
output_statement& WRITE(std::int32_t unit, const runtime_format& format);
output_statement& WRITE(std::int32_t unit);
input_statement& READ(std::int32_t unit, const format_view& format);
input_statement& READ(std::int32_t unit, const runtime_format& format);
input_statement& READ(std::int32_t unit);

// Shows the prompt (or `text`), reads one line from standard input and runs it as a
// command when it holds two or more characters.
void PAUSE(std::string_view text = {});

// Writes the stop message (or `text`) and ends the run with exit status 0.
[[noreturn]] void STOP(std::string_view text = {});

// Runs a program: start-up, the program, then the program-end steps with status 0.
// The command-line arguments, when given, name the files of units used without OPEN.
int run(void (*program)(), int argc = 0, char** argv = nullptr);

} // namespace textio
