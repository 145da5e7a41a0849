// READ and WRITE statements: their begin, their items and their end.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "textio/format.hpp"
#include "textio/items.hpp"
#include "textio/memory.hpp"
#include "textio/runtime_format.hpp"
#include "textio/statement.hpp"
#include "textio/status.hpp"
#include "textio/unformatted.hpp"

namespace textio {

class statement_begin;

// The items of an output statement. End is void for a statement whose failure ends the
// run, io_status for one begun with IOSTAT: after a failed item the items after it do
// nothing, and end() returns the status.
//
// A character item is exactly its storage: a char array all of its N characters, NULs
// included, as a CHARACTER*N variable is; a string literal its characters without the
// closing NUL; a std::array of char all its N characters; a std::string_view or
// std::string its size. A bare pointer is refused, as its length is not known: for a
// NUL-terminated text write std::string_view(p).
template <class End>
class [[nodiscard("a statement is ended by end()")]] basic_output_statement
    : public statement_base, public statement_items<basic_output_statement<End>, item_set::output> {
public:
    End end() noexcept;

protected:
    friend statement_begin;
    friend statement_items<basic_output_statement, item_set::output>;
    template <class Begin>
    explicit basic_output_statement(const Begin& begin) noexcept : statement_base(begin) {}

    void transfer(std::string_view text) noexcept;
    template <std::size_t N>
    void transfer(char (&text)[N]) noexcept {
        transfer(std::string_view(text, N));
    }
    // A const array ending in a NUL is a string literal (or made like one).
    template <std::size_t N>
    void transfer(const char (&text)[N]) noexcept {
        transfer(std::string_view(text, text[N - 1] == '\0' ? N - 1 : N));
    }
    template <std::size_t N>
    void transfer(const std::array<char, N>& text) noexcept {
        transfer(std::string_view(text.data(), N));
    }
    void transfer(std::int8_t value) noexcept;
    void transfer(std::int16_t value) noexcept;
    void transfer(std::int32_t value) noexcept;
    void transfer(logical1 value) noexcept;
    void transfer(logical2 value) noexcept;
    void transfer(logical4 value) noexcept;
    // A bool is a LOGICAL item, never an integer one.
    void transfer(bool value) noexcept { transfer(logical4(value)); }
    void transfer(real value) noexcept { transfer(value.single()); }
    void transfer(float value) noexcept;
    void transfer(double value) noexcept;
    void transfer(std::complex<float> value) noexcept;
    void transfer(std::complex<double> value) noexcept;
};

// Where a formatted WRITE puts its records: on a unit, or in memory.
enum class formatted_target : unsigned char { unit, memory };

// A formatted WRITE on a unit or on in-memory records: its real items and its end take
// the formatted steps at once, every other item that of any output statement. It binds
// to an output_statement reference as well.
template <class End, formatted_target Target>
class [[nodiscard("a statement is ended by end()")]] basic_formatted_output_statement
    : public basic_output_statement<End>,
      public statement_items<basic_formatted_output_statement<End, Target>, item_set::output> {
public:
    using statement_items<basic_formatted_output_statement, item_set::output>::item;
    End end() noexcept;

private:
    friend statement_begin;
    friend statement_items<basic_formatted_output_statement, item_set::output>;
    template <class Begin>
    explicit basic_formatted_output_statement(const Begin& begin) noexcept : basic_output_statement<End>(begin) {}

    using basic_output_statement<End>::transfer;
    void transfer(real value) noexcept { transfer(value.single()); }
    void transfer(float value) noexcept;
    void transfer(double value) noexcept;
};

// The items of an input statement: each is read into the variable it names (in a
// list-directed READ a null value, or an item after a slash, leaves it unchanged).
template <class End>
class [[nodiscard("a statement is ended by end()")]] basic_input_statement
    : public statement_base, public statement_items<basic_input_statement<End>, item_set::input> {
public:
    End end() noexcept;

private:
    friend statement_begin;
    friend statement_items<basic_input_statement, item_set::input>;
    template <class Begin>
    explicit basic_input_statement(const Begin& begin) noexcept : statement_base(begin) {}

    void transfer(std::span<char> text) noexcept;
    void transfer(std::int8_t& value) noexcept;
    void transfer(std::int16_t& value) noexcept;
    void transfer(std::int32_t& value) noexcept;
    void transfer(logical1& value) noexcept;
    void transfer(logical2& value) noexcept;
    void transfer(logical4& value) noexcept;
    void transfer(bool& value) noexcept {
        logical4 read(value);
        transfer(read);
        value = read;
    }
    void transfer(real& value) noexcept { transfer(value.value_); }
    void transfer(float& value) noexcept;
    void transfer(double& value) noexcept;
    void transfer(std::complex<float>& value) noexcept;
    void transfer(std::complex<double>& value) noexcept;
};

using output_statement = basic_output_statement<void>;
using input_statement = basic_input_statement<void>;
using output_statement_with_status = basic_output_statement<io_status>;
using input_statement_with_status = basic_input_statement<io_status>;
using formatted_output_statement = basic_formatted_output_statement<void, formatted_target::unit>;
using formatted_output_statement_with_status = basic_formatted_output_statement<io_status, formatted_target::unit>;
using memory_output_statement = basic_formatted_output_statement<void, formatted_target::memory>;
using memory_output_statement_with_status = basic_formatted_output_statement<io_status, formatted_target::memory>;

// Formatted WRITE and READ, and list-directed WRITE and READ, on a unit. A run-time
// format is checked as its statement begins: a malformed one is error 6210.
formatted_output_statement WRITE(std::int32_t unit, const format_view& format) noexcept;
formatted_output_statement WRITE(std::int32_t unit, runtime_format_arg format) noexcept;
output_statement WRITE(std::int32_t unit) noexcept;
input_statement READ(std::int32_t unit, const format_view& format) noexcept;
input_statement READ(std::int32_t unit, runtime_format_arg format) noexcept;
input_statement READ(std::int32_t unit) noexcept;
formatted_output_statement_with_status WRITE(std::int32_t unit, const format_view& format, iostat_tag) noexcept;
formatted_output_statement_with_status WRITE(std::int32_t unit, runtime_format_arg format, iostat_tag) noexcept;
output_statement_with_status WRITE(std::int32_t unit, iostat_tag) noexcept;
input_statement_with_status READ(std::int32_t unit, const format_view& format, iostat_tag) noexcept;
input_statement_with_status READ(std::int32_t unit, runtime_format_arg format, iostat_tag) noexcept;
input_statement_with_status READ(std::int32_t unit, iostat_tag) noexcept;

// Formatted WRITE and READ of record `rec` of a unit opened ACCESS="DIRECT"
// (unformatted.hpp): the record is exactly RECL characters, a WRITE pads it with
// blanks, and a format that goes beyond it or on to a second record is error 6505.
output_statement WRITE(std::int32_t unit, record_number rec, const format_view& format) noexcept;
output_statement WRITE(std::int32_t unit, record_number rec, runtime_format_arg format) noexcept;
input_statement READ(std::int32_t unit, record_number rec, const format_view& format) noexcept;
input_statement READ(std::int32_t unit, record_number rec, runtime_format_arg format) noexcept;
output_statement_with_status WRITE(std::int32_t unit, record_number rec, const format_view& format, iostat_tag) noexcept;
output_statement_with_status WRITE(std::int32_t unit, record_number rec, runtime_format_arg format, iostat_tag) noexcept;
input_statement_with_status READ(std::int32_t unit, record_number rec, const format_view& format, iostat_tag) noexcept;
input_statement_with_status READ(std::int32_t unit, record_number rec, runtime_format_arg format, iostat_tag) noexcept;

// The same on in-memory records (memory.hpp): no unit, no carriage control, no system
// call. Output beyond a record's length or past the last record is error 6502; a READ
// past the last record meets the end of file, 6501. Each statement starts at the first
// record.
memory_output_statement WRITE(memory_records records, const format_view& format) noexcept;
memory_output_statement WRITE(memory_records records, runtime_format_arg format) noexcept;
output_statement WRITE(memory_records records) noexcept;
input_statement READ(memory_text records, const format_view& format) noexcept;
input_statement READ(memory_text records, runtime_format_arg format) noexcept;
input_statement READ(memory_text records) noexcept;
memory_output_statement_with_status WRITE(memory_records records, const format_view& format, iostat_tag) noexcept;
memory_output_statement_with_status WRITE(memory_records records, runtime_format_arg format, iostat_tag) noexcept;
output_statement_with_status WRITE(memory_records records, iostat_tag) noexcept;
input_statement_with_status READ(memory_text records, const format_view& format, iostat_tag) noexcept;
input_statement_with_status READ(memory_text records, runtime_format_arg format, iostat_tag) noexcept;
input_statement_with_status READ(memory_text records, iostat_tag) noexcept;

} // namespace textio
