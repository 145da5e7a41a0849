// Unformatted files with damaged or hostile contents, read through the statements:
// sequential files (UNFORMATTED, framed by length markers that may be cut, huge or
// mismatched, or BINARY) and direct-access files read at record numbers up to the
// integer limits, with READ, BACKSPACE and REWIND in any order.
//
// Every statement must end in a status that is 0 or an error number, never a crash, a
// hang or an access outside an item; the file must keep its bytes.
//
// Input: byte 0 the form (bits 0-1: 0 UNFORMATTED, 1 BINARY, 2-3 DIRECT); bytes 1-2 the
// RECL (little-endian, signed); byte 3 the number of operations; then the operations,
// and the rest is the file. An operation is a byte: bits 0-1 its kind (READ, BACKSPACE,
// REWIND, READ REC), bits 2-4 the number of items of a READ. Each item is a byte, its
// kind (bits 0-3) and, for a character item, its length (bits 4-7, times 3). READ REC
// then takes a byte choosing the record number (below 8: one of the limits; else the
// next 4 bytes, little-endian).
#include <fcntl.h>
#include <unistd.h>

#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "textio/textio.hpp"
#include "records/units.hpp"

namespace {

constexpr std::int32_t unit = 7;
std::filesystem::path directory; // of this process, made once and removed at exit
std::string file_name;

constexpr std::int32_t limits[8] = {std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::min() + 1,
                                    -1,
                                    0,
                                    1,
                                    2,
                                    std::numeric_limits<std::int32_t>::max() - 1,
                                    std::numeric_limits<std::int32_t>::max()};

// The bytes of the input still to be taken; past its end every byte is 0.
struct input {
    const std::uint8_t* at;
    const std::uint8_t* end;
    std::uint8_t byte() { return at < end ? *at++ : 0; }
};

void check(textio::io_status s, const char* what) {
    const unsigned n = textio::number(s.code());
    if (s.ok() || (n >= 6100 && n < 6700)) return;
    std::fprintf(stderr, "%s: status %d is no error number\n", what, s.number());
    std::abort();
}

// Each item on its own, at its exact size, so that a byte stored past it is seen.
template <class T>
void read_value(textio::unformatted_input_with_status& r) {
    T* value = new T;
    r.item(*value);
    delete value;
}

void read_item(textio::unformatted_input_with_status& r, std::uint8_t kind) {
    switch (kind & 15u) {
    case 0: return read_value<std::int8_t>(r);
    case 1: return read_value<std::int16_t>(r);
    case 2: return read_value<std::int32_t>(r);
    case 3: return read_value<textio::logical4>(r);
    case 4: return read_value<float>(r);
    case 5: return read_value<double>(r);
    case 6: return read_value<std::complex<float>>(r);
    case 7: return read_value<std::complex<double>>(r);
    default: {
        std::vector<char> text(3u * (kind >> 4));
        r.item(std::span<char>(text));
    }
    }
}

std::string file_bytes() {
    std::ifstream in(file_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    directory = std::filesystem::temp_directory_path() / ("textio-fuzz-unformatted-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::atexit([] { std::filesystem::remove_all(directory); });
    file_name = (directory / "f.bin").string();
    // Units belong to a run, which starts with the console connected. A unit left
    // unopened by a failed OPEN asks its file name there: the reply meets end of input.
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, 0);
    ::close(nothing);
    textio::connect_console();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const unsigned form = data[0] & 3u;
    const auto recl = static_cast<std::int16_t>(data[1] | data[2] << 8);
    input in{data + 4, data + size};
    const unsigned operations = data[3] & 31u;

    // The operations are taken first: the rest of the input is the file.
    std::vector<std::uint8_t> program;
    for (unsigned k = 0; k < operations && in.at < in.end; ++k) {
        const std::uint8_t op = in.byte();
        program.push_back(op);
        if ((op & 3u) == 0 || (op & 3u) == 3)
            for (unsigned i = 0; i < ((op >> 2) & 7u); ++i) program.push_back(in.byte());
        if ((op & 3u) == 3) {
            const std::uint8_t choice = in.byte();
            program.push_back(choice);
            for (int i = 0; i < 4 && choice >= 8; ++i) program.push_back(in.byte());
        }
    }
    const std::string original(reinterpret_cast<const char*>(in.at), static_cast<std::size_t>(in.end - in.at));
    std::ofstream(file_name, std::ios::binary | std::ios::trunc) << original;

    const textio::open_options options{.FILE = file_name,
                                       .STATUS = "OLD",
                                       .ACCESS = form >= 2 ? "DIRECT" : "SEQUENTIAL",
                                       .FORM = form == 1 ? "BINARY" : "UNFORMATTED",
                                       .RECL = recl};
    check(OPEN(unit, options, textio::IOSTAT), "OPEN");

    input p{program.data(), program.data() + program.size()};
    while (p.at < p.end) {
        const std::uint8_t op = p.byte();
        switch (op & 3u) {
        case 1: check(textio::BACKSPACE(unit, textio::IOSTAT), "BACKSPACE"); continue;
        case 2: check(textio::REWIND(unit, textio::IOSTAT), "REWIND"); continue;
        default: break;
        }
        std::uint8_t kinds[7];
        const unsigned count = (op >> 2) & 7u;
        for (unsigned i = 0; i < count; ++i) kinds[i] = p.byte();
        std::int32_t rec = 0;
        if ((op & 3u) == 3) {
            const std::uint8_t choice = p.byte();
            if (choice < 8) {
                rec = limits[choice];
            } else {
                std::uint32_t n = 0;
                for (int i = 0; i < 4; ++i) n |= std::uint32_t{p.byte()} << (8 * i);
                rec = static_cast<std::int32_t>(n);
            }
        }
        auto r = (op & 3u) == 3 ? textio::READ(unit, textio::REC(rec), textio::IOSTAT)
                               : textio::READ(unit, textio::UNFORMATTED, textio::IOSTAT);
        for (unsigned i = 0; i < count; ++i) read_item(r, kinds[i]);
        check(r.end(), "READ");
    }
    check(textio::CLOSE(unit, textio::IOSTAT), "CLOSE");

    if (file_bytes() != original) {
        std::fprintf(stderr, "the file's bytes changed\n");
        std::abort();
    }
    return 0;
}
