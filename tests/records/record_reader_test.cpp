// The record reader: lines of a file, a pipe or a terminal, read in blocks.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/file.hpp"
#include "records/record_reader.hpp"
#include "platform/platform.hpp"

using namespace std::string_literals;

namespace textio {
namespace {

// A descriptor reading `bytes` from an unnamed temporary file.
int file_holding(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    const int fd = ::dup(::fileno(f));
    std::fclose(f);
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

struct reader {
    connection c;
    explicit reader(const std::string& bytes) { c.handle = file_holding(bytes); }
    reader(const reader&) = delete;
    ~reader() { ::close(c.handle); }

    std::string next(int limit, error& e) {
        int length = -1;
        e = read_record(c, buffer, limit, length);
        return {buffer.data(), static_cast<std::size_t>(length)};
    }
    // The same record taken in place where it can be.
    std::string take(int limit, error& e) {
        const char* data = nullptr;
        int length = -1;
        e = take_line(c, buffer, limit, data, length);
        return {data, static_cast<std::size_t>(length)};
    }
    record_buffer buffer;
};

// Every record of `bytes`, at most `limit` data bytes kept of each and "|cut" after one
// that had more, up to the end of the file, copied or taken in place. A file of n bytes
// holds at most n records: a reader that goes on past them fails here, and soon.
std::vector<std::string> records_of(const std::string& bytes, int limit, bool in_place = false) {
    reader r(bytes);
    std::vector<std::string> records;
    for (error e = error::none; records.size() <= bytes.size();) {
        std::string record = in_place ? r.take(limit, e) : r.next(limit, e);
        if (e == error::input_record_too_long) {
            record += "|cut";
        } else if (e != error::none) {
            EXPECT_EQ(e, error::end_of_file);
            EXPECT_TRUE(r.c.input.end_of_file);
            return records;
        }
        records.push_back(std::move(record));
    }
    ADD_FAILURE() << "more records than the file has bytes";
    return records;
}

struct reader_case {
    const char* property;
    std::string bytes;
    int limit;
    std::vector<std::string> records;
};

TEST(RecordReader, RecordsEndAtTheirLineEndAndTheirDataAtCrOrLf) {
    const std::string block(1024, 'x');
    const std::string almost(1023, 'x');
    const reader_case cases[] = {
        {"CrLfLineEnds", "1.0\r\n2.0\r\n", 80, {"1.0", "2.0"}},
        {"LfLineEnds", "1.0\n2.0\n", 80, {"1.0", "2.0"}},
        {"LastLineWithoutLineEnd", "1.0\n2.0", 80, {"1.0", "2.0"}},
        {"EmptyFileHasNoRecord", "", 80, {}},
        {"EmptyLinesAreEmptyRecords", "\n\r\n", 80, {"", ""}},
        {"CrInMidLineEndsTheData", "ab\rcd\nef\n", 80, {"ab", "ef"}},
        {"CrOnlyLineEndsMakeOneRecord", "a\rb\rc\r", 80, {"a"}},
        {"NulBytesAreData", "a\0b\n\0\n"s, 80, {"a\0b"s, "\0"s}},
        {"ShortLimitKeepsTheStartAndTellsTheCut", "abcdef\nxyz\n", 3, {"abc|cut", "xyz"}},
        {"ZeroLimitStillSkipsTheLine", "abc\nd\n\n", 0, {"|cut", "|cut", ""}},
        {"DataOfTheLimitAreWhole", "abc\r\nabcd\n", 3, {"abc", "abc|cut"}},
        {"BytesAfterACrAreNoData", "abc\rdefg\n", 3, {"abc"}},
        {"LineLongerThanABlock", std::string(1500, 'a') + "\nb\n", 2000, {std::string(1500, 'a'), "b"}},
        {"LineLongerThanABlockCut", std::string(1500, 'a') + "\nb\n", 100, {std::string(100, 'a') + "|cut", "b"}},
        {"LineOfManyBlocksAtItsLimit", std::string(5000, 'a') + "\nb\n", 5000, {std::string(5000, 'a'), "b"}},
        {"LineOfManyBlocksPastItsLimit", std::string(5001, 'a') + "\n", 5000, {std::string(5000, 'a') + "|cut"}},
        {"LfLastInBlock", almost + "\ny\n", 2000, {almost, "y"}},
        {"LfFirstInNextBlock", block + "\ny\n", 2000, {block, "y"}},
        {"CrLfAcrossBlocks", almost + "\r\nz", 2000, {almost, "z"}},
        {"CrAfterABlockOfData", block + "\rtail\nz\n", 2000, {block, "z"}},
        {"CrInTheFirstBlockOfALongRecord", "ab\r" + std::string(1500, 'c') + "\nz\n", 2000, {"ab", "z"}},
        {"BlockWithoutLineEndAtTheEnd", block, 2000, {block}},
        {"OneByteFileWithoutLineEnd", "7", 80, {"7"}},
        {"LastBlockOneByteWithoutLineEnd", almost + "\n7", 2000, {almost, "7"}},
        {"TabsAndFormFeedsAreData", "a\tb\r\n\f\n", 80, {"a\tb", "\f"}},
        {"CrLfLastInBlock", std::string(1022, 'x') + "\r\ny\n", 2000, {std::string(1022, 'x'), "y"}},
    };
    for (const reader_case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(records_of(c.bytes, c.limit), c.records);
        EXPECT_EQ(records_of(c.bytes, c.limit, true), c.records) << "in place";
    }
}

// Lines of every length up to a few words, of bytes chosen among line ends, the bytes
// next to them and bytes whose low seven bits are a CR or LF: the records taken in
// place are the copies, read after read.
TEST(RecordReader, RecordsTakenInPlaceAreTheCopiesOverAnyBytes) {
    const char alphabet[] = {'\r', '\n', '\t', '\x0B', '\x0C', '\x0E', '\0', '\x8A', '\x8D', '\xFF', ' ', 'a'};
    std::mt19937 random(1024);
    std::string bytes;
    while (bytes.size() < 5 * file_buffer_size) {
        const std::size_t length = random() % 20;
        for (std::size_t i = 0; i < length; ++i)
            bytes += random() % 3 == 0 ? alphabet[random() % sizeof alphabet] : static_cast<char>('0' + random() % 10);
        bytes += random() % 2 == 0 ? "\r\n" : "\n";
    }
    EXPECT_EQ(records_of(bytes, 80, true), records_of(bytes, 80));
}

TEST(RecordReader, EndOfFileSetsTheFlagAndStays) {
    reader r("1.0\n");
    error e;
    EXPECT_EQ(r.next(80, e), "1.0");
    EXPECT_EQ(e, error::none);
    EXPECT_FALSE(r.c.input.end_of_file);
    r.next(80, e);
    EXPECT_EQ(e, error::end_of_file);
    EXPECT_TRUE(r.c.input.end_of_file);
    r.next(80, e);
    EXPECT_EQ(e, error::end_of_file);
}

// A line of ten megabytes: kept whole within the limit, else cut with its rest skipped
// through its line end; the storage grown for it takes the short records after it.
TEST(RecordReader, LongLineIsKeptUpToTheLimitAndSkippedThroughItsLineEnd) {
    std::string bytes(10 << 20, 'x');
    bytes += "\nnext\n";
    for (const bool in_place : {false, true}) {
        reader r(bytes + bytes);
        error e;
        EXPECT_EQ(in_place ? r.take(INT_MAX, e) : r.next(INT_MAX, e), std::string(10 << 20, 'x'));
        EXPECT_EQ(e, error::none);
        EXPECT_EQ(in_place ? r.take(INT_MAX, e) : r.next(INT_MAX, e), "next");
        EXPECT_EQ(r.next(80, e), std::string(80, 'x'));
        EXPECT_EQ(e, error::input_record_too_long);
        EXPECT_EQ(r.next(80, e), "next");
        EXPECT_EQ(e, error::none);
    }
}

TEST(RecordReader, ReadFailureIsErrorSixFiveHundred) {
    reader r("1.0\n");
    platform::inject_failure(platform::operation::read, 1, platform::failure::other);
    error e;
    r.next(80, e);
    EXPECT_EQ(e, error::read_failed);
    EXPECT_FALSE(r.c.input.end_of_file);
    platform::clear_injected_failures();

    EXPECT_EQ(read_byte(r.c, e), '1');
    EXPECT_EQ(r.next(80, e), ".0");
    platform::inject_failure(platform::operation::read, 1, platform::failure::other);
    EXPECT_EQ(read_byte(r.c, e), -1);
    EXPECT_EQ(e, error::read_failed);
    platform::clear_injected_failures();
}

TEST(RecordReader, BytesAndRecordsShareTheBuffer) {
    reader r("xy\nz");
    error e;
    EXPECT_EQ(read_byte(r.c, e), 'x');
    EXPECT_EQ(r.next(80, e), "y");
    EXPECT_EQ(read_byte(r.c, e), 'z');
    EXPECT_EQ(read_byte(r.c, e), '\n'); // supplied at the end of the input
    EXPECT_EQ(read_byte(r.c, e), -1);
    EXPECT_EQ(e, error::none);
    EXPECT_TRUE(r.c.input.end_of_file);
}

TEST(RecordReader, ByteValuesAreNotNegative) {
    reader r("\xA1\xFF\n");
    error e;
    EXPECT_EQ(read_byte(r.c, e), 0xA1);
    EXPECT_EQ(read_byte(r.c, e), 0xFF);
}

TEST(RecordReader, LineArrivingInPiecesThroughAPipeIsOneRecord) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    connection c;
    c.handle = ends[0];
    ASSERT_EQ(::write(ends[1], "ab", 2), 2);
    error e;
    EXPECT_EQ(read_byte(c, e), 'a'); // the block read holds "ab" only
    ASSERT_EQ(::write(ends[1], "cd\n", 3), 3);
    ::close(ends[1]);
    record_buffer record;
    int length = 0;
    ASSERT_EQ(read_record(c, record, 80, length), error::none);
    EXPECT_EQ(std::string(record.data(), static_cast<std::size_t>(length)), "bcd");
    EXPECT_EQ(read_record(c, record, 80, length), error::end_of_file);
    ::close(ends[0]);
}

// Lines typed at a terminal: the console's buffer of 132 characters is the limit.
TEST(RecordReader, TypedLineLongerThanTheConsoleBufferIsRefused) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios modes;
    ASSERT_EQ(::tcgetattr(slave, &modes), 0);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &modes), 0);

    connection c;
    c.kind = unit_kind::terminal;
    c.handle = slave;
    record_buffer record;
    int length = 0;
    const std::string fits(132, 'f');
    const std::string typed = fits + "\n" + std::string(133, 'g') + "\nok\n";
    ASSERT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    EXPECT_EQ(read_record(c, record, 200, length), error::none);
    EXPECT_EQ(length, 132);
    EXPECT_EQ(read_record(c, record, 200, length), error::console_line_too_long);
    EXPECT_EQ(read_record(c, record, 200, length), error::none);
    EXPECT_EQ(std::string(record.data(), static_cast<std::size_t>(length)), "ok");
    ::close(slave);
    ::close(master);

    // The same line from a file is no typed line.
    reader r(std::string(200, 'h') + "\n");
    r.c.kind = unit_kind::terminal;
    error e;
    EXPECT_EQ(r.next(200, e).size(), 200u);
    EXPECT_EQ(e, error::none);
}

} // namespace
} // namespace textio
