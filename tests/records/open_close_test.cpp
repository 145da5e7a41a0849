// OPEN and CLOSE of files: the options, the status, the table of units, reopening,
// scratch files; in a scratch directory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "files_fixture.hpp"
#include "records/file.hpp"
#include "records/records.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using testing::Files;

// One OPEN that must fail: its options go in as they stand and the error must match exactly. Unit
// 1 is used in each row but the one about the console's own number.
struct refused_case {
    const char* property;
    std::int32_t unit;
    open_options options;
    error expected;
};

// The options must be checked before a table entry is taken or a file created. With just FILE =
// "a" given, OPEN would create the file, so an entry or a file found after a row means that the
// refusal came too late.
TEST_F(Files, BadOptionsAreRefusedByNumberAndOpenNothing) {
    const refused_case cases[] = {
        {"UnknownStatus", 1, {.FILE = "a", .STATUS = "OLDER"}, error::bad_status},
        {"EmptyStatusIsGiven", 1, {.FILE = "a", .STATUS = ""}, error::bad_status},
        {"UnknownMode", 1, {.FILE = "a", .MODE = "READONLY"}, error::bad_mode},
        {"UnknownAccess", 1, {.FILE = "a", .ACCESS = "RANDOM"}, error::bad_access},
        {"UnknownBlank", 1, {.FILE = "a", .BLANK = "ONE"}, error::bad_blank},
        {"UnknownForm", 1, {.FILE = "a", .FORM = "PRINT"}, error::bad_form},
        {"UnknownShare", 1, {.FILE = "a", .SHARE = "DENYALL"}, error::bad_share},
        {"RecordLengthBelowOne", 1, {.FILE = "a", .RECL = 0}, error::bad_record_length},
        {"FileWithScratch", 1, {.FILE = "a", .STATUS = "SCRATCH"}, error::file_with_scratch},
        {"ConsoleUnitNumber", console_unit, {.FILE = "a"}, error::bad_unit},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(open_unit(c.unit, c.options), c.expected);
        EXPECT_EQ(find_unit(1), nullptr);
        EXPECT_FALSE(fs::exists("a"));
    }
}

TEST_F(Files, KeywordsMatchIgnoringCaseAndBlanks) {
    // Blanks inside a keyword are dropped as well as those around it: " un Known " matches UNKNOWN
    // and "Read Write" sets access_mode::read_write.
    ASSERT_EQ(open_unit(1, {.FILE = "a.txt",
                            .STATUS = " un Known ",
                            .ACCESS = "Sequential",
                            .FORM = "formatted",
                            .BLANK = "zero",
                            .MODE = "Read Write",
                            .SHARE = "denynone",
                            .RECL = 80,
                            .BLOCKSIZE = 4096}),
              error::none);
    const connection& c = unit(1);
    EXPECT_TRUE(c.blanks_are_zeros);
    EXPECT_EQ(c.access, access_mode::read_write);
    EXPECT_EQ(c.kind, unit_kind::formatted_sequential);
    // The record length is stored for a sequential unit too, where no direct access asks for it.
    EXPECT_EQ(c.direct_access.record_length, 80);
}

// Without a FORM the ACCESS decides: DIRECT gives an unformatted unit, while none or APPEND gives
// a formatted sequential one. A FORM that is given wins, so FORMATTED with DIRECT stays formatted.
TEST_F(Files, KindFollowsFormAndAccess) {
    struct kind_case {
        std::string_view form, access;
        unit_kind kind;
    };
    const kind_case cases[] = {
        {{}, {}, unit_kind::formatted_sequential},
        {{}, "APPEND", unit_kind::formatted_sequential},
        {"FORMATTED", "DIRECT", unit_kind::formatted_direct},
        {{}, "DIRECT", unit_kind::unformatted},
        {"UNFORMATTED", {}, unit_kind::unformatted},
        {"BINARY", {}, unit_kind::binary},
    };
    for (const kind_case& k : cases) {
        SCOPED_TRACE(std::string(k.form) + "/" + std::string(k.access));
        ASSERT_EQ(open_unit(1, {.FILE = "k", .ACCESS = k.access, .FORM = k.form, .RECL = 8}), error::none);
        EXPECT_EQ(unit(1).kind, k.kind);
        // The rows share unit 1 and the file "k". Were the unit still connected, the next row
        // would reopen the same file with another kind and get other_kind_same_file.
        ASSERT_EQ(close_unit(1, {}), error::none);
    }
}

TEST_F(Files, StatusDecidesWhetherTheFileMayExist) {
    struct status_case {
        std::string_view status;
        bool existed;
        error expected;
        bool wrote_last; // the file was created by the OPEN
    };
    const status_case cases[] = {
        {"OLD", false, error::file_not_found, false}, {"OLD", true, error::none, false},
        {"NEW", true, error::file_exists, false},     {"NEW", false, error::none, true},
        {"UNKNOWN", true, error::none, false},        {"UNKNOWN", false, error::none, true},
    };
    for (const status_case& s : cases) {
        SCOPED_TRACE(std::string(s.status) + (s.existed ? " existing" : " missing"));
        // A row may leave s.txt behind, so each starts without it and puts it back only when it is
        // to exist.
        fs::remove("s.txt");
        if (s.existed) put_file("s.txt", "kept\r\n");
        ASSERT_EQ(open_unit(2, {.FILE = "s.txt", .STATUS = s.status}), s.expected);
        // A refused OPEN changes nothing on disk: OLD must not create the missing file, and NEW
        // must not remove the one it found.
        EXPECT_EQ(fs::exists("s.txt"), s.existed || s.expected == error::none);
        // A refused OPEN leaves no connection, so the checks of unit 2 and its CLOSE are for the
        // rows that succeeded.
        if (s.expected != error::none) continue;
        // The flag is set for a file just created although no record was written; even so, CLOSE
        // must leave that file empty, without a line end.
        EXPECT_EQ(unit(2).output.wrote_last, s.wrote_last);
        ASSERT_EQ(close_unit(2, {}), error::none);
        EXPECT_EQ(file_bytes("s.txt"), s.existed ? "kept\r\n" : "");
    }
}

// No MODE is given, so OPEN must settle for reading when the file cannot be opened for writing.
// CLOSE must then leave the bytes as they were.
TEST_F(Files, ReadOnlyFileOpensAndReads) {
    put_file("ro.txt", "1.0\n");
    fs::permissions("ro.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(open_unit(4, {.FILE = "ro.txt", .STATUS = "OLD"}), error::none);
    error e;
    EXPECT_EQ(next_record(unit(4), e), "1.0");
    EXPECT_EQ(close_unit(4, {}), error::none);
    EXPECT_EQ(file_bytes("ro.txt"), "1.0\n");
}

// NEW fails on the name being taken, before it matters what bears the name; the other two fail on
// its being a directory. POSIX open() accepts a directory for reading, so the MODE = "READ" case
// needs a check beyond the result of that call.
TEST_F(Files, DirectoryIsNoDataFile) {
    fs::create_directory("d");
    EXPECT_EQ(open_unit(6, {.FILE = "d"}), error::permission_denied);
    EXPECT_EQ(open_unit(6, {.FILE = "d", .STATUS = "OLD", .MODE = "READ"}), error::permission_denied);
    EXPECT_EQ(open_unit(6, {.FILE = "d", .STATUS = "NEW"}), error::file_exists);
    EXPECT_EQ(find_unit(6), nullptr);
}

// The names are compared as files, not as text: another letter case, a leading "./" and a way
// round through the parent directory all lead to data.txt. Otherwise two units would hold the same
// file, each with its own handle and position.
TEST_F(Files, FileConnectedToAnotherUnitIsRefused) {
    ASSERT_EQ(open_unit(1, {.FILE = "data.txt"}), error::none);
    EXPECT_EQ(open_unit(2, {.FILE = "./DATA.txt"}), error::connected_elsewhere);
    EXPECT_EQ(open_unit(2, {.FILE = "../" + fs::current_path().filename().string() + "/data.txt"}),
              error::connected_elsewhere);
    EXPECT_EQ(find_unit(2), nullptr);
}

TEST_F(Files, ReopeningTheSameFileUpdatesOnlyTheBlankSetting) {
    ASSERT_EQ(open_unit(1, {.FILE = "a.txt"}), error::none);
    connection& c = unit(1);
    // Kept for comparison after the second OPEN, which must leave the connection, its handle and
    // the name as first given ("a.txt", not "A.TXT") and change only how blanks are read.
    const platform::handle h = c.handle;
    ASSERT_EQ(open_unit(1, {.FILE = "A.TXT", .BLANK = "ZERO"}), error::none);
    EXPECT_EQ(&unit(1), &c);
    EXPECT_EQ(c.handle, h);
    EXPECT_TRUE(c.blanks_are_zeros);
    EXPECT_EQ(c.file_name(), "a.txt");
    EXPECT_EQ(open_unit(1, {.FILE = "a.txt", .FORM = "UNFORMATTED"}), error::other_kind_same_file);
    // The access is part of the kind: UNFORMATTED is the form of both.
    ASSERT_EQ(open_unit(2, {.FILE = "u.bin", .FORM = "UNFORMATTED"}), error::none);
    EXPECT_EQ(open_unit(2, {.FILE = "u.bin", .ACCESS = "DIRECT", .RECL = 4}), error::other_kind_same_file);
    // The kind is unformatted in both cases, so the direct flag alone tells them apart. The
    // refused OPEN must not have changed it, which means comparing before storing any option.
    EXPECT_FALSE(unit(2).direct);
    ASSERT_EQ(open_unit(3, {.FILE = "d.bin", .ACCESS = "DIRECT", .RECL = 4}), error::none);
    EXPECT_EQ(open_unit(3, {.FILE = "d.bin", .FORM = "UNFORMATTED"}), error::other_kind_same_file);
    EXPECT_TRUE(unit(3).direct);
    // The names are expected in sorted order, not in the order of creation, and "A.TXT" must not
    // have become a second file.
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"a.txt", "d.bin", "u.bin"}));
}

TEST_F(Files, ReopeningOnAnotherFileClosesTheFirst) {
    ASSERT_EQ(open_unit(1, {.FILE = "a.txt"}), error::none);
    write_record(unit(1), "first");
    ASSERT_EQ(open_unit(1, {.FILE = "b.txt"}), error::none);
    // Unit 1 is still open, but on b.txt: the implied close must already have written all of the
    // first file's output, the line end of its last record included.
    EXPECT_EQ(file_bytes("a.txt"), "first\r\n");
    EXPECT_EQ(unit(1).file_name(), "b.txt");
}

TEST_F(Files, NumberedUnitsTakeTheFirstFreeEntryUpTo63) {
    // Entry 0 is not given to a numbered unit, so the loop starts at 1. The entry depends on the
    // order of opening and not on the number: unit 101 gets entry 1, unit 102 entry 2.
    for (int i = 1; i < table_size; ++i) {
        ASSERT_EQ(open_unit(100 + i, {.FILE = "f" + std::to_string(i)}), error::none);
        EXPECT_EQ(find_unit(100 + i), &entry(i));
    }
    // The full table must be noticed before the file is created, or a refused OPEN would leave
    // "one-more" behind.
    EXPECT_EQ(open_unit(-5, {.FILE = "one-more"}), error::too_many_units);
    EXPECT_FALSE(fs::exists("one-more"));
    // Unit 111 was the eleventh opened, so its CLOSE frees entry 11 in the middle of the table,
    // and unit -5 must take that one. Negative unit numbers are valid.
    ASSERT_EQ(close_unit(111, {}), error::none);
    ASSERT_EQ(open_unit(-5, {.FILE = "one-more"}), error::none);
    EXPECT_EQ(find_unit(-5), &entry(11));
}

TEST_F(Files, ScratchFileIsDeletedAtClose) {
    // With neither FILE nor STATUS, OPEN makes a scratch file just as STATUS = "SCRATCH" does.
    ASSERT_EQ(open_unit(3, {}), error::none);
    ASSERT_EQ(open_unit(4, {.STATUS = "SCRATCH"}), error::none);
    const std::string first(unit(3).file_name());
    const std::string second(unit(4).file_name());
    EXPECT_TRUE(unit(3).file.scratch);
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    write_record(unit(3), "scratch data");

    // KEEP contradicts a scratch file, so CLOSE is refused and the unit stays connected; the next
    // CLOSE, without a status, then deletes the file.
    EXPECT_EQ(close_unit(3, "KEEP"), error::keep_scratch);
    ASSERT_NE(find_unit(3), nullptr);
    EXPECT_EQ(close_unit(3, {}), error::none);
    EXPECT_EQ(close_unit(4, "DELETE"), error::none);
    EXPECT_TRUE(directory_names().empty());
}

TEST_F(Files, CloseKeepsOrDeletesAsAsked) {
    struct close_case {
        std::string_view status;
        error expected;
        bool kept;
    };
    const close_case cases[] = {
        {{}, error::none, true},
        {"keep", error::none, true},
        {" Delete", error::none, false},
        {"BURN", error::bad_status, true},
    };
    for (const close_case& k : cases) {
        SCOPED_TRACE(k.status);
        // NEW also guards the loop: a c.txt left over from the row before would be refused as
        // file_exists.
        ASSERT_EQ(open_unit(5, {.FILE = "c.txt", .STATUS = "NEW"}), error::none);
        write_record(unit(5), "out");
        EXPECT_EQ(close_unit(5, k.status), k.expected);
        EXPECT_EQ(fs::exists("c.txt"), k.kept);
        // A refused CLOSE leaves the unit connected. It is closed here in earnest, so that the
        // record is complete when the bytes are compared and unit 5 is free for the next row.
        if (k.expected != error::none) {
            ASSERT_EQ(close_unit(5, {}), error::none);
        }
        if (k.kept) {
            EXPECT_EQ(file_bytes("c.txt"), "out\r\n");
        }
        // For the row that deleted the file this does nothing: fs::remove returns false for a
        // missing file and does not throw.
        fs::remove("c.txt");
    }
    EXPECT_EQ(close_unit(5, "DELETE"), error::none); // not connected: nothing
}

} // namespace
} // namespace textio
