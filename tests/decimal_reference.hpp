// The reference for the digits of a real in tests: its exact decimal expansion as a
// string of digits, from big-integer arithmetic on the string itself.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace textio::testing {

// Rounds the significant digits `digits` half up to the first n (n >= 0) on the string,
// as the editing rules round: a carry out of the first digit leaves "1" and raises
// `exponent`, the place of the first digit. Once rounded, trailing zeros are dropped and
// a value rounded to nothing loses its sign.
inline void round_half_up(std::string& digits, int& exponent, bool& negative, int n) {
    if (static_cast<int>(digits.size()) <= n) return;
    const bool up = digits[static_cast<std::size_t>(n)] >= '5';
    digits.resize(static_cast<std::size_t>(n));
    if (up) {
        int i = n - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) negative = false;
}

// The reference: the exact decimal expansion of m * 2^e as a string of decimal digits
// (m * 2^e as an integer, or m * 5^-e with -e digits after the point), rounded half up
// to 17 significant digits on the string.
inline std::string reference(bool negative, std::uint64_t m, int e) {
    if (m == 0) return "0e0";
    std::string n = std::to_string(m);
    auto multiply = [&n](std::uint64_t f) {
        std::uint64_t carry = 0;
        for (std::size_t i = n.size(); i-- > 0;) {
            std::uint64_t t = static_cast<std::uint64_t>(n[i] - '0') * f + carry;
            n[i] = static_cast<char>('0' + t % 10);
            carry = t / 10;
        }
        for (; carry != 0; carry /= 10) n.insert(n.begin(), static_cast<char>('0' + carry % 10));
    };
    for (int i = 0; i < e; i += 30) multiply(std::uint64_t(1) << std::min(30, e - i));
    for (int i = 0; i < -e; i += 13) {
        std::uint64_t f = 1;
        for (int j = 0; j < std::min(13, -e - i); ++j) f *= 5;
        multiply(f);
    }
    int exponent = static_cast<int>(n.size()) + std::min(e, 0);
    round_half_up(n, exponent, negative, 17);
    while (n.back() == '0') n.pop_back();
    return (negative ? "-" : "") + n + "e" + std::to_string(exponent);
}

inline std::string reference(float f) {
    auto b = std::bit_cast<std::uint32_t>(f);
    std::uint32_t biased = (b >> 23) & 0xFF, m = b & 0x7FFFFF;
    return reference(b >> 31, biased ? m | 0x800000 : m, biased ? int(biased) - 150 : -149);
}

inline std::string reference(double v) {
    auto b = std::bit_cast<std::uint64_t>(v);
    std::uint64_t biased = (b >> 52) & 0x7FF, m = b & 0xFFFFFFFFFFFFF;
    return reference(b >> 63, biased ? m | (std::uint64_t(1) << 52) : m, biased ? int(biased) - 1075 : -1074);
}

} // namespace textio::testing
