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

} // namespace textio::testing

// Tests use the harness unqualified.
using textio::testing::output_fault;
using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;
using textio::testing::typed_reply;
