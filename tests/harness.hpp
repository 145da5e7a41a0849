// End-to-end runs of the project's programs for tests.
//
// run_program() starts TEXTIO_BIN_DIR/name in a fresh temporary directory holding
// `files`, feeds it `input`, and returns every byte it wrote to standard output and
// standard error, its exit status and the files the directory holds afterwards:
//
//     run_result r = run_program("gaussjordan", {.files = {{"MATRIZ.txt", ""}, {"B.txt", ""}}});
//     EXPECT_EQ(r.status, 1);
//     EXPECT_EQ(r.err, "\r\nrun-time error F6501: READ(MATRIZ.txt)\r\n- end of file met\r\n");
//
// A run never hangs the tests: after `time_limit_seconds` the program is killed, the
// test fails, and status is -SIGKILL.
//
// The programs are this build's own unless the environment names another build's:
// TEXTIO_PROGRAM_DIR its bin directory, TEXTIO_PROGRAM_SUFFIX the suffix of its
// executables (".exe" for Windows) and TEXTIO_PROGRAM_EMULATOR the command that runs
// one (for Windows programs a wine launcher), so that the same tests check them. A
// cross-built test runs its own programs under the build's emulator.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace textio::testing {

// How standard output is broken for fault tests.
enum class output_fault {
    none,   // a pipe the harness reads
    closed, // descriptor 1 closed
    full,   // the device that is always full (every write fails: no space)
    broken, // a pipe whose reader is gone before the program starts
};

// A reply typed at a terminal once the program has shown its prompt.
struct typed_reply {
    std::string prompt; // awaited in the output written since the reply before
    std::string reply;  // then typed, line end included
};

struct run_options {
    std::vector<std::pair<std::string, std::string>> files{}; // name -> bytes, written into the directory
    std::string input{};                                      // bytes on standard input, a pipe closed after them
    std::vector<std::string> args{};                          // command-line arguments after the program's name
    std::vector<std::string> env{}; // NAME=VALUE entries over the minimal environment (PATH only)
    bool terminal = false;          // standard input and output on a pseudo-terminal: `input` is
                                    // typed into it (no echo), output read back byte for byte
    std::vector<typed_reply> dialogue{}; // a terminal that echoes, as a user's does: each reply typed
                                         // after its prompt, so `out` is the screen's bytes in order;
                                         // `input` and `terminal` unused
    bool close_input = false;            // descriptor 0 closed; `input` unused
    output_fault output = output_fault::none;
    int time_limit_seconds = 20;
};

struct run_result {
    std::string out;                          // standard output (the terminal's output, for terminal runs)
    std::string err;                          // standard error, always a pipe
    int status = 0;                           // exit status, or -signal
    std::map<std::string, std::string> files; // every regular file in the directory afterwards
};

run_result run_program(std::string_view name, const run_options& options = {});

// The files a run leaves when it changes none of those it was given: those, and each of
// `created`, empty.
std::map<std::string, std::string> files_after(const run_options& options,
                                               const std::vector<std::string>& created = {});

// Where run_program finds the programs, from the environment above.
struct program_source {
    std::string directory;
    std::string suffix;
    std::string emulator; // empty: programs are started directly
    bool native() const { return emulator.empty(); }
    bool windows() const { return suffix == ".exe"; }
};
const program_source& programs();
// The path of the program `name` of that build, which its own programs can start too.
std::string program_path(std::string_view name);

} // namespace textio::testing

// Tests use the harness unqualified.
using textio::testing::files_after;
using textio::testing::output_fault;
using textio::testing::program_path;
using textio::testing::programs;
using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;
using textio::testing::typed_reply;
