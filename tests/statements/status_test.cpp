// Statements begun with IOSTAT: no report, the status of each kind of failure, and the
// state each failure leaves for the statements after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "harness.hpp"
#include "runtime/report.hpp"
#include "textio/textio.hpp"

namespace {

run_result run_case(const std::string& name, run_options options) {
    options.env.push_back("CASE=" + name);
    return run_program("status_cases", options);
}

const std::string two_records = "  1.0  2.0\r\n  3.0  4.0\r\n";

struct status_case {
    const char* name;
    std::string in; // in.txt
    std::string out;
    std::string input = {};
};

TEST(Status, EachFailureIsItsNumberAndTheRunGoesOn) {
    const status_case cases[] = {
        // The end of the file, then 6405 for READ and WRITE until the unit is closed.
        {"read_to_end", two_records,
         "   0   1.0   2.0\r\n"
         "   0   3.0   4.0\r\n"
         "6501  -1.0  -1.0\r\n"
         "6405  -1.0  -1.0\r\n"
         "6405  -1.0  -1.0\r\n"
         "   0  -1.0  -1.0\r\n"
         "   0   1.0   2.0\r\n"},
        // A bad first item leaves both unchanged and the "/" untaken; a bad second item
        // keeps the first; the end of the file met at "/" keeps the item before it.
        {"bad_records", "  x.0\r\n  2.0\r\n  3.0\r\n  4.0\r\n  y.0\r\n  6.0\r\n",
         "6103  -1.0  -1.0\r\n"
         "   0   2.0   3.0\r\n"
         "6103   4.0  -1.0\r\n"
         "6501   6.0  -1.0\r\n"},
        // List-directed: a last record short of a value, read as far as it goes; a bad
        // value, a value longer than the record data kept, a quoted value for a REAL.
        {"list_read_to_end", "1 2\r\n 3,4\r\n5\r\n",
         "   0   1.0   2.0\r\n"
         "   0   3.0   4.0\r\n"
         "6501   5.0  -1.0\r\n"
         "6405  -1.0  -1.0\r\n"
         "6405  -1.0  -1.0\r\n"},
        {"list_bad_records", "1 2\r\nx 3\r\n" + std::string(70000, '1') + "\r\n4 5 6\r\n6 y\r\n'7' 8\r\n9 10\r\n",
         "   0   1.0   2.0\r\n"
         "6103  -1.0  -1.0\r\n"
         "6408  -1.0  -1.0\r\n"
         "   0   4.0   5.0\r\n"
         "6103   6.0  -1.0\r\n"
         "6103  -1.0  -1.0\r\n"
         "   0   9.0  10.0\r\n"
         "6501  -1.0  -1.0\r\n"},
        // Unit, memory and console alike; the READs after them take the first record.
        {"runtime_formats", two_records,
         "6210  -1.0  -1.0\r\n"
         "6210  -1.0  -1.0\r\n"
         "6210  -1.0  -1.0\r\n"
         "6210  -1.0  -1.0\r\n"
         "   0   1.0   2.0\r\n"
         "   0   5.0   6.0\r\n"},
        {"console", two_records,
         "6501   1.0    .0\r\n"
         "6501   1.0    .0\r\n",
         "  1.0\n"},
        // The record under way is dropped; the records before it stay written.
        {"write_failures", two_records,
         "6206    .0    .0\r\n"
         "6421    .0    .0\r\n"
         "  1.0  2.0\r\n"
         "6206    .0    .0\r\n"},
        // A failed OPEN leaves the unit on its file; a CLOSE refused for its STATUS leaves
        // the unit connected.
        {"open_close", two_records,
         "6416    .0    .0\r\n"
         "   0    .0    .0\r\n"
         "6304    .0    .0\r\n"
         "6314    .0    .0\r\n"
         "6413    .0    .0\r\n"
         "6304    .0    .0\r\n"
         "   0    .0    .0\r\n"
         "6300    .0    .0\r\n"
         "   0    .0    .0\r\n"
         "   0    .0    .0\r\n"
         "   0   1.0   2.0\r\n"},
    };
    for (const status_case& c : cases) {
        const run_result r = run_case(c.name, {.files = {{"in.txt", c.in}}, .input = c.input});
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.files, (std::map<std::string, std::string>{{"in.txt", c.in}})) << c.name;
    }
}

// An error that shares its number with another, with a message of its own, is that
// number in its status as in its report: number() and == see the number, code() the
// error itself. One statement for each way of raising each such error.
TEST(Status, AnErrorOfASharedNumberIsThatNumber) {
    using textio::error;
    using textio::format;
    using textio::IOSTAT;
    using textio::READ;
    static std::int32_t i;
    static std::int8_t b;
    static std::int16_t h;
    const struct {
        const char* name;
        textio::io_status (*statement)();
        error code;
        error first; // the error the number is first given to
    } cases[] = {
        {"list-directed INTEGER", [] { return READ(std::string_view("3000000000"), IOSTAT).item(i).end(); },
         error::input_beyond_item, error::input_beyond_single},
        {"list-directed INTEGER*2", [] { return READ(std::string_view("-32769"), IOSTAT).item(h).end(); },
         error::input_beyond_item, error::input_beyond_single},
        {"I12", [] { return READ(std::string_view("99999999999"), format<"(I12)">, IOSTAT).item(i).end(); },
         error::input_beyond_item, error::input_beyond_single},
        {"Z of INTEGER*1", [] { return READ(std::string_view("1FF"), format<"(Z3)">, IOSTAT).item(b).end(); },
         error::input_beyond_item, error::input_beyond_single},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const textio::io_status s = c.statement();
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.number(), static_cast<std::int32_t>(c.first));
        EXPECT_EQ(s.number(), static_cast<std::int32_t>(textio::number(c.code))); // the report's number
        EXPECT_TRUE(s == c.code && s == c.first && c.first == s);
        EXPECT_FALSE(s == error::input_bad_character || s.ok());
        EXPECT_NE(textio::message(c.code), textio::message(c.first));
    }
    // The table has every error of a second message.
    for (unsigned v = textio::another_message; v < 2u * textio::another_message; ++v) {
        const auto e = static_cast<error>(v);
        if (textio::message(e).empty()) continue;
        bool listed = false;
        for (const auto& c : cases) listed = listed || c.code == e;
        EXPECT_TRUE(listed) << v;
    }
}

TEST(Status, AMathErrorIsNeverAStatus) {
    const run_result r = run_case("math_error", {.files = {{"in.txt", two_records}}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n");
}

// The INTEGER a ported program tests: negative only at the end of a file, the report's
// number for each other failure, whatever number() holds.
TEST(Status, ValueIsMinusOneAtTheEndOfAFileElseTheReportsNumber) {
    using textio::error;
    const struct {
        error e;
        std::int32_t value;
    } cases[] = {
        {error::none, 0},
        {error::end_of_file, -1},
        {error::after_end_of_file, 6405},
        {error::damaged_record, 6506},
        {error::record_not_written, 6504},
        {error::input_bad_character, 6103},
        {error::input_beyond_item, 6104}, // a second message of 6104
    };
    for (const auto& c : cases) {
        const textio::io_status IOS(c.e);
        EXPECT_EQ(IOS.value(), c.value) << IOS.number();
        EXPECT_EQ(IOS.value() < 0, IOS.end_of_file()) << IOS.number();
        EXPECT_EQ(IOS.value() == 0, IOS.ok()) << IOS.number();
    }
}

} // namespace
