// READ and WRITE statements end to end: files written in records, reversion, records
// read and skipped, and the errors of an item that its descriptor does not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace {

using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;

run_result run_case(const std::string& name, run_options options = {}) {
    options.env.push_back("CASE=" + name);
    return run_program("statement_cases", options);
}

TEST(Statement, FileRecordsEndInCrLfAndRevertAtTheGroup) {
    const run_result r = run_case("file_write");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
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
    EXPECT_EQ(own.substr(0, 34), "    .0000000000\r\n    .0000000000\r\n");
    EXPECT_EQ(own, r.files.at("any.txt"));
}

TEST(Statement, AUnitOpenedAgainOnItsFileUnderAnotherNameKeepsWhatItWrote) {
    const run_result r = run_case("reopen_appends");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.files.at("out.txt"), " a\r\n b\r\n");
}

TEST(Statement, TwoUnitsReadInTurnsGiveTheirOwnRecordsAndAUnitConnectedAfreshIsCheckedAgain) {
    const run_result r = run_case("turns_on_two_units",
                                  {.files = {{"a.txt", "a1\r\na2\r\na3\r\n"}, {"b.txt", "b1\r\nb2\r\n"}}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "a1   b1  \r\na2   b2  \r\n6200 a3  \r\n");
}

const std::string two_lines =
    "  1.0   2.0   3.0   4.0   5.0   6.0   7.0   8.0\r\n"
    "  9.0  10.0  11.0\n";

TEST(Statement, ItemsBeyondTheFormatReadTheNextRecordAtTheGroup) {
    const run_result r = run_case("read_ten", {.files = {{"in.txt", two_lines}}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, " 1.0  2.0  3.0  4.0  5.0  6.0  7.0  8.0  9.0 10.0\r\n");
    EXPECT_EQ(r.files.at("in.txt"), two_lines);
}

TEST(Statement, AReadSkipsWhatItsFormatDoesNotConsume) {
    const run_result r = run_case("read_skips_the_rest", {.files = {{"in.txt", two_lines}}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, " 1.0  2.0  3.0  4.0  5.0  6.0  7.0\r\n 9.0 10.0 11.0   .0   .0   .0   .0\r\n");
}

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

namespace {

run_result run_levels(const std::string& kinds, bool sequential, bool same = false) {
    run_options options{.env = {"KINDS=" + kinds}};
    if (sequential) options.env.push_back("SEQUENTIAL=1");
    if (same) options.env.push_back("SAME=1");
    return run_case("levels", options);
}

} // namespace

// A statement run within another, on another unit or other in-memory records, gives the
// bytes it gives alone, and the outer one goes on unharmed: every pair of kinds (on the
// console, a file, in-memory records, list-directed) and three levels.
TEST(Statement, AStatementWithinAnotherGivesTheBytesOfOneAfterTheOther) {
    std::vector<std::string> cases;
    for (char outer : std::string("cfml"))
        for (char inner : std::string("cfml"))
            if (!(outer == 'c' && inner == 'c')) cases.push_back({outer, inner});
    for (const char* deep : {"fml", "mlf", "lcm", "cff", "mmm"}) cases.push_back(deep);
    for (const std::string& kinds : cases) {
        const run_result nested = run_levels(kinds, false);
        const run_result sequential = run_levels(kinds, true);
        EXPECT_EQ(nested.status, 0) << kinds;
        EXPECT_EQ(nested.err, "") << kinds;
        EXPECT_EQ(nested.out, sequential.out) << kinds;
        EXPECT_EQ(nested.files, sequential.files) << kinds;
    }
    const run_result fm = run_levels("fm", false);
    EXPECT_EQ(fm.files.at("21.txt"), "  1.5  10\r\n");
    EXPECT_EQ(fm.files.at("40.txt").substr(26, 26), "  2.5         20        \r\n");
}

// A statement begun on a unit that has one under way in the same thread is refused with
// its own report; the record under way is dropped and the records before it are kept.
TEST(Statement, AStatementOnAUnitWithOneUnderWayIsRefused) {
    const struct {
        const char* kinds;
        std::string report;
    } cases[] = {
        {"cc", "\r\nrun-time error F6520: WRITE(CON)\r\n- statement already under way on this unit\r\n"},
        {"ff", "\r\nrun-time error F6520: WRITE(21.txt)\r\n- statement already under way on this unit\r\n"},
        {"ll", "\r\nrun-time error F6520: WRITE(31.txt)\r\n- statement already under way on this unit\r\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run_levels(c.kinds, false, true);
        EXPECT_EQ(r.status, 1) << c.kinds;
        EXPECT_EQ(r.err, c.report) << c.kinds;
        EXPECT_EQ(r.out, "") << c.kinds;
    }
    // A refused statement on another unit's statement drops nothing of it.
    const run_result other = run_levels("mm", false, true);
    EXPECT_EQ(other.status, 0);
}

// A statement that goes away without end() ends the run with its report, its record
// dropped: it never joins the next statement's record.
TEST(Statement, AStatementWithoutItsEndIsRefused) {
    for (const char* name : {"unended", "unended_with_status"}) {
        const run_result r = run_case(name);
        EXPECT_EQ(r.status, 1) << name;
        const std::string file = std::string(name) == "unended" ? "21.txt" : "22.txt";
        EXPECT_EQ(r.err, "\r\nrun-time error F6521: WRITE(" + file + ")\r\n- statement not ended\r\n") << name;
        EXPECT_EQ(r.files.at("21.txt"), " kept\r\n") << name;
    }
}

TEST(Statement, ATemporaryRunTimeFormatLastsToItsStatementsEnd) {
    const run_result r = run_case("temporary_format");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, " 1.5  20\r\n");
}
