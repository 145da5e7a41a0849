// The run-time error report: its bytes on standard error, the exit status, the messages.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "runtime/report.hpp"

namespace {

using textio::error;
using textio::testing::run_program;

TEST(Messages, EveryErrorHasOneShortLine) {
    const error all[] = {
        error::input_beyond_double,
        error::input_bad_character,
        error::input_beyond_single,
        error::input_beyond_item,
        error::formatted_on_unformatted,
        error::character_needs_a,
        error::real_needs_defg,
        error::integer_needs_i,
        error::logical_needs_l,
        error::other_kind_same_file,
        error::keep_scratch,
        error::file_with_scratch,
        error::bad_status,
        error::bad_mode,
        error::bad_access,
        error::bad_blank,
        error::bad_form,
        error::bad_share,
        error::bad_unit,
        error::bad_record_length,
        error::delete_refused,
        error::after_end_of_file,
        error::console_line_too_long,
        error::bad_file_name,
        error::connected_elsewhere,
        error::permission_denied,
        error::file_exists,
        error::file_not_found,
        error::no_more_handles,
        error::too_many_units,
        error::before_run,
        error::write_refused,
        error::device_full,
        error::read_failed,
        error::end_of_file,
        error::literal_in_input,
        error::item_too_wide,
    };
    for (error e : all) {
        std::string_view m = textio::message(e);
        EXPECT_FALSE(m.empty()) << static_cast<int>(e);
        EXPECT_LE(m.size(), 60u) << m;
        EXPECT_EQ(m.find_first_of("\r\n"), std::string_view::npos) << m;
    }
    EXPECT_EQ(textio::message(static_cast<error>(6999)), "");
}

// An integer beyond its item shares the number of a real beyond the single range, not
// its message.
TEST(Messages, OneNumberMayHaveTwoMessages) {
    EXPECT_EQ(textio::number(error::input_beyond_item), 6104u);
    EXPECT_EQ(textio::number(error::input_beyond_single), 6104u);
    EXPECT_EQ(textio::message(error::input_beyond_single), "real value beyond the single-precision range");
    EXPECT_EQ(textio::message(error::input_beyond_item), "integer value beyond the range of its item");
}

TEST(Messages, BrokenInvariantIsNoNumberedReport) {
    EXPECT_DEATH(TEXTIO_CHECK(1 + 1 == 3), "^textio internal error: 1 \\+ 1 == 3 \\(.*report_test.cpp:[0-9]+\\)\n$");
}

struct report_case {
    const char* label;
    std::vector<std::string> args;
    std::string err;
};
void PrintTo(const report_case& c, std::ostream* os) { *os << c.label; }

class Report : public ::testing::TestWithParam<report_case> {};

TEST_P(Report, LayoutIsExact) {
    auto r = run_program("report_cases", {.args = GetParam().args});
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
}

const std::string long_name(300, 'n');

INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(
        report_case{"ReadOnAFile",
                    {"F", "READ", "matriz.txt", "6501"},
                    "\r\nrun-time error F6501: READ(matriz.txt)\r\n- end of file met\r\n"},
        report_case{"OpenShowsTheNameGiven",
                    {"F", "OPEN", "b.txt", "6416"},
                    "\r\nrun-time error F6416: OPEN(b.txt)\r\n- file not found\r\n"},
        report_case{"WriteOnTheConsole",
                    {"F", "WRITE", "CON", "6422"},
                    "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on device\r\n"},
        report_case{"EveryStatementHasItsFragment",
                    {"F", "BACKSPACE", "f", "6405"},
                    "\r\nrun-time error F6405: BACKSPACE(f)\r\n- transfer after end of file\r\n"},
        report_case{"EofFragment",
                    {"F", "EOF", "f", "6405"},
                    "\r\nrun-time error F6405: EOF(f)\r\n- transfer after end of file\r\n"},
        report_case{"OutsideAnyStatement",
                    {"F", "none", "ignored", "6314"},
                    "\r\nrun-time error F6314\r\n- invalid unit number\r\n"},
        report_case{"EmptyMessageEndsWithTwoLineEnds",
                    {"F", "CLOSE", "x", "6999"},
                    "\r\nrun-time error F6999: CLOSE(x)\r\n\r\n"},
        report_case{"EmptyMessageOutsideAStatement", {"F", "none", "", "6999"}, "\r\nrun-time error F6999\r\n- \r\n"},
        report_case{"NameIsCutAt260",
                    {"F", "OPEN", long_name, "6412"},
                    "\r\nrun-time error F6412: OPEN(" + long_name.substr(0, 260) + ")\r\n- invalid file name\r\n"},
        report_case{
            "MathTrap", {"M", "6104"}, "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n"},
        report_case{"MathWordsOfUntrappedKinds",
                    {"M", "6111"},
                    "\r\nrun-time error M6111: MATH\r\n- floating-point error: stack underflow\r\n"},
        report_case{
            "IntrinsicError", {"M", "6201", "exp"}, "\r\nrun-time error M6201: MATH\r\n- exp: DOMAIN error\r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Report, DiscardsTheConsoleRecordBeingBuilt) {
    auto r = run_program("report_cases", {.args = {"partial_record"}});
    // The finished record stays, with the line end the program-end steps owe it.
    EXPECT_EQ(r.out, "kept\r\n");
    EXPECT_EQ(r.err, "\r\nrun-time error F6602: WRITE(CON)\r\n- list-directed item wider than the record\r\n");
    EXPECT_EQ(r.status, 1);
}

// A unit that fails to close at the program end is reported, and every other unit is
// closed all the same: files flushed, scratch files removed, the console's line ended.
TEST(Report, DuringTheProgramEndStepsEachFailureIsReportedAndEveryUnitClosed) {
    auto r = run_program("report_cases", {.args = {"during_ending"}});
    EXPECT_EQ(r.err, "\r\nrun-time error F6422: CLOSE(out.txt)\r\n- no space left on device\r\n"
                     "\r\nrun-time error F6404: CLOSE(scratch2.tmp)\r\n- file cannot be deleted\r\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "shown\r\n");
    const std::map<std::string, std::string> files = {
        {"out.txt", ""}, {"keep.txt", " kept\r\n"}, {"scratch2.tmp", ""}}; // scratch1.tmp removed
    EXPECT_EQ(r.files, files);
}

} // namespace
