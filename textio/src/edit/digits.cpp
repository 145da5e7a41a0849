// Decimal digits of a real from its bit pattern, exactly and with integers only.
//
// A float takes the exact product of single_digits.hpp, rounded to 17 digits here. A
// double is expanded in full in base 10^9 (at most 767 digits), which is exact and
// needs no division.
#include "edit/digits.hpp"

#include <array>
#include <bit>

#include "edit/single_digits.hpp"

namespace textio {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr u64 ten_16 = 10'000'000'000'000'000;
constexpr u64 ten_17 = 100'000'000'000'000'000;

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
    using namespace single_digits;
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
