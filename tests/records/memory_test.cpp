// In-memory records: WRITE fills each record it reaches, READ takes the records in
// order, formatted and list-directed, and what goes beyond them is a status.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "textio/textio.hpp"

namespace {

using textio::error;
using textio::format;
using textio::IOSTAT;

// Storage of `count` records of `length`, '#' before the statement, shown as the
// records joined by '|'.
struct storage {
    std::vector<char> bytes;
    std::size_t count, length;
    storage(std::size_t count, std::size_t length) : bytes(count * length, '#'), count(count), length(length) {}
    textio::memory_records records() { return {bytes.data(), length, count}; }
    std::string shown() const {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) s += '|';
            s.append(bytes.data() + i * length, length);
        }
        return s;
    }
};

struct write_case {
    const char* name;
    std::size_t count, length;
    textio::format_view format;
    std::vector<float> items;
    std::string records;
    error status = error::none;
};

TEST(Memory, WriteFillsEachRecordItReachesAndNothingBeyond) {
    const write_case cases[] = {
        {"OneField", 1, 15, format<"(F15.10)">, {1.0f / 3}, "    .3333333000"},
        {"RestOfTheRecordBlank", 1, 8, format<"(F5.1)">, {2.5f}, "  2.5   "},
        // F with its width is edited straight into the record, E and G by the exact step.
        {"EveryRealDescriptorInOneRecord", 1, 36, format<"(F8.3,E14.4,G14.4)">, {2.5f, 2.5f, 2.5f},
         "   2.500     .2500E+01     2.500    "},
        {"ExponentOfTwentyDigits", 1, 40, format<"(E40.1E20)">, {2.5f}, "                .3E+00000000000000000001"},
        {"NoCarriageControl", 1, 5, format<"(F5.1)">, {-12.5f}, "-12.5"},
        {"SignAndScaleWithinARecord", 1, 19, format<"(SP,F8.2,1X,2PF10.2)">, {1.5f, 1.5f}, "   +1.50    +150.00"},
        {"SlashTakesTheNextRecord", 3, 5, format<"(F5.1/F5.1)">, {1, 2}, "  1.0|  2.0|#####"},
        {"ReversionTakesTheNextRecord", 2, 12, format<"(2F5.1)">, {1, 2, 3}, "  1.0  2.0  |  3.0       "},
        {"PositioningOverwrites", 1, 6, format<"('abcdef',T2,'X',TR2,'Y')">, {}, "aXcdYf"},
        {"TrailingSlashBlanksTheNextRecord", 2, 3, format<"('ab'/)">, {}, "ab |   "},
        {"ColumnsBeyondWithNothingWritten", 1, 3, format<"('abc',5X)">, {}, "abc"},
        {"FieldBeyondTheRecord", 1, 4, format<"(F5.1)">, {1}, "    ", error::record_overflow},
        {"LiteralBeyondTheRecord", 1, 4, format<"(2X,'abc')">, {}, "    ", error::record_overflow},
        {"PastTheLastRecord", 2, 5, format<"(F5.1)">, {1, 2, 3}, "  1.0|  2.0", error::record_overflow},
        {"RecordOfLengthZero", 1, 0, format<"('')">, {}, ""},
        {"FieldInARecordOfLengthZero", 1, 0, format<"(F5.1)">, {1}, "", error::record_overflow},
        {"NoRecordAtAll", 0, 5, format<"(F5.1)">, {1}, "", error::record_overflow},
        {"ItemWithoutDescriptor", 1, 5, format<"(I5)">, {1}, "     ", error::real_needs_defg},
        // Columns are ints: one past the last is as a device that is full.
        {"ColumnBeyondTheLast", 1, 4, format<"(3(32767(32767X)),'Q')">, {}, "    ", error::device_full},
        {"TextEndingAtTheLastColumn", 1, 4, format<"(2(32767(32767X)),4(32767X),TL4,'abcde')">, {}, "    ",
         error::record_overflow},
        {"TextEndingBeyondTheLastColumn", 1, 4, format<"(2(32767(32767X)),4(32767X),TL3,'abcde')">, {}, "    ",
         error::device_full},
        // At most 2^24 steps between two items; the end step walks to the end.
        {"LongestWalkBetweenItems", 1, 2, format<"(F2.0,8191(1023(TL1)),1023(TL1),F2.0)">, {1, 2}, "2."},
        {"WalkBeyondTheBound", 1, 2, format<"(F2.0,8191(1023(TL1)),1023(TL1),TL1,F2.0)">, {1, 2}, "1.",
         error::format_without_progress},
        {"EndStepBeyondTheBound", 1, 2, format<"(F2.0,32767(32767(32767(TL1))))">, {1}, "1.",
         error::format_without_progress},
        {"ColonBeforeTheWalk", 1, 2, format<"(F2.0,:,32767(32767(32767(TL1))))">, {1}, "1."},
    };
    // The statement's own real items and end, and the same through the items every
    // output statement has, which choose the kind under way.
    for (const write_case& c : cases) {
        storage own(c.count, c.length), shared(c.count, c.length);
        auto w = textio::WRITE(own.records(), c.format, IOSTAT);
        for (float v : c.items) w.item(v);
        EXPECT_EQ(w.end().code(), c.status) << c.name;
        EXPECT_EQ(own.shown(), c.records) << c.name;
        auto begun = textio::WRITE(shared.records(), c.format, IOSTAT);
        textio::output_statement_with_status& any = begun;
        for (float v : c.items) any.item(v);
        EXPECT_EQ(any.end().code(), c.status) << c.name;
        EXPECT_EQ(shared.shown(), c.records) << c.name;
    }
}

// Doubles by the statement's own items and by those every output statement has: the
// same records, F with its width straight into the record, the rest by the exact step.
TEST(Memory, DoublesTakeTheSameStepsEitherWay) {
    const double values[] = {1.0 / 3, -2.5e10, 0.0};
    char own[3][24], shared[3][24];
    auto w = textio::WRITE(own, format<"(F24.16/E24.16/F5.1)">);
    for (double v : values) w.item(v);
    w.end();
    auto begun = textio::WRITE(shared, format<"(F24.16/E24.16/F5.1)">);
    textio::output_statement& any = begun;
    for (double v : values) any.item(v);
    any.end();
    EXPECT_EQ(std::string_view(own[0], 24), "       .3333333333333333");
    EXPECT_EQ(std::string_view(own[1], 24), "  -.2500000000000000E+11");
    EXPECT_EQ(std::string_view(own[2], 24), "   .0                   ");
    EXPECT_EQ(std::string_view(own[0], sizeof own), std::string_view(shared[0], sizeof shared));
}

TEST(Memory, ListDirectedWriteLaysItemsOutInTheRecordsLength) {
    storage s(3, 20);
    textio::io_status status = textio::WRITE(s.records(), IOSTAT).item("X =").item(1.5f).item(2).item(0.25f).end();
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(s.shown(), " X =       1.500000 |           2        |    2.500000E-01    ");

    // Two integers after the first blank take exactly the room of the record: the
    // second goes to the next.
    static char WRAP[2][24];
    EXPECT_TRUE(textio::WRITE(WRAP, IOSTAT).item(1).item(2).end().ok());
    EXPECT_EQ(std::string_view(WRAP[0], 24), "           1            ");
    EXPECT_EQ(std::string_view(WRAP[1], 24), "           2            ");

    // An item wider than the whole record, and an empty text in a record of length 0.
    storage narrow(1, 10);
    EXPECT_EQ(textio::WRITE(narrow.records(), IOSTAT).item(1.5f).end(), error::item_too_wide);
    storage none(1, 0);
    EXPECT_TRUE(textio::WRITE(none.records(), IOSTAT).item("").end().ok());
    EXPECT_EQ(textio::WRITE(none.records(), IOSTAT).item("x").end(), error::record_overflow);
}

// I and Z without a width take the width of the item's size.
TEST(Memory, IntegerItemsOfOneAndTwoBytesTakeTheirDefaultWidths) {
    static char LINE[20];
    textio::WRITE(LINE, format<"(I,Z,I,Z)">)
        .item(std::int8_t{-128})
        .item(std::int8_t{-1})
        .item(std::int16_t{-32768})
        .item(std::int16_t{-1})
        .end();
    EXPECT_EQ(std::string_view(LINE, 20), " -128 FF -32768 FFFF");
}

TEST(Memory, ArraysAndStringsAreRecords) {
    static char LINE[10];
    textio::WRITE(LINE, format<"(I4)">).item(42).end();
    EXPECT_EQ(std::string_view(LINE, 10), "  42      ");

    static char ROWS[3][4];
    textio::WRITE(ROWS, format<"(I4)">).item(1).item(2).end();
    EXPECT_EQ(std::string(ROWS[0], 12), std::string("   1   2\0\0\0\0", 12));

    std::string text(6, '#');
    textio::WRITE(text, format<"(A)">).item("ab").end();
    EXPECT_EQ(text, "ab    ");

    std::array<char, 3> three;
    textio::WRITE(three, format<"(I3)">).item(5).end();
    EXPECT_EQ(std::string_view(three.data(), 3), "  5");
}

struct read_case {
    const char* name;
    std::vector<std::string> records; // of one length
    textio::format_view format;
    std::vector<float> values;        // the items after the statement, each -1 before it
    error status = error::none;
};

TEST(Memory, ReadTakesTheRecordsInOrderAndEndsAtTheLast) {
    const read_case cases[] = {
        {"OneRecord", {"  1.5  2.5"}, format<"(2F5.1)">, {1.5f, 2.5f}},
        {"SlashTakesTheNextRecord", {"  1.5", "  2.5"}, format<"(F5.1/F5.1)">, {1.5f, 2.5f}},
        {"ReversionTakesTheNextRecord", {"  1.5  2.5", "  3.5  4.5"}, format<"(2F5.1)">, {1.5f, 2.5f, 3.5f}},
        {"FieldsPastTheDataAreEmpty", {"  1.5"}, format<"(3F5.1)">, {1.5f, 0, 0}},
        {"RecordEndsAtItsFirstNul", {std::string("  15\0 9", 8)}, format<"(F4.1,F4.1)">, {1.5f, 0}},
        {"PastTheLastRecord", {"  1.5"}, format<"(F5.1/F5.1)">, {1.5f, -1}, error::end_of_file},
        {"RecordOfLengthZero", {""}, format<"(F5.1)">, {0}},
        {"NoRecordAtAll", {}, format<"(F5.1)">, {-1}, error::end_of_file},
        {"BadField", {"  1.5  x.5  3.5"}, format<"(3F5.1)">, {1.5f, -1, -1}, error::input_bad_character},
        // Columns are ints: a field may end at the last, not beyond it.
        {"ColumnBeyondTheLast", {"  1.5"}, format<"(3(32767(32767X)),F5.1)">, {-1}, error::input_record_too_long},
        {"FieldEndingAtTheLastColumn", {"  1.5"}, format<"(2(32767(32767X)),4(32767X),TL4,F5.1)">, {0}},
        {"FieldEndingBeyondTheLastColumn", {"  1.5"}, format<"(2(32767(32767X)),4(32767X),TL3,F5.1)">, {-1},
         error::input_record_too_long},
    };
    for (const read_case& c : cases) {
        std::string bytes;
        for (const std::string& r : c.records) bytes += r;
        const std::size_t length = c.records.empty() ? 1 : c.records[0].size();
        std::vector<float> values(c.values.size(), -1);
        auto r = textio::READ(textio::memory_text(bytes.data(), length, c.records.size()), c.format, IOSTAT);
        for (float& v : values) r.item(v);
        EXPECT_EQ(r.end().code(), c.status) << c.name;
        EXPECT_EQ(values, c.values) << c.name;
    }
}

struct list_read_case {
    const char* name;
    std::vector<std::string> records; // of one length
    std::vector<float> values;        // the items after the statement, each -1 before it
    error status = error::none;
};

TEST(Memory, ListDirectedReadTakesTheRecordsInOrderAsAFileTakesItsLines) {
    const list_read_case cases[] = {
        {"OneRecord", {"1.5 2.5"}, {1.5f, 2.5f}},
        {"BlankFilledRecords", {"1.5     ", "2.5,    "}, {1.5f, 2.5f}},
        {"TheRestOfTheLastRecordIsSkipped", {"1 2 3"}, {1, 2}},
        {"NullsRepeatsAndSlash", {"2*4,,5 / 6"}, {4, 4, -1, 5, -1, -1}},
        {"RecordEndsAtItsFirstNul", {std::string("1 2\0 3", 7), "4      "}, {1, 2, 4}},
        {"AValueAtTheRecordsEndHasNoRepeatCountAfterIt", {"12", "*5"}, {12, -1}, error::input_bad_character},
        {"PastTheLastRecord", {"1 "}, {1, -1}, error::end_of_file},
        {"QuotedValuePastTheLastRecord", {"1 '2"}, {1, -1}, error::end_of_file},
        {"RecordsOfLengthZero", {"", ""}, {-1}, error::end_of_file},
        {"NoRecordAtAll", {}, {-1}, error::end_of_file},
        {"BadValue", {"1 x 3"}, {1, -1, -1}, error::input_bad_character},
    };
    for (const list_read_case& c : cases) {
        std::string bytes;
        for (const std::string& r : c.records) bytes += r;
        const std::size_t length = c.records.empty() ? 1 : c.records[0].size();
        std::vector<float> values(c.values.size(), -1);
        auto r = textio::READ(textio::memory_text(bytes.data(), length, c.records.size()), IOSTAT);
        for (float& v : values) r.item(v);
        EXPECT_EQ(r.end().code(), c.status) << c.name;
        EXPECT_EQ(values, c.values) << c.name;
    }
}

// A format built by an in-memory WRITE, then used on in-memory records both ways.
TEST(Memory, AFormatBuiltInMemoryDrivesStatements) {
    static char TEXT[12];
    const std::int32_t w = 8, d = 3;
    textio::WRITE(TEXT, format<"('(F',I2,'.',I1,')')">).item(w).item(d).end();
    const textio::runtime_format F(TEXT);
    ASSERT_TRUE(F) << textio::format_error_name(F.error()) << " at " << F.error_offset();
    static char LINE[10];
    textio::WRITE(LINE, F).item(3.14159f).end();
    EXPECT_EQ(std::string_view(LINE, 10), "   3.142  ");
    float x = 0;
    textio::READ(LINE, F).item(x).end();
    EXPECT_EQ(x, 3.142f);

    static char BAD[8];
    textio::WRITE(BAD, format<"('(F',I2)">).item(w).end();
    EXPECT_EQ(textio::WRITE(LINE, textio::runtime_format(BAD), IOSTAT).item(x).end(), error::malformed_format);
    EXPECT_EQ(textio::READ(LINE, textio::runtime_format(BAD), IOSTAT).item(x).end(), error::malformed_format);
}

TEST(Memory, ReadTakesTextsAndWrittenRecords) {
    float x = 0;
    textio::READ("  2.5", format<"(F5.1)">).item(x).end();
    EXPECT_EQ(x, 2.5f);

    // What a WRITE made, read back; each statement starts at the first record.
    static char ROWS[2][6];
    std::int32_t n[3] = {};
    textio::WRITE(ROWS, format<"(I6)">).item(7).item(-8).end();
    textio::READ(ROWS, format<"(I6)">).item(n[0]).item(n[1]).end();
    textio::READ(ROWS, format<"(I3)">).item(n[2]).end();
    EXPECT_EQ(n[0], 7);
    EXPECT_EQ(n[1], -8);
    EXPECT_EQ(n[2], 0);

    char text[4] = {};
    textio::READ(std::string_view("abcdef"), format<"(A6)">).item(std::span<char>(text)).end();
    EXPECT_EQ(std::string_view(text, 4), "cdef");

    // A free-form text, and the records a list-directed WRITE made.
    std::int32_t i = 0, j = 0;
    textio::READ("3 4").item(i).item(j).end();
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 4);
    static char LIST[3][20];
    float y[3] = {};
    textio::WRITE(LIST).item(1.5f).item(-2.25f).item(7).end();
    textio::READ(LIST).item(y[0]).item(y[1]).item(i).end();
    EXPECT_EQ(y[0], 1.5f);
    EXPECT_EQ(y[1], -2.25f);
    EXPECT_EQ(i, 7);
}

// Through a whole program: the report names the records "memory", and the console's
// records around an in-memory statement are as without it.
TEST(Memory, ReportsNameTheRecordsMemory) {
    struct failure {
        const char* name;
        const char* err;
    } cases[] = {
        {"memory_overflow", "\r\nrun-time error F6502: WRITE(memory)\r\n- output beyond the in-memory records\r\n"},
        {"memory_end", "\r\nrun-time error F6501: READ(memory)\r\n- end of file met\r\n"},
    };
    for (const failure& c : cases) {
        const run_result r = run_program("statement_cases", {.env = {std::string("CASE=") + c.name}});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, " A\r\n") << c.name;
    }
}

} // namespace
