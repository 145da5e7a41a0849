// INQUIRE by unit and by file name: every field for each kind of connection, files
// found ignoring case, and the names refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "scratch_directory.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

using Inquire = testing::ScratchDirectory;

// The fields in their order, blank-separated, NUMBER as "CON" for the console.
std::string fields(const inquire_result& r) {
    std::ostringstream out;
    out << (r.EXIST ? "T" : "F") << ' ' << (r.OPENED ? "T" : "F") << ' ';
    // The console is shown as a word, so the expected strings below don't depend on the value of
    // CON.
    if (r.NUMBER == CON)
        out << "CON";
    else
        out << r.NUMBER;
    // Only NAME is trimmed and quoted, so an empty name shows as '' and a leading blank would show
    // up as a mismatch. The line ends with RECL, NEXTREC and BLANK: "12 1 NULL" is a record length
    // of 12, next record 1, blanks ignored.
    out << " '" << TRIM(r.NAME) << "' " << r.ACCESS << ' ' << r.FORM << ' ' << r.SEQUENTIAL << ' ' << r.DIRECT << ' '
        << r.FORMATTED << ' ' << r.UNFORMATTED << ' ' << r.RECL << ' ' << r.NEXTREC << ' ' << r.BLANK;
    return out.str();
}

// One row of the by-unit test: the label for the trace, what to OPEN unit 4 with, and the fields()
// text expected afterwards. Designated initializers in the rows must follow the order in which
// open_options declares its members.
struct unit_case {
    const char* property;
    open_options options; // FILE none: the unit is not opened
    std::string expected;
};

TEST_F(Inquire, ByUnitTellsTheConnection) {
    const unit_case cases[] = {
        {"NotConnected", {}, "T F -1 '' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED"},
        {"FormattedSequential", {.FILE = "f.txt"}, "T T 4 'f.txt' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL"},
        {"BlankZeroAndRecl", {.FILE = " f.txt ", .BLANK = "ZERO", .RECL = 80},
         "T T 4 'f.txt' SEQUENTIAL FORMATTED YES NO YES NO 80 0 ZERO"},
        {"AppendIsSequential", {.FILE = "f.txt", .ACCESS = "APPEND"},
         "T T 4 'f.txt' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL"},
        {"DirectFormatted", {.FILE = "f.txt", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 12},
         "T T 4 'f.txt' DIRECT FORMATTED NO YES YES NO 12 1 NULL"},
        {"DirectIsUnformattedByDefault", {.FILE = "f.txt", .ACCESS = "DIRECT", .RECL = 12},
         "T T 4 'f.txt' DIRECT UNFORMATTED NO YES NO YES 12 1 UNDEFINED"},
        {"UnformattedSequential", {.FILE = "f.txt", .FORM = "UNFORMATTED"},
         "T T 4 'f.txt' SEQUENTIAL UNFORMATTED YES NO NO YES 0 0 UNDEFINED"},
        {"Binary", {.FILE = "f.txt", .FORM = "BINARY"},
         "T T 4 'f.txt' SEQUENTIAL BINARY YES NO NO YES 0 0 UNDEFINED"},
        {"ScratchFileHasItsGeneratedName", {.STATUS = "SCRATCH"},
         "T T 4 'scratch1.tmp' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL"},
        {"UnitOnTheConsole", {.FILE = "user"}, "T T 4 'CON' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL"},
    };
    for (const unit_case& k : cases) {
        SCOPED_TRACE(k.property);
        // A null data() marks an option that was never given. The scratch row gives STATUS without
        // FILE, so either one leads to an OPEN; only NotConnected skips it.
        if (k.options.FILE.data() || k.options.STATUS.data()) {
            ASSERT_EQ(OPEN(4, k.options, IOSTAT).number(), 0);
        }
        // Both forms of INQUIRE, the one returning its result and the one filling r with a status,
        // must give the same answer.
        EXPECT_EQ(fields(INQUIRE(4)), k.expected);
        inquire_result r;
        EXPECT_EQ(INQUIRE(4, r, IOSTAT).number(), 0);
        EXPECT_EQ(fields(r), k.expected);
        // Frees unit 4 for the next row. NotConnected gets here without an OPEN, so closing an
        // unconnected unit must give status 0 too.
        ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
    }
    // No OPEN names CON here, and unit 4 has already been on the console and closed: the console
    // stays connected through both.
    EXPECT_EQ(fields(INQUIRE(CON)), "T T CON 'CON' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL");
}

TEST_F(Inquire, ByNameFindsTheFileAndItsUnit) {
    put_file("Data.TXT", "1\n");
    // Serves two rows: a directory counts as existing, and "./folder/../open.txt" has a real
    // directory to pass through.
    std::filesystem::create_directory("folder");
    // Unit 15 and BLANK "ZERO" differ from the values for no connection, so a match must come from
    // this one.
    ASSERT_EQ(OPEN(15, {.FILE = "open.txt", .BLANK = "ZERO"}, IOSTAT).number(), 0);
    ASSERT_EQ(OPEN(16, {.STATUS = "SCRATCH", .FORM = "BINARY"}, IOSTAT).number(), 0);
    const std::pair<std::string_view, std::string> cases[] = {
        {"missing.txt", "F F -1 'missing.txt' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED"},
        {"data.txt", "T F -1 'Data.TXT' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED"},
        {"  Data.TXT  ", "T F -1 'Data.TXT' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED"},
        {"folder", "T F -1 'folder' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED"},
        {"OPEN.TXT", "T T 15 'open.txt' SEQUENTIAL FORMATTED YES NO YES NO 0 0 ZERO"},
        {"./folder/../open.txt", "T T 15 'open.txt' SEQUENTIAL FORMATTED YES NO YES NO 0 0 ZERO"},
        {"scratch1.tmp", "T T 16 'scratch1.tmp' SEQUENTIAL BINARY YES NO NO YES 0 0 UNDEFINED"},
        {"User", "T T CON 'CON' SEQUENTIAL FORMATTED YES NO YES NO 0 0 NULL"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fields(INQUIRE(name)), expected);
        inquire_result r;
        EXPECT_EQ(INQUIRE(name, r, IOSTAT).number(), 0);
        EXPECT_EQ(fields(r), expected);
    }
    // Closed, the file is only a file again.
    ASSERT_EQ(CLOSE(15, IOSTAT).number(), 0);
    EXPECT_EQ(fields(INQUIRE("open.txt")),
              "T F -1 'open.txt' UNDEFINED UNDEFINED UNKNOWN UNKNOWN UNKNOWN UNKNOWN 0 0 UNDEFINED");
}

TEST_F(Inquire, NamesThatNameNoFileAreRefused) {
    // The explicit length 3 keeps the NUL and the "b"; built from the literal alone, the view
    // would end at "a".
    for (std::string_view name : {std::string_view(""), std::string_view("   "), std::string_view("a\0b", 3)}) {
        inquire_result r;
        // Set beforehand so that a refused INQUIRE that left r untouched would fail the comparison
        // below.
        r.EXIST = true;
        EXPECT_EQ(INQUIRE(name, r, IOSTAT).number(), 6412);
        EXPECT_EQ(fields(r), fields(inquire_result{})); // the answer for no file
    }
}

} // namespace
} // namespace textio
