// READ and WRITE statements end to end: files written in records, reversion, records
// read and skipped, and the errors of an item that its descriptor does not fit.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"

namespace {

using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;

// The program learns its case from the environment variable CASE. The options are taken by value,
// so adding to them leaves the caller's unchanged.
run_result run_case(const std::string& name, run_options options = {}) {
    options.env.push_back("CASE=" + name);
    return run_program("statement_cases", options);
}

// Seven reals in fields of seven columns fill one record of five and start a second with the other
// two.
TEST(Statement, FileRecordsEndInCrLfAndRevertAtTheGroup) {
    const run_result r = run_case("file_write");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // at() throws when the run left no such file, which fails the test instead of comparing with
    // an empty text.
    EXPECT_EQ(r.files.at("out.txt"),
              "   1.00   2.00   3.00   4.00   5.00\r\n"
              "   6.00   7.00\r\n"
              " x       1.500000\r\n"
              "ac  d\r\n");
    EXPECT_EQ(r.files.at("two.txt"), " y\r\n");
}

TEST(Statement, FormattedRealsGiveTheSameRecordsThroughAnyOutputStatement) {
    const run_result r = run_case("write_both_ways");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string& own = r.files.at("own.txt");
    // Each of the first two records is 15 characters and CR LF, so 34 bytes cover both. Fixing
    // them as text keeps two files that are wrong in the same way from passing.
    EXPECT_EQ(own.substr(0, 34), "    .0000000000\r\n    .0000000000\r\n");
    EXPECT_EQ(own, r.files.at("any.txt"));
}

TEST(Statement, AUnitOpenedAgainOnItsFileUnderAnotherNameKeepsWhatItWrote) {
    const run_result r = run_case("reopen_appends");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Had the second OPEN emptied the file, only the later record would be left.
    EXPECT_EQ(r.files.at("out.txt"), " a\r\n b\r\n");
}

// The first field has five columns and those after it six. One line ends in CR LF and the other in
// LF alone, so both line ends are read.
const std::string two_lines =
    "  1.0   2.0   3.0   4.0   5.0   6.0   7.0   8.0\r\n"
    "  9.0  10.0  11.0\n";

TEST(Statement, ItemsBeyondTheFormatReadTheNextRecordAtTheGroup) {
    const run_result r = run_case("read_ten", {.files = {{"in.txt", two_lines}}});
    EXPECT_EQ(r.status, 0);
    // Eight values come from the first line and two from the second; the 11.0 left there is not
    // read.
    EXPECT_EQ(r.out, " 1.0  2.0  3.0  4.0  5.0  6.0  7.0  8.0  9.0 10.0\r\n");
    EXPECT_EQ(r.files.at("in.txt"), two_lines);
}

TEST(Statement, AReadSkipsWhatItsFormatDoesNotConsume) {
    const run_result r = run_case("read_skips_the_rest", {.files = {{"in.txt", two_lines}}});
    EXPECT_EQ(r.status, 0);
    // The 8.0 appears in neither line: the second READ begins at the next record. That record
    // holds three values, and the other four items print as zero.
    EXPECT_EQ(r.out, " 1.0  2.0  3.0  4.0  5.0  6.0  7.0\r\n 9.0 10.0 11.0   .0   .0   .0   .0\r\n");
}

// Console output is expected only where a case sets out; otherwise it must be empty.
struct failure {
    const char* name;
    const char* report; // standard error
    const char* out = "";
};

// A column past the last a record holds is a status on every path, and nothing of the
// record is written.
TEST(Statement, AColumnBeyondTheLastIsAnErrorOnEveryPath) {
    const run_result r = run_case("columns_beyond_on_every_path", {.files = {{"in.txt", two_lines}}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "6422 6422 6422 6408 6408   -1\r\n"); // the first blank is carriage control
    EXPECT_EQ(r.files.at("out.txt"), "");
}

TEST(Statement, AnItemItsDescriptorDoesNotFitEndsTheRun) {
    const failure cases[] = {
        {"real_by_i", "\r\nrun-time error F6206: WRITE(CON)\r\n- real item needs a D, E, F or G edit descriptor\r\n"},
        {"integer_by_f", "\r\nrun-time error F6207: WRITE(CON)\r\n- integer item needs an I edit descriptor\r\n"},
        {"logical_by_f", "\r\nrun-time error F6208: WRITE(CON)\r\n- logical item needs an L edit descriptor\r\n"},
        {"text_by_f", "\r\nrun-time error F6205: WRITE(CON)\r\n- character item needs an A edit descriptor\r\n"},
        {"no_descriptor",
         "\r\nrun-time error F6206: WRITE(CON)\r\n- real item needs a D, E, F or G edit descriptor\r\n"},
        {"real_read_by_i",
         "\r\nrun-time error F6206: READ(in.txt)\r\n- real item needs a D, E, F or G edit descriptor\r\n"},
        {"literal_in_input", "\r\nrun-time error F6509: READ(in.txt)\r\n- literal in input format\r\n"},
        {"write_on_read_only", "\r\nrun-time error F6421: WRITE(in.txt)\r\n- write refused\r\n"},
        // The unit of the statement before, opened again on a file that refuses it.
        {"reopened_read_only", "\r\nrun-time error F6421: WRITE(in.txt)\r\n- write refused\r\n"},
        {"formatted_on_unformatted",
         "\r\nrun-time error F6200: WRITE(u.bin)\r\n- formatted transfer on an unformatted file\r\n"},
        // The record under way is dropped; the one before still gets its line end.
        {"record_discarded",
         "\r\nrun-time error F6206: WRITE(CON)\r\n- real item needs a D, E, F or G edit descriptor\r\n", "A\r\n"},
        // A column past the last; a walk of the format that could not end.
        {"column_beyond_file", "\r\nrun-time error F6422: WRITE(out.txt)\r\n- no space left on device\r\n"},
        {"walk_without_end",
         "\r\nrun-time error F6211: WRITE(CON)\r\n- format takes too many steps without an item\r\n"},
    };
    for (const failure& c : cases) {
        const run_result r = run_case(c.name, {.files = {{"in.txt", two_lines}}});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.report) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.files.at("in.txt"), two_lines) << c.name;
    }
}

} // namespace
