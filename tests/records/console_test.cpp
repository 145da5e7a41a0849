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
        {"zero_after_output", "A\r\n\r\nB\r\n"},
        {"first_is_one", "\r\n\f\b \rA\r\n"},
        {"first_is_plus", "\rA\r\n"},
        {"empty_records", "\r\n\r\n"},
        {"long_record", std::string(199, 'x') + "\r\n"},
        {"dollar", "abc def\r\n"},
        {"fields", " 2.0\r\n12.5\r\n\f\b \r00.0\r\n"},
        // Exponents of three digits without Ee; hexadecimal by the value's digits.
        {"exponent_fields", "   .1000+101   .1000+101************   .1000+101\r\n"},
        {"hexadecimal_fields", "   1A 00A**** FFFFFFFF\r\n"},
        // Character items are exactly their storage; a literal is without its NUL.
        {"character_storage", "ABCDEFGHxyzkllit\r\nABCDEFGHxykllitnexto\r\na" + std::string(1, '\0') + "b" +
                                  std::string(1, '\0') + "\r\n"},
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

// A "$" prompt at a terminal: the reply follows it on the line, with no line end
// between, and the record after the reply takes carriage control as the first one
// does. Redirected, the output line simply goes on.
TEST(Console, RecordAfterAPromptAndItsReplyAtATerminal) {
    if (!programs().windows()) { // wine's console on a terminal writes control sequences of its own
        EXPECT_EQ(run_case("dollar_prompt", {.dialogue = {{"Name? ", "abc\n"}}}), "Name? abc\nABC  7\r\n");
    }
    EXPECT_EQ(run_case("dollar_prompt", {.input = "abc\n"}), "Name? XABC  7\r\n");
}

// Fields of a record read by a format end at a comma, which is consumed.
TEST(Console, ACommaEndsAFieldOfARecordReadByAFormat) {
    EXPECT_EQ(run_case("commas_end_fields", {.input = "1,2,3\n"}), "  .1   .2   .3\r\n");
}

// A value beyond its item: 6104 for both, with the message of each.
TEST(Console, ValuesBeyondTheirItemShareANumberNotAMessage) {
    const struct {
        const char* name;
        const char* input;
        const char* err;
    } cases[] = {
        {"integer_beyond_item", "300\n",
         "\r\nrun-time error F6104: READ(CON)\r\n- integer value beyond the range of its item\r\n"},
        {"real_beyond_single", "1E39\n",
         "\r\nrun-time error F6104: READ(CON)\r\n- real value beyond the single-precision range\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = run_program("console_cases", {.input = c.input, .env = {std::string("CASE=") + c.name}});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

// The program's own output through C stdio and iostreams (synchronised with stdio, as
// by default) keeps its place among textio's bytes, and reaches its stream at every end
// of the run: C stdio is flushed before textio writes to standard output, and all of its
// streams before the run's last bytes.
TEST(Console, OutputThroughCStdioKeepsItsOrderAndIsNeverLost) {
    const std::string trap = "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n";
    const struct {
        const char* name;
        std::string out, err;
        int status;
    } cases[] = {
        {"stdio_around_records", "printf Acout \r\nBlast\r\n", "", 0},
        {"stdio_then_stop", "printf\ncout\nStop - Program terminated.\r\n", "", 0},
        {"stdio_then_report", "printf\ncout\n", "\r\nrun-time error F6416: OPEN(missing.txt)\r\n- file not found\r\n", 1},
        {"stdio_then_report_on_one_stream", "printf\n\r\nrun-time error F6416: OPEN(missing.txt)\r\n- file not found\r\n", "", 1},
        {"stdio_then_trap", "printf\ncout\n", trap, 1},
        // run() ends the process at once: exit handlers and static destructors never run.
        {"exit_handlers", "A\r\n", "", 0},
    };
    for (const auto& c : cases) {
        const auto r = run_program("console_cases", {.env = {std::string("CASE=") + c.name}});
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
    }
    const auto r = run_program("console_cases", {.env = {"CASE=stdio_file_at_end"}});
    EXPECT_EQ(r.files.at("c.txt"), "by fputs");
}

// A statement on a unit or the console in a program that never called run() reports at
// once, before any output could be buffered for a program end that never comes.
// In-memory records need no run.
TEST(Console, StatementsOnUnitsWithoutRunAreReported) {
    const struct {
        const char* name;
        std::string err;
    } cases[] = {
        {"open_without_run", "\r\nrun-time error F6419: OPEN(out.txt)\r\n- statement on a unit before textio::run()\r\n"},
        {"write_without_run", "\r\nrun-time error F6419: WRITE(CON)\r\n- statement on a unit before textio::run()\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = run_program("console_cases", {.env = {std::string("CASE=") + c.name}});
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_TRUE(r.files.empty()) << c.name;
    }
    const auto r = run_program("console_cases", {.env = {"CASE=memory_without_run"}});
    EXPECT_EQ(r.out, "      42");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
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

// Each failure the system can give a console write: a full device and a refusal are the
// WRITE's numbers, and its record is lost with no line end owed for it; any other
// failure (a reader that went away) is no error, and the line goes on as if written.
TEST(Console, EachFailureOfAWriteIsItsNumberOrNone) {
    const struct {
        const char* failure;
        const char* out;
    } cases[] = {
        {"1", "\r\n   0\r\n"}, // not found
        {"2", "\r\n   0\r\n"}, // exists
        {"3", "6421\r\n"},     // access denied
        {"4", "\r\n   0\r\n"}, // no handles
        {"5", "\r\n   0\r\n"}, // a name refused
        {"6", "6422\r\n"},     // no space
        {"7", "\r\n   0\r\n"}, // any other
    };
    for (const auto& c : cases) {
        const auto r =
            run_program("console_cases", {.env = {"CASE=write_failing", std::string("FAILURE=") + c.failure}});
        EXPECT_EQ(r.status, 0) << c.failure;
        EXPECT_EQ(r.out, c.out) << c.failure;
        EXPECT_EQ(r.err, "") << c.failure;
    }
}

} // namespace
