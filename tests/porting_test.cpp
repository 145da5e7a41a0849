// The types a ported program declares its variables with: LOGICAL from bool, and what
// each gives as an item, in-process on in-memory records.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "textio/textio.hpp"

namespace {

using textio::format;
using textio::IOSTAT;
using textio::logical1;
using textio::logical4;

// What a WRITE of one item into a record of `length` puts there, list-directed or by
// `f`.
template <class T>
std::string written(const T& value, std::size_t length = 12) {
    std::string record(length, '#');
    EXPECT_TRUE(textio::WRITE(record, IOSTAT).item(value).end().ok());
    return record;
}
template <class T>
std::string written(const T& value, const textio::format_view& f, std::size_t length = 4) {
    std::string record(length, '#');
    EXPECT_TRUE(textio::WRITE(record, f, IOSTAT).item(value).end().ok());
    return record;
}

// A bool converts to each LOGICAL and back, true stored as 1; an integer only explicitly.
static_assert(logical4(true).value == 1 && logical1(false).value == 0);
static_assert(bool(logical4{7}) && !bool(logical4{}));
static_assert(std::is_convertible_v<bool, logical4> && std::is_convertible_v<logical4, bool>);
static_assert(!std::is_convertible_v<int, logical4> && std::is_constructible_v<logical4, int>);

TEST(Porting, BoolIsALogicalItem) {
    // List-directed and by L, as a LOGICAL is; never as an integer (I is 6208, a LOGICAL under I).
    EXPECT_EQ(written(true), " T          ");
    EXPECT_EQ(written(false), " F          ");
    EXPECT_EQ(written(logical4(true)), written(true));
    EXPECT_EQ(written(true, format<"(L2)">), " T  ");
    EXPECT_EQ(written(false, format<"(L1)">), "F   ");
    std::string record(4, '#');
    EXPECT_EQ(textio::WRITE(record, format<"(I2)">, IOSTAT).item(true).end(), textio::error::logical_needs_l);

    // INQUIRE's EXIST assigned to a LOGICAL, as the original assigns it.
    logical4 THERE = textio::INQUIRE("no such file.txt").EXIST;
    EXPECT_FALSE(THERE);

    // A READ into a bool takes a LOGICAL's forms; a failed one keeps the value.
    bool B = false;
    textio::READ(" .TRUE.", format<"(L7)">).item(B).end();
    EXPECT_TRUE(B);
    textio::READ("F").item(B).end();
    EXPECT_FALSE(B);
    B = true;
    EXPECT_EQ(textio::READ("2", format<"(L1)">, IOSTAT).item(B).end(), textio::error::input_bad_character);
    EXPECT_TRUE(B);
}

} // namespace
