// The 128-bit pair of halves, which the digit conversions use where the compiler has no
// 128-bit integer: a table of exact results that runs everywhere, and, where the
// built-in type exists, every operation against it on edge and scattered values.
#include "edit/integers.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using textio::uint128_pair;
using u64 = std::uint64_t;

constexpr u64 ones = ~u64(0);
constexpr u64 five_27 = 0x6765'C793'FA10'079D; // 5^27, the largest power of five below 2^64

struct wide_case {
    const char* what;
    uint128_pair result, expected;
};

TEST(Uint128Pair, ExactResultsOfTheOperationsTheDigitsUse) {
    const wide_case cases[] = {
        {"largest square", uint128_pair(ones) * ones, {0xFFFF'FFFF'FFFF'FFFE, 1}},
        {"significand times 5^27", uint128_pair(0xFF'FFFF) * five_27, {0x67'65C7, 0x2C94'4873'A2EF'F863}},
        {"sum carries", uint128_pair(ones) + ones, {1, 0xFFFF'FFFF'FFFF'FFFE}},
        {"shift into the high half", uint128_pair(0xFF'FFFF) << 100, {0x0FFF'FFF0'0000'0000, 0}},
        {"shift by 64", uint128_pair(5, 7) >> 64, {0, 5}},
        {"shift by 0", uint128_pair(5, 7) << 0, {5, 7}},
        {"quotient by 5^27", (uint128_pair(0xFF'FFFF) << 100) / five_27, {0, 0x279D'3446'4743'B1AD}},
        {"quotient with the remainder's top bit set", uint128_pair(ones, ones) / ones, {1, 1}},
    };
    for (const wide_case& c : cases) {
        EXPECT_EQ(c.result.high(), c.expected.high()) << c.what;
        EXPECT_EQ(u64(c.result), u64(c.expected)) << c.what;
    }
}

#ifdef __SIZEOF_INT128__
using built_in = unsigned __int128;

uint128_pair pair(built_in v) { return {u64(v >> 64), u64(v)}; }
built_in value(uint128_pair p) { return built_in(p.high()) << 64 | u64(p); }

TEST(Uint128Pair, AgreesWithTheBuiltInType) {
    u64 state = 0x9E37'79B9'7F4A'7C15;
    auto next = [&] { // a 64-bit xorshift: scattered bit patterns, the same on every run
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const u64 edges[] = {0, 1, 5, 0xFFFF'FFFF, u64(1) << 32, u64(1) << 63, five_27, ones};
    for (int i = 0; i < 4000; ++i) {
        const u64 a_high = i < 64 ? edges[i % 8] : next(), a_low = i < 64 ? edges[i / 8] : next();
        const built_in a = built_in(a_high) << 64 | a_low, b = next() >> (i % 64);
        const u64 d = (i < 8 ? edges[i] : next() >> (i % 63)) | 1;
        const int s = i % 128;
        EXPECT_EQ(value(pair(a) + pair(b)), a + b);
        EXPECT_EQ(value(pair(a) * pair(b)), a * b);
        EXPECT_EQ(value(pair(a) << s), a << s);
        EXPECT_EQ(value(pair(a) >> s), a >> s);
        EXPECT_EQ(value(pair(a) | pair(b)), a | b);
        EXPECT_EQ(value(pair(a) / d), a / d);
        EXPECT_EQ(pair(a) < pair(b), a < b);
        ASSERT_FALSE(testing::Test::HasFailure()) << "at case " << i;
    }
}
#endif

TEST(Byteswap64, ReversesTheBytes) {
    static_assert(textio::byteswap64(0x0102'0304'0506'0708) == 0x0807'0605'0403'0201);
    EXPECT_EQ(textio::byteswap64(0xFF00'0000'0000'00AA), 0xAA00'0000'0000'00FFu);
}

} // namespace
