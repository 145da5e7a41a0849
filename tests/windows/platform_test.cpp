// The Windows platform layer in-process, in a scratch directory: files as bytes, the
// access fallback, share modes, failures by number, full paths and names as the system
// has them, named pipes, the standard handles, and the command a PAUSE starts.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/file.hpp"
#include "platform/platform.hpp"
#include "scratch_directory.hpp"
#include "textio/run.hpp"
#include "records/units.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using platform::access;
using platform::creation;
using platform::failure;

std::size_t entries() { return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), {})); }

using WindowsPlatform = testing::ScratchDirectory;

TEST_F(WindowsPlatform, FilesAreBytesWithoutTranslation) {
    const std::string bytes = "a\nb\r\n\x1a"
                              "c\r";
    const platform::opened out = platform::open("raw.txt", access::write, creation::exclusive);
    ASSERT_EQ(out.error, failure::none);
    EXPECT_EQ(platform::write(out.h, bytes.data(), bytes.size()), failure::none);
    EXPECT_EQ(platform::close(out.h), failure::none);
    EXPECT_EQ(file_bytes("raw.txt"), bytes);

    const platform::opened in = platform::open("raw.txt", access::read, creation::existing);
    ASSERT_EQ(in.error, failure::none);
    char buffer[64];
    const platform::transfer t = platform::read(in.h, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, t.count), bytes);
    EXPECT_EQ(platform::read(in.h, buffer, sizeof buffer).count, 0u) << "the end of the file";
    platform::close(in.h);
}

// Another opener that lets no one write (a read-only attribute does not stop root under
// wine): OPEN falls back to reading alone, and MODE="WRITE" is refused.
TEST_F(WindowsPlatform, FileThatRefusesWritingOpensForReadingAlone) {
    put_file("matriz.txt", "1.0\r\n");
    const platform::opened other = platform::open("matriz.txt", access::read, creation::existing, platform::share::deny_write);
    ASSERT_EQ(other.error, failure::none);
    ASSERT_EQ(open_unit(15, {.FILE = "matriz.txt", .STATUS = "OLD"}), error::none);
    EXPECT_EQ(find_unit(15)->access, access_mode::read);
    EXPECT_EQ(close_unit(15, {}), error::none);
    EXPECT_EQ(open_unit(15, {.FILE = "matriz.txt", .STATUS = "OLD", .MODE = "WRITE"}), error::permission_denied);
    platform::close(other.h);
}

TEST_F(WindowsPlatform, ShareModesAreTheSystems) {
    struct share_case {
        const char* share;
        bool others_read, others_write;
    };
    const share_case cases[] = {{"COMPAT", true, true},
                                {"DENYNONE", true, true},
                                {"DENYWR", true, false},
                                {"DENYRD", false, true},
                                {"DENYRW", false, false}};
    put_file("shared.txt", "x");
    for (const share_case& c : cases) {
        SCOPED_TRACE(c.share);
        ASSERT_EQ(open_unit(1, {.FILE = "shared.txt", .SHARE = c.share}), error::none);
        for (const auto& [a, allowed] : {std::pair{access::read, c.others_read}, {access::write, c.others_write}}) {
            const platform::opened other = platform::open("shared.txt", a, creation::existing, platform::share::deny_none);
            EXPECT_EQ(other.error, allowed ? failure::none : failure::access_denied);
            if (other.error == failure::none) platform::close(other.h);
        }
        EXPECT_EQ(close_unit(1, {}), error::none);
    }
}

TEST_F(WindowsPlatform, FailuresGiveTheirErrorNumbers) {
    struct refused_case {
        const char* property;
        open_options options;
        error expected;
    };
    fs::create_directory("folder");
    put_file("present.txt", "");
    const refused_case cases[] = {
        {"MissingFile", {.FILE = "absent.txt", .STATUS = "OLD"}, error::file_not_found},
        {"MissingDirectory", {.FILE = "nowhere\\absent.txt"}, error::file_not_found},
        {"NewFileExists", {.FILE = "present.txt", .STATUS = "NEW"}, error::file_exists},
        {"DirectoryIsNoFile", {.FILE = "folder"}, error::permission_denied},
        {"CharacterNotInNames", {.FILE = "a<b>.txt"}, error::bad_file_name},
    };
    for (const refused_case& c : cases) {
        EXPECT_EQ(open_unit(2, c.options), c.expected) << c.property;
        EXPECT_EQ(find_unit(2), nullptr) << c.property;
    }
    EXPECT_EQ(entries(), 2u) << "a file was created";
}

// Another spelling of a connected file's name is the same file: case, "." and "..",
// the absolute path and the short name all come to one full path.
TEST_F(WindowsPlatform, ConnectedFileIsFoundUnderEverySpelling) {
    const std::string name = "matrices de prueba.txt";
    put_file(name, "");
    ASSERT_EQ(open_unit(15, {.FILE = name}), error::none);
    char short_name[MAX_PATH];
    ASSERT_NE(::GetShortPathNameA(name.c_str(), short_name, sizeof short_name), 0u);
    EXPECT_NE(short_name, name);
    const std::vector<std::string> spellings = {"MATRICES DE PRUEBA.TXT", ".\\Matrices de prueba.txt",
                                                "folder\\..\\matrices de prueba.txt",
                                                (fs::current_path() / name).string(), short_name};
    for (const std::string& other : spellings)
        EXPECT_EQ(open_unit(16, {.FILE = other}), error::connected_elsewhere) << other;
    // The unit itself under another case of its name keeps its connection.
    EXPECT_EQ(open_unit(15, {.FILE = "MATRICES de prueba.txt", .BLANK = "ZERO"}), error::none);
    EXPECT_EQ(find_unit(15)->file_name(), name);
    EXPECT_TRUE(find_unit(15)->blanks_are_zeros);
}

TEST_F(WindowsPlatform, FullPathsAreTheSystems) {
    char path[MAX_PATH];
    const std::size_t n = platform::full_path("a/b\\..\\c.txt", path, sizeof path);
    EXPECT_EQ(std::string(path, n), (fs::current_path() / "a" / "c.txt").string());
    EXPECT_EQ(platform::full_path("c.txt", path, 4), 0u) << "too long for the room";
    EXPECT_TRUE(platform::same_name("C:\\Datos\\Matriz.TXT", "c:\\datos\\MATRIZ.txt"));
    EXPECT_FALSE(platform::same_name("matriz.txt", "matriz.txt2"));
}

// A name in another case is found as its directory spells it, the directory part as given.
TEST_F(WindowsPlatform, NamesAreFoundAsTheirDirectorySpellsThem) {
    fs::create_directory("Datos");
    put_file("Datos\\Matriz.TXT", "");
    char path[MAX_PATH];
    ASSERT_TRUE(platform::find_ignoring_case("datos/../DATOS\\matriz.txt", path, sizeof path));
    EXPECT_STREQ(path, "datos/../DATOS\\Matriz.TXT");
    EXPECT_FALSE(platform::find_ignoring_case("Datos\\Matriz.TXT", path, sizeof path)) << "spelled as it is";
    EXPECT_FALSE(platform::find_ignoring_case("Datos\\absent.txt", path, sizeof path));
    EXPECT_FALSE(platform::find_ignoring_case("Datos\\*.txt", path, sizeof path)) << "no wildcards";
    EXPECT_FALSE(platform::find_ignoring_case("datos\\matriz.txt", path, 12)) << "too long for the room";
}

TEST_F(WindowsPlatform, SeekAndSetEndCutTheFile) {
    const platform::opened o = platform::open("cut.txt", access::read_write, creation::exclusive);
    ASSERT_EQ(o.error, failure::none);
    ASSERT_EQ(platform::write(o.h, "abcdef", 6), failure::none);
    EXPECT_EQ(platform::seek(o.h, 2), failure::none);
    EXPECT_EQ(platform::set_end(o.h), failure::none);
    EXPECT_EQ(platform::seek(o.h, 0), failure::none);
    char buffer[8];
    EXPECT_EQ(platform::read(o.h, buffer, sizeof buffer).count, 2u);
    platform::close(o.h);
    EXPECT_EQ(file_bytes("cut.txt"), "ab");
}

TEST_F(WindowsPlatform, NamedPipesAreNamesInThePipeSpace) {
    const std::pair<const char*, bool> cases[] = {
        {"\\\\.\\pipe\\textio", true}, {"//./PIPE/textio", true},  {"\\\\server\\pipe\\textio", true},
        {"\\\\.\\pipe\\", false},      {"\\\\.\\pipes\\x", false}, {"pipe\\textio", false},
        {"matriz.txt", false},
    };
    for (const auto& [name, pipe] : cases) EXPECT_EQ(platform::is_pipe(name), pipe) << name;
}

// A standard handle that is missing becomes the null device: reading it is at its end,
// and only a handle with a console mode is a terminal.
TEST_F(WindowsPlatform, MissingStandardInputIsTheNullDevice) {
    const HANDLE saved = ::GetStdHandle(STD_INPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, nullptr);
    platform::prepare_standard_handles();
    char buffer[4];
    const platform::transfer t = platform::read(platform::standard_input, buffer, sizeof buffer);
    EXPECT_EQ(t.count, 0u);
    EXPECT_EQ(t.error, failure::none);
    EXPECT_FALSE(platform::is_terminal(platform::standard_input));
    ::CloseHandle(::GetStdHandle(STD_INPUT_HANDLE));
    ::SetStdHandle(STD_INPUT_HANDLE, saved);

    put_file("plain.txt", "");
    const platform::opened o = platform::open("plain.txt", access::read, creation::existing);
    EXPECT_FALSE(platform::is_terminal(o.h));
    platform::close(o.h);
}

// While alive, the process's standard input reads `reply` from a file and its standard
// output goes to another; the console is connected to them, and again to the old ones at the end.
class redirected_console {
public:
    explicit redirected_console(const std::string& reply) {
        WindowsPlatform::put_file("reply.txt", reply);
        saved_in_ = ::GetStdHandle(STD_INPUT_HANDLE);
        saved_out_ = ::GetStdHandle(STD_OUTPUT_HANDLE);
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        in_ = ::CreateFileA("reply.txt", GENERIC_READ, FILE_SHARE_READ, &inherited, OPEN_EXISTING, 0, nullptr);
        out_ = ::CreateFileA("shown.txt", GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
        ::SetStdHandle(STD_INPUT_HANDLE, in_);
        ::SetStdHandle(STD_OUTPUT_HANDLE, out_);
        connect_console();
    }
    redirected_console(const redirected_console&) = delete;
    ~redirected_console() {
        ::SetStdHandle(STD_INPUT_HANDLE, saved_in_);
        ::SetStdHandle(STD_OUTPUT_HANDLE, saved_out_);
        ::CloseHandle(in_);
        ::CloseHandle(out_);
        connect_console();
    }

private:
    HANDLE saved_in_, saved_out_, in_, out_;
};

// An environment variable set while alive, and as it was afterwards.
class variable {
public:
    variable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::_putenv_s(name, value.c_str());
    }
    variable(const variable&) = delete;
    ~variable() { ::_putenv_s(name_, old_.c_str()); }

private:
    const char* name_;
    std::string old_;
};

// The line goes to the interpreter after "/c" as it stands; COMSPEC names it, and when
// that cannot run, the first cmd.exe along PATH does.
TEST_F(WindowsPlatform, PauseStartsTheInterpreterWithTheLine) {
    const std::string prompt = "Pause - Please enter a blank line (to continue) or a DOS command.\r\n";
    const std::string stand_in = TEXTIO_BIN_DIR "/record_args.exe";
    fs::create_directory("tools");
    fs::copy_file(stand_in, "tools/cmd.exe");
    const std::string path = (fs::current_path() / "tools").string() + ";" + std::getenv("PATH");
    struct interpreter_case {
        const char* property;
        std::string comspec, path;
    };
    const interpreter_case cases[] = {
        {"NamedByComspec", stand_in, "C:\\nowhere"},
        {"ComspecMissing", "C:\\nowhere\\interpreter.exe", path},
        {"ComspecADirectory", "tools", path},
    };
    for (const interpreter_case& c : cases) {
        {
            const variable comspec("COMSPEC", c.comspec), program_path("PATH", c.path);
            const redirected_console console("  a \"b\"  c \t\r\n");
            PAUSE();
        }
        EXPECT_EQ(file_bytes("shown.txt"), prompt + "[/c][  a \"b\"  c]\n") << c.property;
    }
}

} // namespace
} // namespace textio
