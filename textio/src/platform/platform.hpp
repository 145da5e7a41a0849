// The one place textio calls the operating system. Everything else works on buffers,
// so tests can run it in-process; a test build can make a chosen call fail.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
#include <sys/single_threaded.h>
#endif

namespace textio::platform {

// Whether the process has never had a second thread: the C library keeps the flag.
// Where it keeps none, every process counts as threaded.
inline bool single_threaded() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
    return __libc_single_threaded;
#else
    return false;
#endif
}

// Whether the calling thread is the one that ran while single_threaded() held: the
// process's first thread, where the C library keeps the flag; none elsewhere.
bool ran_alone();

#if defined(_WIN32)
// A Windows handle, held as its bits. The standard ones are the numbers that name them
// to the system (the handles themselves are looked up at each use); -1 is the system's
// invalid handle.
using handle = std::intptr_t;
inline constexpr handle standard_input = -10;
inline constexpr handle standard_output = -11;
inline constexpr handle standard_error = -12;
#else
// A file descriptor.
using handle = int;
inline constexpr handle standard_input = 0;
inline constexpr handle standard_output = 1;
inline constexpr handle standard_error = 2;
#endif
inline constexpr handle no_handle = -1;

// Why a call failed, in the terms the error table needs.
enum class failure : std::uint8_t {
    none,
    not_found,     // no such file (or a path component is missing)
    exists,        // exclusive creation of an existing file
    access_denied, // permission refused, read-only file system, a directory, a sharing or lock violation
    no_handles,    // the process or system is out of file handles
    bad_name,      // name invalid for the file system (too long, empty)
    no_space,      // device full
    other,
};

// Counts are never negative: a failed call transfers nothing.
struct transfer {
    std::size_t count = 0;
    failure error = failure::none;
};

// Reads at most `size` bytes; count 0 with no error is the end of the file.
transfer read(handle h, char* buffer, std::size_t size);
// Writes all `size` bytes, in one call unless the system takes fewer.
failure write(handle h, const char* data, std::size_t size);

enum class access : std::uint8_t { read, write, read_write };
enum class creation : std::uint8_t {
    existing,  // open only an existing file
    create,    // create the file when it is missing
    exclusive, // create the file; fail when it exists
};

// What other openers of the file may do while it is open here, in the order of OPEN's
// SHARE keywords. Where the system does not enforce sharing (POSIX) it has no effect.
enum class share : std::uint8_t { compat, deny_read_write, deny_write, deny_read, deny_none };

struct opened {
    handle h = no_handle;
    failure error = failure::none;
};
opened open(const char* path, access a, creation c, share s = share::compat);
failure close(handle h);
failure remove(const char* path);
bool is_terminal(handle h);
// Sets the file offset of `h`, counted from the start of the file.
failure seek(handle h, std::int64_t offset);
// The file of `h` ends at its current offset: what lies beyond is cut off.
failure set_end(handle h);
// The file offset of `h`, counted from the start of the file; -1 where the file has
// none (a pipe).
std::int64_t tell(handle h);
// Whether `path` names an existing entry of the file system (of any kind).
bool exists(const char* path);
// Whether `path` names a FIFO (a named pipe; on Windows a name of the form \\server\pipe\name).
bool is_pipe(const char* path);

// The absolute, normalised path of `name` (which need not exist) in `out`;
// returns its length, 0 when it does not fit.
std::size_t full_path(const char* name, char* out, std::size_t capacity);
// When the last part of `name` (a path) is not spelled as an entry of its directory,
// looks there for the one entry whose name matches ignoring case and writes that path
// (the directory part as given) to `out`. Returns false when the name is spelled as its
// entry, when no entry or several entries match, or when it does not fit.
bool find_ignoring_case(const char* name, char* out, std::size_t capacity);
// Whether two names (full paths, or names as opened) name the same file as the system
// compares names: ignoring the case of letters.
bool same_name(const char* a, const char* b);

const char* environment(const char* name);
// Whether `program` names an executable file; a name without a directory is searched
// along PATH. The path found goes to `out`.
bool find_program(const char* program, char* out, std::size_t capacity);
// Starts `argv[0]` (a path) with the argument vector `argv` (null-terminated) and waits
// for it. Returns false when it could not be started. On Windows a program gets one
// command line: the arguments follow the quoted path as they stand, each after a blank,
// which is how a command interpreter expects the line after its "/c".
bool run(const char* const* argv);

// Start-up: a closed standard handle is pointed at the null device, and a reader that
// goes away does not kill the process.
void prepare_standard_handles();

// Floating-point traps for invalid operation, division by zero and overflow, delivered
// to `handler`, which must not return (returning would run the trapping operation again).
enum class trap : std::uint8_t { invalid, divide_by_zero, overflow };
void enable_traps(void (*handler)(trap));
// The same traps in the calling thread, whose handler enable_traps() installed.
void enable_thread_traps();
// Blocks the calling thread until another ends the process.
[[noreturn]] void wait_for_exit();
// Lets another thread run.
void yield();
// Blocks the calling thread while `word` holds `value` (it may return sooner), and wakes
// one thread blocked on `word`: a lock's wait, without the C++ run time's.
void wait_on(const std::atomic<std::uint32_t>& word, std::uint32_t value);
void wake_one(std::atomic<std::uint32_t>& word);
// While textio's own arithmetic runs with the traps held (fpenv::quiet), these keep
// masked what the C library's feholdexcept leaves trapping: on Windows the runtime's
// leaves the SSE unit's masks as they are. hold_traps() returns what release_traps()
// puts back; elsewhere both do nothing.
unsigned hold_traps();
void release_traps(unsigned held);

// The program's own output through C stdio (and iostreams synchronised with it) goes
// out before textio's bytes: standard output's buffer before each write of textio to
// it, every output stream's before the run ends.
void flush_c_standard_output();
void flush_c_streams();

// Ends the process at once: no exit handler and no static destructor runs.
[[noreturn]] void exit(int status);

// Fault injection for tests: the nth call (1 = the next one) of `op` fails with `f`.
enum class operation : std::uint8_t { read, write, open, close, remove, seek, set_end, count_ };
void inject_failure(operation op, unsigned nth, failure f);
void clear_injected_failures();

} // namespace textio::platform
