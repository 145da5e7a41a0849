// A unit's lock names the thread that holds it: a thread tells its own locks from
// another's, those it took while it was the process's only thread among them, and a
// report ends the run without touching another thread's record on the console.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"

namespace {

using textio::testing::run_program;
using textio::testing::run_result;

run_result run_case(const std::string& name) {
    return run_program("lock_cases", {.env = {"CASE=" + name}, .time_limit_seconds = 120});
}

// A thread holding unit 1's lock, taken before the second thread began, asks for unit 2,
// which the second thread holds: refused at once, as a wait could be a deadlock.
TEST(Threads, ALockTakenAloneStillRefusesAWaitForAnother) {
    const run_result r = run_case("refused_with_a_lock_taken_alone");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.files.at("one.txt"), "mine 6520\r\n");
    EXPECT_EQ(r.files.at("two.txt"), "theirs\r\n");
}

// The report's thread holds the unit's lock (taken while it ran alone): its whole
// records are written out; the failing statement's record is dropped.
TEST(Threads, AReportInAStatementBegunAloneWritesItsUnitsWholeRecords) {
    const run_result r = run_case("report_in_a_statement_begun_alone");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.files.at("one.txt"), "whole\r\n");
    EXPECT_EQ(r.err, "\r\nrun-time error F6205: WRITE(one.txt)\r\n- character item needs an A edit descriptor\r\n");
}

// Another thread writes console records throughout: the report leaves its record alone
// (under the thread sanitizer, no race on the console's connection), and the console
// holds whole records only.
TEST(Threads, AReportLeavesTheConsoleRecordOfAnotherThreadAlone) {
    const run_result r = run_case("report_while_a_thread_writes_the_console");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error F6304: CLOSE(one.txt)\r\n- invalid STATUS value\r\n");
    std::string::size_type from = 0;
    int records = 0;
    for (std::string::size_type to; (to = r.out.find("\r\n", from)) != std::string::npos; from = to + 2, ++records)
        EXPECT_EQ(r.out.substr(from, 14), "console record") << r.out.substr(from, to - from);
    EXPECT_GE(records, 99);
    const std::string last = r.out.substr(from);
    EXPECT_TRUE(last.empty() || last.substr(0, 14) == "console record") << last;
}

} // namespace
