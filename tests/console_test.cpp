// Console records end to end: carriage control, the deferred line end, list-directed
// layout, pieces of long records, STOP and the program end.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"

namespace {

using textio::testing::run_options;
using textio::testing::run_program;

std::string run_case(const std::string& name, run_options options = {}) {
    options.env.push_back("CASE=" + name);
    const auto r = run_program("console_cases", options);
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.err, "") << name;
    return r.out;
}

struct console_case {
    const char* name;
    std::string out; // every byte written to standard output
};

const std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(Console, RecordsAreWrittenAsTheDocumentedBytes) {
    const console_case cases[] = {
        // List-directed records: the carriage-control blank is not shown.
        {"raiz", "RAIZ  -7.034674E-01\r\n"},
        {"iteration", blanks(10) + "1    5.000000E-01       -9.333333        1.750000\r\n"},
        {"iterations", "con      10000iteraciones\r\n"},
        {"integers", "-2147483648" + blanks(11) + "0\r\n"},
        {"six_reals", blanks(7) + "1.000000" + blanks(8) + "1.000000" + blanks(8) + "1.000000" + blanks(8) +
                          "1.000000\r\n" + blanks(7) + "1.000000" + blanks(8) + "1.000000\r\n"},
        {"text100", std::string(79, 'a') + "\r\n" + std::string(21, 'b') + "\r\n"},
        {"text79", std::string(79, 'a') + "\r\n\r\n"},
        {"no_items", "\r\n"},
        {"kinds", blanks(9) + "-8" + blanks(9) + "300 T Fx  1.000000000000000E-001\r\n" + blanks(13) +
                      "(1.000000,-2.000000)\r\n" + blanks(4) + "(5.000000000000000E-001,0.000000000000000E+000)\r\n"},
        // Carriage control by the first character, with and without a line open.
        {"carriage_control", "\r\nA\r\n\f\b \rB\rC\r\nD\r\n"},
        {"first_is_one", "\r\n\f\b \rA\r\n"},
        {"first_is_plus", "\rA\r\n"},
        {"empty_records", "\r\n\r\n"},
        {"long_record", std::string(199, 'x') + "\r\n"},
        {"dollar", "abc def\r\n"},
        {"fields", " 2.0\r\n12.5\r\n\f\b \r00.0\r\n"},
        // STOP and the end of the program.
        {"stop_after_output", "A\r\nStop - Program terminated.\r\n\r\n"},
        {"stop_first", "Stop - Program terminated.\r\n"},
        {"stop_text", "A\r\nAdios\r\n\r\n"},
        {"end_after_output", "A\r\n"},
        {"nothing", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(run_case(c.name), c.out) << c.name;
}

// From a terminal one connection serves input and output: the owed line end is written
// before the read and the read clears it. Redirected, input has its own connection.
TEST(Console, InputAfterOutputOnTerminalAndPipe) {
    if (!programs().windows()) { // wine's console on a terminal writes control sequences of its own
        EXPECT_EQ(run_case("read_after_output", {.input = "hello\n", .terminal = true}), "A\r\n\rhello\r\n");
    }
    EXPECT_EQ(run_case("read_after_output", {.input = "hello\n"}), "A\rhello\r\n");
}

} // namespace

namespace {

using textio::testing::output_fault;

// Standard output that refuses a record is a failed WRITE on the console; a reader that
// went away is ignored and kills nothing.
TEST(Console, FullDeviceIsReportedAndClosedPipeIgnored) {
    const auto full = run_program("exproot", {.output = output_fault::full});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on device\r\n");

    for (output_fault fault : {output_fault::broken, output_fault::closed}) {
        const auto r = run_program("exproot", {.output = fault});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
    }
}

} // namespace
