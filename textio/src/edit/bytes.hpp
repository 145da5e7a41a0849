// Short copies and fills of a size known only at run time, as at most two fixed-size
// moves that may overlap, instead of a library call: the pieces of a record (a field,
// its owed blanks, a line end) are a few bytes each.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace textio {

// Calls move(Word{}) for the widest of 8, 4, 2 and 1 bytes that n <= 16 (n > 0) holds
// twice: two moves of it, at the start and at the end of the n bytes, cover them.
template <class Move>
[[gnu::always_inline]] inline void by_two_words(std::size_t n, Move move) {
    if (n >= 8)
        move(std::uint64_t{});
    else if (n >= 4)
        move(std::uint32_t{});
    else if (n >= 2)
        move(std::uint16_t{});
    else if (n == 1)
        move(std::uint8_t{});
}

// Copies n <= 16 bytes; reads and writes only [from, from + n) and [to, to + n).
inline void copy_short(char* to, const char* from, std::size_t n) {
    by_two_words(n, [&]<class Word>(Word) {
        Word first, last;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&last, from + n - sizeof last, sizeof last);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + n - sizeof last, &last, sizeof last);
    });
}

// Copies n bytes: short ones as above, others by the library.
inline void copy_bytes(char* to, const char* from, std::size_t n) {
    if (n <= 16)
        copy_short(to, from, n);
    else
        std::memcpy(to, from, n);
}

// Sets n bytes to c, short runs by stores of a pattern held in a register.
inline void fill_bytes(char* to, char c, std::size_t n) {
    if (n > 16) {
        std::memset(to, c, n);
        return;
    }
    const std::uint64_t pattern = 0x0101'0101'0101'0101 * static_cast<unsigned char>(c);
    by_two_words(n, [&]<class Word>(Word) {
        const auto w = static_cast<Word>(pattern);
        std::memcpy(to, &w, sizeof w);
        std::memcpy(to + n - sizeof w, &w, sizeof w);
    });
}

// Words of bytes. The high bit of each byte of ((x & 0x7F..) + (0x80 - c)..) | x is set
// where the byte is c or more, with no carry from one byte into the next; bytes_below()
// marks with its high bit each byte below c (1 <= c <= 0x80).
inline constexpr std::uint64_t byte_ones = 0x0101'0101'0101'0101, byte_highs = byte_ones * 0x80;
constexpr std::uint64_t bytes_below(std::uint64_t x, unsigned c) {
    return ~(((x & ~byte_highs) + byte_ones * (0x80 - c)) | x) & byte_highs;
}

// Eight or four bytes from p as a word whose lowest byte is p[0], on either byte order.
template <class Word>
Word load_in_order(const char* p) {
    Word x;
    std::memcpy(&x, p, sizeof x);
    if constexpr (std::endian::native == std::endian::big) {
        if constexpr (sizeof x == 8)
            x = __builtin_bswap64(x);
        else
            x = __builtin_bswap32(x);
    }
    return x;
}

} // namespace textio
