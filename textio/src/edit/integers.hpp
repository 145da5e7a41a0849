// Integer operations that standard C++20 lacks: an unsigned 128-bit type for the exact
// products of the digit conversions, and the byte swap of a 64-bit word.
//
// Compilers for 64-bit targets mostly have a built-in 128-bit type, which `u128` then
// names. Elsewhere (32-bit x86, compilers without the extension) it is uint128_pair, two
// 64-bit halves with the same operations; the tests check the two against each other.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace textio {

class uint128_pair {
public:
    using u32 = std::uint32_t;
    using u64 = std::uint64_t;

    // From any unsigned integer, implicitly, as a built-in integer converts.
    constexpr uint128_pair(u64 low = 0) : low_(low) {}
    constexpr uint128_pair(u64 high, u64 low) : high_(high), low_(low) {}

    template <std::unsigned_integral T>
    constexpr explicit operator T() const {
        return static_cast<T>(low_);
    }
    constexpr u64 high() const { return high_; }

    friend constexpr uint128_pair operator+(uint128_pair a, uint128_pair b) {
        const u64 low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_), low};
    }
    friend constexpr uint128_pair operator|(uint128_pair a, uint128_pair b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    // The product modulo 2^128.
    friend constexpr uint128_pair operator*(uint128_pair a, uint128_pair b) {
        uint128_pair p = wide_product(a.low_, b.low_);
        p.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return p;
    }
    // Shifts by 0 to 127 bits.
    friend constexpr uint128_pair operator<<(uint128_pair a, int s) {
        if (s >= 64) return {a.low_ << (s - 64), 0};
        if (s == 0) return a;
        return {a.high_ << s | a.low_ >> (64 - s), a.low_ << s};
    }
    friend constexpr uint128_pair operator>>(uint128_pair a, int s) {
        if (s >= 64) return {0, a.high_ >> (s - 64)};
        if (s == 0) return a;
        return {a.high_ >> s, a.low_ >> s | a.high_ << (64 - s)};
    }
    constexpr uint128_pair& operator>>=(int s) { return *this = *this >> s; }
    // The quotient by a divisor that is not zero, one bit at a time (the conversions
    // divide only for values of 10^18 and more).
    friend constexpr uint128_pair operator/(uint128_pair a, u64 d) {
        uint128_pair q;
        u64 r = 0;
        for (int i = 127; i >= 0; --i) {
            const bool carry = r >> 63;
            r = r << 1 | u64((a >> i).low_ & 1);
            q = q << 1;
            if (carry || r >= d) {
                r -= d;
                q.low_ |= 1;
            }
        }
        return q;
    }
    friend constexpr bool operator==(uint128_pair, uint128_pair) = default;
    friend constexpr std::strong_ordering operator<=>(uint128_pair a, uint128_pair b) {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

private:
    // The full product of two 64-bit values, from four products of 32-bit halves.
    static constexpr uint128_pair wide_product(u64 a, u64 b) {
        const u64 a0 = u32(a), a1 = a >> 32, b0 = u32(b), b1 = b >> 32;
        const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const u64 middle = (p00 >> 32) + u32(p01) + u32(p10);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | u32(p00)};
    }

    u64 high_ = 0;
    u64 low_;
};

#ifdef __SIZEOF_INT128__
using u128 = unsigned __int128;
#else
using u128 = uint128_pair;
#endif

constexpr std::uint64_t byteswap64(std::uint64_t v) {
    v = (v & 0x00FF'00FF'00FF'00FF) << 8 | (v >> 8 & 0x00FF'00FF'00FF'00FF);
    v = (v & 0x0000'FFFF'0000'FFFF) << 16 | (v >> 16 & 0x0000'FFFF'0000'FFFF);
    return v << 32 | v >> 32;
}

} // namespace textio
