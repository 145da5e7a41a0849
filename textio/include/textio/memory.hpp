// In-memory records: character storage the program owns, as the records of a READ or
// WRITE. One buffer is one record; an array of buffers of one length is a sequence of
// records, taken in order:
//
//     static char LINE[40];
//     textio::WRITE(LINE, textio::format<"(F15.10)">).item(X).end();
//     static char ROWS[5][20];
//     textio::WRITE(ROWS, textio::format<"(2F10.3)">).item(A).item(B).item(C).end();  // two records
//
// A WRITE fills every record it touches to its full length with blanks; a READ takes a
// record up to its first NUL, if it holds one (so a string literal reads as its text).
#pragma once

#include <cstddef>
#include <ranges>
#include <type_traits>

namespace textio {

// `count` records of `length` characters, one after another. Char is char for storage
// that a WRITE fills, const char for text that a READ takes.
template <class Char>
class basic_memory_records {
public:
    constexpr basic_memory_records(Char* data, std::size_t length, std::size_t count)
        : data_(data), length_(length), count_(count) {}

    // One record: a character array whole.
    template <std::size_t L>
    constexpr basic_memory_records(Char (&record)[L]) : basic_memory_records(record, L, 1) {}

    // A sequence of records: an array of character arrays.
    template <std::size_t N, std::size_t L>
    constexpr basic_memory_records(Char (&records)[N][L]) : basic_memory_records(records[0], L, N) {}

    // One record: any other contiguous range of characters (std::string, std::string_view
    // for reading, std::array, std::span).
    template <class R>
        requires(!std::is_array_v<std::remove_cvref_t<R>> && std::ranges::contiguous_range<R> &&
                 std::ranges::sized_range<R> &&
                 std::is_convertible_v<std::remove_reference_t<std::ranges::range_reference_t<R>> (*)[], Char (*)[]>)
    constexpr basic_memory_records(R&& record)
        : basic_memory_records(std::ranges::data(record), std::ranges::size(record), 1) {}

    // Written records can be read.
    constexpr basic_memory_records(const basic_memory_records<std::remove_const_t<Char>>& written)
        requires std::is_const_v<Char>
        : basic_memory_records(written.data(), written.length(), written.count()) {}

    constexpr Char* data() const { return data_; }
    constexpr std::size_t length() const { return length_; }
    constexpr std::size_t count() const { return count_; }

private:
    Char* data_;
    std::size_t length_;
    std::size_t count_;
};

// The records a WRITE fills, and the text a READ takes.
using memory_records = basic_memory_records<char>;
using memory_text = basic_memory_records<const char>;

} // namespace textio
