// Whole runs of gaussjordan, equacio and inversa on arbitrary data files and replies.
//
// Every run must end in a report (exit status 1, standard error one report of the
// fixed layout) or normally (exit status 0, standard error empty): never by a signal
// and never by outliving its time. The data files stay byte for byte as they were,
// and no file appears except the empty ones that gaussjordan's OPEN with
// STATUS="UNKNOWN" creates for a missing data file.
//
// Input: byte 0 chooses (bits 0-1: the program, 3 being gaussjordan again; bit 2: no
// first file; bit 3: no second file; bit 4: standard output is the full device; bit 5:
// the files' names in the other case; bit 6: no standard input). The rest is the
// first file, the second file and standard input, separated by the byte 0x1E.
//
// A run's outcome (program, status, report number, amount of output, pauses) is fed
// back to the fuzzer as extra coverage, as the programs run in processes of their own.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct program {
    const char* name;
    const char* files[2];
    bool creates_missing; // STATUS="UNKNOWN"
};

constexpr program programs[] = {
    {"gaussjordan", {"MATRIZ.txt", "B.txt"}, true},
    {"equacio", {"matriz.txt", "b.txt"}, false},
    {"inversa", {"matriz.txt", nullptr}, false},
};

__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t outcome_counters[1 << 12];

void feature(unsigned kind, unsigned value) {
    outcome_counters[(kind * 0x9E3779B1u + value) % sizeof outcome_counters] = 1;
}

[[noreturn]] void fail(const program& p, const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "%s: %s\n%s\n", p.name, what, detail.c_str());
    std::abort();
}

std::string other_case(std::string name) {
    for (char& c : name)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return name;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string read_all(int fd) {
    std::string s;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) s.append(buffer, static_cast<std::size_t>(n));
    return s;
}

// "\r\nrun-time error " then F or M and 6nnn, a statement part, a message line.
int report_number(std::string_view err) {
    constexpr std::string_view head = "\r\nrun-time error ";
    if (!err.starts_with(head) || err.size() < head.size() + 5 || !err.ends_with("\r\n")) return -1;
    std::string_view n = err.substr(head.size(), 5);
    if ((n[0] != 'F' && n[0] != 'M') || n[1] != '6' ||
        !std::all_of(n.begin() + 1, n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return (n[0] == 'M' ? 10000 : 0) + std::atoi(std::string(n.substr(1)).c_str());
}

struct run_result {
    int status; // exit status, or -signal
    std::string out, err;
};

run_result run(const program& p, const fs::path& directory, const std::string& input, bool no_input, bool full_output) {
    const std::string path = std::string(TEXTIO_BIN_DIR) + "/" + p.name;
    int in = ::memfd_create("stdin", 0), out = ::memfd_create("stdout", 0), err = ::memfd_create("stderr", 0);
    if (in < 0 || out < 0 || err < 0 || ::write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        std::abort();
    ::lseek(in, 0, SEEK_SET);
    int full = full_output ? ::open("/dev/full", O_WRONLY) : -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (no_input)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, full_output ? full : out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // A reply of two or more characters is a command: it goes to a program that does nothing.
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    char* const envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("COMSPEC=/bin/true"),
                          const_cast<char*>("ASAN_OPTIONS=handle_sigfpe=0:detect_leaks=0:exitcode=99"),
                          const_cast<char*>("UBSAN_OPTIONS=handle_sigfpe=0:print_stacktrace=1:exitcode=99"), nullptr};
    pid_t child;
    if (::posix_spawn(&child, path.c_str(), &actions, nullptr, argv, envp) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    const std::time_t deadline = std::time(nullptr) + 10;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::time(nullptr) > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            fail(p, "still running after 10 s", input);
        }
        ::usleep(100);
    }
    run_result r{WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), read_all(out), read_all(err)};
    for (int fd : {in, out, err, full})
        if (fd >= 0) ::close(fd);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0];
    const program& p = programs[(choice & 3) == 3 ? 0 : choice & 3];
    std::vector<std::string> parts(3);
    std::size_t part = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0x1E && part < 2)
            ++part;
        else
            parts[part] += static_cast<char>(data[i]);
    }

    std::string pattern = (fs::temp_directory_path() / "textio-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const fs::path directory = pattern;
    std::map<std::string, std::string> before;
    for (int k = 0; k < 2; ++k) {
        if (p.files[k] == nullptr || (choice & (4u << k)) != 0) continue;
        const std::string name = (choice & 32) != 0 ? other_case(p.files[k]) : p.files[k];
        std::ofstream(directory / name, std::ios::binary) << parts[static_cast<std::size_t>(k)];
        before[name] = parts[static_cast<std::size_t>(k)];
    }

    const run_result r = run(p, directory, parts[2], (choice & 64) != 0, (choice & 16) != 0);

    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(directory))
        after[entry.path().filename().string()] = entry.is_regular_file() ? read_file(entry.path()) : "(not a file)";
    fs::remove_all(directory);

    if (r.status < 0) fail(p, "ended by a signal", r.err);
    const int number = report_number(r.err);
    if (r.status == 0 && !r.err.empty()) fail(p, "normal end with standard error", r.err);
    if (r.status == 1 && number < 0) fail(p, "status 1 without a report", r.err);
    if (r.status != 0 && r.status != 1) fail(p, "exit status neither 0 nor 1", r.err);
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0 || after[name] != bytes) fail(p, "data file changed", name);
    for (const auto& [file, bytes] : after) {
        const std::string& name = file;
        if (before.count(name) != 0) continue;
        const bool allowed = p.creates_missing && bytes.empty() &&
                             std::any_of(std::begin(p.files), std::end(p.files),
                                         [&](const char* f) { return f != nullptr && name == f; });
        if (!allowed) fail(p, "file created", name);
    }

    const unsigned which = static_cast<unsigned>(&p - programs);
    feature(1, which * 100000 + static_cast<unsigned>(r.status * 20000 + std::max(number, 0)));
    feature(2, which * 64 + static_cast<unsigned>(std::min<std::size_t>(r.out.size() / 16, 63)));
    std::size_t pauses = 0;
    for (std::size_t at = 0; (at = r.out.find("Pause - ", at)) != std::string::npos; ++at) ++pauses;
    feature(3, which * 64 + static_cast<unsigned>(std::min<std::size_t>(pauses, 63)));
    return 0;
}
