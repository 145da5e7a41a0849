// PAUSE end to end: the prompt, the reply from a pipe or a terminal, the command it runs.
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using textio::testing::run_options;
using textio::testing::run_program;

const std::string prompt = "Pause - Please enter a blank line (to continue) or a DOS command.\r\n";
// The stand-in interpreter writes its arguments as [/c][line].
const std::string interpreter = "COMSPEC=" + program_path("record_args");
// Under wine the prefix's registry names the interpreter whatever the environment says,
// so the stand-in cannot be put in: there the replies go through cmd.exe instead
// (windows_programs_test.cpp).
bool stand_in_runs() { return !programs().windows(); }

// One row of the table: the program case to run, the reply it is given, and what must come between
// the first prompt and the closing "done". Where a case pauses twice, `after` therefore includes
// the second prompt.
struct reply_case {
    const char* label;
    const char* program_case;
    std::string input;
    std::string after; // standard output after the first prompt, before "done"
};
void PrintTo(const reply_case& c, std::ostream* os) { *os << c.label; }

class PauseReply : public ::testing::TestWithParam<reply_case> {};

// Each row runs once with a pipe and once with a terminal and must print the same both times.
// Replies that a terminal would deliver differently belong in the piped tests below, not in this
// table.
TEST_P(PauseReply, RunsTheTrimmedLineOfTwoOrMoreCharacters) {
    if (!stand_in_runs()) GTEST_SKIP() << "no stand-in interpreter";
    const reply_case& c = GetParam();
    for (bool terminal : {false, true}) {
        auto r = run_program("pause_cases",
                             {.input = c.input, .args = {c.program_case}, .env = {interpreter}, .terminal = terminal});
        EXPECT_EQ(r.out, prompt + c.after + "done\n") << "terminal " << terminal;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// Trimming comes before the length is judged: "x \t \n" shrinks to "x", one character, so nothing
// runs and `after` is empty, while "ab \t\t \n" shrinks to "ab" and runs. Leading blanks count as
// part of the line, so "  a b" reaches the interpreter with both of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseReply,
    ::testing::Values(reply_case{"EmptyLine", "once", "\n", ""}, reply_case{"OneCharacter", "once", "x\n", ""},
                      reply_case{"OneCharacterAfterTrimming", "once", "x \t \n", ""},
                      reply_case{"BlanksAndTabs", "once", " \t \n", ""},
                      reply_case{"TwoCharacters", "once", "ab\n", "[/c][ab]\n"},
                      reply_case{"CrLfEndsTheLine", "once", "ab\r\n", "[/c][ab]\n"},
                      reply_case{"TrailingBlanksAndTabsTrimmed", "once", "ab \t\t \n", "[/c][ab]\n"},
                      reply_case{"LeadingAndInnerBlanksKept", "once", "  a b\n", "[/c][  a b]\n"},
                      reply_case{"LastCharacterKept", "once", "dir\n", "[/c][dir]\n"},
                      reply_case{"OneLinePerPause", "twice", "ab\ncd\n", "[/c][ab]\n" + prompt + "[/c][cd]\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// The first line has 131 characters: 128 are kept and the three z's are dropped along with the
// line end. If they stayed in the input, the second pause would run "zzz" instead of "ab".
TEST(Pause, PipedLinesKeep128CharactersAndSkipTheRest) {
    if (!stand_in_runs()) GTEST_SKIP() << "no stand-in interpreter";
    const std::string kept(128, 'y');
    auto r = run_program("pause_cases", {.input = kept + "zzz\nab\n", .args = {"twice"}, .env = {interpreter}});
    EXPECT_EQ(r.out, prompt + "[/c][" + kept + "]\n" + prompt + "[/c][ab]\ndone\n");
}

TEST(Pause, PipedCrTakesTheByteAfterIt) {
    if (!stand_in_runs()) GTEST_SKIP() << "no stand-in interpreter";
    // CR LF is one line end; after a lone CR the next byte goes with it.
    auto r = run_program("pause_cases", {.input = "ab\rXcd\n", .args = {"twice"}, .env = {interpreter}});
    // The X is gone with the CR, so the second pause runs "cd"; had it stayed, the line would be
    // "Xcd".
    EXPECT_EQ(r.out, prompt + "[/c][ab]\n" + prompt + "[/c][cd]\ndone\n");
}

// Input that ends after some characters still makes a reply; the end of file error is for a pause
// that finds nothing at all.
TEST(Pause, PipedLastLineWithoutLineEndIsALine) {
    if (!stand_in_runs()) GTEST_SKIP() << "no stand-in interpreter";
    auto r = run_program("pause_cases", {.input = "ab", .args = {"once"}, .env = {interpreter}});
    EXPECT_EQ(r.out, prompt + "[/c][ab]\ndone\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Pause, ShowsItsTextInsteadOfThePrompt) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"text"}});
    EXPECT_EQ(r.out, "Custom text\r\ndone\n");
}

TEST(Pause, OwedLineEndIsWrittenAndStillOwed) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"between_records"}});
    // The record "before" has not had its line end when the pause begins, so CR LF goes out ahead
    // of the prompt. The next record still opens with its own CR LF, and the last one comes after
    // "done", at the very end of the output.
    EXPECT_EQ(r.out, "before\r\n" + prompt + "\r\nafter" + "done\n\r\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Pause, EndOfInputIsEndOfFileOnTheConsole) {
    const std::string report = "\r\nrun-time error F6501\r\n- end of file met\r\n";
    // Giving no input and closing the input must end in the same report.
    for (run_options o : {run_options{.args = {"once"}}, run_options{.args = {"once"}, .close_input = true}}) {
        auto r = run_program("pause_cases", o);
        EXPECT_EQ(r.out, prompt);
        EXPECT_EQ(r.err, report);
        EXPECT_EQ(r.status, 1);
    }
    // The single line answers the first pause, so the second prompt is already out when the input
    // ends.
    auto r = run_program("pause_cases", {.input = "\n", .args = {"twice"}});
    EXPECT_EQ(r.out, prompt + prompt);
    EXPECT_EQ(r.err, report);
    // The report keeps the kind of the last statement begun; only the name is the console's.
    r = run_program("pause_cases", {.args = {"between_records"}});
    // The CR LF after the prompt is the owed line end, which still reaches standard output
    // although the program stops with an error.
    EXPECT_EQ(r.out, "before\r\n" + prompt + "\r\n");
    EXPECT_EQ(r.err, "\r\nrun-time error F6501: WRITE(CON)\r\n- end of file met\r\n");
    EXPECT_EQ(r.status, 1);
}

TEST(Pause, InterpreterFallsBackToCmdExeAlongThePath) {
    if (programs().windows()) GTEST_SKIP() << "Windows programs look along their own path";
    // A directory whose cmd.exe is the stand-in interpreter.
    std::string pattern = (std::filesystem::temp_directory_path() / "textio-path-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so from here on the string names the new
    // directory.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::filesystem::create_symlink(program_path("record_args"), pattern + "/cmd.exe");
    const std::string path = "PATH=" + pattern + ":/usr/bin:/bin";
    // A missing COMSPEC and one that names no existing file must both lead to the cmd.exe in the
    // first PATH directory. The checks in the loop are EXPECTs, so a mismatch does not skip the
    // removal of the directory below.
    for (const std::vector<std::string>& env : {std::vector{path}, {path, "COMSPEC=/nonexistent/interpreter"}}) {
        auto r = run_program("pause_cases", {.input = "ab\n", .args = {"once"}, .env = env});
        EXPECT_EQ(r.out, prompt + "[/c][ab]\ndone\n") << env.back();
    }
    std::filesystem::remove_all(pattern);
}

// With no COMSPEC passed in, the typed line goes to the shell, whose echo ends in a bare LF,
// unlike the CR LF after the prompt.
TEST(Pause, WithoutAnyInterpreterTheShellRunsTheLine) {
    if (programs().windows()) GTEST_SKIP() << "Windows always has its interpreter";
    auto r = run_program("pause_cases", {.input = "echo ran\n", .args = {"once"}});
    EXPECT_EQ(r.out, prompt + "ran\ndone\n");
    EXPECT_EQ(r.status, 0);
}

// A failed command leaves the program's course and status alone. Standard error is only searched
// for a report, since the wording of the shell's message varies.
TEST(Pause, ACommandThatCannotRunIsIgnored) {
    auto r = run_program("pause_cases", {.input = "no-such-command-here\n", .args = {"once"}});
    EXPECT_EQ(r.out, prompt + "done\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.find("run-time error"), std::string::npos); // only the shell's own complaint
}

// The report goes to standard error, so it can still be read while standard output refuses every
// byte.
TEST(Pause, PromptThatCannotBeWrittenIsAConsoleWriteError) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"once"}, .output = output_fault::full});
    EXPECT_EQ(r.err, "\r\nrun-time error F6422\r\n- no space left on device\r\n");
    EXPECT_EQ(r.status, 1);
}

TEST(Pause, WaitsForAReplyUntilTheHarnessGivesUp) {
    if (programs().windows()) GTEST_SKIP() << "wine's console on a terminal is its own";
    // Nothing typed on a terminal that stays open: the pause waits, and the run is killed.
    static int status;
    // The harness reports a run it had to kill as a test failure. This macro catches that failure
    // and passes only if there is exactly one, nonfatal and containing the given text.
    EXPECT_NONFATAL_FAILURE(
        status = run_program("pause_cases", {.args = {"once"}, .terminal = true, .time_limit_seconds = 1}).status,
        "killed after 1 s");
    // A run ended by a signal has the negated signal number as its status.
    EXPECT_EQ(status, -SIGKILL);
}

} // namespace
