// OPEN, CLOSE, the table of units and the names of files, in a scratch directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "platform/platform.hpp"
#include "records/records.hpp"
#include "scratch_directory.hpp"
#include "textio/textio.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

// The order in which a directory is walked is unspecified, so the names are sorted before a test
// compares them with a literal list. The sort is by character code, which puts upper case first:
// MATRIZ.txt, matriz.TXT, matriz.txt.
std::vector<std::string> directory_names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The status of the read comes back through e and the text through the result. At the end of the
// file the tests expect an empty string, which an empty record gives too, so a caller that must
// tell them apart looks at e.
std::string next_record(connection& c, error& e) {
    record_buffer record;
    int length = 0;
    e = read_record(c, record, 300, length);
    return {record.data(), static_cast<std::size_t>(length)};
}

// n characters in which no stretch repeats at a fixed distance: the numbers 0, 1, 2, ...
// one after another, each ended by a comma. A byte out of place changes the text.
std::string counting_text(std::size_t n) {
    std::string s;
    // Whole numbers are appended until there are at least n characters, which may overshoot, and
    // the resize cuts the surplus: n = 5 builds "0,1,2," and returns "0,1,2". With n = 0 the loop
    // does not run and the text is empty.
    for (int i = 0; s.size() < n; ++i) s += std::to_string(i) + ',';
    s.resize(n);
    return s;
}

// The ASSERT macros return from the function they stand in, which is why this one is void. After a
// failure here the calling test goes on with its next statement, though it is already marked as
// failed.
void write_record(connection& c, const std::string& text) {
    ASSERT_EQ(put(c, text.data(), text.size()), error::none);
    ASSERT_EQ(end_record(c), error::none);
}

// Standard input from `input` and standard output into a file while alive; the console
// connections are made anew on both sides.
class redirected_console {
public:
    explicit redirected_console(const std::string& input) {
        // Text still held in the stdout buffer belongs to the real output. Without this flush it
        // would be written later, after descriptor 1 points to the temporary file, and turn up in
        // output().
        std::fflush(stdout);
        // dup2 below closes what descriptors 0 and 1 referred to, so these two copies are what the
        // destructor needs to bring the real input and output back.
        saved_in_ = ::dup(0);
        saved_out_ = ::dup(1);
        std::FILE* in = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        // Descriptor 0 shares the open file and its offset with this stream but not the stream's
        // buffer. The flush brings the bytes into the file, and the rewind moves the shared offset
        // back to 0; without it a reader would start at the end of the input.
        std::fflush(in);
        std::rewind(in);
        ::dup2(::fileno(in), 0);
        // Closing the stream gives up one reference only; descriptor 0 keeps the temporary file
        // open until the destructor replaces it.
        std::fclose(in);
        out_ = std::tmpfile();
        ::dup2(::fileno(out_), 1);
        // The connections are made only after both descriptors have been switched, so they start
        // out on the redirected files. The destructor keeps the same order on the way back:
        // descriptors first, connections last.
        connect_console();
    }
    // A copy would restore and close the same saved descriptors, and close out_, a second time.
    redirected_console(const redirected_console&) = delete;
    ~redirected_console() {
        ::dup2(saved_in_, 0);
        ::dup2(saved_out_, 1);
        ::close(saved_in_);
        ::close(saved_out_);
        std::fclose(out_);
        connect_console();
    }
    // Must be called while the object lives, since the destructor closes out_. The rewind moves
    // the offset that descriptor 1 shares, and reading up to EOF leaves it at the end again.
    std::string output() const {
        std::string bytes;
        std::rewind(out_);
        // ch is an int so that the byte 0xFF stays distinct from EOF; as a plain char it could end
        // the loop early.
        for (int ch; (ch = std::fgetc(out_)) != EOF;) bytes += static_cast<char>(ch);
        return bytes;
    }

private:
    int saved_in_;
    int saved_out_;
    std::FILE* out_;
};

class Files : public testing::ScratchDirectory {
protected:
    // An unconnected unit is recorded as a failure, and entry(0) is returned so that the caller
    // still gets a valid reference instead of dereferencing null. The numbered units in these
    // tests are placed from entry 1 on.
    static connection& unit(std::int32_t u) {
        connection* c = find_unit(u);
        EXPECT_NE(c, nullptr) << "unit " << u;
        return c ? *c : entry(0);
    }
};

struct refused_case {
    const char* property;
    std::int32_t unit;
    open_options options;
    error expected;
};

// A refusal has to come before any effect: after each case unit 1 is still unconnected and no file
// "a" has been created, although every option set except the console one names a unit that could
// have been opened.
TEST_F(Files, BadOptionsAreRefusedByNumberAndOpenNothing) {
    // A member left out takes its default, while an empty string counts as given: STATUS = "" is
    // refused as an unknown keyword.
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
        // The label is added to the message of any failure inside this pass of the loop, which
        // tells the rows of the table apart.
        SCOPED_TRACE(c.property);
        EXPECT_EQ(open_unit(c.unit, c.options), c.expected);
        EXPECT_EQ(find_unit(1), nullptr);
        EXPECT_FALSE(fs::exists("a"));
    }
}

TEST_F(Files, KeywordsMatchIgnoringCaseAndBlanks) {
    // Blanks are dropped inside a keyword as well as around it: " un Known " is read as UNKNOWN
    // and "Read Write" as READWRITE.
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
    EXPECT_EQ(c.record_length, 80);
}

TEST_F(Files, KindFollowsFormAndAccess) {
    struct kind_case {
        std::string_view form, access;
        unit_kind kind;
    };
    // FORM left out depends on ACCESS: sequential and APPEND give a formatted unit, DIRECT an
    // unformatted one. A FORM that is given wins, so FORMATTED with DIRECT is formatted_direct.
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
        // Each row starts from its own `existed` state, whatever the row before left behind.
        // Removing a file that is not there is no error.
        fs::remove("s.txt");
        if (s.existed) put_file("s.txt", "kept\r\n");
        ASSERT_EQ(open_unit(2, {.FILE = "s.txt", .STATUS = s.status}), s.expected);
        // The file is there afterwards if it was there before or the OPEN succeeded. So a refused
        // OLD must not create it, and a refused NEW must not remove it.
        EXPECT_EQ(fs::exists("s.txt"), s.existed || s.expected == error::none);
        if (s.expected != error::none) continue;
        EXPECT_EQ(unit(2).wrote_last, s.wrote_last);
        ASSERT_EQ(close_unit(2, {}), error::none);
        // An OPEN and CLOSE with no record between them changes no byte: an existing file keeps
        // "kept\r\n", and a created one stays empty.
        EXPECT_EQ(file_bytes("s.txt"), s.existed ? "kept\r\n" : "");
    }
}

TEST_F(Files, SystemsReasonSelectsTheError) {
    struct reason_case {
        platform::failure f;
        error expected;
    };
    const reason_case cases[] = {
        {platform::failure::not_found, error::file_not_found},   {platform::failure::exists, error::file_exists},
        {platform::failure::no_handles, error::no_more_handles}, {platform::failure::bad_name, error::bad_file_name},
        {platform::failure::no_space, error::device_full},       {platform::failure::other, error::bad_file_name},
    };
    // The file exists, so an error in the loop comes from the injected failure and not from a
    // missing file.
    put_file("r.txt", "");
    for (const reason_case& r : cases) {
        SCOPED_TRACE(static_cast<int>(r.expected));
        // The failure stands in for the system's answer to the open. Two reasons, bad_name and
        // other, share the error bad_file_name; access_denied is left to the fallback test, since
        // it does not end the OPEN at once when MODE is missing.
        platform::inject_failure(platform::operation::open, 1, r.f);
        EXPECT_EQ(open_unit(3, {.FILE = "r.txt", .STATUS = "OLD"}), r.expected);
        EXPECT_EQ(find_unit(3), nullptr);
    }
}

TEST_F(Files, AccessFallsBackFromReadWriteToRead) {
    put_file("ro.txt", "1.0\n");
    platform::inject_failure(platform::operation::open, 1, platform::failure::access_denied);
    // With no MODE, the refused read-write attempt is followed by one for reading, so the OPEN
    // succeeds and the unit ends up with read access only.
    ASSERT_EQ(open_unit(4, {.FILE = "ro.txt", .STATUS = "OLD"}), error::none);
    EXPECT_EQ(unit(4).access, access_mode::read);

    // With MODE only that access is tried.
    platform::inject_failure(platform::operation::open, 1, platform::failure::access_denied);
    EXPECT_EQ(open_unit(5, {.FILE = "other.txt", .MODE = "READWRITE"}), error::permission_denied);
    // The same unit opens without the failure being cleared first: the refused OPEN before has
    // used it up, and has left unit 5 unconnected.
    ASSERT_EQ(open_unit(5, {.FILE = "other.txt", .MODE = "WRITE"}), error::none);
    EXPECT_EQ(unit(5).access, access_mode::write);
}

TEST_F(Files, ReadOnlyFileOpensAndReads) {
    put_file("ro.txt", "1.0\n");
    // A user with full rights, such as root, may write the file despite these permissions. The
    // checks hold in that case too, because the test looks at the record and the bytes and not at
    // the access obtained.
    fs::permissions("ro.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(open_unit(4, {.FILE = "ro.txt", .STATUS = "OLD"}), error::none);
    error e;
    EXPECT_EQ(next_record(unit(4), e), "1.0");
    EXPECT_EQ(close_unit(4, {}), error::none);
    EXPECT_EQ(file_bytes("ro.txt"), "1.0\n");
}

TEST_F(Files, DirectoryIsNoDataFile) {
    fs::create_directory("d");
    EXPECT_EQ(open_unit(6, {.FILE = "d"}), error::permission_denied);
    EXPECT_EQ(open_unit(6, {.FILE = "d", .STATUS = "OLD", .MODE = "READ"}), error::permission_denied);
    // With NEW the name being taken decides, before it matters that a directory holds it; the
    // other two are refused because a directory cannot serve as a data file, even for reading
    // only.
    EXPECT_EQ(open_unit(6, {.FILE = "d", .STATUS = "NEW"}), error::file_exists);
    EXPECT_EQ(find_unit(6), nullptr);
}

TEST_F(Files, NamesAreTrimmedAndCutAt260) {
    ASSERT_EQ(open_unit(7, {.FILE = "  a.txt  "}), error::none);
    EXPECT_EQ(unit(7).file_name(), "a.txt");
    EXPECT_TRUE(fs::exists("a.txt"));

    // d/eee.../fff... is 260 characters; what follows is cut off.
    const std::string directory = "d/" + std::string(200, 'e');
    // The lengths add up as 2 + 200 + 1 + 57 = 260. The name is split into two components because
    // one of that length would be refused by the file system, which would hide whether the cut is
    // at the right place.
    const std::string name = directory + "/" + std::string(57, 'f');
    ASSERT_EQ(name.size(), 260u);
    fs::create_directories(directory);
    ASSERT_EQ(open_unit(8, {.FILE = name + "-cut-off.txt"}), error::none);
    EXPECT_EQ(unit(8).file_name(), name);
    EXPECT_TRUE(fs::exists(name));

    // One component of 260 characters is too long for the file system.
    EXPECT_EQ(open_unit(9, {.FILE = std::string(300, 'x')}), error::bad_file_name);
    // The length 8 is passed so that the zero byte and what follows belong to the string; built
    // from the literal alone it would end at "nul", which is a valid name.
    EXPECT_EQ(open_unit(9, {.FILE = std::string("nul\0byte", 8)}), error::bad_file_name);
}

TEST_F(Files, UserAndConNameTheConsole) {
    for (std::string_view name : {"user", "USER", "  con "}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(open_unit(10, {.FILE = name}), error::none);
        // However the console was spelled, the connection carries one name for it.
        EXPECT_EQ(unit(10).file_name(), "CON");
        // One unit on the console stands for two connections: the direction of the transfer
        // selects standard input for a READ and standard output for a WRITE.
        connection* c = nullptr;
        ASSERT_EQ(connection_for_transfer(10, false, c), error::none);
        EXPECT_EQ(c, &console_output());
        ASSERT_EQ(connection_for_transfer(10, true, c), error::none);
        EXPECT_EQ(c, &console_input());
        ASSERT_EQ(close_unit(10, {}), error::none);
        EXPECT_EQ(find_unit(10), nullptr);
    }
    // The names went to the console and not to the file system, so no file called user or con has
    // appeared.
    EXPECT_TRUE(directory_names().empty());
}

TEST_F(Files, FileConnectedToAnotherUnitIsRefused) {
    ASSERT_EQ(open_unit(1, {.FILE = "data.txt"}), error::none);
    // The comparison is made on the file that the name leads to, not on its text: "./DATA.txt"
    // differs in path and in case and still finds data.txt. The next call reaches the same file
    // through the parent directory.
    EXPECT_EQ(open_unit(2, {.FILE = "./DATA.txt"}), error::connected_elsewhere);
    EXPECT_EQ(open_unit(2, {.FILE = "../" + fs::current_path().filename().string() + "/data.txt"}),
              error::connected_elsewhere);
    EXPECT_EQ(find_unit(2), nullptr);
}

TEST_F(Files, ReopeningTheSameFileUpdatesOnlyTheBlankSetting) {
    ASSERT_EQ(open_unit(1, {.FILE = "a.txt"}), error::none);
    connection& c = unit(1);
    // The handle and the address of the entry are kept to tell an update in place from a close
    // followed by a new open, which would leave the same name and settings behind.
    const platform::handle h = c.handle;
    ASSERT_EQ(open_unit(1, {.FILE = "A.TXT", .BLANK = "ZERO"}), error::none);
    EXPECT_EQ(&unit(1), &c);
    EXPECT_EQ(c.handle, h);
    EXPECT_TRUE(c.blanks_are_zeros);
    // The spelling of the first OPEN stays, although the second one wrote A.TXT.
    EXPECT_EQ(c.file_name(), "a.txt");
    EXPECT_EQ(open_unit(1, {.FILE = "a.txt", .FORM = "UNFORMATTED"}), error::other_kind_same_file);
    // The access is part of the kind: UNFORMATTED is the form of both.
    ASSERT_EQ(open_unit(2, {.FILE = "u.bin", .FORM = "UNFORMATTED"}), error::none);
    EXPECT_EQ(open_unit(2, {.FILE = "u.bin", .ACCESS = "DIRECT", .RECL = 4}), error::other_kind_same_file);
    // The refused OPEN leaves the connection as it was. Unit 3 below checks the opposite change,
    // from direct to sequential.
    EXPECT_FALSE(unit(2).direct);
    ASSERT_EQ(open_unit(3, {.FILE = "d.bin", .ACCESS = "DIRECT", .RECL = 4}), error::none);
    EXPECT_EQ(open_unit(3, {.FILE = "d.bin", .FORM = "UNFORMATTED"}), error::other_kind_same_file);
    EXPECT_TRUE(unit(3).direct);
    // No reopening has created a second file, such as one named A.TXT.
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"a.txt", "d.bin", "u.bin"}));
}

TEST_F(Files, ReopeningOnAnotherFileClosesTheFirst) {
    ASSERT_EQ(open_unit(1, {.FILE = "a.txt"}), error::none);
    write_record(unit(1), "first");
    ASSERT_EQ(open_unit(1, {.FILE = "b.txt"}), error::none);
    // No CLOSE has been given, so the record can only have reached a.txt because the second OPEN
    // wrote out the buffer of the first connection.
    EXPECT_EQ(file_bytes("a.txt"), "first\r\n");
    EXPECT_EQ(unit(1).file_name(), "b.txt");
}

TEST_F(Files, NumberedUnitsTakeTheFirstFreeEntryUpTo63) {
    // Counting starts at 1 because entry 0 is not handed to a numbered unit. With units 101, 102
    // and so on, unit 100 + i lands in entry i as long as the entries are filled in order.
    for (int i = 1; i < table_size; ++i) {
        ASSERT_EQ(open_unit(100 + i, {.FILE = "f" + std::to_string(i)}), error::none);
        EXPECT_EQ(find_unit(100 + i), &entry(i));
    }
    EXPECT_EQ(open_unit(-5, {.FILE = "one-more"}), error::too_many_units);
    // A full table is noticed before the file is touched, so the refused OPEN creates nothing.
    EXPECT_FALSE(fs::exists("one-more"));
    ASSERT_EQ(close_unit(111, {}), error::none);
    ASSERT_EQ(open_unit(-5, {.FILE = "one-more"}), error::none);
    // Unit 111 held entry 11, so closing it leaves that one entry free, and unit -5 takes it.
    // Negative unit numbers are ordinary ones here.
    EXPECT_EQ(find_unit(-5), &entry(11));
}

TEST_F(Files, ScratchFileIsDeletedAtClose) {
    // An OPEN with neither a name nor a status makes a scratch file, just as STATUS = "SCRATCH"
    // does.
    ASSERT_EQ(open_unit(3, {}), error::none);
    ASSERT_EQ(open_unit(4, {.STATUS = "SCRATCH"}), error::none);
    const std::string first(unit(3).file_name());
    const std::string second(unit(4).file_name());
    EXPECT_TRUE(unit(3).scratch);
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    write_record(unit(3), "scratch data");

    EXPECT_EQ(close_unit(3, "KEEP"), error::keep_scratch);
    // KEEP contradicts a scratch file, and the refusal leaves the unit connected. That is why the
    // plain CLOSE that follows still finds it and deletes the file.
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
        ASSERT_EQ(open_unit(5, {.FILE = "c.txt", .STATUS = "NEW"}), error::none);
        write_record(unit(5), "out");
        EXPECT_EQ(close_unit(5, k.status), k.expected);
        EXPECT_EQ(fs::exists("c.txt"), k.kept);
        // A CLOSE with an unknown status does nothing, so the unit is still connected and its
        // record may still be in the buffer. The plain CLOSE frees the unit for the next row and
        // writes the bytes that are compared below.
        if (k.expected != error::none) {
            ASSERT_EQ(close_unit(5, {}), error::none);
        }
        if (k.kept) {
            EXPECT_EQ(file_bytes("c.txt"), "out\r\n");
        }
        // The next row opens with STATUS = "NEW", which fails if the file is still there.
        fs::remove("c.txt");
    }
    EXPECT_EQ(close_unit(5, "DELETE"), error::none); // not connected: nothing
}

TEST_F(Files, RefusedDeletionIsReportedAndTheUnitFreed) {
    ASSERT_EQ(open_unit(5, {.FILE = "c.txt"}), error::none);
    platform::inject_failure(platform::operation::remove, 1, platform::failure::access_denied);
    EXPECT_EQ(close_unit(5, "DELETE"), error::delete_refused);
    // A deletion the system refuses still frees the unit, unlike a bad status or KEEP on a scratch
    // file, which are refused before anything is done and leave the unit connected.
    EXPECT_EQ(find_unit(5), nullptr);
    EXPECT_TRUE(fs::exists("c.txt"));
}

TEST_F(Files, NameIsLookedUpAsSpelledThenIgnoringCase) {
    struct lookup_case {
        const char* property;
        std::vector<std::string> present;
        std::string opened; // the file whose bytes the unit reads, "" when created
        std::vector<std::string> after;
    };
    // The rows with two spellings need a file system that distinguishes case; on another one both
    // names would be the same file.
    const lookup_case cases[] = {
        {"OneMatchIsUsed", {"MATRIZ.TXT"}, "MATRIZ.TXT", {"MATRIZ.TXT"}},
        {"SpelledNameWins", {"matriz.txt", "Matriz.txt"}, "matriz.txt", {"Matriz.txt", "matriz.txt"}},
        {"SeveralMatchesCreateAsSpelled", {"MATRIZ.txt", "matriz.TXT"}, "", {"MATRIZ.txt", "matriz.TXT", "matriz.txt"}},
        {"NoMatchCreatesAsSpelled", {"other.txt"}, "", {"matriz.txt", "other.txt"}},
    };
    for (const lookup_case& l : cases) {
        SCOPED_TRACE(l.property);
        // Each file contains its own name, so the record read afterwards shows which of them the
        // OPEN has picked.
        for (const std::string& name : l.present) put_file(name, name + "\n");
        ASSERT_EQ(open_unit(15, {.FILE = "matriz.txt", .STATUS = "UNKNOWN"}), error::none);
        // The unit reports the name as the program spelled it, even where the bytes come from
        // MATRIZ.TXT.
        EXPECT_EQ(unit(15).file_name(), "matriz.txt");
        error e;
        const std::string record = next_record(unit(15), e);
        EXPECT_EQ(record, l.opened);
        // A file that the OPEN created is empty, so its first read meets the end; a file that was
        // found gives its record without an error.
        EXPECT_EQ(e, l.opened.empty() ? error::end_of_file : error::none);
        ASSERT_EQ(close_unit(15, {}), error::none);
        EXPECT_EQ(directory_names(), l.after);
        // The list after the CLOSE is used, not the one before, so that a file created by the OPEN
        // is removed as well and the next row starts in an empty directory.
        for (const std::string& name : l.after) fs::remove(name);
    }

    // DELETE removes the file that was found.
    put_file("B.TXT", "");
    ASSERT_EQ(open_unit(15, {.FILE = "b.txt"}), error::none);
    ASSERT_EQ(close_unit(15, "DELETE"), error::none);
    EXPECT_TRUE(directory_names().empty());

    // Only that file: when it is gone, the name is not looked up again.
    put_file("data.txt", "");
    put_file("DATA.TXT", "another file");
    ASSERT_EQ(open_unit(15, {.FILE = "data.txt"}), error::none);
    // The file is removed under the connected unit. A second lookup ignoring case at the CLOSE
    // would find DATA.TXT and delete a file the unit was not connected to.
    fs::remove("data.txt");
    EXPECT_EQ(close_unit(15, "DELETE"), error::delete_refused);
    EXPECT_EQ(find_unit(15), nullptr);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"DATA.TXT"});
}

TEST_F(Files, AppendWritesAfterTheEnd) {
    // The old content is longer than the default buffer of 1024 bytes, so the end to append to
    // lies beyond the first block.
    const std::string start = std::string(3000, 'x') + "\r\n";
    for (std::string_view mode : {std::string_view(), std::string_view("WRITE")}) {
        SCOPED_TRACE(mode);
        put_file("log.txt", start);
        ASSERT_EQ(open_unit(6, {.FILE = "log.txt", .ACCESS = "APPEND", .MODE = mode}), error::none);
        // APPEND sets only the starting position. The access still follows MODE, and both kinds of
        // access have to find the end.
        EXPECT_EQ(unit(6).access, mode.empty() ? access_mode::read_write : access_mode::write);
        write_record(unit(6), "more");
        ASSERT_EQ(close_unit(6, {}), error::none);
        EXPECT_EQ(file_bytes("log.txt"), start + "more\r\n");
    }
}

TEST_F(Files, FileWrittenOverEndsAfterItsLastRecord) {
    // These two lines take 18 + 8 = 26 bytes. Writing "  1.0\r\n" over them covers 7, so 19 old
    // bytes would remain behind the new record if the file were not cut at the CLOSE.
    const std::string old_lines = "  old first line\r\nsecond\r\n";
    const std::string long_old = std::string(3000, 'o') + "\r\n";
    struct over_case {
        const char* property;
        std::string old_bytes;
        std::string_view status;
        std::vector<std::string> records;
        std::string after;
    };
    const over_case cases[] = {
        {"OneShortRecordOverTwo", old_lines, "OLD", {"  1.0"}, "  1.0\r\n"},
        {"UnknownStatusAlike", old_lines, "UNKNOWN", {"  1.0"}, "  1.0\r\n"},
        {"ShortOverLong", long_old, "OLD", {"x"}, "x\r\n"},
        {"LongerThanTheOld", old_lines, "OLD", {std::string(2000, 'n')}, std::string(2000, 'n') + "\r\n"},
        {"NoRecordLeavesTheFile", old_lines, "OLD", {}, old_lines},
    };
    for (const over_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("over.txt", k.old_bytes);
        ASSERT_EQ(open_unit(12, {.FILE = "over.txt", .STATUS = k.status}), error::none);
        // The last row has no records. Nothing is written then, and the file must keep its old
        // bytes instead of being cut to nothing.
        for (const std::string& record : k.records) write_record(unit(12), record);
        ASSERT_EQ(close_unit(12, {}), error::none);
        EXPECT_EQ(file_bytes("over.txt"), k.after);
    }
}

// The end is set at the flush, once, and only where the file may have held bytes: a
// file this OPEN created, or one appended to, needs no call.
TEST_F(Files, EndIsSetOnlyWhereOldBytesMayFollow) {
    struct cut_case {
        const char* property;
        open_options options;
        bool existed;
        error at_close; // with every call to set the end failing
    };
    const cut_case cases[] = {
        {"ExistingFile", {.FILE = "cut.txt", .STATUS = "OLD"}, true, error::device_full},
        {"CreatedFile", {.FILE = "cut.txt", .STATUS = "NEW"}, false, error::none},
        {"ScratchFile", {.STATUS = "SCRATCH"}, false, error::none},
        {"Appended", {.FILE = "cut.txt", .ACCESS = "APPEND"}, true, error::none},
    };
    for (const cut_case& k : cases) {
        SCOPED_TRACE(k.property);
        if (k.existed) put_file("cut.txt", "old\r\n");
        ASSERT_EQ(open_unit(13, k.options), error::none);
        write_record(unit(13), "new");
        // The failure serves as a detector: a row that expects no error proves that its CLOSE made
        // no call to set the end. It is injected after the record is written, because that call
        // belongs to the flush.
        platform::inject_failure(platform::operation::set_end, 1, platform::failure::no_space);
        EXPECT_EQ(close_unit(13, {}), k.at_close);
        // Where no call was made the failure is still waiting, and would otherwise strike in a
        // later row.
        platform::clear_injected_failures();
        fs::remove("cut.txt");
    }
}

TEST_F(Files, ReadAndWriteWorkAtTheRecordPosition) {
    std::string hundred; // 100 records of 19 bytes: 1900
    // Two digits are written for each number, so every record has the same length: 7 + 2 + 8
    // characters and 2 for the line end, 19 in all. That lets first(n) cut at 19 * n.
    for (int i = 0; i < 100; ++i) hundred += "record " + std::to_string(i / 10) + std::to_string(i % 10) + "--------\r\n";
    ASSERT_EQ(hundred.size(), 1900u);
    const auto first = [&](int n) { return hundred.substr(0, 19 * static_cast<std::size_t>(n)); };
    struct step_case {
        const char* property;
        std::string bytes;
        std::string steps; // r: read a record, w: write "new", e: a read meets the end
        std::string after;
    };
    // Sixty records end at byte 60 * 19 = 1140, past the first block of 1024. The write has to
    // land there, although the buffer by then holds the second block and not the start of the
    // file.
    const step_case cases[] = {
        {"WriteAfterOneRead", hundred, "rw", first(1) + "new\r\n"},
        {"WriteAfterReadsIntoTheSecondBlock", hundred, std::string(60, 'r') + "w", first(60) + "new\r\n"},
        {"ReadAfterWriteMeetsTheEnd", hundred, "rrwe", first(2) + "new\r\n"},
        {"WriteBeforeAnyRead", hundred, "we", "new\r\n"},
        {"WritesAfterReadsGoOn", "a\nb\nc\nd\n", "rwww", "a\nnew\r\nnew\r\nnew\r\n"},
        {"UnendedLastLineGetsItsLineEnd", "1.0\n7", "rrw", "1.0\n7\r\nnew\r\n"},
    };
    for (const step_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("rw.txt", k.bytes);
        ASSERT_EQ(open_unit(14, {.FILE = "rw.txt", .STATUS = "OLD"}), error::none);
        std::size_t at = 0; // where the next record read begins in k.bytes
        for (char step : k.steps) {
            error e = error::none;
            if (step == 'w') {
                write_record(unit(14), "new");
            } else if (step == 'r') {
                // A record ends at the first CR or LF, or at the end of the bytes where there is
                // none. In "1.0\n7" the second read begins at 4, find_first_of gives npos, and the
                // minimum with the size makes the end 5: the record is "7".
                const std::size_t end = std::min(k.bytes.find_first_of("\r\n", at), k.bytes.size());
                EXPECT_EQ(next_record(unit(14), e), k.bytes.substr(at, end - at));
                EXPECT_EQ(e, error::none);
                // Skips the whole line end, one byte or two. After an unended last line npos + 1
                // wraps to 0, which has no effect because no row reads again after that.
                at = k.bytes.find('\n', end) + 1;
            } else {
                // What followed the written record is gone for the reader at once, before the
                // CLOSE has cut the file: a read after a write meets the end and not the old
                // records.
                next_record(unit(14), e);
                EXPECT_EQ(e, error::end_of_file);
            }
        }
        ASSERT_EQ(close_unit(14, {}), error::none);
        EXPECT_EQ(file_bytes("rw.txt"), k.after);
    }
}

TEST_F(Files, OutputThatCannotGoToItsPlaceLeavesTheFile) {
    const std::string bytes = "a\nb\nc\n";
    put_file("rw.txt", bytes);
    ASSERT_EQ(open_unit(14, {.FILE = "rw.txt", .STATUS = "OLD"}), error::none);
    error e;
    EXPECT_EQ(next_record(unit(14), e), "a");
    write_record(unit(14), "new");
    // The new record belongs at byte 2, behind "a\n", while reading may have moved the file
    // further on. If the system refuses the move back, the output is given up, because writing it
    // at the current place would damage other records.
    platform::inject_failure(platform::operation::seek, 1, platform::failure::access_denied);
    EXPECT_EQ(close_unit(14, {}), error::write_refused);
    EXPECT_EQ(file_bytes("rw.txt"), bytes);
}

// Every write to a file that the system refuses is an error, at the CLOSE that writes
// the buffer out: a full device F6422, any other failure (a file-size limit, a device
// error, an argument refused) F6421.
TEST_F(Files, EveryFailedWriteIsAnError) {
    struct failed_case {
        const char* property;
        platform::operation op;
        platform::failure f;
        error expected;
        std::string after; // the file's bytes: where the output failed, the old ones stay
    };
    using enum platform::operation;
    const std::string old_bytes = "old bytes\r\n";
    // In CutFails the 5 bytes "new\r\n" have replaced "old b", and as the end could not be set,
    // "ytes\r\n" remains. In CloseFails the write and the cut were done, so the file is right, and
    // the error is still reported.
    const failed_case cases[] = {
        {"DeviceFull", write, platform::failure::no_space, error::device_full, old_bytes},
        {"AccessDenied", write, platform::failure::access_denied, error::write_refused, old_bytes},
        {"ArgumentRefused", write, platform::failure::bad_name, error::write_refused, old_bytes},
        {"AnyOtherFailure", write, platform::failure::other, error::write_refused, old_bytes},
        {"CutFails", set_end, platform::failure::other, error::write_refused, "new\r\nytes\r\n"},
        {"CloseFails", close, platform::failure::other, error::write_refused, "new\r\n"},
    };
    for (const failed_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("w.txt", old_bytes);
        ASSERT_EQ(open_unit(13, {.FILE = "w.txt", .STATUS = "OLD"}), error::none);
        write_record(unit(13), "new");
        platform::inject_failure(k.op, 1, k.f);
        EXPECT_EQ(close_unit(13, {}), k.expected);
        // The unit is freed although its output failed, so a program can open it again after the
        // error.
        EXPECT_EQ(find_unit(13), nullptr);
        platform::clear_injected_failures();
        EXPECT_EQ(file_bytes("w.txt"), k.after);
    }

    // At the WRITE whose record does not fit the buffer, which writes out the ones before.
    ASSERT_EQ(open_unit(13, {.FILE = "w.txt"}), error::none);
    const std::string line(98, 'x'); // 100 bytes with the line end: ten fill the buffer
    for (int i = 0; i < 10; ++i) ASSERT_EQ(WRITE(13, format<"(A)">, IOSTAT).item(line).end().number(), 0);
    platform::inject_failure(platform::operation::write, 1, platform::failure::other);
    // The ten records take 1000 of the 1024 bytes and the eleventh needs 100, so this WRITE has to
    // write out the buffer and is the statement that reports the failure, not a later CLOSE.
    EXPECT_EQ(WRITE(13, format<"(A)">, IOSTAT).item(line).end().number(), 6421);
}

// A WRITE that fails drops its record, however it meets the failure: here the record's
// line end reaches the buffer's end, and writing out the records before it fails.
TEST_F(Files, FailedWriteDropsItsRecord) {
    struct dropped_case {
        const char* property;
        // A plain function pointer is enough because the lambdas capture nothing; that is also why
        // filler is static.
        io_status (*failing)(); // puts 23 characters, which end at the buffer's 1023rd byte
    };
    static const std::string filler(21, 'y');
    // Both rows reach 23 characters: 21 and "zz" for the format, and a leading blank, 21 and "z"
    // for the list-directed output. After ten records of 100 bytes they end at 1023, and the line
    // end would need 1025, so only the end of the record meets the full buffer.
    const dropped_case cases[] = {
        {"Formatted", [] { return WRITE(13, format<"(A,'zz')">, IOSTAT).item(filler).end(); }},
        {"ListDirected", [] { return WRITE(13, IOSTAT).item(filler + "z").end(); }},
    };
    for (const dropped_case& k : cases) {
        SCOPED_TRACE(k.property);
        ASSERT_EQ(open_unit(13, {.FILE = "d.txt", .STATUS = "NEW"}), error::none);
        for (int i = 0; i < 10; ++i) write_record(unit(13), std::string(98, 'x'));
        platform::inject_failure(platform::operation::write, 1, platform::failure::no_space);
        EXPECT_EQ(k.failing().number(), 6422);
        // The failure belongs to one statement. The next WRITE succeeds, and nothing of the
        // dropped record may stand before its text.
        EXPECT_EQ(WRITE(13, format<"(A)">, IOSTAT).item("next").end().number(), 0);
        ASSERT_EQ(close_unit(13, {}), error::none);
        EXPECT_EQ(file_bytes("d.txt"), "next\r\n"); // the ten records went with the failed write
        fs::remove("d.txt");
    }
}

// A field goes straight into the buffer only when all of it falls inside, counted from
// where the record begins there; else put() takes it and makes room. Either way the
// file gets the record byte for byte.
TEST_F(Files, FieldGoesIntoTheBufferOnlyWhereItFits) {
    struct room_case {
        const char* property;
        std::size_t before; // the characters of a record written first
        int column;
        std::size_t n;
        bool fits;
    };
    // A multiple of 512, so BLOCKSIZE is taken as it is and the buffer has this size exactly. The
    // cases depend on that to one byte.
    constexpr std::size_t size = 1536;
    // A record of 100 characters takes 102 bytes with its line end, so size - 102 characters are
    // the most that fit behind it. Starting at column 1000 leaves 1000 fewer, size - 1102. The
    // line end of the new record is not counted, and for no characters at all room() gives null.
    const room_case cases[] = {
        {"FreshBufferLessOne", 0, 0, size - 1, true},
        {"FreshBufferWhole", 0, 0, size, true},
        {"FreshBufferAndOne", 0, 0, size + 1, false},
        {"AfterARecordUpToTheEnd", 100, 0, size - 102, true},
        {"AfterARecordOneBeyond", 100, 0, size - 101, false},
        {"ColumnAfterARecordUpToTheEnd", 100, 1000, size - 1102, true},
        {"ColumnAfterARecordOneBeyond", 100, 1000, size - 1101, false},
        {"NoCharacters", 0, 0, 0, false},
    };
    for (const room_case& k : cases) {
        SCOPED_TRACE(k.property);
        ASSERT_EQ(open_unit(16, {.FILE = "r.txt", .STATUS = "NEW", .BLOCKSIZE = static_cast<int>(size)}), error::none);
        connection& c = unit(16);
        const std::string first = counting_text(k.before);
        if (k.before > 0) write_record(c, first);
        const std::string text = counting_text(k.n);
        // The column has to be set before room() is asked, since the space is measured from there
        // and the returned address includes it.
        set_column(c, k.column);
        char* const to = room(c, text.size());
        EXPECT_EQ(to != nullptr, k.fits);
        if (to != nullptr && k.fits) {
            EXPECT_EQ(to, c.out + c.record_start + k.column);
            std::copy(text.begin(), text.end(), to);
            // room() only gives the address; the characters copied there become part of the record
            // with this call.
            commit(c, text.size());
        } else {
            ASSERT_EQ(put(c, text.data(), text.size()), error::none);
        }
        ASSERT_EQ(end_record(c), error::none);
        ASSERT_EQ(close_unit(16, {}), error::none);
        // The columns skipped by set_column appear in the file as blanks: 1000 of them in the two
        // column cases.
        const std::string record = std::string(static_cast<std::size_t>(k.column), ' ') + text + "\r\n";
        EXPECT_EQ(file_bytes("r.txt"), (k.before > 0 ? first + "\r\n" : "") + record);
        fs::remove("r.txt");
    }
}

// A file record is final only when it ends: T and TL may go back to any of its
// columns, wherever the record falls in the file and however long it is.
TEST_F(Files, GoingBackInARecordLosesNothing) {
    struct piece {
        int column;
        std::string text;
    };
    struct back_case {
        const char* property;
        int block;
        int count; // records
        std::vector<piece> pieces;
    };
    // "A", eight blanks, "B" and the line end make 12 bytes. With 1024 bytes, 85 records end at
    // 1020 and the next one crosses the block's end; with 512 it is the one after 42 records, at
    // 504.
    const back_case cases[] = {
        {"ShortRecordsAcrossBlocks", 0, 100, {{9, "B"}, {0, "A"}}},
        {"ShortRecordsAcrossSmallBlocks", 512, 100, {{9, "B"}, {0, "A"}}},
        {"RecordLongerThanTheBuffer", 0, 3, {{0, std::string(3000, 'x')}, {0, "A"}, {4999, "Z"}, {1500, "M"}}},
        {"RecordLongerThanALargeBuffer", 4096, 2, {{9000, "Z"}, {0, std::string(5000, 'y')}, {2, "C"}}},
        {"LongRecordByteForByte", 0, 3, {{0, counting_text(3000)}, {1024, "K"}}},
    };
    for (const back_case& k : cases) {
        SCOPED_TRACE(k.property);
        ASSERT_EQ(open_unit(15, {.FILE = "t.txt", .STATUS = "NEW", .BLOCKSIZE = k.block}), error::none);
        std::string record;
        for (const piece& p : k.pieces) {
            // The expected record is built apart from the buffer. The resize pads with blanks up
            // to the end of the piece and does not shrink the record, and the replace overwrites:
            // {9, "B"} gives nine blanks and B, then {0, "A"} changes only the first character.
            record.resize(std::max(record.size(), p.column + p.text.size()), ' ');
            record.replace(static_cast<std::size_t>(p.column), p.text.size(), p.text);
        }
        std::string expected;
        for (int i = 0; i < k.count; ++i) {
            connection& c = unit(15);
            for (const piece& p : k.pieces) {
                set_column(c, p.column);
                // The pieces go in the order of the row, so a later one at a lower column
                // overwrites what an earlier one put there.
                ASSERT_EQ(put(c, p.text.data(), p.text.size()), error::none);
            }
            ASSERT_EQ(end_record(c), error::none);
            expected += record + "\r\n";
        }
        ASSERT_EQ(close_unit(15, {}), error::none);
        EXPECT_EQ(file_bytes("t.txt"), expected);
        fs::remove("t.txt");
    }
}

TEST_F(Files, NamedPipeIsReadToItsEnd) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    // The writer waits, at most ten seconds, for the reader that OPEN makes.
    std::thread writer([] {
        int fd = -1;
        for (int tries = 0; fd < 0 && tries < 10000; ++tries) {
            // Without O_NONBLOCK this call would wait for a reader and hang the test if OPEN
            // failed. With it the call fails while nobody reads, and is tried again after a
            // millisecond, up to 10000 times.
            fd = ::open("pipe", O_WRONLY | O_NONBLOCK);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (fd < 0) return;
        ::fcntl(fd, F_SETFL, 0);
        EXPECT_EQ(::write(fd, "1.0\n2.0\n", 8), 8);
        ::close(fd);
    });
    const error opened = open_unit(16, {.FILE = "pipe", .STATUS = "OLD"});
    const bool read_only = opened == error::none && unit(16).access == access_mode::read;
    // If either check below fails, it returns from the test, and destroying a thread that is still
    // joinable ends the whole program. So the thread is joined first in exactly the cases where a
    // check will fail; otherwise it is joined after the reading.
    if (!read_only) writer.join();
    ASSERT_EQ(opened, error::none);
    ASSERT_TRUE(read_only); // a writer of its own would keep the end away
    error e;
    EXPECT_EQ(next_record(unit(16), e), "1.0");
    EXPECT_EQ(next_record(unit(16), e), "2.0");
    next_record(unit(16), e);
    EXPECT_EQ(e, error::end_of_file);
    writer.join();
    ASSERT_EQ(close_unit(16, {}), error::none);
}

// READ statements of a file: a one-byte file without a line end, and BLANK="ZERO",
// which makes blanks in the unit's numeric fields zeros.
TEST_F(Files, ReadStatementsTakeTheFileAndItsBlankSetting) {
    put_file("seven.txt", "7");
    OPEN(17, {.FILE = "seven.txt", .STATUS = "OLD"});
    float v = 0;
    READ(17, format<"(F1.0)">).item(v).end();
    EXPECT_EQ(v, 7.0f);
    CLOSE(17);

    put_file("blanks.txt", " 1 5\r\n");
    // F4.1 sets the decimal point one digit from the right when the field has none. With blanks
    // ignored " 1 5" is 15 and gives 1.5; with blanks as zeros it is 0105 and gives 10.5. Leaving
    // BLANK out acts like NULL.
    const std::pair<std::string_view, float> cases[] = {{{}, 1.5f}, {"NULL", 1.5f}, {"ZERO", 10.5f}};
    for (auto [blank, expected] : cases) {
        SCOPED_TRACE(blank);
        OPEN(18, {.FILE = "blanks.txt", .STATUS = "OLD", .BLANK = blank});
        READ(18, format<"(F4.1)">).item(v).end();
        EXPECT_EQ(v, expected);
        CLOSE(18);
    }
}

// A formatted READ takes the whole line, however long: fields far past the first blocks
// read their characters, fields past the data read as blank, and the next READ takes
// the next line.
TEST_F(Files, FormattedReadTakesTheWholeLine) {
    // In CrEndsTheData the digits 34 stand behind a CR, so the I2 field finds no data and reads 0.
    // In FieldPastAMegabyte the value follows 32 * 32767 = 1048544 blanks.
    const struct {
        const char* property;
        std::string line;
        format_view format;
        std::vector<std::int32_t> values; // each -1 before the READ
    } cases[] = {
        {"FieldsAcrossColumn4096", std::string(4089, ' ') + "12345 67890", format<"(T4090,I5,1X,I5)">, {12345, 67890}},
        {"FieldAtColumn5000", std::string(4999, ' ') + "77", format<"(T5000,I2)">, {77}},
        {"FieldPastTheDataIsBlank", std::string(4999, ' ') + "77", format<"(T5000,I2,I3)">, {77, 0}},
        {"CrEndsTheData", std::string(4999, '1') + "2\r34", format<"(T5000,I1,I2)">, {2, 0}},
        {"FieldPastAMegabyte", std::string(32 * 32767, ' ') + "4321", format<"(32(32767X),I4)">, {4321}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // The short second line shows that the first READ has used up the long line entirely: the
        // next one must find 5 and not a remainder.
        put_file("long.txt", c.line + "\r\n   5\n");
        OPEN(19, {.FILE = "long.txt", .STATUS = "OLD"});
        // Starting from -1 tells a field that was read as blank, which stores 0, from an item that
        // was not stored at all.
        std::vector<std::int32_t> values(c.values.size(), -1);
        // The statement is held in a variable so that a loop can hand over as many items as the
        // row has; end() completes it and gives the status.
        auto r = READ(19, c.format, IOSTAT);
        for (std::int32_t& v : values) r.item(v);
        EXPECT_EQ(r.end().code(), error::none);
        EXPECT_EQ(values, c.values);
        std::int32_t next = -1;
        EXPECT_EQ(READ(19, format<"(I4)">, IOSTAT).item(next).end().code(), error::none);
        EXPECT_EQ(next, 5);
        CLOSE(19);
    }
}

// A list-directed READ keeps 65536 characters of a line: a value that ends at the last
// of them reads, one that goes on past them is 6408, and the values before it read.
TEST_F(Files, ListDirectedReadKeeps65536CharactersOfALine) {
    std::string ones;
    // These are 32767 * 2 = 65534 characters, so "22" fills exactly the last two that are kept. A
    // third digit, or even a blank, is character 65536 + 1 and makes the line too long.
    for (int i = 0; i < 32767; ++i) ones += "1 ";
    const struct {
        const char* property;
        std::string line;
        error status;
        std::int32_t last; // the 32768th item, -1 before the READ
    } cases[] = {
        {"ValueEndingAtTheLastCharacterKept", ones + "22", error::none, 22},
        {"ValueGoingOnPastIt", ones + "223", error::input_record_too_long, -1},
        {"BlankPastIt", ones + "22 ", error::input_record_too_long, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        put_file("list.txt", c.line + "\n5\n");
        OPEN(19, {.FILE = "list.txt", .STATUS = "OLD"});
        std::vector<std::int32_t> values(32768, -1);
        auto r = READ(19, IOSTAT);
        // The loop goes on handing over items after the error, and the status is collected at
        // end(). The last item must then still hold -1 rather than a shortened 22.
        for (std::int32_t& v : values) r.item(v);
        EXPECT_EQ(r.end().code(), c.status);
        EXPECT_EQ(std::count(values.begin(), values.end() - 1, 1), 32767);
        EXPECT_EQ(values.back(), c.last);
        std::int32_t next = -1;
        // Even after the error the rest of the long line is skipped, and the next READ starts on
        // the line with 5.
        EXPECT_EQ(READ(19, IOSTAT).item(next).end().code(), error::none);
        EXPECT_EQ(next, 5);
        CLOSE(19);
    }
}

TEST_F(Files, BlockSizeIsRoundedUpTo512UpTo64KiB) {
    // Zero and negative requests take the default of 1024. Others go up to the next multiple of
    // 512, as 1025 to 1536, and anything beyond 65536 is held there.
    const std::pair<int, int> cases[] = {{-5, 1024},   {0, 1024},    {1, 512},       {512, 512},     {513, 1024},
                                         {1025, 1536}, {4097, 4608}, {65535, 65536}, {65536, 65536}, {1 << 30, 65536}};
    for (auto [requested, size] : cases) EXPECT_EQ(block_size(requested), size) << requested;
}

// Output reaches the file a buffer at a time, 1024 bytes by default, BLOCKSIZE when
// given: the whole records that fill it, while the record that meets its end stays.
TEST_F(Files, OutputIsWrittenInBlocksOfTheBufferSize) {
    for (int block : {0, 512, 4096}) {
        SCOPED_TRACE(block);
        ASSERT_EQ(open_unit(7, {.FILE = "out.txt", .STATUS = "NEW", .BLOCKSIZE = block}), error::none);
        const int size = block == 0 ? 1024 : block;
        const std::string line(98, 'x'); // 100 bytes a record with its line end
        std::string expected;
        // At least 200 bytes more than the buffer holds are written, which forces one write to the
        // file but not a second: for 512 there are 8 records, 500 bytes written out and 300 still
        // held.
        while (expected.size() < static_cast<std::size_t>(size) + 200) {
            write_record(unit(7), line);
            expected += line + "\r\n";
        }
        // Only whole records are written out, so with records of 100 bytes the file has 1000 bytes
        // for a buffer of 1024, 500 for 512 and 4000 for 4096. The rest follows at the CLOSE.
        EXPECT_EQ(file_bytes("out.txt"), expected.substr(0, static_cast<std::size_t>(size - size % 100)));
        ASSERT_EQ(close_unit(7, {}), error::none);
        EXPECT_EQ(file_bytes("out.txt"), expected);
        fs::remove("out.txt");
    }
}

TEST_F(Files, OpenReadAndCloseLeaveTheInputUntouched) {
    // Both kinds of line end, an empty record and a last line without an end: whatever the reader
    // makes of them, it must not write them back in another form.
    const std::string bytes = "1.0\r\n2.0\n\r\n3.0";
    put_file("in.txt", bytes);
    struct stat before;
    ASSERT_EQ(::stat("in.txt", &before), 0);
    ASSERT_EQ(open_unit(20, {.FILE = "in.txt", .STATUS = "OLD"}), error::none);
    error e = error::none;
    // A file of n bytes holds at most n records: a reader that goes on past them fails.
    for (std::size_t n = 0; e == error::none && n <= bytes.size(); ++n) next_record(unit(20), e);
    EXPECT_EQ(e, error::end_of_file);
    ASSERT_EQ(close_unit(20, {}), error::none);
    struct stat after;
    ASSERT_EQ(::stat("in.txt", &after), 0);
    EXPECT_EQ(file_bytes("in.txt"), bytes);
    // The time of change would also reveal a write that put the same bytes back, which comparing
    // the contents cannot.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(Files, TransferFindsTheConnection) {
    connection* c = nullptr;
    ASSERT_EQ(connection_for_transfer(console_unit, true, c), error::none);
    EXPECT_EQ(c, &console_input());
    ASSERT_EQ(connection_for_transfer(console_unit, false, c), error::none);
    EXPECT_EQ(c, &console_output());

    put_file("in.txt", "1\n");
    ASSERT_EQ(open_unit(21, {.FILE = "in.txt"}), error::none);
    ASSERT_EQ(connection_for_transfer(21, true, c), error::none);
    EXPECT_EQ(c, &unit(21));
    error e;
    // The second read meets the end of this one-record file. Looking up the unit afterwards must
    // still succeed and give the same connection.
    next_record(*c, e);
    next_record(*c, e);
    EXPECT_EQ(e, error::end_of_file);
    // The flag is the statement's to meet, once it holds the unit's lock (6405 end to end).
    ASSERT_EQ(connection_for_transfer(21, true, c), error::none);
    EXPECT_EQ(c, &unit(21));
}

TEST_F(Files, UnopenedUnitTakesTheNextArgument) {
    char program[] = "program", blank[] = "  ", missing[] = "missing.txt", out[] = "out.txt";
    char* argv[] = {program, blank, missing, out, nullptr};
    // The blank argument is passed over and missing.txt is used up by the READ although its OPEN
    // fails, so the WRITE on unit 8 gets out.txt.
    set_arguments(4, argv);
    connection* c = nullptr;
    EXPECT_EQ(connection_for_transfer(7, true, c), error::file_not_found); // a READ needs the file
    EXPECT_FALSE(fs::exists("missing.txt"));
    ASSERT_EQ(connection_for_transfer(8, false, c), error::none);
    EXPECT_EQ(c, &unit(8));
    EXPECT_EQ(c->file_name(), "out.txt");
    EXPECT_EQ(directory_names(), std::vector<std::string>{"out.txt"});
}

TEST_F(Files, UnopenedUnitAsksForItsName) {
    const std::string question = "File name missing or blank - please enter file name\r\nUNIT -9? ";
    std::string shown;
    {
        // The first reply is blank, so the same question is asked again before the second one is
        // accepted.
        redirected_console console("   \nasked.txt\n");
        // The console is set up as owing a line end. The question must first pay it, which is the
        // "\r\n" at the start of the expected text, and must then clear the flag.
        console_output().wrote_last = true;
        connection* c = nullptr;
        ASSERT_EQ(connection_for_transfer(-9, false, c), error::none);
        EXPECT_EQ(c->file_name(), "asked.txt");
        EXPECT_FALSE(console_output().wrote_last);
        // A blank FILE in an OPEN asks in the same way. The input is used up by now, so the
        // question is shown once and the OPEN reports the end of the file.
        EXPECT_EQ(open_unit(10, {.FILE = "  "}), error::end_of_file); // no reply left
        shown = console.output();
    }
    // Compared after the block, when standard output is restored, so that the message of a failure
    // here is not written into the temporary file.
    EXPECT_EQ(shown, "\r\n" + question + question + "File name missing or blank - please enter file name\r\nUNIT 10? ");
    EXPECT_EQ(directory_names(), std::vector<std::string>{"asked.txt"});
}

TEST_F(Files, CloseOfTheConsolePaysItsLineEnd) {
    std::string shown;
    {
        redirected_console console("");
        EXPECT_EQ(close_unit(console_unit, {}), error::none); // nothing owed
        console_output().wrote_last = true;
        EXPECT_EQ(close_unit(console_unit, {}), error::none);
        EXPECT_FALSE(console_output().wrote_last);
        // A numbered unit connected to the console shares its state: closing unit 11 pays the line
        // end that console_output() owes.
        ASSERT_EQ(open_unit(11, {.FILE = "CON"}), error::none);
        console_output().wrote_last = true;
        EXPECT_EQ(close_unit(11, {}), error::none);
        shown = console.output();
    }
    // Three closes, but only the two that found wrote_last set have written a line end.
    EXPECT_EQ(shown, "\r\n\r\n");
}

} // namespace
} // namespace textio
