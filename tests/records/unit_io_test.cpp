// The one mapping of the system's failures: each failure the system can give, on each
// path a unit's bytes take to and from a file, is the number its statement hands back,
// and the file keeps the bytes it had wherever the output failed. (The console's
// rule, a reader that has gone is not an error: console_test.cpp.)
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/platform.hpp"
#include "scratch_directory.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

using UnitIo = testing::ScratchDirectory;
using platform::failure;
using platform::operation;

// The failures in the order of the numbers below.
constexpr failure kinds[] = {failure::not_found, failure::exists,   failure::access_denied, failure::no_handles,
                             failure::bad_name,  failure::no_space, failure::other};
constexpr const char* kind_names[] = {"NotFound", "Exists", "AccessDenied", "NoHandles", "BadName", "NoSpace", "Other"};
using numbers = std::array<int, std::size(kinds)>;
constexpr numbers alike(int n) { return {n, n, n, n, n, n, n}; }
// A write refused, but a full device.
constexpr numbers refused = {6421, 6421, 6421, 6421, 6421, 6422, 6421};

const std::string old_bytes = "old 1\r\nold 2\r\n";

std::string text;
std::int32_t value;

int read_line() { return READ(7, format<"(A)">, IOSTAT).item(text).end().number(); }

struct path_case {
    const char* property;
    operation op;                  // the call that fails: the first of its kind after `before`
    open_options options;          // the unit's OPEN, unless the OPEN is the statement
    void (*before)();              // statements that succeed first
    int (*statement)();            // the statement that meets the failure, its number
    numbers expected;              // by failure, in the order of `kinds`
    std::string after = old_bytes; // the file's bytes, once the unit is closed
};

void nothing() {}

TEST_F(UnitIo, EachFailureOnEachPathIsItsNumberAndTheFileKeepsItsBytes) {
    const open_options sequential = {.FILE = "f.txt", .STATUS = "OLD"};
    const open_options direct = {.FILE = "f.txt", .STATUS = "OLD", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 7};
    const open_options unformatted = {.FILE = "f.txt", .STATUS = "OLD", .FORM = "UNFORMATTED"};
    const auto write_new = [] { ASSERT_EQ(WRITE(7, format<"(A)">, IOSTAT).item("new").end().number(), 0); };
    const path_case cases[] = {
        // OPEN: the failure tells which error. MODE keeps OPEN from trying another access.
        {"Open",
         operation::open,
         {},
         nothing,
         [] { return OPEN(7, {.FILE = "f.txt", .STATUS = "OLD", .MODE = "READWRITE"}, IOSTAT).number(); },
         {6416, 6415, 6414, 6417, 6412, 6422, 6412}},
        {"AppendReadingToTheEnd",
         operation::read,
         {},
         nothing,
         [] { return OPEN(7, {.FILE = "f.txt", .ACCESS = "APPEND"}, IOSTAT).number(); },
         alike(6414)},

        // Reading: every failure is a failed read.
        {"SequentialRecord", operation::read, sequential, nothing, read_line, alike(6500)},
        {"DirectRecord", operation::read, direct, nothing,
         [] { return READ(7, REC(1), format<"(A)">, IOSTAT).item(text).end().number(); }, alike(6500)},
        {"UnformattedRecord", operation::read, unformatted, nothing,
         [] { return READ(7, UNFORMATTED, IOSTAT).item(value).end().number(); }, alike(6500)},
        {"BackspaceReadingBack", operation::read, sequential,
         [] {
             for (int i = 0; i < 2; ++i) ASSERT_EQ(read_line(), 0);
             ASSERT_EQ(read_line(), 6501);
         },
         [] { return BACKSPACE(7, IOSTAT).number(); }, alike(6500)},

        // Writing: a full device, or a refusal.
        {"SequentialRecordsAtClose", operation::write, sequential, write_new, [] { return CLOSE(7, IOSTAT).number(); },
         refused},
        {"DirectRecord", operation::write, direct, nothing,
         [] { return WRITE(7, REC(1), format<"(A)">, IOSTAT).item("new").end().number(); }, refused},
        {"UnformattedRecord", operation::write, unformatted, nothing,
         [] { return WRITE(7, UNFORMATTED, IOSTAT).item(value).end().number(); }, refused},

        // Seeking: the place of a positioning statement, of a direct record read, and of
        // output, which goes where it could not.
        {"Rewind", operation::seek, sequential, [] { ASSERT_EQ(read_line(), 0); },
         [] { return REWIND(7, IOSTAT).number(); }, alike(6316)},
        {"DirectRecordRead", operation::seek, direct, nothing,
         [] { return READ(7, REC(1), format<"(A)">, IOSTAT).item(text).end().number(); }, alike(6504)},
        {"DirectRecordWritten", operation::seek, direct, nothing,
         [] { return WRITE(7, REC(1), format<"(A)">, IOSTAT).item("new").end().number(); }, refused},
        {"OutputAfterInput", operation::seek, sequential,
         [] {
             ASSERT_EQ(read_line(), 0);
             ASSERT_EQ(WRITE(7, format<"(A)">, IOSTAT).item("new").end().number(), 0);
         },
         [] { return CLOSE(7, IOSTAT).number(); }, refused},

        // Setting the end: a refused write. Where it fails after the output went in, the
        // old bytes beyond it stay.
        {"Endfile", operation::set_end, sequential, [] { ASSERT_EQ(read_line(), 0); },
         [] { return ENDFILE(7, IOSTAT).number(); }, refused},
        {"SequentialRecordsAtClose", operation::set_end, sequential, write_new,
         [] { return CLOSE(7, IOSTAT).number(); }, refused, "new\r\n" + old_bytes.substr(5)},
        {"UnformattedOverAnOldFile", operation::set_end, unformatted, nothing,
         [] { return WRITE(7, UNFORMATTED, IOSTAT).item(std::int32_t{0x0A0D7765}).end().number(); }, refused,
         std::string("\4\0\0\0ew\r\n\4\0\0\0", 12) + old_bytes.substr(12)},

        // Closing: the bytes the system took may still be refused.
        {"AfterOutput", operation::close, sequential, write_new, [] { return CLOSE(7, IOSTAT).number(); }, refused,
         "new\r\n"},
        {"Delete", operation::remove, sequential, nothing, [] { return CLOSE(7, "DELETE", IOSTAT).number(); },
         alike(6404)},
    };
    for (const path_case& k : cases) {
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            SCOPED_TRACE(std::string(k.property) + " failing with " + kind_names[i]);
            put_file("f.txt", old_bytes);
            if (k.options.FILE.data()) {
                ASSERT_EQ(OPEN(7, k.options, IOSTAT).number(), 0);
            }
            k.before();
            platform::inject_failure(k.op, 1, kinds[i]);
            EXPECT_EQ(k.statement(), k.expected[i]);
            platform::clear_injected_failures();
            (void)CLOSE(7, IOSTAT);
            EXPECT_EQ(file_bytes("f.txt"), k.after);
        }
    }
}

} // namespace
} // namespace textio
