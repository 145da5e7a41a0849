// Transfers by record number (formatted and unformatted) and unformatted sequential and
// BINARY transfers: the bytes of the files they write, reading them back, and their
// errors with their statuses (their reports: file_reports_test.cpp).
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <functional>
#include <string>

#include "scratch_directory.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

using Transfers = testing::ScratchDirectory;

// The little-endian bytes of a 4-byte value, as a record's length marker is written.
std::string le32(std::uint32_t n) {
    std::string s(4, '\0');
    // Shifting fixes the order whatever the machine's own is: le32(10) is 0A 00 00 00.
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(n >> (8 * i));
    return s;
}
template <class T>
std::string bytes_of(T v) {
    // Takes the value as it lies in memory, in the machine's byte order, so T must be trivially
    // copyable and have no padding bytes.
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

TEST_F(Transfers, FormattedDirectRecordsWrittenOutOfOrderReadBack) {
    // With RECL 6, record n starts at byte 6 * (n - 1) and a formatted record has no line end:
    // record 3 is bytes 12 to 17.
    ASSERT_EQ(OPEN(4, {.FILE = "d.txt", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 6}, IOSTAT).number(), 0);
    // I3 gives " 42" and A gives "xyz", which fill the six bytes exactly.
    EXPECT_EQ(WRITE(4, REC(3), format<"(I3,A)">, IOSTAT).item(42).item("xyz").end().number(), 0);
    EXPECT_EQ(WRITE(4, REC(1), format<"(A)">, IOSTAT).item("ab").end().number(), 0);
    // Between records 1 and 3 the file has record 2 as the system leaves a gap.
    EXPECT_EQ(file_bytes("d.txt").substr(0, 6), "ab    ");
    EXPECT_EQ(file_bytes("d.txt").substr(12), " 42xyz");
    // Fills the gap with "  1.50", and takes a run-time format through the same path by record
    // number.
    EXPECT_EQ(WRITE(4, REC(2), runtime_format("(F6.2)"), IOSTAT).item(1.5f).end().number(), 0);
    // Record 1 is rewritten while 2 and 3 lie after it. A direct WRITE must not end the file
    // behind itself, as a sequential one does.
    EXPECT_EQ(WRITE(4, REC(1), format<"(A)">, IOSTAT).item("over").end().number(), 0); // in place
    std::int32_t n = 0;
    char text[3];
    float x = 0;
    EXPECT_EQ(READ(4, REC(3), format<"(I3,A)">, IOSTAT).item(n).item(text).end().number(), 0);
    EXPECT_EQ(n, 42);
    // The array has no room for a NUL, so its length is given.
    EXPECT_EQ(std::string(text, 3), "xyz");
    EXPECT_EQ(READ(4, REC(2), format<"(F6.0)">, IOSTAT).item(x).end().number(), 0);
    EXPECT_EQ(x, 1.5f);
    // NEXTREC follows the last transfer, the READ of record 2, and not the highest record written.
    EXPECT_EQ(INQUIRE(4).NEXTREC, 3);
    ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
    EXPECT_EQ(file_bytes("d.txt"), "over    1.50 42xyz"); // no line ends, nothing cut
}

TEST_F(Transfers, UnformattedDirectRecordsHoldTheItemsBytesPaddedWithZeros) {
    // Without FORM a direct file is unformatted, so the WRITEs below need no format.
    ASSERT_EQ(OPEN(4, {.FILE = "d.bin", .ACCESS = "DIRECT", .RECL = 12}, IOSTAT).number(), 0);
    const std::complex<float> z{1.0f, -2.0f};
    // The items take 2 + 8 = 10 of the 12 bytes, and zeros fill the last two. They are packed
    // without alignment: the complex value starts at byte 2 of the record.
    EXPECT_EQ(WRITE(4, REC(2), IOSTAT).item(std::int16_t{-2}).item(z).end().number(), 0);
    // 8 + 4 bytes fill the record exactly, so this one has no padding.
    EXPECT_EQ(WRITE(4, REC(1), IOSTAT).item(2.5).item(logical4{1}).end().number(), 0);
    const std::string expected =
        bytes_of(2.5) + bytes_of(std::int32_t{1}) + bytes_of(std::int16_t{-2}) + bytes_of(z) + std::string(2, '\0');
    EXPECT_EQ(file_bytes("d.bin"), expected);
    std::int16_t k = 0;
    std::complex<float> w;
    double d = 0;
    EXPECT_EQ(READ(4, REC(2), IOSTAT).item(k).item(w).end().number(), 0);
    EXPECT_EQ(READ(4, REC(1), IOSTAT).item(d).end().number(), 0); // the rest is skipped
    EXPECT_EQ(k, -2);
    EXPECT_EQ(w, z);
    EXPECT_EQ(d, 2.5);
    ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
    EXPECT_EQ(file_bytes("d.bin"), expected);
}

TEST_F(Transfers, UnformattedSequentialRecordsAreFramedByTheirLength) {
    // These 47 bytes are more than the 42 that the three records take (18 + 8 + 16), so any old
    // tail left in the file shows in the comparison.
    put_file("u.bin", "old bytes that the records replace, all of them");
    ASSERT_EQ(OPEN(4, {.FILE = "u.bin", .FORM = "UNFORMATTED"}, IOSTAT).number(), 0);
    // The length in both markers counts the items only: 4 + 4 + 2 = 10, without the eight bytes of
    // the markers.
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).item(std::int32_t{7}).item(0.25f).item("ab").end().number(), 0);
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).end().number(), 0); // a record of no bytes
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).item(-1.0).end().number(), 0);
    const std::string expected = le32(10) + bytes_of(std::int32_t{7}) + bytes_of(0.25f) + "ab" + le32(10) + le32(0) +
                                 le32(0) + le32(8) + bytes_of(-1.0) + le32(8);
    EXPECT_EQ(REWIND(4, IOSTAT).number(), 0);
    EXPECT_EQ(file_bytes("u.bin"), expected);
    std::int32_t n = 0;
    double d = 0;
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), 0); // fewer items: the rest skipped
    // A READ without items still moves past one record, here the empty one; otherwise the next
    // READ would meet it instead of the -1.0.
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).end().number(), 0);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(d).end().number(), 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(d, -1.0);
    // The first READ at the end gets 6501 and leaves the unit after its end, where the next one
    // gets 6405.
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), 6501);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), 6405);
    // After the end BACKSPACE goes to just before it; again, back over the last record.
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), 6501);
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    // The step before this one only undid the end of the file; this one moves over the record of
    // -1.0.
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    d = 0;
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(d).end().number(), 0);
    EXPECT_EQ(d, -1.0);
    // From after the third record two steps lead to before the empty second one. Its two markers,
    // with nothing between them, must count as a whole record on the way back too.
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).end().number(), 0);
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0); // at the start: nothing
    float x = 0;
    // Reading the 0.25 that follows the first integer shows that the unit stands at the start of
    // record 1.
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).item(x).end().number(), 0);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(REWIND(4, IOSTAT).number(), 0);
    // More items than the record holds: refused, the unit after the record all the same.
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).item(n).item(n).end().number(), 6505);
    // A WRITE after BACKSPACE replaces the record and ends the file after it.
    EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 0);
    // The unit stands before record 1, so this one-byte record replaces it and records 2 and 3 go
    // with it.
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).item(std::int8_t{3}).end().number(), 0);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), 6501); // the file ends there at once
    ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
    // Nine bytes are left of the 42.
    EXPECT_EQ(file_bytes("u.bin"), le32(1) + "\x03" + le32(1));
}

TEST_F(Transfers, BackspaceOverDamagedMarkersIsRefused) {
    struct damaged_case {
        const char* property;
        std::string bytes;
    };
    // BACKSPACE reads the trailing marker and goes back by its length to the leading one. A length
    // of 9 has only 4 bytes before it; a length of 4 leads to a leading marker that says 3;
    // 0xFFFFFFFF plus the 8 bytes of markers would wrap to 7 in 32 bits; and two bytes are too few
    // for a marker at all.
    const damaged_case cases[] = {
        {"LengthBeforeTheStart", "abcd" + le32(9)},
        {"MarkersDiffer", le32(3) + "abcd" + le32(4)},
        {"HugeLength", "abcd" + le32(0xFFFFFFFF)},
        {"MarkerCutShort", "ab"},
    };
    for (const damaged_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("u.bin", k.bytes);
        // At the end of the file, where BACKSPACE reads the last record's markers.
        ASSERT_EQ(OPEN(4, {.FILE = "u.bin", .ACCESS = "APPEND", .FORM = "UNFORMATTED"}, IOSTAT).number(), 0);
        EXPECT_EQ(BACKSPACE(4, IOSTAT).number(), 6506);
        ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
        // Neither the refused BACKSPACE nor the CLOSE after it may cut or change the file.
        EXPECT_EQ(file_bytes("u.bin"), k.bytes);
    }
}

TEST_F(Transfers, BinaryIsExactlyTheItemsBytes) {
    ASSERT_EQ(OPEN(4, {.FILE = "b.bin", .FORM = "BINARY"}, IOSTAT).number(), 0);
    // The NUL inside shows that a char array is written at its full length and not as a C string
    // that ends there.
    char name[4] = {'a', '\0', 'c', 'd'};
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).item(std::int8_t{-1}).item(name).end().number(), 0);
    EXPECT_EQ(WRITE(4, UNFORMATTED, IOSTAT).item(std::int32_t{0x01020304}).end().number(), 0);
    EXPECT_EQ(REWIND(4, IOSTAT).number(), 0);
    // The literal is split because "\xffa" would be read as one longer hexadecimal escape. The
    // length 5 is given because the text holds a NUL.
    EXPECT_EQ(file_bytes("b.bin"), std::string("\xff"
                                               "a\0cd",
                                               5) +
                                       bytes_of(std::int32_t{0x01020304}));
    // No records: a READ takes the bytes its items need, across what the WRITEs wrote.
    std::int16_t h = 0;
    // The WRITEs left 1 + 4 + 4 = 9 bytes and the first READ takes two, so seven remain. They span
    // the end of the first WRITE and all of the second.
    char rest[7];
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(h).end().number(), 0);
    // The low byte is the FF of the first item and the high byte the 'a' (61) of the second.
    EXPECT_EQ(h, static_cast<std::int16_t>(0x61ff));
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(std::span<char>(rest)).end().number(), 0);
    EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(h).end().number(), 6501);
    ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
}

// An item the file cuts short keeps the value it had; the bytes that were there are
// taken, so the READ after it finds the end (or the unit after its end).
TEST_F(Transfers, ItemCutShortKeepsItsValue) {
    struct cut_case {
        const char* property;
        std::string bytes;
        const char* form;
        bool whole_item_first; // a 2-byte item before the one cut short
        int number;
        int next; // the status of the READ after it
    };
    // In the first case the marker promises four bytes and two follow, so the record is damaged
    // (6506) and the next READ is the first to meet the end (6501). A BINARY file has no length to
    // contradict: running short is itself the end of the file (6501), and the next READ comes
    // after it (6405).
    const cut_case cases[] = {
        {"UnformattedRecord", le32(4) + "\x0b\x01", "UNFORMATTED", false, 6506, 6501},
        {"BinaryStream", "\x0b\x01", "BINARY", false, 6501, 6405},
        {"BinaryAfterAWholeItem", "\x01\x02\x0b", "BINARY", true, 6501, 6405},
    };
    for (const cut_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("c.bin", k.bytes);
        ASSERT_EQ(OPEN(4, {.FILE = "c.bin", .FORM = k.form}, IOSTAT).number(), 0);
        std::int16_t first = 0;
        // No case holds this value, so a copy of even one byte of the cut item would change it.
        std::int32_t n = -1;
        // The statement is kept in a variable so that an item can be added on a condition. It has
        // to reach end() before another statement begins on unit 4.
        auto read = READ(4, UNFORMATTED, IOSTAT);
        if (k.whole_item_first) read.item(first);
        EXPECT_EQ(read.item(n).end().number(), k.number);
        EXPECT_EQ(n, -1);
        if (k.whole_item_first) {
            // The bytes 01 02 are a little-endian 0x0201: an item complete before the cut keeps
            // what it read.
            EXPECT_EQ(first, 0x0201);
        }
        EXPECT_EQ(READ(4, UNFORMATTED, IOSTAT).item(n).end().number(), k.next);
        EXPECT_EQ(n, -1);
        ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
        EXPECT_EQ(file_bytes("c.bin"), k.bytes);
    }
}

TEST_F(Transfers, ErrorsAreStatuses) {
    const std::string record = le32(4) + bytes_of(std::int32_t{5}) + le32(4);
    struct error_case {
        const char* property;
        std::string bytes; // the file before
        open_options open;
        // The statement is held as a function because it may run only after its case's file is
        // written and unit 4 opened.
        std::function<io_status()> statement;
        int number;
    };
    // Static, so that the lambdas can use them without a capture and they outlive each call.
    static std::int32_t n;
    static double d;
    // Four bytes a record: I4 or one INTEGER fits exactly, while I5 or a double goes beyond it.
    const open_options formatted_direct{.FILE = "f", .ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 4};
    const open_options direct{.FILE = "f", .ACCESS = "DIRECT", .RECL = 4};
    const open_options unformatted{.FILE = "f", .FORM = "UNFORMATTED"};
    const open_options formatted{.FILE = "f"};
    // The number tells whose limit was passed. Wanting more than a whole record holds is 6505,
    // while a record that the file does not hold is 6504. HugeLengthRead gives 6506 and not 6505,
    // since its marker claims room for both items and the file runs out in the second.
    // REC(INT32_MAX) with RECL 4 starts at byte 8589934584, so positions need more than 32 bits.
    // MarkersDiffer has no items: the trailing marker is checked even when the data is skipped.
    const error_case cases[] = {
        {"RecordNumberZero", "", direct, [] { return WRITE(4, REC(0), IOSTAT).item(n).end(); }, 6503},
        {"RecordNumberNegative", "", formatted_direct,
         [] { return READ(4, REC(INT32_MIN), format<"(I4)">, IOSTAT).item(n).end(); }, 6503},
        {"RecordBeyondTheEnd", "abcd", formatted_direct,
         [] { return READ(4, REC(2), format<"(I4)">, IOSTAT).item(n).end(); }, 6504},
        {"RecordCutShort", "abcdef", direct, [] { return READ(4, REC(2), IOSTAT).item(n).end(); }, 6504},
        {"RecordNearTheIntegerLimit", "", direct, [] { return READ(4, REC(INT32_MAX), IOSTAT).item(n).end(); }, 6504},
        {"RecordBeyondTheSystemsReach",
         "",
         {.FILE = "f", .ACCESS = "DIRECT", .RECL = 1 << 16},
         [] { return READ(4, REC(INT32_MAX), IOSTAT).item(n).end(); },
         6504},
        {"FieldBeyondTheRecord", "", formatted_direct,
         [] { return WRITE(4, REC(1), format<"(I5)">, IOSTAT).item(n).end(); }, 6505},
        {"SecondRecordOnWrite", "", formatted_direct,
         [] { return WRITE(4, REC(1), format<"(I2/I2)">, IOSTAT).item(n).item(n).end(); }, 6505},
        {"SecondRecordOnRead", "1234", formatted_direct,
         [] { return READ(4, REC(1), format<"(I2/I2)">, IOSTAT).item(n).item(n).end(); }, 6505},
        {"ItemsBeyondTheRecord", "", direct, [] { return WRITE(4, REC(1), IOSTAT).item(d).end(); }, 6505},
        {"ReadBeyondTheRecord", "abcd", direct, [] { return READ(4, REC(1), IOSTAT).item(d).end(); }, 6505},
        {"SequentialOnFormattedDirect", "", formatted_direct,
         [] { return WRITE(4, format<"(I2)">, IOSTAT).item(n).end(); }, 6201},
        {"UnformattedSequentialOnDirect", "", direct, [] { return WRITE(4, UNFORMATTED, IOSTAT).item(n).end(); }, 6201},
        {"RecordNumberOnSequential", "", formatted,
         [] { return WRITE(4, REC(1), format<"(I2)">, IOSTAT).item(n).end(); }, 6202},
        {"RecordNumberOnTheConsole", "", formatted,
         [] { return WRITE(CON, REC(1), format<"(I2)">, IOSTAT).item(n).end(); }, 6202},
        {"UnformattedOnFormatted", "", formatted, [] { return WRITE(4, UNFORMATTED, IOSTAT).item(n).end(); }, 6203},
        {"UnformattedOnFormattedDirect", "", formatted_direct, [] { return READ(4, REC(1), IOSTAT).item(n).end(); },
         6203},
        {"FormattedOnUnformattedDirect", "", direct,
         [] { return WRITE(4, REC(1), format<"(I2)">, IOSTAT).item(n).end(); }, 6200},
        {"ReadOnWriteOnly",
         "abcd",
         {.FILE = "f", .ACCESS = "DIRECT", .MODE = "WRITE", .RECL = 4},
         [] { return READ(4, REC(1), IOSTAT).item(n).end(); },
         6500},
        {"WriteOnReadOnly",
         "abcd",
         {.FILE = "f", .ACCESS = "DIRECT", .MODE = "READ", .RECL = 4},
         [] { return WRITE(4, REC(1), IOSTAT).item(n).end(); },
         6421},
        {"DeviceFull", "", direct,
         [] {
             // Set inside the statement, after OPEN has succeeded, so that the failure meets the
             // WRITE and not the opening. A full device has its own number, 6422, apart from the
             // 6421 of other refused writes.
             platform::inject_failure(platform::operation::write, 1, platform::failure::no_space);
             return WRITE(4, REC(1), IOSTAT).item(n).end();
         },
         6422},
        {"SeekBeforeAWriteFails", "abcdefgh", direct,
         [] {
             // Record 2 starts at byte 4, so the unit must be positioned first. A failure there
             // counts as a failed WRITE, and nothing may be written at the old position.
             platform::inject_failure(platform::operation::seek, 1, platform::failure::other);
             return WRITE(4, REC(2), IOSTAT).item(n).end();
         },
         6421},
        {"ReadFails", record, unformatted,
         [] {
             // The record in the file is whole, so 6500 can come only from the failed read and not
             // from damage.
             platform::inject_failure(platform::operation::read, 1, platform::failure::other);
             return READ(4, UNFORMATTED, IOSTAT).item(n).end();
         },
         6500},
        {"MoreItemsThanTheRecord", record, unformatted,
         [] { return READ(4, UNFORMATTED, IOSTAT).item(n).item(n).end(); }, 6505},
        {"MarkerCutShort", record + "\x04\0", unformatted,
         [] {
             (void)READ(4, UNFORMATTED, IOSTAT).item(n).end();
             // The READ before this one takes the whole record, its status dropped on purpose;
             // this one starts at the incomplete marker.
             return READ(4, UNFORMATTED, IOSTAT).item(n).end();
         },
         6506},
        {"TrailerCutShort", le32(4) + "abcd" + "\x04", unformatted,
         [] { return READ(4, UNFORMATTED, IOSTAT).item(n).end(); }, 6506},
        {"TrailerCutToThreeBytes", le32(4) + "abcd" + std::string("\x04\0\0", 3), unformatted,
         [] { return READ(4, UNFORMATTED, IOSTAT).item(n).end(); }, 6506},
        {"TrailerMissing", le32(4) + "abcd", unformatted, [] { return READ(4, UNFORMATTED, IOSTAT).item(n).end(); },
         6506},
        {"MarkersDiffer", le32(4) + "abcd" + le32(5), unformatted, [] { return READ(4, UNFORMATTED, IOSTAT).end(); },
         6506},
        {"HugeLengthSkipped", le32(0xFFFFFFFF) + "abcd", unformatted, [] { return READ(4, UNFORMATTED, IOSTAT).end(); },
         6506},
        {"HugeLengthRead", le32(0x7FFFFFFF) + "abcd", unformatted,
         [] { return READ(4, UNFORMATTED, IOSTAT).item(n).item(d).end(); }, 6506},
    };
    for (const error_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("f", k.bytes);
        ASSERT_EQ(OPEN(4, k.open, IOSTAT).number(), 0);
        EXPECT_EQ(k.statement().number(), k.number);
        // Comes before CLOSE, so that a failure not used up by the statement cannot reach the
        // CLOSE or the next case.
        platform::clear_injected_failures();
        ASSERT_EQ(CLOSE(4, IOSTAT).number(), 0);
        // In SecondRecordOnWrite the first I2 fits its record, yet it does not reach the file
        // either: the record is written only once the whole statement has succeeded.
        EXPECT_EQ(file_bytes("f"), k.bytes); // a failed statement writes nothing
    }
    // A record's place is reckoned from RECL, so direct access without it is refused at OPEN and
    // not at the first transfer.
    EXPECT_EQ(OPEN(4, {.FILE = "f", .ACCESS = "DIRECT"}, IOSTAT).number(), 6317);
}

} // namespace
} // namespace textio
