// Windows implementation of the platform layer, on the Windows API alone. Files are
// opened by CreateFile, which never translates line ends; names are bytes of the code
// page of the system's file calls.
#include "platform/platform.hpp"
#include "platform/shared.hpp"

#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <windows.h>
#include <xmmintrin.h>

namespace textio::platform {
namespace {

static_assert(static_cast<DWORD>(standard_input) == STD_INPUT_HANDLE &&
              static_cast<DWORD>(standard_output) == STD_OUTPUT_HANDLE &&
              static_cast<DWORD>(standard_error) == STD_ERROR_HANDLE);

constexpr std::size_t path_capacity = 4096;
// The most one call of ReadFile or WriteFile is asked to move.
constexpr std::size_t chunk = std::size_t{1} << 30;

HANDLE native(handle h) {
    switch (h) {
    case standard_input:
    case standard_output:
    case standard_error: return ::GetStdHandle(static_cast<DWORD>(h));
    default: return reinterpret_cast<HANDLE>(h);
    }
}

DWORD part(std::size_t size) { return static_cast<DWORD>(size < chunk ? size : chunk); }

failure from_error(DWORD e) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return failure::not_found;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return failure::exists;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED: return failure::access_denied;
    case ERROR_TOO_MANY_OPEN_FILES: return failure::no_handles;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return failure::bad_name;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return failure::no_space;
    default: return failure::other;
    }
}

failure last_failure() { return from_error(::GetLastError()); }

bool is_separator(char ch) { return ch == '\\' || ch == '/'; }

// Whether `text` begins with `word` (lower case), ignoring the case of ASCII letters.
bool starts_with_word(const char* text, const char* word) {
    for (; *word != '\0'; ++text, ++word)
        if ((*text >= 'A' && *text <= 'Z' ? *text + ('a' - 'A') : *text) != *word) return false;
    return true;
}

bool is_program_file(const char* path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

transfer read(handle h, char* buffer, std::size_t size) {
    if (failure f = injected_now(operation::read); f != failure::none) return {0, f};
    DWORD n = 0;
    if (::ReadFile(native(h), buffer, part(size), &n, nullptr)) return {n, failure::none};
    // A pipe whose writer has gone is at its end.
    const DWORD e = ::GetLastError();
    return {0, e == ERROR_BROKEN_PIPE ? failure::none : from_error(e)};
}

failure write(handle h, const char* data, std::size_t size) {
    if (failure f = injected_now(operation::write); f != failure::none) return f;
    const HANDLE target = native(h);
    while (size > 0) {
        DWORD n = 0;
        if (!::WriteFile(target, data, part(size), &n, nullptr)) return last_failure();
        if (n == 0) return failure::other;
        data += n;
        size -= n;
    }
    return failure::none;
}

opened open(const char* path, access a, creation c, share s) {
    if (failure f = injected_now(operation::open); f != failure::none) return {no_handle, f};
    // In the order of the enumerations. The compatibility mode of old systems has no
    // counterpart here; it denies nothing.
    static constexpr DWORD rights[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    static constexpr DWORD dispositions[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_NEW};
    static constexpr DWORD sharing[] = {FILE_SHARE_READ | FILE_SHARE_WRITE, 0, FILE_SHARE_READ, FILE_SHARE_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE};
    // A directory does not open without backup semantics: access is denied, as for a
    // directory anywhere.
    const HANDLE h = ::CreateFileA(path, rights[static_cast<int>(a)], sharing[static_cast<int>(s)], nullptr,
                                   dispositions[static_cast<int>(c)], FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {no_handle, last_failure()};
    return {reinterpret_cast<handle>(h), failure::none};
}

// A close that fails has released the handle all the same, and so has an injected failure.
failure close(handle h) {
    const failure injected = injected_now(operation::close);
    const failure f = ::CloseHandle(native(h)) ? failure::none : last_failure();
    return injected != failure::none ? injected : f;
}

failure remove(const char* path) {
    if (failure f = injected_now(operation::remove); f != failure::none) return f;
    return ::DeleteFileA(path) ? failure::none : last_failure();
}

bool is_terminal(handle h) {
    DWORD mode;
    return ::GetConsoleMode(native(h), &mode) != 0;
}

failure seek(handle h, std::int64_t offset) {
    if (failure f = injected_now(operation::seek); f != failure::none) return f;
    LARGE_INTEGER to;
    to.QuadPart = offset;
    return ::SetFilePointerEx(native(h), to, nullptr, FILE_BEGIN) ? failure::none : last_failure();
}

failure set_end(handle h) {
    if (failure f = injected_now(operation::set_end); f != failure::none) return f;
    return ::SetEndOfFile(native(h)) ? failure::none : last_failure();
}

std::int64_t tell(handle h) {
    // Only a disk file has an offset; for a pipe or a console the system's answer means nothing.
    const HANDLE target = native(h);
    if (::GetFileType(target) != FILE_TYPE_DISK) return -1;
    LARGE_INTEGER zero{}, at{};
    return ::SetFilePointerEx(target, zero, &at, FILE_CURRENT) ? at.QuadPart : -1;
}

bool exists(const char* path) { return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// Named pipes live in the system's pipe name space, \\server\pipe\name, the local
// server being "." (or "?").
bool is_pipe(const char* path) {
    char full[path_capacity];
    if (full_path(path, full, sizeof full) == 0 || !is_separator(full[0]) || !is_separator(full[1])) return false;
    const char* server_end = full + 2;
    while (*server_end != '\0' && !is_separator(*server_end)) ++server_end;
    return server_end != full + 2 && *server_end != '\0' && starts_with_word(server_end + 1, "pipe") &&
           is_separator(server_end[5]) && server_end[6] != '\0';
}

std::size_t full_path(const char* name, char* out, std::size_t capacity) {
    const DWORD n = ::GetFullPathNameA(name, part(capacity), out, nullptr);
    if (n == 0 || n >= capacity) return 0;
    // An existing file's short (8.3) components are spelled out, so that both names of
    // one file give the same path.
    char spelled[path_capacity];
    const DWORD m = ::GetLongPathNameA(out, spelled, sizeof spelled);
    if (m == 0 || m >= sizeof spelled) return n;
    return place(out, capacity, 0, spelled, m) ? m : n;
}

// The system finds a name whatever the case of its letters; what is looked up here is
// the spelling of the last part in its directory, so that INQUIRE tells the name as the
// directory has it, as on systems that find only that spelling.
bool find_ignoring_case(const char* name, char* out, std::size_t capacity) {
    // Wildcards to FindFirstFile are in no file's name; a pipe's name is no directory entry.
    if (std::strpbrk(name, "*?") != nullptr || is_pipe(name)) return false;
    WIN32_FIND_DATAA entry;
    const HANDLE search = ::FindFirstFileA(name, &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    const char* base = name;
    for (const char* p = name; *p != '\0'; ++p)
        if (is_separator(*p) || *p == ':') base = p + 1;
    if (std::strcmp(base, entry.cFileName) == 0) return false;
    const std::size_t prefix = static_cast<std::size_t>(base - name);
    return place(out, capacity, 0, name, prefix) &&
           place(out, capacity, prefix, entry.cFileName, std::strlen(entry.cFileName));
}

// Case is ignored as the file system ignores it: by the system's upper-case mapping of
// the names' wide characters, one by one.
bool same_name(const char* a, const char* b) {
    const UINT code_page = ::AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    wchar_t wide_a[path_capacity];
    wchar_t wide_b[path_capacity];
    if (::MultiByteToWideChar(code_page, 0, a, -1, wide_a, path_capacity) == 0 ||
        ::MultiByteToWideChar(code_page, 0, b, -1, wide_b, path_capacity) == 0)
        return std::strcmp(a, b) == 0;
    return ::CompareStringOrdinal(wide_a, -1, wide_b, -1, TRUE) == CSTR_EQUAL;
}

const char* environment(const char* name) { return std::getenv(name); }

bool find_program(const char* program, char* out, std::size_t capacity) {
    const std::size_t length = std::strlen(program);
    if (length == 0) return false;
    if (std::strpbrk(program, "\\/:") != nullptr)
        return is_program_file(program) && place(out, capacity, 0, program, length);

    const char* path = environment("PATH");
    if (path == nullptr) return false;
    for (const char* p = path;; ++p) {
        const char* end = std::strchr(p, ';');
        if (end == nullptr) end = p + std::strlen(p);
        // An element may be quoted; an empty one names nothing.
        const char* first = p;
        const char* last = end;
        if (last - first >= 2 && *first == '"' && last[-1] == '"') ++first, --last;
        const std::size_t n = static_cast<std::size_t>(last - first);
        if (n > 0) {
            const std::size_t at = is_separator(last[-1]) ? n : n + 1;
            if (place(out, capacity, 0, first, n) && place(out, capacity, n, "\\", at - n) &&
                place(out, capacity, at, program, length) && is_program_file(out))
                return true;
        }
        if (*end == '\0') return false;
        p = end;
    }
}

bool run(const char* const* argv) {
    char line[32768];
    std::size_t length = 0;
    auto append = [&](const char* text) {
        const std::size_t n = std::strlen(text);
        if (!place(line, sizeof line, length, text, n)) return false;
        length += n;
        return true;
    };
    bool fits = append("\"") && append(argv[0]) && append("\"");
    for (const char* const* argument = argv + 1; *argument != nullptr; ++argument)
        fits = fits && append(" ") && append(*argument);
    if (!fits) return false;
    // The command gets this process's standard handles; the files textio opens are not
    // inherited.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = native(standard_input);
    startup.hStdOutput = native(standard_output);
    startup.hStdError = native(standard_error);
    for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        ::SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION process;
    if (!::CreateProcessA(argv[0], line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return false;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

namespace {

// Whether a standard handle can carry bytes. One the system does not know has no type,
// and says why. A file handle that names a directory carries nothing. Whether a file
// handle stands for an open file is told by a transfer of no bytes: wine makes a closed
// descriptor a file handle that every call refuses (an invalid handle or function), while the information
// call may fail on a real file's handle too (the handle may lack the right to read
// attributes: wine's handle of a redirected standard output does).
bool is_usable(HANDLE h, bool input) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
    const DWORD type = ::GetFileType(h);
    if (type == FILE_TYPE_UNKNOWN) return ::GetLastError() == NO_ERROR;
    if (type != FILE_TYPE_DISK) return true;
    BY_HANDLE_FILE_INFORMATION file;
    if (::GetFileInformationByHandle(h, &file)) return (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    char none = 0;
    DWORD count = 0;
    const BOOL moved = input ? ::ReadFile(h, &none, 0, &count, nullptr) : ::WriteFile(h, &none, 0, &count, nullptr);
    if (moved) return true;
    const DWORD why = ::GetLastError();
    return why != ERROR_INVALID_HANDLE && why != ERROR_INVALID_FUNCTION;
}

} // namespace

void prepare_standard_handles() {
    for (handle h : {standard_input, standard_output, standard_error}) {
        if (is_usable(native(h), h == standard_input)) continue;
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const HANDLE null = ::CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          &inherited, OPEN_EXISTING, 0, nullptr);
        if (null != INVALID_HANDLE_VALUE) ::SetStdHandle(static_cast<DWORD>(h), null);
    }
    // A failure is the program's to report: no dialog box waits for a user.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

namespace {

void (*trap_handler)(trap) = nullptr;

// The SSE control and status word: exception flags, the masks above them, and the
// state with every exception masked and no flag raised.
constexpr unsigned int invalid_flag = 0x01, divide_by_zero_flag = 0x04, overflow_flag = 0x08;
constexpr unsigned int mask_shift = 7;
constexpr unsigned int all_masked = 0x1F80;
// Codes of several simultaneous floating-point exceptions.
constexpr DWORD multiple_faults = 0xC00002B4, multiple_traps = 0xC00002B5;

trap from_flags(unsigned int csr) {
    if (csr & invalid_flag) return trap::invalid;
    if (csr & divide_by_zero_flag) return trap::divide_by_zero;
    return csr & overflow_flag ? trap::overflow : trap::invalid;
}

// Integer division by zero is the one other arithmetic fault a program can make.
LONG WINAPI on_exception(EXCEPTION_POINTERS* e) {
    trap t;
    switch (e->ExceptionRecord->ExceptionCode) {
    case STATUS_FLOAT_DIVIDE_BY_ZERO:
    case STATUS_INTEGER_DIVIDE_BY_ZERO: t = trap::divide_by_zero; break;
    case STATUS_FLOAT_OVERFLOW: t = trap::overflow; break;
    case STATUS_FLOAT_INVALID_OPERATION:
    case STATUS_FLOAT_STACK_CHECK: t = trap::invalid; break;
    case multiple_faults:
    case multiple_traps: t = from_flags(e->ContextRecord->MxCsr); break;
    default: return EXCEPTION_CONTINUE_SEARCH;
    }
    // The handler runs with the trapping code's control word: everything is masked
    // again, so that nothing the report does can trap.
    _mm_setcsr(all_masked);
    trap_handler(t);
    std::abort(); // the handler never returns
}

} // namespace

unsigned hold_traps() {
    const unsigned held = _mm_getcsr();
    _mm_setcsr(held | all_masked);
    return held;
}

// The flags raised while the traps were held are dropped with the rest of the state.
void release_traps(unsigned held) { _mm_setcsr(held); }

void enable_traps(void (*handler)(trap)) {
    trap_handler = handler;
    ::AddVectoredExceptionHandler(1, on_exception);
    enable_thread_traps();
}

// A new thread starts with every exception masked: each unmasks its own.
void enable_thread_traps() {
    // A flag left raised must not fire the moment its trap is enabled.
    std::feclearexcept(FE_ALL_EXCEPT);
    _mm_setcsr(_mm_getcsr() & ~((invalid_flag | divide_by_zero_flag | overflow_flag) << mask_shift));
}

void wait_for_exit() {
    for (;;) ::Sleep(INFINITE);
}

void yield() { ::SwitchToThread(); }

// Every process counts as threaded here (single_threaded()).
bool ran_alone() { return false; }

namespace {

// The waits on an address (Windows 8 on) are looked up where they are used, so that a
// program links no library for them; without them a waiter only yields.
template <class Function>
Function address_wait(const char* name) {
    const HMODULE m = ::GetModuleHandleW(L"kernelbase.dll");
    return m != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(m, name))) : nullptr;
}

} // namespace

void wait_on(const std::atomic<std::uint32_t>& word, std::uint32_t value) {
    using wait_function = BOOL(WINAPI*)(volatile VOID*, PVOID, SIZE_T, DWORD);
    if (const auto wait = address_wait<wait_function>("WaitOnAddress"))
        wait(const_cast<std::atomic<std::uint32_t>*>(&word), &value, sizeof value, INFINITE);
    else
        ::SwitchToThread();
}

void wake_one(std::atomic<std::uint32_t>& word) {
    using wake_function = VOID(WINAPI*)(PVOID);
    if (const auto wake = address_wait<wake_function>("WakeByAddressSingle")) wake(&word);
}

// Everything is out by now: textio's bytes at once, C stdio's by the program-end steps.
void exit(int status) { ::ExitProcess(static_cast<UINT>(status)); }

} // namespace textio::platform
