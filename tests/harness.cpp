#include "harness.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace textio::testing {
namespace {

namespace fs = std::filesystem;
using steady = std::chrono::steady_clock;

// A descriptor closed when it goes out of scope.
class descriptor {
public:
    descriptor() = default;
    explicit descriptor(int fd) : fd_(fd) {
        if (fd_ >= 0) ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
    }
    descriptor(descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    ~descriptor() { reset(); }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct pipe_ends {
    descriptor read, write;
};

pipe_ends make_pipe() {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    return {descriptor(fds[0]), descriptor(fds[1])};
}

// The harness's own standard descriptors must be open, or a pipe could take one of
// their numbers; and a program that stops reading must not kill the test with SIGPIPE.
void prepare_test_process() {
    static const bool done = [] {
        for (int fd = 0; fd <= 2; ++fd)
            if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDWR);
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// A pseudo-terminal whose slave passes bytes through unchanged (no CR LF for LF on
// output, no CR to LF on input, no signal characters) but still hands a reader one
// line at a time; typed bytes are echoed only when asked for.
struct terminal {
    descriptor master, slave;
};

terminal open_terminal(bool echo) {
    terminal t{descriptor(::posix_openpt(O_RDWR | O_NOCTTY)), {}};
    char name[128];
    if (t.master.get() < 0 || ::grantpt(t.master.get()) != 0 || ::unlockpt(t.master.get()) != 0 ||
        ::ptsname_r(t.master.get(), name, sizeof name) != 0)
        throw std::runtime_error("no pseudo-terminal");
    t.slave = descriptor(::open(name, O_RDWR | O_NOCTTY));
    termios mode;
    if (t.slave.get() < 0 || ::tcgetattr(t.slave.get(), &mode) != 0)
        throw std::runtime_error("pseudo-terminal slave unusable");
    mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    mode.c_oflag &= ~OPOST;
    mode.c_lflag &= ~(ECHO | ECHONL | ISIG | IEXTEN);
    mode.c_lflag |= ICANON | (echo ? ECHO : 0);
    ::tcsetattr(t.slave.get(), TCSANOW, &mode);
    return t;
}

std::vector<std::string> environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
    // A sanitizer build's options reach its programs too (they must leave SIGFPE alone).
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    for (const std::string& entry : extra) {
        std::string key = entry.substr(0, entry.find('=') + 1);
        auto same = std::find_if(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(key); });
        if (same != env.end())
            *same = entry;
        else
            env.push_back(entry);
    }
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends what `fd` has to `to`; false at its end (for a terminal: no slave left open).
bool drain(int fd, std::string& to) {
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) to.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN));
}

// The standard streams of one run: what the child gets as descriptors 0, 1 and 2 (-1:
// closed), and the ends the harness keeps: where it types the input and reads the output.
struct streams {
    terminal tty;
    pipe_ends in, out, err = make_pipe();
    descriptor full;
    int child[3] = {-1, -1, -1};
    int input = -1, output = -1;

    explicit streams(const run_options& o) {
        const bool at_terminal = o.terminal || !o.dialogue.empty();
        if (at_terminal) tty = open_terminal(!o.dialogue.empty());
        if (!o.close_input) {
            if (!at_terminal) in = make_pipe();
            child[0] = at_terminal ? tty.slave.get() : in.read.get();
            input = at_terminal ? tty.master.get() : in.write.get();
        }
        switch (o.output) {
        case output_fault::none:
            if (!at_terminal) out = make_pipe();
            child[1] = at_terminal ? tty.slave.get() : out.write.get();
            output = at_terminal ? tty.master.get() : out.read.get();
            break;
        case output_fault::closed: break;
        case output_fault::full:
            full = descriptor(::open("/dev/full", O_WRONLY));
            child[1] = full.get();
            break;
        case output_fault::broken:
            out = make_pipe();
            out.read.reset();
            child[1] = out.write.get();
            break;
        }
        child[2] = err.write.get();
    }

    // Once the child has its copies: each stream then ends when the child lets it go.
    void drop_child_ends() {
        tty.slave.reset();
        in.read.reset();
        out.write.reset();
        err.write.reset();
        full.reset();
    }

    // A pipe is closed after the input, so the program meets its end; a terminal stays open.
    void input_done() {
        in.write.reset();
        input = -1;
    }
};

// Types the input, or each reply of a dialogue once its prompt has been written, and
// collects both outputs until they end; false when the deadline passed.
bool exchange(streams& s, const run_options& o, run_result& r, steady::time_point deadline) {
    std::vector<typed_reply> replies = o.dialogue;
    if (replies.empty()) replies.push_back({"", o.input});
    if (s.input >= 0) ::fcntl(s.input, F_SETFL, ::fcntl(s.input, F_GETFL) | O_NONBLOCK);
    std::size_t next = 0, shown = 0; // the reply to type, and the output before its prompt
    std::string_view bytes;          // what is left of the reply being typed
    bool typing = false;
    int out = s.output, err = s.err.read.get();
    while (out >= 0 || err >= 0) {
        if (!typing && s.input >= 0 && next < replies.size() &&
            r.out.find(replies[next].prompt, shown) != std::string::npos) {
            bytes = replies[next].reply;
            typing = true;
        }
        if (typing && bytes.empty()) { // typed: the next prompt comes after what is shown now
            typing = false;
            shown = r.out.size();
            if (++next == replies.size()) s.input_done();
            continue;
        }
        pollfd fds[3] = {{typing ? s.input : -1, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}}; // -1 is skipped
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady::now()).count();
        if (left <= 0) return false;
        if (::poll(fds, 3, static_cast<int>(left)) < 0) continue;
        if (fds[0].revents != 0) {
            ssize_t n = ::write(s.input, bytes.data(), bytes.size());
            if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
            if (n < 0 && errno != EAGAIN && errno != EINTR) s.input_done();
        }
        if (fds[1].revents != 0 && !drain(out, r.out)) out = -1;
        if (fds[2].revents != 0 && !drain(err, r.err)) err = -1;
    }
    return true;
}

// The exit status, or -signal; -SIGKILL after killing a child that outlived the deadline.
int wait_for(pid_t child, steady::time_point deadline, bool& timed_out) {
    int status = 0;
    while (!timed_out && ::waitpid(child, &status, WNOHANG) == 0) {
        if (steady::now() >= deadline)
            timed_out = true;
        else
            ::usleep(1000);
    }
    if (timed_out) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

const program_source& programs() {
    static const program_source source = [] {
        auto variable = [](const char* name, const char* otherwise) {
            const char* value = std::getenv(name);
            return std::string(value != nullptr ? value : otherwise);
        };
        return program_source{variable("TEXTIO_PROGRAM_DIR", TEXTIO_BIN_DIR), variable("TEXTIO_PROGRAM_SUFFIX", ""),
                              variable("TEXTIO_PROGRAM_EMULATOR", TEXTIO_EMULATOR)};
    }();
    return source;
}

std::string program_path(std::string_view name) {
    return programs().directory + "/" + std::string(name) + programs().suffix;
}

run_result run_program(std::string_view name, const run_options& options) {
    prepare_test_process();
    std::string pattern = (fs::temp_directory_path() / "textio-run-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path directory = pattern;
    for (const auto& [file, bytes] : options.files) {
        fs::create_directories((directory / file).parent_path());
        std::ofstream(directory / file, std::ios::binary) << bytes;
    }

    std::vector<std::string> argv_strings = {program_path(name)};
    if (!programs().native()) argv_strings.insert(argv_strings.begin(), programs().emulator);
    argv_strings.insert(argv_strings.end(), options.args.begin(), options.args.end());
    std::vector<std::string> env_strings = environment(options.env);
    std::vector<char*> argv = pointers(argv_strings), envp = pointers(env_strings);

    streams io(options);
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::setsid();
        std::signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // dup2 drops close-on-exec from the copy; everything else the harness holds closes at exec.
        for (int fd = 0; fd < 3; ++fd) {
            if (io.child[fd] < 0)
                ::close(fd);
            else
                ::dup2(io.child[fd], fd);
        }
        if (::chdir(directory.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    io.drop_child_ends();
    run_result result;
    const auto deadline = steady::now() + std::chrono::seconds(options.time_limit_seconds);
    bool timed_out = !exchange(io, options, result, deadline);
    result.status = wait_for(child, deadline, timed_out);
    if (timed_out) ADD_FAILURE() << name << " was killed after " << options.time_limit_seconds << " s";

    for (const auto& entry : fs::recursive_directory_iterator(directory))
        if (entry.is_regular_file())
            result.files[fs::relative(entry.path(), directory).generic_string()] = read_file(entry.path());
    fs::remove_all(directory);
    return result;
}

std::map<std::string, std::string> files_after(const run_options& options, const std::vector<std::string>& created) {
    std::map<std::string, std::string> files(options.files.begin(), options.files.end());
    for (const std::string& name : created) files[name] = "";
    return files;
}

} // namespace textio::testing
