// Output editing of one item: F, E, D and G fields of reals, list-directed texts, and
// the I, L, A and Z fields, from exact bit patterns.
#include "edit/edit.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using textio::edit_state;

constexpr std::uint32_t plus_infinity = 0x7F800000, minus_infinity = 0xFF800000, quiet_nan = 0x7FC00000,
                        signalling_nan = 0x7F800001, indefinite = 0xFFC00000;

// A real descriptor with its operands and the state of the format.
struct real_case {
    char descriptor; // F, E, D or G
    int w, d, e = 2;
    int scale = 0;
    bool plus = false;
};

template <class T>
std::string edit(T v, const real_case& c) {
    std::string out(static_cast<std::size_t>(c.w), '?');
    const edit_state s{.scale = c.scale, .plus = c.plus};
    std::size_t n = 0;
    switch (c.descriptor) {
    case 'F': n = textio::edit_f(out.data(), v, c.w, c.d, s); break;
    case 'G': n = textio::edit_g(out.data(), v, c.w, c.d, c.e, s); break;
    default: n = textio::edit_e(out.data(), v, c.w, c.d, c.e, c.descriptor, s); break;
    }
    EXPECT_EQ(n, static_cast<std::size_t>(c.w));
    return out;
}

// A value by its bit pattern (32 bits: a single, 64: a double), a descriptor and the field.
template <class Bits>
struct field_case {
    Bits bits;
    real_case descriptor;
    const char* text;
};
using single_field = field_case<std::uint32_t>;
using double_field = field_case<std::uint64_t>;

TEST(FOutput, FieldsOfSinglesRoundToAtMostSevenDigits) {
    const single_field cases[] = {
        {0x00000000, {'F', 5, 1}, "   .0"}, // no "0" before the point
        {0x3F000000, {'F', 5, 1}, "   .5"},
        {0x40100000, {'F', 5, 1}, "  2.3"}, // 2.25 is exact: half rounds up
        {0xBD23D70A, {'F', 5, 1}, "   .0"}, // -0.04 rounds to zero without sign
        {0xBD4CCCCD, {'F', 5, 1}, "  -.1"}, // -0.05: n = 0 and a first digit of 5
        {0x411F5C29, {'F', 5, 1}, " 10.0"}, // 9.96: carry out of the first digit
        {0xC2C7EB85, {'F', 5, 1}, "*****"}, // -99.96 needs six characters
        {0x449A5000, {'F', 7, 2}, "1234.50"},
        {0x4640E666, {'F', 7, 2}, "*******"},
        {0x3F9E0652, {'F', 15, 10}, "   1.2345680000"}, // 1.234567891: seven digits, then zeros
        {0x3EAAAAAB, {'F', 15, 10}, "    .3333333000"}, // 1/3
        {0xC1280000, {'F', 5, 1}, "-10.5"},             // fills the field exactly
        {0x80000000, {'F', 5, 1}, "   .0"},             // negative zero has no sign
        {0x3D75C28F, {'F', 5, 1}, "   .1"},             // 0.06: n = 0 rounds up to one digit
        {0x3B83126F, {'F', 5, 2}, "  .00"},             // below 10^-(d+1): zero
        {0xBB83126F, {'F', 5, 2}, "  .00"},
        {0x3D23D70A, {'F', 3, 0}, " 0."}, // "0" only when nothing else shows
        {0x3F19999A, {'F', 3, 0}, " 1."},
        {0x40200000, {'F', 3, 0}, " 3."},
        {0x00000000, {'F', 2, 0}, "0."},
        {0x411FFFFF, {'F', 10, 7}, " 9.9999990"}, // the largest single below 10
        {0x411FFFFF, {'F', 5, 1}, " 10.0"},
        {0x3F7FFFFF, {'F', 9, 7}, " .9999999"},
        {0x501502F9, {'F', 15, 1}, "  10000000000.0"},
        {0x4CEB79A3, {'F', 12, 1}, " 123456800.0"}, // 123456792 shows 7 digits
        {0x7F7FFFFF, {'F', 43, 1}, "  340282300000000000000000000000000000000.0"},
        {0x00000001, {'F', 5, 1}, "   .0"}, // the smallest subnormal
        {0x00000001, {'F', 5, 0}, "   0."},
        {0x3FC00000, {'F', 6, 1, 2, 2}, " 150.0"},             // 2P: times 100
        {0x3FC00000, {'F', 5, 2, 2, -1}, "  .15"},             // -1P
        {0x51BA43B7, {'F', 16, 1, 2, -4}, "      10000000.0"}, // -4P: a carry to 8 digits before the point
        {0x00000000, {'F', 5, 1, 2, 3}, "   .0"},
        {0x3F000000, {'F', 5, 1, 2, 0, true}, "  +.5"}, // SP
        {0x80000000, {'F', 5, 1, 2, 0, true}, "  +.0"},
        {0xBD23D70A, {'F', 5, 1, 2, 0, true}, "  +.0"}, // rounded to zero: plus
        {0xBF800000, {'F', 5, 1, 2, 0, true}, " -1.0"},
        {0x00000000, {'F', 1, 1}, "*"},              // zero too wide for its field
        {0x3A83126F, {'F', 2, 1, 2, 0, true}, "**"}, // 0.001 rounded to zero: "+.0" is too wide
        {plus_infinity, {'F', 8, 1}, "1#INF..."},    // markers: no sign, filled or cut
        {minus_infinity, {'F', 3, 1}, "1#I"},
        {quiet_nan, {'F', 8, 2}, "1#QNAN.."},
        {signalling_nan, {'F', 6, 1}, "1#SNAN"},
        {indefinite, {'F', 7, 1}, "1#IND.."},
    };
    for (const auto& [bits, descriptor, text] : cases)
        EXPECT_EQ(edit(std::bit_cast<float>(bits), descriptor), text)
            << std::hex << bits << " F" << std::dec << descriptor.w << "." << descriptor.d;
}

TEST(FOutput, FieldsOfDoublesRoundToAtMostSixteenDigits) {
    const double_field cases[] = {
        {0x3FD5555555555555, {'F', 20, 18}, " .333333333333333300"},
        {0x3FE5555555555555, {'F', 20, 18}, " .666666666666666600"}, // 17th digit 6 is past the 16
        {0x3FB999999999999A, {'F', 20, 17}, "  .10000000000000000"},
        {0x4415AF1D78B58C40, {'F', 24, 1}, " 100000000000000000000.0"},
        {0x3FEFFFFFFFFFFFFF, {'F', 5, 1}, "  1.0"},
        {0x8000000000000000, {'F', 5, 1}, "   .0"},
        {0x7FF0000000000000, {'F', 6, 1}, "1#INF."},
        {0xFFF8000000000000, {'F', 6, 1}, "1#IND."},
    };
    for (const auto& [bits, descriptor, text] : cases)
        EXPECT_EQ(edit(std::bit_cast<double>(bits), descriptor), text) << std::hex << bits;
}

TEST(EdgOutput, ExponentAndGeneralFieldsFollowTheirRules) {
    const single_field cases[] = {
        {0x449A5000, {'E', 12, 4}, "   .1235E+04"},       // 1234.5
        {0x449A5000, {'E', 12, 4, 2, 1}, "  1.2345E+03"}, // 1P: one digit before the point
        {0x449A5000, {'E', 10, 3, 2, 4}, " 1235.E+00"},
        {0x449A5000, {'E', 10, 3, 2, -2}, "  .001E+06"}, // -2P: zeros after the point
        {0x449A5000, {'E', 10, 3, 2, -3}, "**********"}, // k <= -d
        {0x449A5000, {'E', 10, 3, 2, 5}, "**********"},  // k >= d + 2
        {0xC49A5000, {'E', 8, 4}, "********"},
        {0x80000000, {'E', 10, 3}, "  .000E+00"},
        {0x00000000, {'E', 10, 3, 2, 1}, " 0.000E+00"},
        {0x411FFF97, {'E', 10, 3}, "  .100E+02"}, // 9.9999: carry raises the exponent
        {0x2EDBE6FF, {'E', 10, 3}, "  .100E-09"},
        {0x7F7FFFFF, {'E', 10, 3}, "  .340E+39"},
        {0x00000001, {'E', 10, 3}, "  .140E-44"},
        {0x00000001, {'E', 10, 3, 1}, "**********"}, // the exponent needs two digits
        // Ee of any width: e digits, zeros first, or asterisks when the field is too narrow.
        {0x3F800000, {'E', 40, 1, 20}, "                .1E+00000000000000000001"},
        {0x3727C5AC, {'E', 20, 2, 12}, "   .10E-000000000004"},
        {0x3F800000, {'E', 24, 1, 20}, ".1E+00000000000000000001"},
        {0x3F800000, {'E', 23, 1, 20}, "***********************"},
        {0x4640E400, {'G', 40, 1, 20}, "                .1E+00000000000000000005"},
        {0x3F800000, {'G', 40, 1, 20}, "                1.                      "},
        {0x3F800000, {'E', 10, 3, 2, 0, true}, " +.100E+01"},
        {0x3F800000, {'D', 10, 3}, "  .100D+01"},
        {plus_infinity, {'E', 10, 3}, "1#INF....."},
        {0x3F800000, {'G', 12, 4}, "   1.000    "}, // fixed form, then e + 2 blanks
        {0x00000000, {'G', 12, 4}, "    .000    "},
        {0x449A5000, {'G', 12, 4}, "   1235.    "},
        {0x4640E400, {'G', 12, 4}, "   .1235E+05"},       // 12345: 10^d and above
        {0x4640E400, {'G', 12, 4, 2, 1}, "  1.2345E+04"}, // the scale factor in exponent form
        {0x3F800000, {'G', 12, 4, 2, 2}, "   1.000    "}, // but not in fixed form
        {0x3D4CCCCD, {'G', 12, 4}, "   .5000E-01"},       // 0.05: below 0.1
        {0x3DCCCCCD, {'G', 12, 4}, "   .1000    "},
        {0x411FFFF6, {'G', 12, 4}, "   10.00    "}, // 9.99999 rounds to 10.00
        {0x3DCCCC47, {'G', 12, 4}, "   .1000    "}, // 0.099999 rounds to 0.1000
        {0x3F800000, {'G', 10, 0}, "**********"},   // d = 0: exponent form, which has no digit
        {0x3F800000, {'G', 5, 4}, "*****"},
        {minus_infinity, {'G', 7, 2}, "1#INF.."},
    };
    for (const auto& [bits, descriptor, text] : cases)
        EXPECT_EQ(edit(std::bit_cast<float>(bits), descriptor), text)
            << std::hex << bits << " " << descriptor.descriptor << std::dec << descriptor.w << "." << descriptor.d;

    // An exponent of three digits in a double: with Ee, asterisks unless e allows it;
    // without Ee (e = 0), its sign and three digits in the letter's place.
    const double_field doubles[] = {
        {0x54B249AD2594C37D, {'E', 10, 3}, "**********"},
        {0x54B249AD2594C37D, {'E', 11, 3, 3}, "  .100E+101"},
        {0x54B249AD2594C37D, {'E', 30, 3, 12}, "            .100E+000000000101"},
        {0x3FD5555555555555, {'D', 24, 16}, "   .3333333333333333D+00"},
        {0x54B249AD2594C37D, {'E', 12, 4, 0}, "   .1000+101"}, // 1E100
        {0x547D42AEA2879F2E, {'E', 12, 4, 0}, "   .1000+100"}, // 1E99
        {0x2B2BFF2EE48E0530, {'E', 12, 4, 0}, "   .1000E-99"}, // 1E-100: two digits keep the letter
        {0x2AF665BF1D3E6A8D, {'E', 10, 3, 0}, "  .100-100"},   // 1E-101
        {0x54B249AD2594C37D, {'D', 12, 4, 0}, "   .1000+101"},
        {0x54B249AD2594C37D, {'G', 12, 4, 0}, "   .1000+101"}, // G in exponent form is E
        {0x54B249AD2594C37D, {'E', 8, 4, 0}, "********"},      // the field, not the exponent, is too narrow
        {0x3FF0000000000000, {'G', 12, 4, 0}, "   1.000    "}, // G's blanks: e + 2 with e = 2
        {0x7E37E43C8800759C, {'E', 12, 4, 0, -2}, "   .0010+303"}, // -2P: the exponent grows by two
    };
    for (const auto& [bits, descriptor, text] : doubles)
        EXPECT_EQ(edit(std::bit_cast<double>(bits), descriptor), text)
            << std::hex << bits << " " << descriptor.descriptor << std::dec << descriptor.w << "." << descriptor.d
            << "E" << descriptor.e;

    // An exponent of four digits (a scale factor moves it) does not fit without Ee.
    const real_case four_digits{'E', 720, 710, 0, -700};
    EXPECT_EQ(edit(1e300, four_digits), std::string(720, '*'));
    EXPECT_EQ(edit(1e300, real_case{'E', 720, 710, 4, -700}).substr(708), "000000E+1001");
    // The widest exponent the widest field holds.
    EXPECT_EQ(edit(1.0f, real_case{'E', 32767, 1, 32763}), ".1E+" + std::string(32762, '0') + "1");

    // A single's exponents all have two digits: with or without Ee the same bytes.
    for (const auto& [bits, descriptor, text] : cases) {
        if (descriptor.descriptor == 'F' || descriptor.e != 2) continue;
        real_case without = descriptor;
        without.e = 0;
        EXPECT_EQ(edit(std::bit_cast<float>(bits), without), text) << std::hex << bits;
    }
}

template <class T>
std::string list(T v) {
    char out[64];
    return std::string(out, textio::list_text(out, v));
}

TEST(ListText, RealsInFixedFormForExponentsOneToSevenElseExponentForm) {
    const struct {
        std::uint32_t bits;
        const char* text;
    } singles[] = {
        {0x3F800000, "1.000000"},          {0xBF800000, "-1.000000"},
        {0x42F6E979, "123.456000"},                                        // 7 significant digits, then zeros
        {0x4922C2AB, "666666.700000"},     {0x4B18967F, "9999999.000000"}, // p = 7
        {0xCB18967F, "-9999999.000000"},                                   // the longest text of a single
        {0x4B189680, "1.000000E+07"},                                      // p = 8
        {0x411FFFFF, "9.999999"},                                          // the largest single below 10 does not carry
        {0x3F7FFFFF, "9.999999E-01"},                                      // p = 0
        {0x3F000000, "5.000000E-01"},      {0xBF341671, "-7.034674E-01"},
        {0xC1155555, "-9.333333"},         {0x3FE00000, "1.750000"},
        {0x33D6BF95, "1.000000E-07"},      {0x38D1B717, "1.000000E-04"}, // 9.99999975E-5: carry raises the exponent
        {0x00000000, "0.000000E+00"},      {0x80000000, "0.000000E+00"},
        {0x00000001, "1.401298E-45"},                                        // the smallest subnormal
        {0x7F7FFFFF, "3.402823E+38"},      {plus_infinity, "1#INF........"}, // markers filled to 13
        {minus_infinity, "1#INF........"}, {quiet_nan, "1#QNAN......."},
        {signalling_nan, "1#SNAN......."}, {indefinite, "1#IND........"},
    };
    for (auto [bits, text] : singles) EXPECT_EQ(list(std::bit_cast<float>(bits)), text) << std::hex << bits;

    const struct {
        std::uint64_t bits;
        const char* text;
    } doubles[] = {
        {0x3FF0000000000000, "1.000000000000000"},       {0x4132D68700000000, "1234567.000000000000000"},
        {0x416312CFE0000000, "9999999.000000000000000"}, {0x416312D000000000, "1.000000000000000E+007"},
        {0x3FB999999999999A, "1.000000000000000E-001"},  {0x3FEFFFFFFFFFFFFF, "9.999999999999999E-001"},
        {0x3E7AD7F29ABCAF48, "1.000000000000000E-007"}, // 9.9999999999999995E-8: carry
        {0x8000000000000000, "0.000000000000000E+000"},  {0x7FEFFFFFFFFFFFFF, "1.797693134862316E+308"},
        {0x0000000000000001, "4.940656458412465E-324"},  {0x7FF0000000000000, "1#INF................."}, // filled to 22
        {0x7FF0000000000001, "1#SNAN................"},
    };
    for (auto [bits, text] : doubles) EXPECT_EQ(list(std::bit_cast<double>(bits)), text) << std::hex << bits;
}

TEST(ListText, IntegersAreASignAndDigits) {
    EXPECT_EQ(list(std::int64_t{0}), "0");
    EXPECT_EQ(list(std::int64_t{10000}), "10000");
    EXPECT_EQ(list(std::int64_t{-2147483648}), "-2147483648");
    EXPECT_EQ(list(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// The text of an I, L, A or Z field, w characters checked by the caller.
template <class F>
std::string field(int w, F edit) {
    std::string out(static_cast<std::size_t>(w), '?');
    EXPECT_EQ(edit(out.data()), static_cast<std::size_t>(w));
    return out;
}

TEST(OtherOutput, IntegerLogicalCharacterAndHexadecimalFields) {
    const struct {
        std::int64_t v;
        int w, m;
        bool plus;
        const char* text;
    } integers[] = {
        {42, 5, 1, false, "   42"},
        {-42, 5, 1, false, "  -42"},
        {42, 5, 4, false, " 0042"},
        {-42, 5, 4, false, "-0042"},
        {0, 3, 1, false, "  0"},
        {0, 3, 0, false, "   "},
        {0, 3, 0, true, "   "},
        {42, 5, 1, true, "  +42"},
        {12345, 4, 1, false, "****"},
        {-5, 1, 1, false, "*"},
        {std::numeric_limits<std::int64_t>::min(), 20, 1, false, "-9223372036854775808"},
    };
    for (const auto& c : integers)
        EXPECT_EQ(field(c.w, [&](char* o) { return textio::edit_i(o, c.v, c.w, c.m, {.plus = c.plus}); }), c.text)
            << c.v << " I" << c.w << "." << c.m;

    EXPECT_EQ(field(1, [](char* o) { return textio::edit_l(o, true, 1); }), "T");
    EXPECT_EQ(field(3, [](char* o) { return textio::edit_l(o, false, 3); }), "  F");

    EXPECT_EQ(field(5, [](char* o) { return textio::edit_a(o, "abc", 5); }), "  abc");
    EXPECT_EQ(field(3, [](char* o) { return textio::edit_a(o, "abc", 3); }), "abc");
    EXPECT_EQ(field(3, [](char* o) { return textio::edit_a(o, "abcdef", 3); }), "abc");

    // Z: the item's bytes as one unsigned value, its fewest digits and at least m.
    const struct {
        std::uint64_t value;
        std::size_t size; // of the item
        int w, m;
        const char* text;
    } hexadecimal[] = {
        {1, 4, 4, 1, "   1"},
        {10, 4, 1, 1, "A"},
        {10, 4, 4, 3, " 00A"},
        {1, 4, 8, 8, "00000001"},
        {0, 4, 3, 1, "  0"},
        {0, 4, 3, 0, "   "},
        {0xFFFF, 2, 3, 1, "***"}, // -1 in 2 bytes has four digits
        {0xFFFF, 2, 4, 1, "FFFF"},
        {0xAB, 1, 2, 1, "AB"},
        {1, 1, 2, 3, "**"}, // m wider than the field
        {0x3F800000, 4, 10, 1, "  3F800000"},
        {0x8000000000000000, 8, 17, 1, " 8000000000000000"},
    };
    for (const auto& c : hexadecimal) {
        // The value as an item of its size, in the machine's own byte order.
        const std::int8_t i8 = static_cast<std::int8_t>(c.value);
        const std::int16_t i16 = static_cast<std::int16_t>(c.value);
        const std::int32_t i32 = static_cast<std::int32_t>(c.value);
        const std::uint64_t i64 = c.value;
        const void* item = c.size == 1 ? static_cast<const void*>(&i8)
                           : c.size == 2 ? static_cast<const void*>(&i16)
                           : c.size == 4 ? static_cast<const void*>(&i32)
                                         : static_cast<const void*>(&i64);
        EXPECT_EQ(field(c.w, [&](char* o) { return textio::edit_z(o, item, c.size, c.w, c.m); }), c.text)
            << std::hex << c.value << " Z" << std::dec << c.w << "." << c.m;
    }
}

TEST(OtherOutput, DefaultWidthsByDescriptorAndItemSize) {
    const struct {
        char descriptor;
        std::size_t size;
        int width;
    } cases[] = {
        {'A', 7, 7}, {'L', 4, 2},  {'I', 1, 5},  {'I', 2, 7},  {'I', 4, 12}, {'I', 8, 21}, {'Z', 1, 3},
        {'Z', 2, 5}, {'Z', 4, 9}, {'F', 4, 15}, {'E', 8, 24}, {'D', 8, 24}, {'G', 4, 15},
    };
    for (auto [descriptor, size, width] : cases)
        EXPECT_EQ(textio::default_width(descriptor, size), width) << descriptor << size;
}

} // namespace
