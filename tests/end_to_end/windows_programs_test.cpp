// What only Windows does at a PAUSE and on a console, checked on the Windows programs
// under their emulator (the test preset "windows-programs"); skipped for any other
// programs. Under wine the prefix names the interpreter, the system's cmd.exe, so its echo
// shows the line it got.
#include <string>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "pause_replies.hpp"

namespace {

using textio::testing::reply_case;
using textio::testing::reply_cases;
using textio::testing::shown_after_prompt;

const std::string& prompt = textio::testing::pause_prompt;

class WindowsPause : public ::testing::TestWithParam<reply_case> {
protected:
    void SetUp() override {
        if (!programs().windows()) GTEST_SKIP() << "the programs are not Windows programs";
    }
};

// What the interpreter's echo shows of a line: the text after "echo ".
TEST_P(WindowsPause, RunsTheTrimmedLineThroughTheSystemsInterpreter) {
    const reply_case& c = GetParam();
    for (const std::string& line : c.lines)
        if (!line.empty() && line.find("echo ") == std::string::npos) GTEST_SKIP() << "no echo to show the line";
    const std::string after = shown_after_prompt(
        c, [](const std::string& line) { return line.substr(line.find("echo ") + 5) + "\r\n"; });
    auto r = run_program("pause_cases", {.input = c.input, .args = {c.program_case}});
    EXPECT_EQ(r.out, prompt + after + "done\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsPause, ::testing::ValuesIn(reply_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// The interpreter's complaint about a command it does not know is its own; the pause goes on.
TEST(WindowsPauseCommand, ThatCannotRunIsIgnored) {
    if (!programs().windows()) GTEST_SKIP() << "the programs are not Windows programs";
    auto r = run_program("pause_cases", {.input = "no-such-command-here\n", .args = {"once"}});
    EXPECT_TRUE(r.out.starts_with(prompt)) << r.out;
    EXPECT_TRUE(r.out.ends_with("done\n")) << r.out;
    EXPECT_EQ(r.err.find("run-time error"), std::string::npos);
    EXPECT_EQ(r.status, 0);
}

// Without wine's own control sequences on a terminal: the cursor hidden and shown around
// each write, the rest of a line erased.
std::string without_console_codes(std::string text) {
    for (const std::string code : {"\x1b[?25l", "\x1b[?25h", "\x1b[K"})
        for (std::size_t at; (at = text.find(code)) != std::string::npos;) text.erase(at, code.size());
    return text;
}

// Standard input and output on a terminal are wine's console, found by its console mode:
// one connection serves both, so the owed line end comes before the read (then the
// console's echo of the typed line). Redirected, it would not (console_test.cpp).
TEST(WindowsConsole, TerminalIsFoundByItsConsoleMode) {
    if (!programs().windows()) GTEST_SKIP() << "the programs are not Windows programs";
    auto r = run_program("console_cases", {.input = "hello\r", .env = {"CASE=read_after_output"}, .terminal = true});
    EXPECT_TRUE(without_console_codes(r.out).starts_with("A\r\nhello\r\n")) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);

    // A PAUSE takes the typed line in one read, its line end dropped and its blank trimmed,
    // and runs it; then the program goes on.
    r = run_program("pause_cases", {.input = "echo ran \r", .args = {"once"}, .terminal = true});
    const std::string shown = without_console_codes(r.out);
    EXPECT_TRUE(shown.starts_with(prompt)) << shown;
    EXPECT_NE(shown.find("\r\nran\r\ndone"), std::string::npos) << shown;
    EXPECT_EQ(r.status, 0);
}

} // namespace
