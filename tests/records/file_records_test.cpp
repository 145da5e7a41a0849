// The records of files: where reads and writes fall, the buffer and its blocks, records
// longer than it, READ statements over long lines, pipes; in a scratch directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "files_fixture.hpp"
#include "records/file.hpp"
#include "records/records.hpp"
#include "textio/textio.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using testing::Files;

// n characters in which no stretch repeats at a fixed distance: the numbers 0, 1, 2, ...
// one after another, each ended by a comma. A byte out of place changes the text.
std::string counting_text(std::size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += std::to_string(i) + ',';
    s.resize(n);
    return s;
}

TEST_F(Files, AppendWritesAfterTheEnd) {
    const std::string start = std::string(3000, 'x') + "\r\n";
    for (std::string_view mode : {std::string_view(), std::string_view("WRITE")}) {
        SCOPED_TRACE(mode);
        put_file("log.txt", start);
        ASSERT_EQ(open_unit(6, {.FILE = "log.txt", .ACCESS = "APPEND", .MODE = mode}), error::none);
        EXPECT_EQ(unit(6).access, mode.empty() ? access_mode::read_write : access_mode::write);
        write_record(unit(6), "more");
        ASSERT_EQ(close_unit(6, {}), error::none);
        EXPECT_EQ(file_bytes("log.txt"), start + "more\r\n");
    }
}

TEST_F(Files, FileWrittenOverEndsAfterItsLastRecord) {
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
        for (const std::string& record : k.records) write_record(unit(12), record);
        ASSERT_EQ(close_unit(12, {}), error::none);
        EXPECT_EQ(file_bytes("over.txt"), k.after);
    }
}

TEST_F(Files, ReadAndWriteWorkAtTheRecordPosition) {
    std::string hundred; // 100 records of 19 bytes: 1900
    for (int i = 0; i < 100; ++i) hundred += "record " + std::to_string(i / 10) + std::to_string(i % 10) + "--------\r\n";
    ASSERT_EQ(hundred.size(), 1900u);
    const auto first = [&](int n) { return hundred.substr(0, 19 * static_cast<std::size_t>(n)); };
    struct step_case {
        const char* property;
        std::string bytes;
        std::string steps; // r: read a record, w: write "new", e: a read meets the end
        std::string after;
    };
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
                const std::size_t end = std::min(k.bytes.find_first_of("\r\n", at), k.bytes.size());
                EXPECT_EQ(next_record(unit(14), e), k.bytes.substr(at, end - at));
                EXPECT_EQ(e, error::none);
                at = k.bytes.find('\n', end) + 1;
            } else {
                next_record(unit(14), e);
                EXPECT_EQ(e, error::end_of_file);
            }
        }
        ASSERT_EQ(close_unit(14, {}), error::none);
        EXPECT_EQ(file_bytes("rw.txt"), k.after);
    }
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
        while (expected.size() < static_cast<std::size_t>(size) + 200) {
            write_record(unit(7), line);
            expected += line + "\r\n";
        }
        EXPECT_EQ(file_bytes("out.txt"), expected.substr(0, static_cast<std::size_t>(size - size % 100)));
        ASSERT_EQ(close_unit(7, {}), error::none);
        EXPECT_EQ(file_bytes("out.txt"), expected);
        fs::remove("out.txt");
    }
}

TEST_F(Files, BlockSizeIsRoundedUpTo512UpTo64KiB) {
    const std::pair<int, int> cases[] = {{-5, 1024},   {0, 1024},    {1, 512},       {512, 512},     {513, 1024},
                                         {1025, 1536}, {4097, 4608}, {65535, 65536}, {65536, 65536}, {1 << 30, 65536}};
    for (auto [requested, size] : cases) EXPECT_EQ(block_size(requested), size) << requested;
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
    constexpr std::size_t size = 1536;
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
        set_column(c, k.column);
        char* const to = room(c, text.size());
        EXPECT_EQ(to != nullptr, k.fits);
        if (to != nullptr && k.fits) {
            EXPECT_EQ(to, c.output.data + c.output.record_start + k.column);
            std::copy(text.begin(), text.end(), to);
            commit(c, text.size());
        } else {
            ASSERT_EQ(put(c, text.data(), text.size()), error::none);
        }
        ASSERT_EQ(end_record(c), error::none);
        ASSERT_EQ(close_unit(16, {}), error::none);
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
            record.resize(std::max(record.size(), p.column + p.text.size()), ' ');
            record.replace(static_cast<std::size_t>(p.column), p.text.size(), p.text);
        }
        std::string expected;
        for (int i = 0; i < k.count; ++i) {
            connection& c = unit(15);
            for (const piece& p : k.pieces) {
                set_column(c, p.column);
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
        put_file("long.txt", c.line + "\r\n   5\n");
        OPEN(19, {.FILE = "long.txt", .STATUS = "OLD"});
        std::vector<std::int32_t> values(c.values.size(), -1);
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
        for (std::int32_t& v : values) r.item(v);
        EXPECT_EQ(r.end().code(), c.status);
        EXPECT_EQ(std::count(values.begin(), values.end() - 1, 1), 32767);
        EXPECT_EQ(values.back(), c.last);
        std::int32_t next = -1;
        EXPECT_EQ(READ(19, IOSTAT).item(next).end().code(), error::none);
        EXPECT_EQ(next, 5);
        CLOSE(19);
    }
}

TEST_F(Files, OpenReadAndCloseLeaveTheInputUntouched) {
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
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

} // namespace
} // namespace textio
