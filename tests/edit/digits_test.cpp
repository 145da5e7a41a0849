// The decimal digits of a real: exact expansions against an independent reference,
// rounding to n digits, and the classification of values that are not finite numbers.
#include "edit/digits.hpp"
#include "edit/single_digits.hpp"

#include <gtest/gtest.h>

#include "decimal_reference.hpp"

#include <bit>
#include <cfenv>
#include <cstdint>
#include <string>

namespace {

using textio::decimal;
using textio::special;
using textio::testing::reference;

// A decimal as "-digits e exponent": 0.1 as a single is "10000000149011612e0".
std::string text(const decimal& d) {
    std::string s = d.negative ? "-" : "";
    for (int i = 0; i < d.count; ++i) s += static_cast<char>('0' + d.digit[i]);
    return s + "e" + std::to_string(d.exponent);
}

bool finite(std::uint32_t bits) { return (bits & 0x7F800000) != 0x7F800000; }
bool finite(std::uint64_t bits) { return (bits & 0x7FF0000000000000) != 0x7FF0000000000000; }

// Both routes: the single-precision one, and the double-precision one on the exactly
// widened value.
TEST(Digits, FloatsSteppedByAPrimeMatchTheReferenceOnBothRoutes) {
    int checked = 0;
    for (std::uint64_t b = 0; b <= UINT32_MAX; b += 65537) {
        if (!finite(static_cast<std::uint32_t>(b))) continue;
        auto f = std::bit_cast<float>(static_cast<std::uint32_t>(b));
        std::string expected = reference(f);
        ASSERT_EQ(text(textio::to_decimal(f)), expected) << std::hex << b;
        ASSERT_EQ(text(textio::to_decimal(static_cast<double>(f))), expected) << std::hex << b;
        ++checked;
    }
    EXPECT_GT(checked, 60000);
}

TEST(Digits, DoublesAcrossTheRangeMatchTheReference) {
    for (std::uint64_t i = 0, b = 0; i < 1500; ++i, b += 0x002BB2B4A8D5D8F1) {
        if (!finite(b)) continue;
        auto v = std::bit_cast<double>(b);
        ASSERT_EQ(text(textio::to_decimal(v)), reference(v)) << std::hex << b;
    }
}

struct float_case {
    std::uint32_t bits;
    const char* digits;
};
struct double_case {
    std::uint64_t bits;
    const char* digits;
};

TEST(Digits, ExactExpansionsRoundHalfUpAtTheSeventeenthDigit) {
    const float_case floats[] = {
        {0x3F800040, "10000076293945313e1"},  // 1 + 2^-17 = 1.00000762939453125: a tie, rounded up
        {0x3DCCCCCD, "10000000149011612e0"},  // 0.1
        {0x38D1B717, "99999997473787516e-4"}, // 1.0E-4
        {0x411FFFFF, "99999990463256836e1"},  // the largest single below 10
        {0x3F7FFFFF, "99999994039535522e0"},
        {0x4B18967F, "9999999e7"},
        {0x5D5E0B6B, "99999998430674944e18"},  // just below 10^18
        {0x5D5E0B6C, "10000000530262262e19"},  // just above
        {0x7F7FFFFF, "34028234663852886e39"},  // the largest single
        {0x00800000, "11754943508222875e-37"}, // the smallest normal
        {0x00000001, "14012984643248171e-44"}, // the smallest subnormal
        {0x80000000, "0e0"},                   // negative zero has no sign
        {0xBF800000, "-1e1"},
    };
    for (auto [bits, digits] : floats)
        EXPECT_EQ(text(textio::to_decimal(std::bit_cast<float>(bits))), digits) << std::hex << bits;

    const double_case doubles[] = {
        {0x3FB999999999999A, "10000000000000001e0"}, // 0.1
        {0x3FD5555555555555, "33333333333333331e0"}, // 1/3
        {0x3FF0000000000001, "10000000000000002e1"},
        {0xC3E0000000000000, "-92233720368547758e19"}, // -2^63
        {0x7FEFFFFFFFFFFFFF, "17976931348623157e309"}, // the largest double
        {0x0010000000000000, "22250738585072014e-307"},
        {0x0000000000000001, "49406564584124654e-323"},
        {0x8000000000000000, "0e0"},
    };
    for (auto [bits, digits] : doubles)
        EXPECT_EQ(text(textio::to_decimal(std::bit_cast<double>(bits))), digits) << std::hex << bits;
}

// A decimal from "digits e exponent", as text() writes it.
decimal parse(std::string_view s) {
    decimal d;
    if (s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    std::size_t e = s.find('e');
    for (char c : s.substr(0, e)) d.digit[d.count++] = static_cast<std::uint8_t>(c - '0');
    d.exponent = std::stoi(std::string(s.substr(e + 1)));
    return d;
}

TEST(Digits, RoundToCutsOrCarriesFromTheDigitAfterTheLast) {
    struct {
        const char* before;
        int n;
        const char* after;
    } const cases[] = {
        {"-12345e3", 7, "-12345e3"},                            // nothing past the n-th digit
        {"12345e3", 4, "1235e3"},                               // 5 rounds up
        {"12344e3", 4, "1234e3"},       {"12049e3", 3, "12e3"}, // cut, trailing zero dropped
        {"-19996e1", 4, "-2e1"},                                // carry through the nines
        {"99999995e0", 7, "1e1"},                               // carry out of the first digit
        {"99999994e0", 7, "9999999e0"}, {"-5e-1", 0, "-1e0"},   // n = 0: a first digit of 5 or more gives 1
        {"-49e-1", 0, "e-1"},                                   // n = 0 below: no digit left, and plus
        {"-10001e-2", 1, "-1e-2"},      {"-4e-3", 0, "e-3"},
    };
    for (auto [before, n, after] : cases) {
        decimal d = parse(before);
        textio::round_to(d, n);
        EXPECT_EQ(text(d), after) << before << " to " << n;
    }
}

// What editing sees of a rounded single: its sign, exponent and first 8 digit positions.
std::string shown(const decimal& d) {
    std::string s = d.negative ? "-" : "";
    for (int i = 0; i < 8; ++i) s += static_cast<char>('0' + textio::digit_at(d, i));
    return s + "e" + std::to_string(d.exponent);
}

// The leading digits of a single stand in for its 17 digits wherever at most 7 are
// shown: every rounding to 0 to 7 digits shows the same on both.
TEST(Digits, LeadingDigitsRoundLikeTheSeventeenDigitsOnAFloatSweep) {
    auto check = [](std::uint32_t bits) {
        const float f = std::bit_cast<float>(bits);
        const decimal full = parse(reference(f));
        const textio::leading_digits l = textio::leading(f);
        for (int n = 0; n <= 7; ++n) {
            decimal expected = full;
            textio::round_to(expected, n);
            ASSERT_EQ(shown(textio::round_leading(l, n)), shown(expected)) << std::hex << bits << " to " << n;
        }
    };
    for (std::uint64_t b = 0; b <= UINT32_MAX; b += 9973)
        if (finite(static_cast<std::uint32_t>(b))) check(static_cast<std::uint32_t>(b));
    // Carries out of the first digit at 17 and at 8 digits, ties, and the ends of the range.
    for (std::uint32_t b : {0x3F800040u, 0x411FFFFFu, 0x3F7FFFFFu, 0x5D5E0B6Bu, 0x5D5E0B6Cu, 0x7F7FFFFFu, 0x00800000u,
                            0x00000001u, 0x80000000u, 0xBF800000u, 0x4B18967Fu, 0x38D1B717u})
        check(b);
}

TEST(Digits, ValuesThatAreNotFiniteAreClassifiedFromTheirOwnBits) {
    struct {
        std::uint32_t bits;
        special kind;
    } const floats[] = {
        {0x7F800000, special::infinity},       {0xFF800000, special::infinity},   {0x7FC00000, special::quiet_nan},
        {0xFFC00001, special::quiet_nan},      {0xFFC00000, special::indefinite}, {0x7F800001, special::signalling_nan},
        {0xFFBFFFFF, special::signalling_nan}, {0x7F7FFFFF, special::finite},     {0x80000001, special::finite},
    };
    for (auto [bits, kind] : floats) EXPECT_EQ(textio::classify(std::bit_cast<float>(bits)), kind) << std::hex << bits;

    struct {
        std::uint64_t bits;
        special kind;
    } const doubles[] = {
        {0xFFF0000000000000, special::infinity},       {0x7FF8000000000000, special::quiet_nan},
        {0xFFF8000000000000, special::indefinite},     {0xFFF8000000000001, special::quiet_nan},
        {0x7FF0000000000001, special::signalling_nan}, {0x7FEFFFFFFFFFFFFF, special::finite},
    };
    for (auto [bits, kind] : doubles)
        EXPECT_EQ(textio::classify(std::bit_cast<double>(bits)), kind) << std::hex << bits;

    EXPECT_STREQ(textio::marker(special::infinity), "1#INF");
    EXPECT_STREQ(textio::marker(special::quiet_nan), "1#QNAN");
    EXPECT_STREQ(textio::marker(special::signalling_nan), "1#SNAN");
    EXPECT_STREQ(textio::marker(special::indefinite), "1#IND");
}

// The run traps on invalid operation, division by zero and overflow: the digits of
// any value, and the classification of a signalling NaN, must raise no flag at all.
TEST(Digits, NoFloatingPointFlagIsRaised) {
    std::feclearexcept(FE_ALL_EXCEPT);
    for (std::uint32_t bits : {0x00000001u, 0x7F7FFFFFu, 0x3DCCCCCDu, 0x7F800001u, 0xFFC00000u}) {
        auto f = std::bit_cast<float>(bits);
        if (textio::classify(f) == special::finite) textio::to_decimal(f);
    }
    for (std::uint64_t bits : {0x0000000000000001ull, 0x7FEFFFFFFFFFFFFFull, 0x7FF0000000000001ull}) {
        auto v = std::bit_cast<double>(bits);
        if (textio::classify(v) == special::finite) textio::to_decimal(v);
    }
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

} // namespace
