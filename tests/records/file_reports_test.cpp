// The reports of the statements on files, through a program: each names its statement
// and its file, ends the run with status 1, and leaves the files as they were.
#include <csignal>
#include <map>
#include <string>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using textio::testing::files_after;
using textio::testing::run_options;
using textio::testing::run_program;
using textio::testing::run_result;

TEST(FileStatementReports, NameTheStatementAndTheFile) {
    // Each program's files, and the name its REWIND of a unit never opened takes.
    const run_options out_txt{.files = {{"out.txt", "a\r\n"}}, .args = {"missing.txt"}}, d_bin{.files = {{"d.bin", "abc"}}};
    struct report_case {
        const char* program;
        const char* name;
        const run_options& options;
        std::string err;
    };
    const report_case cases[] = {
        {"positioning_cases", "backspace_write_only", out_txt,
         "\r\nrun-time error F6500: BACKSPACE(out.txt)\r\n- read failed\r\n"},
        {"positioning_cases", "rewind_direct", out_txt,
         "\r\nrun-time error F6316: REWIND(out.txt)\r\n- unit cannot be positioned so\r\n"},
        {"positioning_cases", "endfile_read_only", out_txt,
         "\r\nrun-time error F6421: ENDFILE(out.txt)\r\n- write refused\r\n"},
        {"positioning_cases", "rewind_unopened", out_txt,
         "\r\nrun-time error F6416: REWIND(missing.txt)\r\n- file not found\r\n"},
        {"positioning_cases", "inquire_blank_name", out_txt,
         "\r\nrun-time error F6412: INQUIRE()\r\n- invalid file name\r\n"},
        {"transfer_cases", "direct_without_recl", d_bin,
         "\r\nrun-time error F6317: OPEN(d.bin)\r\n- direct access needs a record length\r\n"},
        {"transfer_cases", "record_not_written", d_bin,
         "\r\nrun-time error F6504: READ(d.bin)\r\n- record not written\r\n"},
        {"transfer_cases", "formatted_beyond_record", d_bin,
         "\r\nrun-time error F6505: WRITE(d.bin)\r\n- transfer beyond the end of the record\r\n"},
        {"transfer_cases", "sequential_on_direct", d_bin,
         "\r\nrun-time error F6201: WRITE(d.bin)\r\n- sequential transfer on a direct-access file\r\n"},
        {"transfer_cases", "damaged_record", d_bin,
         "\r\nrun-time error F6506: READ(d.bin)\r\n- unformatted record damaged\r\n"},
    };
    for (const report_case& c : cases) {
        SCOPED_TRACE(c.name);
        run_options o = c.options;
        o.env = {std::string("CASE=") + c.name};
        const run_result r = run_program(c.program, o);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.files, files_after(o));
    }
}

// The system's limit of a file's size (ulimit -f), with SIGXFSZ ignored so that a write
// beyond it fails instead of ending the process: the programs started meanwhile inherit both.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    file_size_limit(const file_size_limit&) = delete;
    ~file_size_limit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, saved_handler_);
    }

private:
    rlimit saved_{};
    void (*saved_handler_)(int) = nullptr;
};

TEST(FileStatementReports, WriteBeyondTheFileSizeLimitIsRefused) {
    if (!textio::testing::programs().native()) GTEST_SKIP() << "the limit is this system's";
    run_result r;
    {
        const file_size_limit limit(8192);
        r = run_program("transfer_cases", {.env = {"CASE=file_size_limit"}});
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\r\nrun-time error F6421: WRITE(big.txt)\r\n- write refused\r\n");
    std::string records;
    for (int i = 0; i < 200; ++i) records += std::string(98, 'x') + "\r\n";
    EXPECT_EQ(r.files["big.txt"], records.substr(0, 8192)); // as far as the system took it
}

} // namespace
