// The floors of the statements on a file unit: what the operating system alone costs
// for the same bytes. A WRITE's floor writes the very bytes its statements left in
// their file; a READ's floor reads the same file and converts each record's field.
// Both open their file as a unit does (in the working directory, for reading and
// writing), and open and close it outside the timed part, as the statements do.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench.hpp"
#include "data.hpp"
#include "statements.hpp"
#include "textio/textio.hpp"

namespace textio_bench {
namespace {

// The whole file that `body` writes, as textio leaves it.
std::string written_by(void (*body)()) {
    const char* name = "floor.txt";
    textio::OPEN(unit, {.FILE = name, .STATUS = "NEW"});
    body();
    textio::CLOSE(unit);
    std::string bytes;
    std::FILE* in = std::fopen(name, "rb");
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes.append(block, n);
    std::fclose(in);
    std::remove(name);
    return bytes;
}

// The bytes of `body`'s statements in write calls of the block size, each full but the
// last, to a new file created as a scratch unit's is. It leaves out the statements'
// editing and record keeping, which is what the ratio measures; and it never makes
// more write calls than the unit, which writes whole records only, so its calls may
// fall short of a block. The last, short call is made with the close, outside the
// timed part, where the unit makes its own.
template <void (*body)()>
void write_floor(benchmark::State& state) {
    static const std::string bytes = written_by(body);
    const auto block = static_cast<std::size_t>(state.range(0));
    const char* name = "floor.tmp";
    for (auto _ : state) {
        state.PauseTiming();
        const int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        state.ResumeTiming();
        std::size_t at = 0;
        for (; bytes.size() - at >= block; at += block) benchmark::DoNotOptimize(::write(fd, bytes.data() + at, block));
        state.PauseTiming();
        benchmark::DoNotOptimize(::write(fd, bytes.data() + at, bytes.size() - at));
        ::close(fd);
        ::unlink(name);
        state.ResumeTiming();
    }
    count_items(state, data_size);
}

// The file of the READ benchmarks in read calls of 1024 bytes (the unit's buffer), each
// record's field converted by std::from_chars after its leading blanks; a blank field
// reads as zero, as F input has it. It leaves out the checks of F input (the field's
// width, its characters, blanks inside it), the implied decimal point of F6.1 (one
// division) and the statement itself: what it does is what no reading of the same
// records can do without.
void read_floor(benchmark::State& state) {
    const char* name = fields_file();
    constexpr std::size_t block = 1024;
    // The unread part of a record that a block cut goes before the next block.
    constexpr std::size_t longest_record = 64;
    char buffer[longest_record + block];
    std::size_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int fd = ::open(name, O_RDWR | O_CLOEXEC);
        records = 0;
        state.ResumeTiming();
        std::size_t kept = 0;
        for (ssize_t n; (n = ::read(fd, buffer + kept, block)) > 0;) {
            const char* p = buffer;
            const char* const end = buffer + kept + static_cast<std::size_t>(n);
            for (const char* lf;
                 (lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr;
                 p = lf + 1) {
                const char* const field_end = lf > p && lf[-1] == '\r' ? lf - 1 : lf;
                while (p != field_end && *p == ' ') ++p;
                float v = 0;
                benchmark::DoNotOptimize(std::from_chars(p, field_end, v));
                benchmark::DoNotOptimize(v);
                ++records;
            }
            kept = static_cast<std::size_t>(end - p);
            if (kept > longest_record) break; // no record of the fields file: the count tells
            std::memmove(buffer, p, kept);
        }
        state.PauseTiming();
        ::close(fd);
        state.ResumeTiming();
    }
    if (records != data_size) state.SkipWithError("the fields file has not one record a field");
    count_items(state, data_size);
}

const int registered = [] {
    for (std::int64_t block : {1024, 65536}) {
        benchmark::RegisterBenchmark("floor/WRITE F15.10", write_floor<write_f15_10_all>)->Arg(block);
        benchmark::RegisterBenchmark("floor/WRITE list", write_floor<write_list_all>)->Arg(block);
        benchmark::RegisterBenchmark("floor/WRITE (5(F7.2)) all", write_floor<write_reversion_all>)->Arg(block);
    }
    benchmark::RegisterBenchmark("floor/READ F6.1", read_floor);
    return 0;
}();

} // namespace
} // namespace textio_bench
