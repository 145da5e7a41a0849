// POSIX implementation of the platform layer. Files are bytes here: there is no
// line-end translation to turn off.
// File offsets are 64-bit on 32-bit systems too.
#define _FILE_OFFSET_BITS 64

#include "platform/platform.hpp"
#include "platform/shared.hpp"

#include <cerrno>
#include <cfenv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#endif

extern char** environ;

namespace textio::platform {
namespace {

failure from_errno(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR: return failure::not_found;
    case EEXIST: return failure::exists;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return failure::access_denied;
    case EMFILE:
    case ENFILE: return failure::no_handles;
    case ENAMETOOLONG:
    case EINVAL: return failure::bad_name;
    case ENOSPC:
    case EDQUOT: return failure::no_space;
    default: return failure::other;
    }
}

bool is_executable_file(const char* path) {
    struct stat s;
    return ::stat(path, &s) == 0 && S_ISREG(s.st_mode) && ::access(path, X_OK) == 0;
}

} // namespace

transfer read(handle h, char* buffer, std::size_t size) {
    if (failure f = injected_now(operation::read); f != failure::none) return {0, f};
    for (;;) {
        ssize_t n = ::read(h, buffer, size);
        if (n >= 0) return {static_cast<std::size_t>(n), failure::none};
        if (errno != EINTR) return {0, from_errno(errno)};
    }
}

failure write(handle h, const char* data, std::size_t size) {
    if (failure f = injected_now(operation::write); f != failure::none) return f;
    while (size > 0) {
        ssize_t n = ::write(h, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return from_errno(errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return failure::none;
}

// Sharing is not enforced here: nothing stops another opener.
opened open(const char* path, access a, creation c, share) {
    if (failure f = injected_now(operation::open); f != failure::none) return {no_handle, f};
    int flags = O_CLOEXEC;
    switch (a) {
    case access::read: flags |= O_RDONLY; break;
    case access::write: flags |= O_WRONLY; break;
    case access::read_write: flags |= O_RDWR; break;
    }
    if (c != creation::existing) flags |= O_CREAT;
    if (c == creation::exclusive) flags |= O_EXCL;
    int fd;
    do fd = ::open(path, flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return {no_handle, from_errno(errno)};
    // A directory opens for reading here, but it is no file of records.
    struct stat s;
    if (::fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) {
        ::close(fd);
        return {no_handle, failure::access_denied};
    }
    return {fd, failure::none};
}

// The descriptor is released even when close fails or is interrupted (never retried),
// and so it is under an injected failure.
failure close(handle h) {
    const failure injected = injected_now(operation::close);
    const failure f = ::close(h) != 0 && errno != EINTR ? from_errno(errno) : failure::none;
    return injected != failure::none ? injected : f;
}

failure remove(const char* path) {
    if (failure f = injected_now(operation::remove); f != failure::none) return f;
    return ::unlink(path) == 0 ? failure::none : from_errno(errno);
}

bool is_terminal(handle h) { return ::isatty(h) == 1; }

failure seek(handle h, std::int64_t offset) {
    if (failure f = injected_now(operation::seek); f != failure::none) return f;
    return ::lseek(h, static_cast<off_t>(offset), SEEK_SET) >= 0 ? failure::none : from_errno(errno);
}

failure set_end(handle h) {
    if (failure f = injected_now(operation::set_end); f != failure::none) return f;
    const off_t end = ::lseek(h, 0, SEEK_CUR);
    if (end < 0) return from_errno(errno);
    for (;;) {
        if (::ftruncate(h, end) == 0) return failure::none;
        if (errno != EINTR) return from_errno(errno);
    }
}

std::int64_t tell(handle h) { return ::lseek(h, 0, SEEK_CUR); }

bool exists(const char* path) {
    struct stat s;
    return ::stat(path, &s) == 0;
}

bool is_pipe(const char* path) {
    struct stat s;
    return ::stat(path, &s) == 0 && S_ISFIFO(s.st_mode);
}

std::size_t full_path(const char* name, char* out, std::size_t capacity) {
    // Start from the working directory unless the name is absolute, then take the
    // name's components one by one: "." and empty ones vanish, ".." drops the last
    // component (never the root).
    if (capacity < 2) return 0;
    std::size_t length = 0;
    if (name[0] != '/') {
        if (::getcwd(out, capacity) == nullptr) return 0;
        length = std::strlen(out);
        if (length == 1) length = 0; // the root: components add their own "/"
    }
    for (const char* p = name; *p != '\0';) {
        while (*p == '/') ++p;
        const char* end = p;
        while (*end != '\0' && *end != '/') ++end;
        std::size_t n = static_cast<std::size_t>(end - p);
        if (n == 2 && p[0] == '.' && p[1] == '.') {
            while (length > 0 && out[length - 1] != '/') --length;
            if (length > 0) --length;
        } else if (n > 0 && !(n == 1 && p[0] == '.')) {
            if (!place(out, capacity, length, "/", 1) || !place(out, capacity, length + 1, p, n)) return 0;
            length += 1 + n;
        }
        p = end;
    }
    if (length == 0) out[length++] = '/';
    out[length] = '\0';
    return length;
}

// Names are compared ignoring the case of ASCII letters, as OPEN's rules ask, though the
// file system itself tells them apart by their bytes.
bool same_name(const char* a, const char* b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {}
    return lower(*a) == lower(*b);
}

namespace {

// The search of find_ignoring_case, apart from it: its directory buffer takes a deep
// stack frame that a name found as spelled never needs.
[[gnu::noinline]] bool search_ignoring_case(const char* name, char* out, std::size_t capacity) {
    const char* slash = std::strrchr(name, '/');
    const char* base = slash ? slash + 1 : name;
    std::size_t prefix = static_cast<std::size_t>(base - name);
    if (*base == '\0') return false;

    DIR* dir = nullptr;
    if (prefix == 0) {
        dir = ::opendir(".");
    } else {
        char directory[4096];
        if (!place(directory, sizeof directory, 0, name, prefix)) return false;
        dir = ::opendir(directory);
    }
    if (dir == nullptr) return false;
    int matches = 0;
    bool fits = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (!same_name(entry->d_name, base)) continue;
        if (++matches > 1) break;
        fits = place(out, capacity, 0, name, prefix) &&
               place(out, capacity, prefix, entry->d_name, std::strlen(entry->d_name));
    }
    ::closedir(dir);
    return matches == 1 && fits;
}

} // namespace

bool find_ignoring_case(const char* name, char* out, std::size_t capacity) {
    struct stat s;
    if (::stat(name, &s) == 0) return false; // the name as spelled exists
    return search_ignoring_case(name, out, capacity);
}

const char* environment(const char* name) { return std::getenv(name); }

bool find_program(const char* program, char* out, std::size_t capacity) {
    std::size_t length = std::strlen(program);
    if (length == 0) return false;
    if (std::strchr(program, '/') != nullptr)
        return is_executable_file(program) && place(out, capacity, 0, program, length);

    const char* path = environment("PATH");
    if (path == nullptr) path = "/usr/bin:/bin";
    for (const char* p = path;; ++p) {
        const char* end = std::strchr(p, ':');
        if (end == nullptr) end = p + std::strlen(p);
        std::size_t n = static_cast<std::size_t>(end - p);
        // An empty element of PATH is the working directory.
        bool fits = n == 0 ? place(out, capacity, 0, "./", 2)
                           : place(out, capacity, 0, p, n) && place(out, capacity, n, "/", 1);
        std::size_t at = n == 0 ? 2 : n + 1;
        if (fits && place(out, capacity, at, program, length) && is_executable_file(out)) return true;
        if (*end == '\0') return false;
        p = end;
    }
}

bool run(const char* const* argv) {
    // The command gets the default SIGPIPE back: ignoring it is this process's choice only.
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) return false;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child;
    int started = ::posix_spawn(&child, argv[0], nullptr, &attributes, const_cast<char* const*>(argv), environ);
    ::posix_spawnattr_destroy(&attributes);
    if (started != 0) return false;
    int status;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return true;
}

void prepare_standard_handles() {
    // Open descriptors fill the lowest free number, so opening the null device for
    // each closed one in turn gives it that number.
    for (handle h : {standard_input, standard_output, standard_error}) {
        if (::fcntl(h, F_GETFD) != -1 || errno != EBADF) continue;
        int fd = ::open("/dev/null", O_RDWR);
        if (fd >= 0 && fd != h) {
            ::dup2(fd, h);
            ::close(fd);
        }
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

namespace {

void (*trap_handler)(trap) = nullptr;

// Integer division by zero is the one other arithmetic fault a program can make.
void on_trap(int, siginfo_t* info, void*) {
    switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV: trap_handler(trap::divide_by_zero); break;
    case FPE_FLTOVF: trap_handler(trap::overflow); break;
    default: trap_handler(trap::invalid); break;
    }
    ::abort(); // the handler never returns
}

} // namespace

// The C library's feholdexcept masks every trap itself.
unsigned hold_traps() { return 0; }
void release_traps(unsigned) {}

void enable_traps(void (*handler)(trap)) {
    trap_handler = handler;
    struct sigaction action {};
    action.sa_sigaction = on_trap;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGFPE, &action, nullptr);
    enable_thread_traps();
}

void enable_thread_traps() {
    // A flag left raised must not fire the moment its trap is enabled.
    std::feclearexcept(FE_ALL_EXCEPT);
    ::feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void wait_for_exit() {
    for (;;) ::pause();
}

void yield() { ::sched_yield(); }

bool ran_alone() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
    return ::gettid() == ::getpid();
#else
    return false;
#endif
}

#if defined(__linux__)
void wait_on(const std::atomic<std::uint32_t>& word, std::uint32_t value) {
    ::syscall(SYS_futex, &word, FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}
void wake_one(std::atomic<std::uint32_t>& word) { ::syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0); }
#else
// Without a wait on an address the waiter only yields, and looks again.
void wait_on(const std::atomic<std::uint32_t>&, std::uint32_t) { ::sched_yield(); }
void wake_one(std::atomic<std::uint32_t>&) {}
#endif

// Everything is out by now (textio's bytes at once, C stdio's by the program-end steps),
// so the process ends at once; this is also safe from the floating-point trap handler.
void exit(int status) { ::_exit(status); }

} // namespace textio::platform
