// Input editing of one field: reals as Fw.d reads them, integers, logicals and
// hexadecimal, with the errors of bad characters and values out of range.
#include "edit/edit.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

using textio::edit_state;
using textio::error;

struct single_input {
    const char* field;
    int d;
    std::uint32_t bits; // the value read, when no error
    error e = error::none;
    edit_state state = {};
};

constexpr edit_state bz{.blanks_are_zeros = true};

TEST(FInput, FieldsReadAsTheSyntaxAndTheDescriptorSay) {
    const single_input cases[] = {
        {"  15", 1, 0x3FC00000}, // no point: the last d digits are decimals
        {"1.5 ", 1, 0x3FC00000},
        {" 2  ", 1, 0x3E4CCCCD}, // 0.2
        {"-1.5", 1, 0xBFC00000},
        {"    ", 1, 0x00000000}, // blanks only: zero
        {"", 1, 0x00000000},
        {"1", 1, 0x3DCCCCCD}, // "1,5" cut at its comma
        {"2.5E1", 1, 0x41C80000},
        {"1.5-1", 1, 0x3E19999A}, // a bare sign begins the exponent
        {"2E1", 1, 0x40000000},   // digits times 10^(exponent - d)
        {"15d+2", 0, 0x44BB8000}, // 1500
        {"-.5", 1, 0xBF000000},   // a "0" goes after the sign and before the point
        {".", 1, 0x00000000},
        {"-", 1, 0x80000000},
        {"+E5", 1, 0x00000000},
        {"1 5", 1, 0x3FC00000}, // BN drops inner blanks
        {"\t15", 1, 0x3FC00000},
        {"1\t5", 1, 0x3FC00000},   // a tab is a blank wherever it stands
        {"-1.5\t\t", 1, 0xBFC00000},
        {"1.5E\t2", 1, 0x43160000},
        {"\t1\t5", 1, 0x41280000, error::none, bz}, // BZ: a tab after a kept character is a zero too
        {"15\t\t", 1, 0x43160000, error::none, bz},
        {"1.5E\t-2", 1, 0x3C75C28F, error::none, bz},
        {"0.1", 1, 0x3DCCCCCD}, // correctly rounded
        {"0000000000000000000000000123.45", 1, 0x42F6E666},
        // 2^64 + 1: twenty digits do not wrap.
        {"18446744073709551617", 0, 0x5F800000},
        {"1.0000000596046447753906251", 0, 0x3F800000}, // to double first, which lands on a tie
        {"3.402823466385289E38", 0, 0x7F7FFFFF},
        {"1E-40", 0, 0x000116C2}, // subnormal, no error
        {"-1E-40", 0, 0x800116C2},
        {"1E-46", 0, 0x00000000},                            // too small: zero, no error
        {"1E-400", 0, 0x00000000},                           // beyond the double range below: zero too
        {" 1 5", 1, 0x41280000, error::none, bz},            // BZ: 105 read as 10.5
        {"15  ", 1, 0x43160000, error::none, bz},            // 1500 read as 150.0
        {"1.5E 2", 1, 0x43160000, error::none, bz},          // a blank after E is dropped
        {"1.5E -2", 1, 0x3C75C28F, error::none, bz},         // and a sign may follow it: 1.5E-02
        {"1.5e -2", 1, 0x3C75C28F, error::none, bz},
        {"1.5D -2", 1, 0x3C75C28F, error::none, bz}, // D and d are exponent letters alike
        {"1.5d -2", 1, 0x3C75C28F, error::none, bz},
        {"1.5D 2 ", 1, 0x61021AB1, error::none, bz}, // 1.5D20: a blank after a digit is a zero
        {"15", 0, 0x3E19999A, error::none, {.scale = 2}},    // 2P: times 10^-2
        {"1.5E1", 0, 0x41700000, error::none, {.scale = 2}}, // with an exponent: no scale
        {"1.2.3", 1, 0, error::input_bad_character},
        {"1.5X", 1, 0, error::input_bad_character},
        {"E5", 1, 0, error::input_bad_character},
        {"1.5E", 1, 0, error::input_bad_character},
        {"1.5E+", 1, 0, error::input_bad_character},
        {"1.5E2.", 1, 0, error::input_bad_character},
        {"3.4028235E38", 0, 0, error::input_beyond_single},
        {"-1E300", 0, 0, error::input_beyond_single},
        {"1E309", 0, 0, error::input_beyond_double},
        {"1E99999999999999", 0, 0, error::input_beyond_double},
    };
    for (const auto& c : cases) {
        float v = 12345.0f;
        error e = textio::read_real(c.field, c.d, c.state, v);
        EXPECT_EQ(e, c.e) << '"' << c.field << '"';
        if (c.e == error::none) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(v), c.bits) << std::hex << '"' << c.field << '"';
        }
    }
}

TEST(FInput, DoubleItemsKeepTheirPrecisionAndItsRange) {
    const struct {
        std::string field;
        std::uint64_t bits;
        error e = error::none;
    } cases[] = {
        {"0.1", 0x3FB999999999999A},
        {"1E300", 0x7E37E43C8800759C},
        {"1.7976931348623157E308", 0x7FEFFFFFFFFFFFFF},
        {"4.9E-324", 0x0000000000000001},
        {"1E-400", 0x0000000000000000},
        {"1.7976931348623159E308", 0, error::input_beyond_double},
        // A tie between two doubles, then a nonzero digit far past every digit kept.
        {"1.00000000000000011102230246251565404236316680908203125", 0x3FF0000000000000},
        {"1.00000000000000011102230246251565404236316680908203125" + std::string(900, '0') + "1", 0x3FF0000000000001},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(textio::read_real(c.field, 0, {}, v), c.e) << c.field.substr(0, 30);
        if (c.e == error::none) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(v), c.bits) << std::hex << c.field.substr(0, 30);
        }
    }
}

TEST(OtherInput, IntegersLogicalsAndHexadecimal) {
    const struct {
        const char* field;
        std::int64_t value;
        error e = error::none;
        edit_state state = {};
    } integers[] = {
        {"  42", 42},
        {"-7", -7},
        {"+", 0},
        {"", 0},
        {"-2147483648", INT32_MIN},
        {" 1 2", 102, error::none, bz},
        {"\t-7\t", -7},
        {"1\t2", 12},
        {"\t1\t2", 102, error::none, bz},
        {"1.0", 0, error::input_bad_character},
        {"12a", 0, error::input_bad_character},
        {"2147483648", 0, error::input_beyond_item},
        {"-2147483649", 0, error::input_beyond_item},
        {"99999999999999999999999", 0, error::input_beyond_item},
    };
    for (const auto& c : integers) {
        std::int64_t v = -1;
        EXPECT_EQ(textio::read_integer(c.field, c.state, INT32_MIN, INT32_MAX, v), c.e) << '"' << c.field << '"';
        if (c.e == error::none) {
            EXPECT_EQ(v, c.value) << '"' << c.field << '"';
        }
    }

    const struct {
        const char* field;
        bool value;
        error e = error::none;
    } logicals[] = {
        {".TRUE.", true},
        {"F", false},
        {"  .f", false},
        {"\t.T", true},
        {"tx", true},
        {"", false},
        {"   ", false},
        {"X", false, error::input_bad_character},
        {".", false, error::input_bad_character},
    };
    for (const auto& c : logicals) {
        bool v = !c.value;
        EXPECT_EQ(textio::read_logical(c.field, v), c.e) << '"' << c.field << '"';
        if (c.e == error::none) {
            EXPECT_EQ(v, c.value) << '"' << c.field << '"';
        }
    }

    float f = 0;
    EXPECT_EQ(textio::read_hex("3f800000", {}, &f, sizeof f), error::none);
    EXPECT_EQ(f, 1.0f);
    std::uint8_t byte = 0;
    EXPECT_EQ(textio::read_hex(" 00FF", {}, &byte, 1), error::none);
    EXPECT_EQ(byte, 0xFF);
    EXPECT_EQ(textio::read_hex("\tA\t5", {}, &byte, 1), error::none); // tabs are blanks
    EXPECT_EQ(byte, 0xA5);
    EXPECT_EQ(textio::read_hex("\tA\t", bz, &byte, 1), error::none);
    EXPECT_EQ(byte, 0xA0);
    EXPECT_EQ(textio::read_hex("1FF", {}, &byte, 1), error::input_beyond_item);
    EXPECT_EQ(textio::read_hex("G", {}, &byte, 1), error::input_bad_character);
}

} // namespace
