// Statements in threads, end to end: on different units at once they give the bytes
// they give one after the other; on one unit they take turns a statement at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "harness.hpp"

namespace {

using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;

// The child program picks its case from the CASE variable in its environment.
run_result run_case(const std::string& name) {
    return run_program("thread_cases", {.env = {"CASE=" + name}, .time_limit_seconds = 120});
}

TEST(Threads, FourUnitsAtOnceGiveTheFilesOfOneThreadAlone) {
    const run_result threaded = run_case("four_units");
    const run_result alone = run_case("four_units_alone");
    EXPECT_EQ(threaded.status, 0);
    EXPECT_EQ(threaded.err, "");
    EXPECT_EQ(threaded.files.size(), 4u);
    // Both maps hold file names and bytes, so a missing file fails as a changed byte does; the
    // count of four above keeps two empty maps from passing as equal.
    EXPECT_EQ(threaded.files, alone.files);
    // Pins the first record of the single-threaded run, 20 characters and the line end, since two
    // runs wrong in the same way would still compare equal.
    EXPECT_EQ(alone.files.at("0.txt").substr(0, 22), "       .0000       0\r\n");
}

TEST(Threads, TwoThreadsOnOneUnitWriteWholeRecords) {
    const run_result r = run_case("one_unit");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.files.at("shared.txt"));
    int a = 0, b = 0;
    for (std::string line; std::getline(lines, line);) {
        // getline drops the line feed but leaves the carriage return, hence the "\r" in each
        // comparison. A record counts only if all 60 letters are the same.
        if (line == std::string(60, 'a') + "\r") ++a;
        else if (line == std::string(60, 'b') + "\r") ++b;
        else ADD_FAILURE() << "a record mixed: " << line;
    }
    // Exact counts show records lost or written twice, which the check of each line alone would
    // let through.
    EXPECT_EQ(a, 20000);
    EXPECT_EQ(b, 20000);
}

TEST(Threads, AReportWritesTheWholeRecordsOfEveryUnitAndDropsOneUnderWayElsewhere) {
    const run_result r = run_case("report_while_a_thread_writes");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.files.at("mine.txt"), "mine\r\n");
    // The record that the other thread had under way leaves no part here; the file ends with the
    // line end of its last whole record.
    EXPECT_EQ(r.files.at("theirs.txt"), "whole 0\r\nwhole 1\r\nwhole 2\r\n");
    EXPECT_NE(r.err.find("F6"), std::string::npos) << r.err;
}

TEST(Threads, StopWhileAThreadWritesToTheConsoleEndsTheOutputAfterItsWholeRecords) {
    const run_result r = run_case("stop_while_a_thread_writes");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    constexpr std::string_view end = "\r\nStop - Program terminated.\r\n\r\n";
    // Guards the subtraction below: sizes are unsigned, so output shorter than the ending would
    // wrap to a huge position.
    ASSERT_GE(r.out.size(), end.size());
    EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
    // The ending begins with the "\r\n" that closes the last record, so cutting it off takes that
    // line end too. It is put back so that the last line compares like the others.
    std::istringstream lines(r.out.substr(0, r.out.size() - end.size()) + "\r\n");
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        // Four letters, six digits, the carriage return and the final NUL need 12 of the 16 bytes.
        char expected[16];
        std::snprintf(expected, sizeof expected, "line%6d\r", n);
        ASSERT_EQ(line, expected);
    }
    // Without a lower bound the test would pass on a run stopped before the thread had written
    // anything.
    EXPECT_GT(n, 100);
}

TEST(Threads, ATrapInAThreadBegunSoIsTheMathReport) {
    const run_result r = run_case("trap_in_thread");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n");
}

} // namespace
