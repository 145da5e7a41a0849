/*
 * Turns the outcomes of platform file calls into the library's error values. The wrappers pass a
 * platform failure to failed() together with an io_path, and that pair picks the error: no_space
 * gives device_full on a write but cannot_position on a position query. No state is kept here, so
 * the caller holds the handle and the file offset.
 */
#include "records/unit_io.hpp"

namespace textio {
namespace {

using platform::failure;

platform::access to_platform(access_mode a) {
    switch (a) {
    case access_mode::read: return platform::access::read;
    case access_mode::write: return platform::access::write;
    default: return platform::access::read_write;
    }
}

} // namespace

namespace unit_io {

error failed(io_path path, failure f) {
    if (f == failure::none) return error::none;
    switch (path) {
    case io_path::open:
        switch (f) {
        case failure::not_found: return error::file_not_found;
        case failure::exists: return error::file_exists;
        case failure::access_denied: return error::permission_denied;
        case failure::no_handles: return error::no_more_handles;
        case failure::no_space: return error::device_full;
        default: return error::bad_file_name; // a name refused, and any other failure
        }
    // What a read or a seek failed with tells nothing the error could use.
    case io_path::read: return error::read_failed;
    case io_path::read_through: return error::permission_denied;
    case io_path::write: return f == failure::no_space ? error::device_full : error::write_refused;
    // Failures other than these two come back as none, so the caller carries on as if the text had
    // gone out.
    case io_path::console:
        switch (f) {
        case failure::no_space: return error::device_full;
        case failure::access_denied: return error::write_refused;
        default: return error::none; // a reader that went away
        }
    case io_path::position: return error::cannot_position;
    case io_path::record: return error::record_not_written;
    case io_path::remove: return error::delete_refused;
    }
    return error::write_refused; // no other path: a number all the same
}

error open(const char* path, access_mode a, platform::creation c, platform::share s, platform::handle& h) {
    const platform::opened o = platform::open(path, to_platform(a), c, s);
    // Set even when the open failed, so the returned error decides whether h may be used.
    h = o.h;
    return failed(io_path::open, o.error);
}

// A failed close counts as a failed write: no_space gives device_full, anything else
// write_refused.
error close(platform::handle h) { return failed(io_path::write, platform::close(h)); }
void abandon(platform::handle h) { (void)platform::close(h); }
error remove(const char* path) { return failed(io_path::remove, platform::remove(path)); }

// One read may deliver less than asked, so reads repeat until n bytes are in. With n = 100, reads
// of 60 and 0 give got = 60 and none; read_direct_record() turns such a shortfall into
// record_not_written.
error read_whole(platform::handle h, char* to, std::size_t n, std::size_t& got, io_path path) {
    for (got = 0; got < n;) {
        std::size_t more = 0;
        if (error e = read(h, to + got, n - got, more, path); e != error::none) return e;
        // Without this stop the loop would never finish at the end of the file.
        if (more == 0) break;
        got += more;
    }
    return error::none;
}

// The caller's path names the error: a refused seek is record_not_written under io_path::record.
error seek(platform::handle h, std::int64_t at, io_path path) { return failed(path, platform::seek(h, at)); }
error set_end(platform::handle h) { return failed(io_path::write, platform::set_end(h)); }

error tell(platform::handle h, std::int64_t& at) {
    at = platform::tell(h);
    return at < 0 ? failed(io_path::position, failure::other) : error::none;
}

} // namespace unit_io
} // namespace textio
