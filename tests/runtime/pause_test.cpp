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
#include "pause_replies.hpp"

namespace {

using textio::testing::reply_case;
using textio::testing::reply_cases;
using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::shown_after_prompt;

const std::string& prompt = textio::testing::pause_prompt;
// The stand-in interpreter writes its arguments as [/c][line].
const std::string interpreter = "COMSPEC=" + program_path("record_args");
// Under wine the prefix's registry names the interpreter whatever the environment says,
// so the stand-in cannot be put in: there the replies go through cmd.exe instead
// (windows_programs_test.cpp).
bool stand_in_runs() { return !programs().windows(); }

class PauseReply : public ::testing::TestWithParam<reply_case> {};

// A piped line keeps 128 characters and skips the rest; after a lone CR the next byte
// goes with it, CR LF being one line end; a last line without its line end is a line.
TEST_P(PauseReply, RunsTheTrimmedLineOfTwoOrMoreCharacters) {
    if (!stand_in_runs()) GTEST_SKIP() << "no stand-in interpreter";
    const reply_case& c = GetParam();
    const std::string after =
        shown_after_prompt(c, [](const std::string& line) { return "[/c][" + line + "]\n"; });
    for (bool terminal : {false, true}) {
        if (terminal && c.piped_only) continue;
        auto r = run_program("pause_cases",
                             {.input = c.input, .args = {c.program_case}, .env = {interpreter}, .terminal = terminal});
        EXPECT_EQ(r.out, prompt + after + "done\n") << "terminal " << terminal;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseReply, ::testing::ValuesIn(reply_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Pause, ShowsItsTextInsteadOfThePrompt) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"text"}});
    EXPECT_EQ(r.out, "Custom text\r\ndone\n");
}

TEST(Pause, OwedLineEndIsWrittenAndStillOwed) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"between_records"}});
    EXPECT_EQ(r.out, "before\r\n" + prompt + "\r\nafter" + "done\n\r\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Pause, EndOfInputIsEndOfFileOnTheConsole) {
    const std::string report = "\r\nrun-time error F6501\r\n- end of file met\r\n";
    for (run_options o : {run_options{.args = {"once"}}, run_options{.args = {"once"}, .close_input = true}}) {
        auto r = run_program("pause_cases", o);
        EXPECT_EQ(r.out, prompt);
        EXPECT_EQ(r.err, report);
        EXPECT_EQ(r.status, 1);
    }
    auto r = run_program("pause_cases", {.input = "\n", .args = {"twice"}});
    EXPECT_EQ(r.out, prompt + prompt);
    EXPECT_EQ(r.err, report);
    // The report keeps the kind of the last statement begun; only the name is the console's.
    r = run_program("pause_cases", {.args = {"between_records"}});
    EXPECT_EQ(r.out, "before\r\n" + prompt + "\r\n");
    EXPECT_EQ(r.err, "\r\nrun-time error F6501: WRITE(CON)\r\n- end of file met\r\n");
    EXPECT_EQ(r.status, 1);
}

TEST(Pause, InterpreterFallsBackToCmdExeAlongThePath) {
    if (programs().windows()) GTEST_SKIP() << "Windows programs look along their own path";
    // A directory whose cmd.exe is the stand-in interpreter.
    std::string pattern = (std::filesystem::temp_directory_path() / "textio-path-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::filesystem::create_symlink(program_path("record_args"), pattern + "/cmd.exe");
    const std::string path = "PATH=" + pattern + ":/usr/bin:/bin";
    for (const std::vector<std::string>& env : {std::vector{path}, {path, "COMSPEC=/nonexistent/interpreter"}}) {
        auto r = run_program("pause_cases", {.input = "ab\n", .args = {"once"}, .env = env});
        EXPECT_EQ(r.out, prompt + "[/c][ab]\ndone\n") << env.back();
    }
    std::filesystem::remove_all(pattern);
}

TEST(Pause, WithoutAnyInterpreterTheShellRunsTheLine) {
    if (programs().windows()) GTEST_SKIP() << "Windows always has its interpreter";
    auto r = run_program("pause_cases", {.input = "echo ran\n", .args = {"once"}});
    EXPECT_EQ(r.out, prompt + "ran\ndone\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Pause, ACommandThatCannotRunIsIgnored) {
    auto r = run_program("pause_cases", {.input = "no-such-command-here\n", .args = {"once"}});
    EXPECT_EQ(r.out, prompt + "done\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.find("run-time error"), std::string::npos); // only the shell's own complaint
}

TEST(Pause, PromptThatCannotBeWrittenIsAConsoleWriteError) {
    auto r = run_program("pause_cases", {.input = "\n", .args = {"once"}, .output = output_fault::full});
    EXPECT_EQ(r.err, "\r\nrun-time error F6422\r\n- no space left on device\r\n");
    EXPECT_EQ(r.status, 1);
}

TEST(Pause, WaitsForAReplyUntilTheHarnessGivesUp) {
    if (programs().windows()) GTEST_SKIP() << "wine's console on a terminal is its own";
    // Nothing typed on a terminal that stays open: the pause waits, and the run is killed.
    static int status;
    EXPECT_NONFATAL_FAILURE(
        status = run_program("pause_cases", {.args = {"once"}, .terminal = true, .time_limit_seconds = 1}).status,
        "killed after 1 s");
    EXPECT_EQ(status, -SIGKILL);
}

} // namespace
