// CHARACTER*N variables: exactly N characters, blank-padded.
//
//     static textio::character<10> NAME = "OBS";      // "OBS" and seven blanks
//     NAME = "A LONGER NAME";                         // cut to "A LONGER N"
//     if (NAME == "A LONGER N  ") ...                 // the shorter padded with blanks
//     NAME(1, 3) = "NEW";                             // the substring NAME(1:3)
//     textio::character<13> FULL = NAME + ".TXT";     // NAME // '.TXT'
//
// Assignment from a literal, a std::string_view or std::string, another length or a
// substring cuts the text to N characters or pads it with blanks. A comparison pads the
// shorter operand with blanks and orders by character code. A `character` is an item
// of every statement (all its N characters), a READ's variable, and in-memory records.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace textio {

namespace detail {

// Puts `text` in the `n` characters at `to`, cut or padded with blanks; `text` may
// overlap them (NAME(2, 5) = NAME(1, 4)).
constexpr void assign_padded(char* to, std::size_t n, std::string_view text) {
    const std::size_t k = std::min(n, text.size());
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 0; i < k; ++i) to[i] = text[i];
    } else if (k != 0) {
        std::memmove(to, text.data(), k);
    }
    for (std::size_t i = k; i < n; ++i) to[i] = ' ';
}

// The order of two texts, the shorter padded with blanks, by character code.
constexpr std::strong_ordering compare_padded(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
}

// The text of a string literal: its characters without the closing NUL.
template <std::size_t M>
constexpr std::string_view literal_text(const char (&text)[M]) {
    return {text, M != 0 && text[M - 1] == '\0' ? M - 1 : M};
}

// The first and the count of characters of the substring (I:J) of a text of n. Bounds
// outside 1..n are taken as 1 and n, so that no substring reaches beyond its variable;
// J below I is the empty substring.
struct bounds {
    std::size_t first, count;
};
constexpr bounds substring_bounds(std::int32_t i, std::int32_t j, std::size_t n) {
    const std::size_t first = i < 1 ? 0 : std::min(static_cast<std::size_t>(i) - 1, n);
    const std::size_t last = j < 1 ? 0 : std::min(static_cast<std::size_t>(j), n);
    return {first, last > first ? last - first : 0};
}

} // namespace detail

// A substring C(I:J) of a variable: assigned, it cuts or pads as a variable does; read,
// it is its characters.
class substring {
public:
    constexpr substring(char* data, std::size_t size) : data_(data), size_(size) {}

    constexpr substring& operator=(std::string_view text) {
        detail::assign_padded(data_, size_, text);
        return *this;
    }
    // Assigns the characters, as every assignment of character values does.
    constexpr substring& operator=(const substring& other) { return *this = std::string_view(other); }

    constexpr operator std::string_view() const { return {data_, size_}; }
    constexpr operator std::span<char>() const { return {data_, size_}; }
    constexpr char* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr char* begin() const { return data_; }
    constexpr char* end() const { return data_ + size_; }

private:
    char* data_;
    std::size_t size_;
};

template <std::size_t N>
class character {
    static_assert(N >= 1, "a CHARACTER variable has at least one character");

public:
    // Blanks, not NULs: a variable not yet assigned writes as blanks.
    constexpr character() { detail::assign_padded(data_, N, {}); }
    template <std::size_t M>
    constexpr character(const char (&literal)[M]) {
        detail::assign_padded(data_, N, detail::literal_text(literal));
    }
    // Any other text: a std::string_view or std::string, another length, a substring.
    template <class T>
    requires(!std::is_array_v<T> &&
             std::is_convertible_v<const T&, std::string_view>) constexpr character(const T& text) {
        detail::assign_padded(data_, N, std::string_view(text));
    }

    constexpr operator std::string_view() const { return {data_, N}; }
    constexpr char* data() { return data_; }
    constexpr const char* data() const { return data_; }
    static constexpr std::size_t size() { return N; }
    constexpr char* begin() { return data_; }
    constexpr char* end() { return data_ + N; }
    constexpr const char* begin() const { return data_; }
    constexpr const char* end() const { return data_ + N; }

    // C(I:J), 1-based, both ends included.
    constexpr substring operator()(std::int32_t i, std::int32_t j) {
        const detail::bounds b = detail::substring_bounds(i, j, N);
        return {data_ + b.first, b.count};
    }
    constexpr std::string_view operator()(std::int32_t i, std::int32_t j) const {
        const detail::bounds b = detail::substring_bounds(i, j, N);
        return {data_ + b.first, b.count};
    }

private:
    char data_[N];
};

template <class T>
inline constexpr bool is_character_value = false;
template <std::size_t N>
inline constexpr bool is_character_value<character<N>> = true;
template <>
inline constexpr bool is_character_value<substring> = true;

// The text of an operand: a literal without its NUL.
template <class T>
constexpr std::string_view operand_text(const T& text) {
    if constexpr (std::is_array_v<T>)
        return detail::literal_text(text);
    else
        return std::string_view(text);
}

// Comparisons of a character variable or substring with any text, the shorter padded
// with blanks: NAME == "OBS" holds for a character<10> holding "OBS".
template <class A, class B>
requires(is_character_value<A> || is_character_value<B>) &&
    std::is_convertible_v<const A&, std::string_view>&& std::is_convertible_v<const B&, std::string_view> constexpr bool
    operator==(const A& a, const B& b) {
    return detail::compare_padded(operand_text(a), operand_text(b)) == 0;
}
template <class A, class B>
requires(is_character_value<A> || is_character_value<B>) &&
    std::is_convertible_v<const A&, std::string_view>&& std::is_convertible_v<
        const B&, std::string_view> constexpr std::strong_ordering
    operator<=>(const A& a, const B& b) {
    return detail::compare_padded(operand_text(a), operand_text(b));
}

// Concatenation, A // B: the lengths added.
template <std::size_t N, std::size_t M>
constexpr character<N + M> operator+(const character<N>& a, const character<M>& b) {
    character<N + M> r;
    detail::assign_padded(r.data(), N, a);
    detail::assign_padded(r.data() + N, M, b);
    return r;
}
template <std::size_t N, std::size_t M>
constexpr character<N + M - 1> operator+(const character<N>& a, const char (&b)[M]) {
    return a + character<M - 1>(b);
}
template <std::size_t N, std::size_t M>
constexpr character<N + M - 1> operator+(const char (&a)[M], const character<N>& b) {
    return character<M - 1>(a) + b;
}

// LEN: the length of a variable (N), a substring or a text.
constexpr std::int32_t LEN(std::string_view text) { return static_cast<std::int32_t>(text.size()); }
// INDEX: where `part` first begins in `text`, from 1; 0 when nowhere (INDEX of an empty
// part is 1).
constexpr std::int32_t INDEX(std::string_view text, std::string_view part) {
    const std::size_t at = text.find(part);
    return at == std::string_view::npos ? 0 : static_cast<std::int32_t>(at + 1);
}
// CHAR: the character of code i (taken modulo 256); ICHAR: the code, 0 to 255, of the
// first character of `c` (0 for an empty text).
constexpr character<1> CHAR(std::int32_t i) {
    const char c[1] = {static_cast<char>(static_cast<unsigned char>(i))};
    return character<1>(std::string_view(c, 1));
}
constexpr std::int32_t ICHAR(std::string_view c) { return c.empty() ? 0 : static_cast<unsigned char>(c[0]); }
// The text without its trailing blanks, as a file name or a message wants it.
constexpr std::string_view TRIM(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

} // namespace textio
