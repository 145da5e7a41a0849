// The record reader over arbitrary file contents delivered in arbitrary blocks.
//
// The blocks come through a sequenced-packet socket, so that every read takes exactly
// one block whatever the timing; a thread of its own writes them. Records and bytes
// must be those of a plain model of the input: the bytes of the file, with an LF
// supplied after a last line that lacks one; a record is the data of a line up to its
// first CR or LF, cut to the limit asked for, and a cut record is 6408. An injected
// read failure ends the reading with 6500 and everything delivered before it agrees
// with the model.
//
// Input: byte 0, the failure (bit 7: inject; bits 0-3: which read fails);
// byte 1, the count n of block sizes; n sizes (0 stands for 1024); byte 2+n, the count
// m of steps; m steps (bit 0: take a byte, else read a record of limit bits 1-7,
// 127 standing for INT_MAX); the rest, the file. Blocks past the sizes given hold 1024
// bytes.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "platform/platform.hpp"

namespace {

using textio::error;

[[noreturn]] void fail(const char* what, std::size_t at, error e = error::none) {
    std::fprintf(stderr, "record reader: %s at model position %zu (error %d)\n", what, at, static_cast<int>(e));
    std::abort();
}

// A cursor over the model of the input.
struct model {
    std::string bytes;
    std::size_t at = 0;

    explicit model(std::string_view file) : bytes(file) {
        if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    }
    bool done() const { return at == bytes.size(); }
    // The next record, at most `limit` bytes of its data kept; `cut` when it had more.
    std::string record(int limit, bool& cut) {
        const std::size_t lf = bytes.find('\n', at);
        std::string line = bytes.substr(at, lf - at);
        at = lf + 1;
        line.resize(std::min(line.size(), line.find('\r')));
        cut = line.size() > static_cast<std::size_t>(limit);
        line.resize(std::min(line.size(), static_cast<std::size_t>(limit)));
        return line;
    }
};

// The one thread that sends the blocks of each input in turn, then ends the stream.
class block_writer {
public:
    block_writer() {
        std::thread([this] { run(); }).detach();
    }
    void start(int fd, const std::vector<std::string_view>& blocks) {
        const std::lock_guard<std::mutex> lock(mutex_);
        fd_ = fd;
        blocks_ = &blocks;
        busy_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
    }

private:
    [[noreturn]] void run() {
        for (std::unique_lock<std::mutex> lock(mutex_);;) {
            changed_.wait(lock, [this] { return busy_; });
            lock.unlock();
            for (std::string_view b : *blocks_)
                if (!send(b)) break; // the reader has gone
            // The end of the stream only once the reader holds every block: a reader may
            // otherwise, rarely, meet the end before the last block sent.
            for (int queued = 0; ::ioctl(fd_, SIOCOUTQ, &queued) == 0 && queued > 0;) std::this_thread::yield();
            ::shutdown(fd_, SHUT_WR);
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    // A signal to the fuzzer (its timer) may interrupt a send that waits for room.
    bool send(std::string_view block) const {
        ssize_t n;
        do n = ::send(fd_, block.data(), block.size(), MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n >= 0;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int fd_ = -1;
    const std::vector<std::string_view>* blocks_ = nullptr;
    bool busy_ = false;
};

struct step {
    bool byte;
    int limit;
};

// Checks one step of the reader against the model; false once the reading is over.
bool check(textio::connection& c, model& m, step s, bool failure_armed) {
    error e = error::none;
    if (s.byte) {
        const int b = textio::read_byte(c, e);
        if (e != error::none) {
            if (!failure_armed || e != error::read_failed || b != -1) fail("unexpected byte error", m.at, e);
            return false;
        }
        if (m.done()) {
            if (b != -1 || !c.input.end_of_file) fail("a byte past the end", m.at);
            return false;
        }
        if (b != static_cast<unsigned char>(m.bytes[m.at++])) fail("wrong byte", m.at - 1);
        return true;
    }
    static textio::record_buffer record;
    int length = -1;
    e = textio::read_record(c, record, s.limit, length);
    if (e == error::read_failed && failure_armed) return false;
    if (m.done()) {
        if (e != error::end_of_file || !c.input.end_of_file) fail("no end of file", m.at, e);
        return false;
    }
    const std::size_t start = m.at;
    bool cut = false;
    if (std::string_view(record.data(), static_cast<std::size_t>(length)) != m.record(s.limit, cut))
        fail("wrong record", start);
    if (e != (cut ? error::input_record_too_long : error::none)) fail("unexpected record error", start, e);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t i = 0;
    auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    const int failure = next();
    std::vector<std::size_t> sizes(static_cast<std::size_t>(next()));
    for (std::size_t& s : sizes) s = static_cast<std::size_t>(next() == 0 ? 1024 : data[i - 1]);
    std::vector<step> steps(static_cast<std::size_t>(next()));
    for (step& s : steps) {
        const int b = next();
        s = {(b & 1) != 0, (b >> 1) == 127 ? INT_MAX : b >> 1};
    }
    const std::string_view file(reinterpret_cast<const char*>(data) + std::min(i, size), size - std::min(i, size));

    std::vector<std::string_view> blocks;
    std::string_view rest = file;
    for (std::size_t k = 0; !rest.empty(); ++k) {
        blocks.push_back(rest.substr(0, k < sizes.size() ? sizes[k] : 1024));
        rest.remove_prefix(blocks.back().size());
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) std::abort();
    // Never destroyed: its thread waits on it until the process ends.
    static block_writer& writer = *new block_writer;
    writer.start(ends[1], blocks);

    const bool failure_armed = (failure & 0x80) != 0;
    if (failure_armed)
        textio::platform::inject_failure(textio::platform::operation::read, 1 + (failure & 15),
                                         textio::platform::failure::other);
    // A connection of its own, outside the unit table, with a lock of its own as every
    // connection has.
    static textio::unit_lock lock;
    static textio::connection c;
    c.lock = &lock;
    textio::reset(c);
    c.connected = true;
    c.handle = ends[0];
    model m(file);
    bool going = true;
    for (const step& s : steps)
        if (!(going = check(c, m, s, failure_armed))) break;
    // Then every record to the end.
    while (going) going = check(c, m, {false, INT_MAX}, failure_armed);

    textio::platform::clear_injected_failures();
    ::close(ends[0]);
    writer.wait();
    ::close(ends[1]);
    return 0;
}
