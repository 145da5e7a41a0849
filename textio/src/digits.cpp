// Decimal digits of a real from its bit pattern, exactly and with integers only.
//
// A float is m * 2^e with m below 2^24, so floor(value * 10^k) for the k that leaves 18
// or 19 digits is m * 5^k shifted by e + k bits: 5^k never needs more than 144 bits for
// any float, and three 64-bit limbs hold the product exactly, so every float takes this
// route. Editing a float reads at most 8 of its digits (it shows 7), and those come from
// the same product by one division, without the 17-digit string. A double is expanded in full in base 10^9 (at most 767 digits), which is exact
// and needs no division.
#include "digits.hpp"

#include <array>
#include <bit>
#include <cstring>

namespace textio {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr u64 ten_16 = 10'000'000'000'000'000;
constexpr u64 ten_17 = 100'000'000'000'000'000;
constexpr u64 ten_18 = 1'000'000'000'000'000'000;

// floor(q * log10(2)), exact for |q| below 1650.
constexpr int floor_log10_pow2(int q) { return (q * 78913) >> 18; }

// The 17-digit significand q (10^16 <= q < 10^17 before rounding) and exponent x of
// value = 0.q x 10^x, rounded up by one unit when asked, as a decimal.
decimal finish(u64 q, bool round_up, int x, bool negative) {
    if (round_up && ++q == ten_17) {
        q = ten_16;
        ++x;
    }
    decimal d;
    d.exponent = x;
    d.negative = negative;
    d.count = 17;
    for (int i = 16; i >= 0; --i, q /= 10) d.digit[i] = static_cast<std::uint8_t>(q % 10);
    while (d.digit[d.count - 1] == 0) --d.count;
    return d;
}

decimal zero() {
    decimal d;
    d.digit[0] = 0;
    d.count = 1;
    return d;
}

// ---- single precision --------------------------------------------------------------

struct u192 {
    u64 limb[3];  // low first
};

// 5^k for k = 0 to 62, the exponents a float needs.
constexpr auto powers_of_five = [] {
    std::array<u192, 63> t{};
    t[0] = {{1, 0, 0}};
    for (std::size_t k = 1; k < t.size(); ++k) {
        u128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            u128 p = u128(t[k - 1].limb[i]) * 5 + carry;
            t[k].limb[i] = static_cast<u64>(p);
            carry = p >> 64;
        }
    }
    return t;
}();

// floor(m * 2^e * 10^k) for a float's m and e, where the result is known to be below 10^19.
u64 scaled_floor(u32 m, int e, int k) {
    if (k < 0) {
        // Only values of 10^18 and more: m * 2^(e+k) / 5^-k, with e + k > 0.
        u128 n = u128(m) << (e + k);
        return static_cast<u64>(n / powers_of_five[-k].limb[0]);
    }
    const u192& p = powers_of_five[k];
    const int shift = e + k;
    if (p.limb[1] == 0) {
        // 5^k below 2^64 (k <= 27: values from about 10^-9 up): one product, shifted.
        const u128 a = u128(m) * p.limb[0];
        return static_cast<u64>(shift >= 0 ? a << shift : a >> -shift);
    }
    u128 a = u128(m) * p.limb[0];
    u128 b = u128(m) * p.limb[1] + (a >> 64);
    u128 c = u128(m) * p.limb[2] + (b >> 64);
    const u64 r[4] = {static_cast<u64>(a), static_cast<u64>(b), static_cast<u64>(c), 0};
    if (shift >= 0) return r[0] << shift;  // the product is then below 2^64 >> shift
    int s = -shift, limb = s / 64, bit = s % 64;
    return bit == 0 ? r[limb] : (r[limb] >> bit) | (r[limb + 1] << (64 - bit));
}

// A float as m * 2^e; m is 0 for zero of either sign.
struct single {
    u32 m;
    int e;
    bool negative;
};

single decode(float value) {
    const u32 b = std::bit_cast<u32>(value);
    const u32 biased = (b >> 23) & 0xFF, fraction = b & 0x007F'FFFF;
    if (biased == 0) return {fraction, -149, (b >> 31) != 0};
    return {fraction | 0x0080'0000, int(biased) - 150, (b >> 31) != 0};
}

// floor(value * 10^(18 - x)) for a nonzero float, 18 or 19 digits long; with 19 the
// value's decimal exponent is x + 1, else x.
u64 scaled_digits(const single& f, int& x) {
    // value >= 2^(bits-1+e), so its decimal exponent is x or x + 1.
    x = floor_log10_pow2(std::bit_width(f.m) - 1 + f.e) + 1;
    return scaled_floor(f.m, f.e, 18 - x);
}

// ---- double precision --------------------------------------------------------------

constexpr u32 billion = 1'000'000'000;

// A nonnegative integer in base 10^9, low limb first; room for m * 5^1074 with m < 2^53.
struct big_decimal {
    u32 limb[88];
    int size = 0;

    explicit big_decimal(u64 m) {
        for (; m != 0; m /= billion) limb[size++] = static_cast<u32>(m % billion);
    }
    // Multiplies by f (f below 2^33, so that limb * f + carry stays below 2^64).
    void multiply(u64 f) {
        u64 carry = 0;
        for (int i = 0; i < size; ++i) {
            u64 t = limb[i] * f + carry;
            limb[i] = static_cast<u32>(t % billion);
            carry = t / billion;
        }
        for (; carry != 0; carry /= billion) limb[size++] = static_cast<u32>(carry % billion);
    }
    void multiply_power(u64 base, int chunk, int times) {
        u64 step = 1;
        for (int i = 0; i < chunk; ++i) step *= base;
        for (; times >= chunk; times -= chunk) multiply(step);
        if (times == 0) return;
        u64 rest = 1;
        for (; times > 0; --times) rest *= base;
        multiply(rest);
    }
};

} // namespace

special classify(float value) {
    u32 b = std::bit_cast<u32>(value);
    if ((b & 0x7F80'0000) != 0x7F80'0000) return special::finite;
    u32 fraction = b & 0x007F'FFFF;
    if (fraction == 0) return special::infinity;
    if ((fraction & 0x0040'0000) == 0) return special::signalling_nan;
    return b == 0xFFC0'0000 ? special::indefinite : special::quiet_nan;
}

special classify(double value) {
    u64 b = std::bit_cast<u64>(value);
    if ((b & 0x7FF0'0000'0000'0000) != 0x7FF0'0000'0000'0000) return special::finite;
    u64 fraction = b & 0x000F'FFFF'FFFF'FFFF;
    if (fraction == 0) return special::infinity;
    if ((fraction & 0x0008'0000'0000'0000) == 0) return special::signalling_nan;
    return b == 0xFFF8'0000'0000'0000 ? special::indefinite : special::quiet_nan;
}

const char* marker(special s) {
    switch (s) {
    case special::infinity: return "1#INF";
    case special::quiet_nan: return "1#QNAN";
    case special::signalling_nan: return "1#SNAN";
    case special::indefinite: return "1#IND";
    case special::finite: break;
    }
    return "";
}

decimal to_decimal(float value) {
    const single f = decode(value);
    if (f.m == 0) return zero();
    int x = 0;
    const u64 y = scaled_digits(f, x);
    u64 unit = 10;
    if (y >= ten_18) {
        unit = 100;
        ++x;
    }
    return finish(y / unit, y % unit >= unit / 2, x, f.negative);
}

void leading(float value, leading_digits& out) {
    const single f = decode(value);
    if (f.m == 0) {
        out = {};
        return;
    }
    int x = 0;
    const u64 y = scaled_digits(f, x);
    // The 17-digit rounding half up is floor(y / unit + 1/2); its first 8 digits are
    // that divided by 10^9, which is one division of y + unit / 2.
    const bool wide = y >= ten_18;
    u32 top = static_cast<u32>(wide ? (y + 50) / 100'000'000'000 : (y + 5) / 10'000'000'000);
    x += wide;
    if (top == 100'000'000) {  // the 17-digit rounding carried out of the first digit
        top = 10'000'000;
        ++x;
    }
    out.digits = top;
    out.exponent = x;
    out.negative = f.negative;
}

// Division by 10^j (j = 0 to 8) of numbers below 2^28 as a product and a shift: with
// l = ceil(log2 10^j) and m = ceil(2^(28+l) / 10^j), floor(x / 10^j) is
// floor(x * m / 2^(28+l)) for every x below 2^28 (Granlund and Montgomery, theorem 4.2).
struct reciprocal {
    u64 m;
    int shift;
};
constexpr auto reciprocals = [] {
    std::array<reciprocal, 9> t{};
    u64 d = 1;
    for (int j = 0; j < 9; ++j, d *= 10) {
        const int l = std::bit_width(d - 1);
        const u64 p = u64(1) << (28 + l);
        t[static_cast<std::size_t>(j)] = {(p + d - 1) / d, 28 + l};
    }
    return t;
}();

decimal round_leading(const leading_digits& l, int n) {
    constexpr u32 powers[9] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    // Half up from the digit after the n-th, on the integer; 10^n is a carry out of the
    // first digit (with n = 0, a first digit of 5 or more), which leaves the digit 1.
    const u32 unit = powers[8 - n];
    const reciprocal& r = reciprocals[static_cast<std::size_t>(8 - n)];
    const u32 q = static_cast<u32>((u64(l.digits + unit / 2) * r.m) >> r.shift);
    const bool carry = q == powers[n];
    const u32 top = carry ? 10'000'000 : q * unit;
    // Its 8 digits, the first in the low byte, as four independent pairs.
    const u32 high = top / 10'000, low = top % 10'000;
    const u32 pairs[4] = {high / 100, high % 100, low / 100, low % 100};
    u64 bytes = 0;
    for (int i = 0; i < 4; ++i) bytes |= u64(pairs[i] / 10 | (pairs[i] % 10) << 8) << (16 * i);
    decimal d;
    // One store of all 8, which a later load of them can take whole.
    const u64 stored = std::endian::native == std::endian::little ? bytes : __builtin_bswap64(bytes);
    std::memcpy(d.digit, &stored, 8);
    d.count = (std::bit_width(bytes) + 7) / 8;  // trailing zeros dropped
    d.exponent = l.exponent + carry;
    d.negative = l.negative && bytes != 0;
    return d;
}

decimal to_decimal(double value) {
    u64 b = std::bit_cast<u64>(value);
    bool negative = b >> 63;
    u64 biased = (b >> 52) & 0x7FF, m = b & 0x000F'FFFF'FFFF'FFFF;
    int e = -1074;
    if (biased != 0) {
        m |= u64(1) << 52;
        e = int(biased) - 1075;
    } else if (m == 0) {
        return zero();
    }
    // The exact expansion: m * 2^e as an integer, or m * 5^-e with -e digits after the point.
    big_decimal n(m);
    if (e > 0) n.multiply_power(2, 32, e);
    if (e < 0) n.multiply_power(5, 13, -e);

    // The first 18 digits, with zeros past the end.
    u64 q = 0;
    int taken = 0;
    auto take = [&](u32 part, u32 unit) {
        for (; unit != 0 && taken < 18; unit /= 10, ++taken) q = q * 10 + part / unit % 10;
    };
    u32 top = n.limb[n.size - 1], top_unit = 1;
    int top_digits = 1;
    for (; top / top_unit >= 10; top_unit *= 10) ++top_digits;
    take(top, top_unit);
    for (int i = n.size - 2; i >= 0 && taken < 18; --i) take(n.limb[i], billion / 10);
    for (; taken < 18; ++taken) q *= 10;
    int x = top_digits + 9 * (n.size - 1) + (e < 0 ? e : 0);
    return finish(q / 10, q % 10 >= 5, x, negative);
}

void round_to(decimal& d, int n) {
    if (n >= d.count) return;
    bool up = d.digit[n] >= 5;
    d.count = n;
    if (up) {
        while (d.count > 0 && d.digit[d.count - 1] == 9) --d.count;
        if (d.count == 0) {
            d.digit[0] = 1;
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digit[d.count - 1];
        }
        return;
    }
    while (d.count > 0 && d.digit[d.count - 1] == 0) --d.count;
    if (d.count == 0) d.negative = false;
}

} // namespace textio
