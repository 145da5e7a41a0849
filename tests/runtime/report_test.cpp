// The run-time error report: its bytes on standard error, the exit status, the messages.
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "runtime/report.hpp"

namespace {

using textio::error;
using textio::testing::run_program;

// The list is kept by hand, and the loop cannot find an enumerator missing from it, so a new error
// goes unchecked until it is added here.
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
        // An empty text is what a number without a message gives, so an error that had none would
        // show up here. The cast prints the enumerator's own value, which cannot be 6104 for both
        // errors that share that number.
        EXPECT_FALSE(m.empty()) << static_cast<int>(e);
        EXPECT_LE(m.size(), 60u) << m;
        // The report puts its own line end after the message, so one inside the text would split
        // the message line in two.
        EXPECT_EQ(m.find_first_of("\r\n"), std::string_view::npos) << m;
    }
    // 6999 has no message, which the two EmptyMessage rows below depend on.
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
    // The check ends the process, so EXPECT_DEATH runs it in a child and matches the child's
    // standard error. The text shows the expression as written, hence the escaped plus and
    // parenthesis, and `.*` takes any directory before the file name. The line ends in a bare line
    // feed, not the CR LF of a numbered report.
    EXPECT_DEATH(TEXTIO_CHECK(1 + 1 == 3), "^textio internal error: 1 \\+ 1 == 3 \\(.*report_test.cpp:[0-9]+\\)\n$");
}

// A report's bytes: its heading line, then its message line.
std::string report(std::string_view heading, std::string_view message) {
    // An empty message still leaves "- " here. That fits a report outside any statement but not
    // one inside a statement, which has a bare line end there, so those rows spell out their
    // bytes.
    return "\r\nrun-time error " + std::string(heading) + "\r\n- " + std::string(message) + "\r\n";
}

struct report_case {
    // Also the end of the test's name, so it must be unique and made of characters googletest
    // accepts in a name.
    const char* property;
    std::vector<std::string> args; // report_cases' command line
    std::string err;
    // Left out of a row, this and `files` demand an empty console and an empty directory; they are
    // not skipped.
    std::string out = "";                          // what stays on the console
    std::map<std::string, std::string> files = {}; // what stays in the directory
};
// googletest finds this by the argument's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const report_case& c, std::ostream* os) { *os << c.property; }

class Report : public ::testing::TestWithParam<report_case> {};

TEST_P(Report, EndsTheRunWithItsExactBytes) {
    const report_case& c = GetParam();
    auto r = run_program("report_cases", {.args = c.args});
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, 1);
    // The maps must be equal, so a leftover file fails as surely as a lost one: scratch1.tmp is
    // shown to be removed by its absence from the last row.
    EXPECT_EQ(r.files, c.files);
}

// Longer than the 260 characters a heading keeps: the last 40 are dropped, and the closing
// parenthesis still follows.
const std::string long_name(300, 'n');

// The letter before the number matters: M6104 reports an overflow, while error 6104 in the
// messages above is a value out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(
        report_case{
            "ReadOnAFile", {"F", "READ", "matriz.txt", "6501"}, report("F6501: READ(matriz.txt)", "end of file met")},
        report_case{
            "OpenShowsTheNameGiven", {"F", "OPEN", "b.txt", "6416"}, report("F6416: OPEN(b.txt)", "file not found")},
        report_case{
            "WriteOnTheConsole", {"F", "WRITE", "CON", "6422"}, report("F6422: WRITE(CON)", "no space left on device")},
        report_case{"EveryStatementHasItsFragment",
                    {"F", "BACKSPACE", "f", "6405"},
                    report("F6405: BACKSPACE(f)", "transfer after end of file")},
        report_case{"EofFragment", {"F", "EOF", "f", "6405"}, report("F6405: EOF(f)", "transfer after end of file")},
        report_case{"OutsideAnyStatement", {"F", "none", "ignored", "6314"}, report("F6314", "invalid unit number")},
        report_case{"EmptyMessageEndsWithTwoLineEnds",
                    {"F", "CLOSE", "x", "6999"},
                    "\r\nrun-time error F6999: CLOSE(x)\r\n\r\n"},
        report_case{"EmptyMessageOutsideAStatement", {"F", "none", "", "6999"}, "\r\nrun-time error F6999\r\n- \r\n"},
        report_case{"NameIsCutAt260",
                    {"F", "OPEN", long_name, "6412"},
                    report("F6412: OPEN(" + long_name.substr(0, 260) + ")", "invalid file name")},
        report_case{"MathTrap", {"M", "6104"}, report("M6104: MATH", "floating-point error: overflow")},
        report_case{
            "MathWordsOfUntrappedKinds", {"M", "6111"}, report("M6111: MATH", "floating-point error: stack underflow")},
        report_case{"IntrinsicError", {"M", "6201", "exp"}, report("M6201: MATH", "exp: DOMAIN error")},
        // The console record being built is discarded; the finished one stays, with the
        // line end the program-end steps owe it.
        report_case{"DiscardsTheConsoleRecordBeingBuilt",
                    {"partial_record"},
                    report("F6602: WRITE(CON)", "list-directed item wider than the record"),
                    "kept\r\n"},
        // A unit that fails to close at the program end is reported, and every other unit
        // is closed all the same: files flushed, scratch files removed (scratch1.tmp), the
        // console's line ended.
        report_case{"DuringTheProgramEndStepsEachFailureIsReportedAndEveryUnitClosed",
                    {"during_ending"},
                    report("F6422: CLOSE(out.txt)", "no space left on device") +
                        report("F6404: CLOSE(scratch2.tmp)", "file cannot be deleted"),
                    "shown\r\n",
                    {{"out.txt", ""}, {"keep.txt", " kept\r\n"}, {"scratch2.tmp", ""}}}),
    [](const auto& info) { return std::string(info.param.property); });

} // namespace
