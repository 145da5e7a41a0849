// A unit's bytes to and from the system: the records layer's one way to the platform
// layer for files and the console, and the one mapping of the system's failures to
// error numbers. The same failure is a different error on each path a call serves.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.hpp"
#include "textio/errors.hpp"
#include "records/units.hpp"

namespace textio {

// What a call of the system is for: each path has its errors (unit_io.cpp).
enum class io_path : std::uint8_t {
    open,         // OPEN connecting a file
    read,         // a file's records and bytes, positioning reading back, the console's input
    read_through, // ACCESS="APPEND" reading to the file's end
    write,        // a file's output, the seek and the cut that place it, and its close
    console,      // console output: a reader that has gone is not an error
    position,     // REWIND, BACKSPACE and ENDFILE finding and taking their place
    record,       // the seek to a direct-access record to be read
    remove,       // CLOSE with STATUS="DELETE"
};

namespace unit_io {

// The one mapping of the system's failures to numbers: the error of a call on `path`
// that failed with `f` (none for failure::none).
error failed(io_path path, platform::failure f);

// Opens `path` for `a`; the handle goes to `h`.
error open(const char* path, access_mode a, platform::creation c, platform::share s, platform::handle& h);
// Closes a file whose bytes are all written (its close may still refuse them).
error close(platform::handle h);
// Closes a file that was never used, after another failure: that one is the error.
void abandon(platform::handle h);
error remove(const char* path);

// Reads at most `n` bytes: `got` is 0 at the end of the file. Inline, as a record's
// every byte passes here: only a failure makes a call.
inline error read(platform::handle h, char* to, std::size_t n, std::size_t& got, io_path path) {
    const platform::transfer t = platform::read(h, to, n);
    got = t.count;
    if (t.error == platform::failure::none) [[likely]]
        return error::none;
    return failed(path, t.error);
}
// Reads `n` bytes, in as many calls as the system takes: fewer only at the end of the
// file, or before a failure.
error read_whole(platform::handle h, char* to, std::size_t n, std::size_t& got, io_path path);
// Writes all `n` bytes.
inline error write(platform::handle h, const char* data, std::size_t n, io_path path) {
    const platform::failure f = platform::write(h, data, n);
    if (f == platform::failure::none) [[likely]]
        return error::none;
    return failed(path, f);
}

error seek(platform::handle h, std::int64_t at, io_path path);
// The file of `h` ends at its offset; a refusal is a failed write.
error set_end(platform::handle h);
// The offset of `h`, which a pipe has none of.
error tell(platform::handle h, std::int64_t& at);

// The system's answers about names and handles, which never fail.
inline bool is_terminal(platform::handle h) { return platform::is_terminal(h); }
inline bool exists(const char* path) { return platform::exists(path); }
inline bool is_pipe(const char* path) { return platform::is_pipe(path); }
inline std::size_t full_path(const char* name, char* out, std::size_t capacity) {
    return platform::full_path(name, out, capacity);
}
inline bool find_ignoring_case(const char* name, char* out, std::size_t capacity) {
    return platform::find_ignoring_case(name, out, capacity);
}
inline bool same_name(const char* a, const char* b) { return platform::same_name(a, b); }

} // namespace unit_io
} // namespace textio
