// Transfers by record number and unformatted transfers that fail, for the report tests:
// the case named by CASE runs on d.bin (file_size_limit: formatted records on big.txt).
#include <cstdlib>
#include <cstring>

#include "textio/textio.hpp"

namespace {

const char* which = "";

bool is(const char* name) { return std::strcmp(which, name) == 0; }

void PROGRAM() {
    std::int32_t N = 0;
    if (is("direct_without_recl")) textio::OPEN(9, {.FILE = "d.bin", .ACCESS = "DIRECT"});
    if (is("record_not_written")) {
        textio::OPEN(9, {.FILE = "d.bin", .ACCESS = "DIRECT", .RECL = 4});
        textio::READ(9, textio::REC(3)).item(N).end();
    }
    if (is("formatted_beyond_record")) {
        textio::OPEN(9, {.FILE = "d.bin", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 4});
        textio::WRITE(9, textio::REC(1), textio::format<"(I5)">).item(N).end();
    }
    if (is("sequential_on_direct")) {
        textio::OPEN(9, {.FILE = "d.bin", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 4});
        textio::WRITE(9, textio::format<"(I2)">).item(N).end();
    }
    if (is("file_size_limit")) { // 200 records of 100 bytes, under a smaller limit of the file's size
        textio::OPEN(9, {.FILE = "big.txt"});
        for (int i = 0; i < 200; ++i) textio::WRITE(9, textio::format<"(98('x'))">).end();
        textio::CLOSE(9);
    }
    if (is("damaged_record")) {
        textio::OPEN(9, {.FILE = "d.bin", .FORM = "UNFORMATTED"});
        textio::READ(9, textio::UNFORMATTED).item(N).end();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const char* c = std::getenv("CASE")) which = c;
    return textio::run(PROGRAM, argc, argv);
}
