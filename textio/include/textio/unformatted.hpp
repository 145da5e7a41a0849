// Transfers by record number and unformatted transfers.
//
// On a unit opened ACCESS="DIRECT" every READ and WRITE names its record, REC(n), n from
// 1; record n is the RECL bytes from byte (n - 1) * RECL of the file:
//
//     textio::WRITE(30, textio::REC(7), F_ROW).item(X).end();        // FORMATTED: RECL characters
//     textio::WRITE(31, textio::REC(7)).item(X).item(N).end();       // UNFORMATTED: the items' bytes
//
// On a sequential unit opened UNFORMATTED or BINARY the statements take UNFORMATTED in
// place of a format:
//
//     textio::WRITE(32, textio::UNFORMATTED).item(X).item(N).end();  // one record
//     textio::READ(32, textio::UNFORMATTED).item(X).item(N).end();
//
// An unformatted item is its bytes in memory order: an integer, a LOGICAL, a real or a
// complex value its sizeof bytes, a character item its characters. The statements take
// IOSTAT last, as the others do.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "textio/items.hpp"
#include "textio/statement.hpp"
#include "textio/status.hpp"

namespace textio {

// The record number of a transfer on a direct-access unit.
struct record_number {
    std::int32_t n;
};
constexpr record_number REC(std::int32_t n) { return {n}; }

// The tag of a sequential unformatted transfer.
struct unformatted_tag {
    explicit constexpr unformatted_tag() = default;
};
inline constexpr unformatted_tag UNFORMATTED{};

// The items of an unformatted WRITE; End as for the formatted statements.
template <class End>
class [[nodiscard("a statement is ended by end()")]] basic_unformatted_output
    : public statement_base, public statement_items<basic_unformatted_output<End>, item_set::unformatted_output> {
public:
    End end() noexcept;

private:
    friend statement_begin;
    friend statement_items<basic_unformatted_output, item_set::unformatted_output>;
    template <class Begin>
    explicit basic_unformatted_output(const Begin& begin) noexcept : statement_base(begin) {}

    template <unformatted_value T>
    void transfer(const T& value) noexcept {
        bytes(&value, sizeof value);
    }
    void transfer(std::string_view text) noexcept { bytes(text.data(), text.size()); }
    template <std::size_t N>
    void transfer(const char (&text)[N]) noexcept {
        transfer(std::string_view(text, text[N - 1] == '\0' ? N - 1 : N));
    }
    template <std::size_t N>
    void transfer(char (&text)[N]) noexcept {
        bytes(text, N);
    }
    template <std::size_t N>
    void transfer(const std::array<char, N>& text) noexcept {
        bytes(text.data(), N);
    }
    void bytes(const void* data, std::size_t size) noexcept;
};

// The items of an unformatted READ, each filled with the record's next bytes.
template <class End>
class [[nodiscard("a statement is ended by end()")]] basic_unformatted_input
    : public statement_base, public statement_items<basic_unformatted_input<End>, item_set::unformatted_input> {
public:
    End end() noexcept;

private:
    friend statement_begin;
    friend statement_items<basic_unformatted_input, item_set::unformatted_input>;
    template <class Begin>
    explicit basic_unformatted_input(const Begin& begin) noexcept : statement_base(begin) {}

    template <unformatted_value T>
    void transfer(T& value) noexcept {
        bytes(&value, sizeof value);
    }
    void transfer(std::span<char> text) noexcept { bytes(text.data(), text.size()); }
    void bytes(void* data, std::size_t size) noexcept;
};

using unformatted_output = basic_unformatted_output<void>;
using unformatted_input = basic_unformatted_input<void>;
using unformatted_output_with_status = basic_unformatted_output<io_status>;
using unformatted_input_with_status = basic_unformatted_input<io_status>;

unformatted_output WRITE(std::int32_t unit, record_number rec) noexcept;
unformatted_input READ(std::int32_t unit, record_number rec) noexcept;
unformatted_output WRITE(std::int32_t unit, unformatted_tag) noexcept;
unformatted_input READ(std::int32_t unit, unformatted_tag) noexcept;
unformatted_output_with_status WRITE(std::int32_t unit, record_number rec, iostat_tag) noexcept;
unformatted_input_with_status READ(std::int32_t unit, record_number rec, iostat_tag) noexcept;
unformatted_output_with_status WRITE(std::int32_t unit, unformatted_tag, iostat_tag) noexcept;
unformatted_input_with_status READ(std::int32_t unit, unformatted_tag, iostat_tag) noexcept;

} // namespace textio
