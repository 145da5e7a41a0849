// What a READ or WRITE takes as its items: the kinds of value and of character storage,
// each one concept, so that a wrong item's error names the kinds a statement accepts.
#pragma once

#include <array>
#include <complex>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "textio/real.hpp"

namespace textio {

// LOGICAL values of 1, 2 and 4 bytes: zero is false. A bool converts to each and each
// to a bool (true is stored as 1); an integer gives one only explicitly, logical4{1}, so
// that no integer becomes a LOGICAL unseen.
template <class T>
struct logical {
    T value{};

    constexpr logical() = default;
    template <std::same_as<bool> B>
    constexpr logical(B b) : value(b) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    explicit constexpr logical(I v) : value(static_cast<T>(v)) {}

    constexpr operator bool() const { return value != 0; }
};
using logical1 = logical<std::int8_t>;
using logical2 = logical<std::int16_t>;
using logical4 = logical<std::int32_t>;

template <class T, class... Kinds>
concept one_of = (std::same_as<T, Kinds> || ...);

// INTEGER, LOGICAL (a bool among them), REAL, DOUBLE PRECISION and COMPLEX values.
template <class T>
concept value_item = one_of<std::remove_cvref_t<T>, std::int8_t, std::int16_t, std::int32_t, logical1, logical2,
                            logical4, bool, real, float, double, std::complex<float>, std::complex<double>>;

template <class T>
inline constexpr bool is_char_std_array = false;
template <std::size_t N>
inline constexpr bool is_char_std_array<std::array<char, N>> = true;

// Character storage of a known length: a char array, a std::array of char, a string
// literal, a std::string_view or std::string. A bare pointer is none.
template <class T>
concept character_storage =
    (std::is_array_v<std::remove_cvref_t<T>> && std::same_as<std::remove_extent_t<std::remove_cvref_t<T>>, char>) ||
    (!std::is_array_v<std::remove_cvref_t<T>> && !std::is_pointer_v<std::remove_cvref_t<T>> &&
     std::is_convertible_v<T, std::string_view>) ||
    is_char_std_array<std::remove_cvref_t<T>>;

// An output item: a value or character storage.
template <class T>
concept writable_item = value_item<T> || character_storage<T>;

// An input item: a variable of a value kind, or character storage a READ fills.
template <class T>
concept readable_item = (value_item<T> && std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>) ||
                     std::is_convertible_v<T, std::span<char>>;

// The value items an unformatted transfer takes as their bytes: no bool, which has no
// size of its own in a file.
template <class T>
concept unformatted_value =
    std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, logical<std::int8_t>> || std::is_same_v<T, logical<std::int16_t>> ||
    std::is_same_v<T, logical<std::int32_t>> || std::is_same_v<T, real> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::complex<float>> || std::is_same_v<T, std::complex<double>>;

// An unformatted WRITE's item: a value's bytes or character storage.
template <class T>
concept unformatted_writable = unformatted_value<std::remove_cvref_t<T>> || character_storage<T>;

// An unformatted READ's item: a variable of a value kind, or character storage it fills.
template <class T>
concept unformatted_readable =
    (unformatted_value<std::remove_cvref_t<T>> && readable_item<T>) || std::is_convertible_v<T, std::span<char>>;

// The items each kind of statement takes, one concept for each, so that a wrong item's
// error names the kind its statement takes.
enum class item_set : unsigned char { output, input, unformatted_output, unformatted_input };
template <class T, item_set S>
concept item_of = (S == item_set::output && writable_item<T>) || (S == item_set::input && readable_item<T>) ||
                  (S == item_set::unformatted_output && unformatted_writable<T>) ||
                  (S == item_set::unformatted_input && unformatted_readable<T>);

} // namespace textio
