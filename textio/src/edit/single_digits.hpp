// The digits of a single for editing, inline: editing shows at most 7 significant
// digits, and those come from the exact product of the significand and a power of
// five, by one division, without the 17-digit string.
//
// A float is m * 2^e with m below 2^24, so floor(value * 10^k) for the k that leaves 18
// or 19 digits is m * 5^k shifted by e + k bits: 5^k never needs more than 144 bits for
// any float, and three 64-bit limbs hold the product exactly.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "edit/decimal.hpp"
#include "edit/integers.hpp"

namespace textio {
namespace single_digits {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

inline constexpr u64 ten_18 = 1'000'000'000'000'000'000;

// floor(q * log10(2)), exact for |q| below 1650.
constexpr int floor_log10_pow2(int q) { return (q * 78913) >> 18; }

struct u192 {
    u64 limb[3]; // low first
};

// 5^k for k = 0 to 62, the exponents a float needs.
inline constexpr auto powers_of_five = [] {
    std::array<u192, 63> t{};
    t[0] = {{1, 0, 0}};
    for (std::size_t k = 1; k != t.size(); ++k) {
        u128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            u128 p = u128(t[k - 1].limb[i]) * 5 + carry;
            t[k].limb[i] = static_cast<u64>(p);
            carry = p >> 64;
        }
    }
    return t;
}();

// scaled_floor() for the values outside about 10^-9 to 10^18, which need a division or
// more than one product. Out of line: the common route then needs fewer registers.
[[gnu::noinline]] inline u64 scaled_floor_far(u32 m, int e, int k) {
    if (k < 0) {
        // Only values of 10^18 and more: m * 2^(e+k) / 5^-k, with e + k > 0.
        u128 n = u128(m) << (e + k);
        return static_cast<u64>(n / powers_of_five[-k].limb[0]);
    }
    const u192& p = powers_of_five[k];
    const int shift = e + k;
    u128 a = u128(m) * p.limb[0];
    u128 b = u128(m) * p.limb[1] + (a >> 64);
    u128 c = u128(m) * p.limb[2] + (b >> 64);
    const u64 r[4] = {static_cast<u64>(a), static_cast<u64>(b), static_cast<u64>(c), 0};
    if (shift >= 0) return r[0] << shift; // the product is then below 2^64 >> shift
    int s = -shift, limb = s / 64, bit = s % 64;
    return bit == 0 ? r[limb] : (r[limb] >> bit) | (r[limb + 1] << (64 - bit));
}

// floor(m * 2^e * 10^k) for a float's m and e, where the result is known to be below 10^19.
inline u64 scaled_floor(u32 m, int e, int k) {
    // 5^k below 2^64 (0 <= k <= 27: values from about 10^-9 up): one product, shifted
    // left or right by the one amount that is not zero, with no branch on the sign.
    if (k < 0 || k > 27) return scaled_floor_far(m, e, k);
    const int shift = e + k;
    const u128 a = u128(m) * powers_of_five[k].limb[0];
    const int left = shift & ~(shift >> 31), right = left - shift;
    return static_cast<u64>((a << left) >> right);
}

// A float as m * 2^e; m is 0 for zero of either sign.
struct single {
    u32 m;
    int e;
    bool negative;
};

inline single decode(float value) {
    const u32 b = std::bit_cast<u32>(value);
    const u32 biased = (b >> 23) & 0xFF, fraction = b & 0x007F'FFFF;
    if (biased == 0) return {fraction, -149, (b >> 31) != 0};
    return {fraction | 0x0080'0000, int(biased) - 150, (b >> 31) != 0};
}

// floor(value * 10^(18 - x)) for a nonzero float, 18 or 19 digits long; with 19 the
// value's decimal exponent is x + 1, else x.
inline u64 scaled_digits(const single& f, int& x) {
    // value >= 2^(bits-1+e), so its decimal exponent is x or x + 1.
    x = floor_log10_pow2(std::bit_width(f.m) - 1 + f.e) + 1;
    return scaled_floor(f.m, f.e, 18 - x);
}

// Division by 10^j (j = 0 to 8) of numbers below 2^28 as a product and a shift: with
// l = ceil(log2 10^j) and m = ceil(2^(28+l) / 10^j), floor(x / 10^j) is
// floor(x * m / 2^(28+l)) for every x below 2^28 (Granlund and Montgomery, theorem 4.2).
struct reciprocal {
    u64 m;
    int shift;
};
inline constexpr auto reciprocals = [] {
    std::array<reciprocal, 9> t{};
    u64 d = 1;
    for (int j = 0; j < 9; ++j, d *= 10) {
        const int l = std::bit_width(d - 1);
        const u64 p = u64(1) << (28 + l);
        t[static_cast<std::size_t>(j)] = {(p + d - 1) / d, 28 + l};
    }
    return t;
}();

// v below 10^8 as its 8 digit values, the first in the low byte. Its two halves of 4
// digits go in the two 32-bit lanes of one word, then each lane is split by 100 and each
// 16-bit lane by 10 with one product for all lanes: n * 10486 >> 20 is n / 100 for n
// below 10^4, n * 103 >> 10 is n / 10 for n below 100, and no lane's product reaches the
// next lane.
inline u64 digit_values(u32 v) {
    u64 x = v / 10'000 | u64(v % 10'000) << 32;
    const u64 hundreds = (x * 10'486) >> 20 & 0x0000'007F'0000'007F;
    x = hundreds | (x - hundreds * 100) << 16;
    const u64 tens = (x * 103) >> 10 & 0x000F'000F'000F'000F;
    return tens | (x - tens * 10) << 8;
}

} // namespace single_digits

// A single's first 8 digits of its 17 as one integer, 10^7 to 10^8 - 1 (0 for zero),
// with the exponent and sign that to_decimal() gives: all that a rounding to 7 or fewer
// significant digits reads.
struct leading_digits {
    std::uint32_t digits = 0;
    int exponent = 0;
    bool negative = false;
};

// Every finite single's leading digits.
inline leading_digits leading(float value) {
    using namespace single_digits;
    const single f = decode(value);
    if (f.m == 0) return {};
    int x = 0;
    const u64 y = scaled_digits(f, x);
    // The 17-digit rounding half up is floor(y / unit + 1/2); its first 8 digits are
    // that divided by 10^9, which is one division of y + unit / 2. Both quotients are
    // made and one is taken by a mask: whether y has 18 or 19 digits is random.
    const bool wide = y >= ten_18;
    const u64 take = 0 - u64(wide);
    u32 top = static_cast<u32>((((y + 50) / 100'000'000'000) & take) | (((y + 5) / 10'000'000'000) & ~take));
    x += wide;
    if (top == 100'000'000) { // the 17-digit rounding carried out of the first digit
        top = 10'000'000;
        ++x;
    }
    return {top, x, f.negative};
}

// The leading digits rounded half up from the digit after the n-th (0 <= n <= 7), as 8
// digit values, the first in the low byte and zeros past the n-th (0 when no digit is
// left); a carry out of the first digit (with n = 0, a first digit of 5 or more) leaves
// the digit 1 and raises the exponent.
struct rounded_digits {
    std::uint64_t values;
    int exponent;
};

inline rounded_digits round_digits(const leading_digits& l, int n) {
    using namespace single_digits;
    static constexpr u32 powers[9] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    const u32 unit = powers[8 - n];
    const reciprocal& r = reciprocals[static_cast<std::size_t>(8 - n)];
    const auto q = static_cast<u32>((u64(l.digits + unit / 2) * r.m) >> r.shift);
    const bool carry = q == powers[n];
    return {digit_values(carry ? 10'000'000 : q * unit), l.exponent + carry};
}

// round_to(to_decimal(value), n) for the single whose leading digits are
// l = leading(value) and 0 <= n <= 7. A zero result has no digits.
inline decimal round_leading(const leading_digits& l, int n) {
    const rounded_digits r = round_digits(l, n);
    decimal d;
    // One store of all 8, which a later load of them can take whole.
    const std::uint64_t stored = std::endian::native == std::endian::little ? r.values : byteswap64(r.values);
    std::memcpy(d.digit, &stored, 8);
    d.count = (std::bit_width(r.values) + 7) / 8; // trailing zeros dropped
    d.exponent = r.exponent;
    d.negative = l.negative && r.values != 0;
    return d;
}

} // namespace textio
