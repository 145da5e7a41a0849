/*
 * Calls the platform layer directly, against real files, devices and processes, and checks both
 * the effect of each call and the `failure` value it gives back. The fixture makes a fresh scratch
 * directory the working directory, so plain names such as "data" are created there and tests do
 * not meet each other's files. Handles are ordinary descriptors, which lets the tests inspect them
 * with fcntl. Some tests change state of the whole process, namely PATH, the injected failures and
 * the standard handles; they restore it, use it up or do their work in a child process.
 */
#include "platform/platform.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scratch_directory.hpp"

namespace textio::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test works in a fresh directory of its own, which is also the working directory.
class Platform : public textio::testing::ScratchDirectory {
protected:
    // Joins a name to the scratch directory, for comparison with the names the layer builds from a
    // PATH element.
    std::string path(const std::string& name) const { return (directory() / name).string(); }
};

// Several system errors share one reason: a missing file, a missing directory on the way and a
// plain file used as a directory are all `not_found`. A directory is refused even for reading,
// which POSIX open itself would allow.
TEST_F(Platform, OpenFailuresNameTheirReason) {
    put_file("present", "");
    fs::create_directory("folder");
    ::chmod(path("present").c_str(), 0444);
    // Longer than the 255 bytes that common Linux file systems allow for one name, so creating it
    // fails because of the name itself.
    const std::string long_name(300, 'n');
    struct {
        const char* path;
        access a;
        creation c;
        failure expected;
    } cases[] = {
        {"missing", access::read, creation::existing, failure::not_found},
        {"nowhere/file", access::read_write, creation::create, failure::not_found},
        {"present/file", access::read, creation::existing, failure::not_found},
        {"present", access::read_write, creation::exclusive, failure::exists},
        {"folder", access::read_write, creation::existing, failure::access_denied},
        {"folder", access::read, creation::existing, failure::access_denied},
        {"", access::read, creation::existing, failure::not_found},
        {long_name.c_str(), access::read_write, creation::create, failure::bad_name},
    };
    for (const auto& c : cases) {
        opened o = open(c.path, c.a, c.c);
        EXPECT_EQ(o.h, no_handle) << c.path;
        EXPECT_EQ(o.error, c.expected) << c.path;
    }
    if (::geteuid() != 0) { // permissions bind everyone but the superuser
        // The file was made read-only (0444) above, so asking to write must fail although it
        // exists.
        EXPECT_EQ(open("present", access::write, creation::existing).error, failure::access_denied);
    }
}

TEST_F(Platform, FilesAreBytesBothWays) {
    opened o = open("data", access::read_write, creation::exclusive);
    ASSERT_EQ(o.error, failure::none);
    EXPECT_GT(o.h, standard_error);
    // Close-on-exec keeps the handle from leaking into the commands that the layer starts.
    EXPECT_NE(::fcntl(o.h, F_GETFD) & FD_CLOEXEC, 0);
    // The s suffix keeps all nine bytes; as a plain C string the text would stop at the NUL after
    // seven. The CR, LF and NUL must come back untouched, with no line end translation.
    const std::string bytes = "a\r\nb\nc\r\0d"s;
    EXPECT_EQ(write(o.h, bytes.data(), bytes.size()), failure::none);
    EXPECT_EQ(close(o.h), failure::none);

    o = open("data", access::read, creation::existing);
    char buffer[64];
    transfer t = read(o.h, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, t.count), bytes);
    // End of file is a count of zero without an error, so callers must look at both fields to tell
    // it from a failed read.
    t = read(o.h, buffer, sizeof buffer);
    EXPECT_EQ(t.count, 0u);
    EXPECT_EQ(t.error, failure::none);
    close(o.h);

    EXPECT_EQ(remove("data"), failure::none);
    EXPECT_FALSE(std::filesystem::exists("data"));
    EXPECT_EQ(remove("data"), failure::not_found);
}

// On Linux /dev/full opens normally and then fails each write with ENOSPC, so the error comes from
// the write and not from the open.
TEST_F(Platform, WriteToAFullDeviceIsNoSpace) {
    opened o = open("/dev/full", access::write, creation::existing);
    ASSERT_EQ(o.error, failure::none);
    EXPECT_EQ(write(o.h, "x", 1), failure::no_space);
    close(o.h);
}

// Names are resolved as text: "a/../b" works although no "a" exists, and ".." at the root stays at
// the root. The result is the length without the terminator, or 0 when the buffer is too small.
TEST_F(Platform, FullPathIsAbsoluteAndNormalised) {
    const std::string here = fs::current_path().string();
    struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"matriz.txt", here + "/matriz.txt"},
        {"./a//b/./c", here + "/a/b/c"},
        {"a/../b", here + "/b"},
        {"a/b/../../..", fs::current_path().parent_path().string()},
        {"/x/y/../z/", "/x/z"},
        {"//", "/"},
        {"/..", "/"},
        {"/../x", "/x"},
        {"", here},
    };
    for (const auto& c : cases) {
        char out[4096];
        std::size_t n = full_path(c.name, out, sizeof out);
        EXPECT_EQ(std::string(out, n), c.expected) << c.name;
        EXPECT_EQ(out[n], '\0');
    }
    char small[8];
    EXPECT_EQ(full_path("/abc/defgh", small, sizeof small), 0u);
    EXPECT_EQ(full_path("/abc/def", small, sizeof small), 0u); // no room for the terminator
    // Seven characters and the terminator fill the eight bytes exactly.
    EXPECT_EQ(full_path("/abc/de", small, sizeof small), 7u);
}

// Success means that exactly one entry matches and that it is spelled differently from the name
// asked for. A name that exists as given yields false, so false alone does not mean that the file
// is missing. The table needs a file system that tells b.txt from B.TXT.
TEST_F(Platform, FindIgnoringCaseNeedsOneMatch) {
    put_file("MATRIZ.txt", "");
    put_file("b.txt", "");
    put_file("B.TXT", "");
    fs::create_directory("Sub");
    put_file("Sub/Data.Txt", "");
    struct {
        const char* name;
        const char* found; // nullptr: not found
    } cases[] = {
        {"matriz.txt", "MATRIZ.txt"},
        {"MATRIZ.txt", nullptr}, // exists as spelled
        {"B.txt", nullptr},      // two entries match
        {"missing.txt", nullptr},
        {"Sub/data.txt", "Sub/Data.Txt"},
        {"sub/data.txt", nullptr}, // only the last component is matched ignoring case
        {"Sub/", nullptr},
    };
    for (const auto& c : cases) {
        char out[256];
        bool found = find_ignoring_case(c.name, out, sizeof out);
        EXPECT_EQ(found, c.found != nullptr) << c.name;
        // EXPECT_EQ does not stop the test, so this guard keeps a mismatch from comparing with a
        // null pointer or an unfilled buffer.
        if (found && c.found) {
            EXPECT_STREQ(out, c.found) << c.name;
        }
    }
    // "MATRIZ.txt" has ten characters and needs eleven bytes with its terminator, so the one match
    // does not fit.
    char small[10];
    EXPECT_FALSE(find_ignoring_case("matriz.txt", small, sizeof small));
}

TEST_F(Platform, FindProgramWantsAnExecutableRegularFile) {
    put_file("tool", "#!/bin/sh\n");
    ::chmod("tool", 0755);
    put_file("plain", "");
    // A directory with its execute bits set shows that permission alone is not enough.
    fs::create_directory("dir.exe");
    ::chmod("dir.exe", 0755);
    char out[4096];
    EXPECT_TRUE(find_program("./tool", out, sizeof out));
    EXPECT_STREQ(out, "./tool");
    EXPECT_FALSE(find_program("./plain", out, sizeof out));
    EXPECT_FALSE(find_program("./dir.exe", out, sizeof out));
    EXPECT_FALSE(find_program("", out, sizeof out));

    const char* saved = std::getenv("PATH");
    // Copied before PATH changes, because setenv may invalidate the pointer that getenv returned.
    const std::string old_path = saved ? saved : "";
    ::setenv("PATH", ("/nonexistent:" + directory().string() + ":/bin").c_str(), 1);
    // A name without a slash is looked up along PATH; the first element does not exist and is
    // passed over.
    EXPECT_TRUE(find_program("tool", out, sizeof out));
    EXPECT_EQ(std::string(out), path("tool"));
    EXPECT_FALSE(find_program("plain", out, sizeof out));
    EXPECT_FALSE(find_program("dir.exe", out, sizeof out));
    ::setenv("PATH", "/nonexistent::", 1); // empty elements are the working directory
    EXPECT_TRUE(find_program("tool", out, sizeof out));
    EXPECT_STREQ(out, "./tool");
    ::setenv("PATH", old_path.c_str(), 1);
}

TEST_F(Platform, RunWaitsForTheCommandAndIgnoresItsResult) {
    // The delay makes the wait visible: if `run` returned early, "ran" would not exist yet at the
    // check below.
    const char* touch[] = {"/bin/sh", "-c", "sleep 0.1; echo > ran", nullptr};
    EXPECT_TRUE(run(touch));
    EXPECT_TRUE(std::filesystem::exists("ran"));
    const char* failing[] = {"/bin/sh", "-c", "exit 3", nullptr};
    // True means that the command was started; its exit status of 3 is not passed on.
    EXPECT_TRUE(run(failing));
    const char* missing[] = {"/nonexistent/program", nullptr};
    EXPECT_FALSE(run(missing));
    // Arguments reach the command as they are, never through a shell of this layer.
    const char* quoted[] = {"/bin/sh", "-c", "printf %s \"$0\" > argument", "a b;'c'", nullptr};
    EXPECT_TRUE(run(quoted));
    EXPECT_EQ(file_bytes("argument"), "a b;'c'");
}

TEST_F(Platform, InjectedFailuresHitTheNthCallOfTheirOperation) {
    opened o = open("data", access::read_write, creation::create);
    ASSERT_EQ(o.error, failure::none);
    // Counting starts here and covers writes only: "a" is the first and passes, "b" is the second
    // and fails, and "c" passes because the injected failure is used up.
    inject_failure(operation::write, 2, failure::no_space);
    EXPECT_EQ(write(o.h, "a", 1), failure::none);
    EXPECT_EQ(write(o.h, "b", 1), failure::no_space);
    EXPECT_EQ(write(o.h, "c", 1), failure::none);

    // Failures for different operations can be pending together, each waiting for its own kind of
    // call.
    inject_failure(operation::read, 1, failure::other);
    inject_failure(operation::open, 1, failure::no_handles);
    inject_failure(operation::remove, 1, failure::access_denied);
    char buffer[4];
    EXPECT_EQ(read(o.h, buffer, sizeof buffer).error, failure::other);
    EXPECT_EQ(open("data", access::read, creation::existing).error, failure::no_handles);
    EXPECT_EQ(remove("data"), failure::access_denied);
    EXPECT_TRUE(std::filesystem::exists("data")); // the injected failure did nothing

    inject_failure(operation::close, 1, failure::other);
    EXPECT_EQ(close(o.h), failure::other);
    EXPECT_NE(close(o.h), failure::none); // released all the same, as by a close that fails

    // Clearing drops a failure that has not struck yet, so the next remove really deletes the
    // file.
    inject_failure(operation::remove, 1, failure::access_denied);
    clear_injected_failures();
    EXPECT_EQ(remove("data"), failure::none);
}

// An open takes the lowest free descriptor, so with 0 and 1 left closed "data" would become
// standard input. The handle above standard error shows that both were filled first.
TEST_F(Platform, ClosedStandardHandlesGetTheNullDevice) {
    // EXPECT_EXIT runs the block in a child process, so the closed handles and the ignored SIGPIPE
    // do not affect later tests. The checks are folded into the exit code, which is what the
    // parent can see.
    EXPECT_EXIT(
        {
            ::close(standard_input);
            ::close(standard_output);
            prepare_standard_handles();
            opened o = open("data", access::write, creation::create);
            struct sigaction pipe_action;
            ::sigaction(SIGPIPE, nullptr, &pipe_action);
            bool ok = o.h > standard_error && ::fcntl(standard_input, F_GETFD) != -1 &&
                      ::fcntl(standard_output, F_GETFD) != -1 && pipe_action.sa_handler == SIG_IGN &&
                      write(standard_output, "x", 1) == failure::none;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace textio::platform
