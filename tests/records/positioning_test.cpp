// REWIND, BACKSPACE and ENDFILE between the READ and WRITE statements of a file, with
// their statuses (their reports: file_reports_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_directory.hpp"
#include "textio/textio.hpp"

namespace textio {
namespace {

using Positioning = testing::ScratchDirectory;

// The next record of `unit` read by (A), its trailing blanks dropped.
std::string read_text(std::int32_t unit, io_status& s) {
    // Longer than the longest record read here, 3000 characters, so that no record is cut. After a
    // failed READ the text returned means nothing, and the callers that expect a failure ignore
    // it.
    static char line[4000];
    s = READ(unit, format<"(A)">, IOSTAT).item(std::span<char>(line)).end();
    const std::string_view text(line, sizeof line);
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is the empty string.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// Runs `steps` on the unit: r reads the next of `reads`, e meets the end of the file
// (6501), x is refused after it (6405), w writes "new", R, B and E are REWIND,
// BACKSPACE and ENDFILE.
void run_steps(std::int32_t unit, const std::string& steps, const std::vector<std::string>& reads) {
    // Index of the record the next r must give; it moves on with r only, not with e or x.
    std::size_t next = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::string("step ") + std::to_string(i) + " " + steps[i]);
        io_status s;
        switch (steps[i]) {
        case 'r':
            // A failed ASSERT leaves run_steps but not the test that called it, which goes on with
            // its CLOSE and the check of the file.
            ASSERT_LT(next, reads.size());
            EXPECT_EQ(read_text(unit, s), reads[next++]);
            EXPECT_EQ(s.number(), 0);
            break;
        case 'e':
            read_text(unit, s);
            EXPECT_EQ(s.number(), 6501);
            break;
        case 'x':
            read_text(unit, s);
            EXPECT_EQ(s.number(), 6405);
            break;
        case 'w': EXPECT_EQ(WRITE(unit, format<"(A)">, IOSTAT).item("new").end().number(), 0); break;
        case 'R': EXPECT_EQ(REWIND(unit, IOSTAT).number(), 0); break;
        case 'B': EXPECT_EQ(BACKSPACE(unit, IOSTAT).number(), 0); break;
        case 'E': EXPECT_EQ(ENDFILE(unit, IOSTAT).number(), 0); break;
        default: FAIL() << "no such step";
        }
    }
    // Catches a row that lists more records than it has r steps; the opposite mistake stops at the
    // ASSERT_LT above.
    EXPECT_EQ(next, reads.size());
}

// One file taken through a series of statements. In `after`, lines that were there before keep
// their own line ends, while a written record ends in CR LF, so the bytes show which records were
// rewritten.
struct step_case {
    const char* property;
    std::string bytes;
    std::string steps;
    std::vector<std::string> reads;
    std::string after;          // the file once the unit is closed
    std::string_view access{}; // OPEN's ACCESS
};

// A write makes its record the last of the file. In "rwRrre" on a, b, c the write after a replaces
// b and cuts c; REWIND sees the output written first, then a and new are read and the end is met,
// leaving "a\nnew\r\n".
TEST_F(Positioning, StatementsMoveBetweenRecords) {
    const std::string ab = "a\r\nb\r\n";
    const std::string abc = "a\nb\nc\n";
    // Longer than a block, so the start of the record is no longer among the bytes held in memory
    // and BACKSPACE has to read back through the file for it.
    const std::string long_line(3000, 'l');
    const std::string with_long = "a\n" + long_line + "\ntail\n";
    // After the end of the file was met, the first BACKSPACE only steps back before that end. In
    // "rrreBeBBr" the first B lets e meet the end again, the second B undoes that, and the third
    // goes back over c, which is then read again.
    const step_case cases[] = {
        {"RewindReadsFromTheFirstRecord", ab, "rrRr", {"a", "b", "a"}, ab},
        {"RewindClearsTheEndOfFile", ab, "rrexRr", {"a", "b", "a"}, ab},
        {"RewindWritesTheOutputFirstAndCutsAfterIt", abc, "rwRrre", {"a", "a", "new"}, "a\nnew\r\n"},
        {"RewindThenWriteReplacesTheFile", abc, "rrRw", {"a", "b"}, "new\r\n"},
        {"BackspaceRereadsTheRecord", abc, "rrBrr", {"a", "b", "b", "c"}, abc},
        {"BackspaceTwiceGoesBackTwo", abc, "rrBBr", {"a", "b", "a"}, abc},
        {"BackspaceAtTheStartDoesNothing", abc, "BrBBr", {"a", "a"}, abc},
        {"BackspaceThenWriteReplacesTheRecord", abc, "rrBw", {"a", "b"}, "a\nnew\r\n"},
        {"BackspaceOverAWrittenRecord", abc, "rwBre", {"a", "new"}, "a\nnew\r\n"},
        {"BackspaceAfterTheEndStaysAtTheEnd", abc, "rrreBeBBr", {"a", "b", "c", "c"}, abc},
        {"BackspaceAfterTheEndThenWriteAppends", abc, "rrreBw", {"a", "b", "c"}, abc + "new\r\n"},
        {"AnUnendedLastLineGetsItsLineEnd", "a\nb", "rreBw", {"a", "b"}, "a\nb\r\nnew\r\n"},
        {"BackspaceOverAnUnendedLastLine", "a\nb", "rrBrBBr", {"a", "b", "b", "a"}, "a\nb"},
        {"BackspaceOverARecordLongerThanABlock", with_long, "rrBrr", {"a", long_line, long_line, "tail"}, with_long},
        {"BackspaceAfterTheEndOverALongRecord", "a\n" + long_line, "rreBBr", {"a", long_line, long_line},
         "a\n" + long_line},
        {"BackspaceOnAnEmptyFile", "", "eBeB", {}, ""},
        {"EndfileCutsAtThePosition", abc, "rExBe", {"a"}, "a\n"},
        {"EndfileThenRewindReadsWhatIsLeft", abc, "rERre", {"a", "a"}, "a\n"},
        {"EndfileKeepsTheRecordsWritten", abc, "wwERrre", {"new", "new"}, "new\r\nnew\r\n"},
        {"EndfileAtTheStartEmptiesTheFile", abc, "ERe", {}, ""},
        {"EndfileThenBackspaceThenWriteAppends", abc, "rEBw", {"a"}, "a\nnew\r\n"},
        {"AppendBacksUpToTheLastRecord", abc, "Brw", {"c"}, abc + "new\r\n", "APPEND"},
        {"AppendRewindsToTheFirstRecord", abc, "Rr", {"a"}, abc, "APPEND"},
    };
    for (const step_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("f.txt", k.bytes);
        ASSERT_EQ(OPEN(9, {.FILE = "f.txt", .STATUS = "OLD", .ACCESS = k.access}, IOSTAT).number(), 0);
        run_steps(9, k.steps, k.reads);
        ASSERT_EQ(CLOSE(9, IOSTAT).number(), 0);
        // Compared only after CLOSE, since output may be owed until then, such as that of a row
        // ending in w.
        EXPECT_EQ(file_bytes("f.txt"), k.after);
    }
}

// The record before the position is found in the bytes read ahead when they hold its
// start, else by reading back through the file: both give the same records.
TEST_F(Positioning, BackspaceRereadsEveryRecordOfAFileOfManyBlocks) {
    std::vector<std::string> records;
    std::string bytes;
    for (int i = 0; i < 150; ++i) {
        // The varying number of dashes shifts the record starts against the block boundaries, so
        // that records begin at many offsets and some straddle two blocks. Record 14 gets 14 % 13
        // = 1 dash.
        records.push_back("record " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), '-'));
        bytes += records.back() + "\r\n";
    }
    // Guards the purpose of the test: a file that fitted into one block would never need reading
    // back.
    ASSERT_GT(bytes.size(), 2000u);
    put_file("many.txt", bytes);
    // Each round opens the file anew and stops after k records. For k = 5, one BACKSPACE gives
    // records[4] again; the unit then stands after it, so two more lead to records[3].
    for (std::size_t k = 1; k <= records.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(OPEN(9, {.FILE = "many.txt", .STATUS = "OLD"}, IOSTAT).number(), 0);
        io_status s;
        for (std::size_t i = 0; i < k; ++i) read_text(9, s);
        ASSERT_EQ(BACKSPACE(9, IOSTAT).number(), 0);
        EXPECT_EQ(read_text(9, s), records[k - 1]);
        // With k = 1 there is no earlier record to go back to.
        if (k >= 2) {
            ASSERT_EQ(BACKSPACE(9, IOSTAT).number(), 0);
            ASSERT_EQ(BACKSPACE(9, IOSTAT).number(), 0);
            EXPECT_EQ(read_text(9, s), records[k - 2]);
        }
        ASSERT_EQ(CLOSE(9, IOSTAT).number(), 0);
    }
    EXPECT_EQ(file_bytes("many.txt"), bytes);
}

TEST_F(Positioning, ScratchFileWrittenRewoundAndReadBack) {
    ASSERT_EQ(OPEN(11, {.STATUS = "SCRATCH"}, IOSTAT).number(), 0);
    // Each value has an exact binary form and at most three decimals, so F12.3 writes it without
    // loss and the values read back can be compared for equality.
    const float values[] = {1.5f, -2.25f, 1000.125f};
    for (float v : values) ASSERT_EQ(WRITE(11, format<"(F12.3)">, IOSTAT).item(v).end().number(), 0);
    ASSERT_EQ(REWIND(11, IOSTAT).number(), 0);
    for (float v : values) {
        float read = 0;
        ASSERT_EQ(READ(11, format<"(F12.3)">, IOSTAT).item(read).end().number(), 0);
        EXPECT_EQ(read, v);
    }
    float read = 0;
    EXPECT_TRUE(READ(11, format<"(F12.3)">, IOSTAT).item(read).end().end_of_file());
    ASSERT_EQ(CLOSE(11, IOSTAT).number(), 0);
    // CLOSE must have deleted the scratch file, which would otherwise be found in the current
    // directory.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

// `number` belongs to the last step alone; the steps before it must give 0. Three rows have 0
// there too: they mark statements that are allowed next to the refused ones. An empty `next` means
// that no READ follows.
struct refused_case {
    const char* property;
    open_options options;
    std::string steps; // as StatementsMoveBetweenRecords takes them, the last refused
    int number;
    std::string next; // the record a READ then takes, when one is to be read
    std::string after;
};

// A refusal must not move the position: in "rE" on a READ unit, a is read, ENDFILE gives 6421, and
// the next READ still takes b. The file must keep both records; only the permitted ENDFILE after
// REWIND empties it.
TEST_F(Positioning, RefusalsLeaveTheUnitWhereItWas) {
    const std::string ab = "a\nb\n";
    const refused_case cases[] = {
        {"BackspaceNeedsToRead", {.MODE = "WRITE"}, "B", 6500, "", ab},
        {"EndfileNeedsToWrite", {.MODE = "READ"}, "rE", 6421, "b", ab},
        {"DirectAccessHasNoSuchPosition", {.ACCESS = "DIRECT", .FORM = "FORMATTED", .RECL = 4}, "R", 6316, "", ab},
        {"DirectUnformattedAlike", {.ACCESS = "DIRECT", .RECL = 4}, "E", 6316, "", ab},
        {"BinaryHasNoRecordsToGoBackOver", {.FORM = "BINARY"}, "RB", 6316, "", ab},
        {"UnformattedBackspaceAtTheStartDoesNothing", {.FORM = "UNFORMATTED"}, "RB", 0, "", ab},
        {"WriteOnlyRewindsAndEnds", {.MODE = "WRITE"}, "RE", 0, "", ""},
        {"ReadOnlyRewindsAndBacksUp", {.MODE = "READ"}, "rRrB", 0, "a", ab},
    };
    for (const refused_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("f.txt", ab);
        // The rows are const and leave FILE out, so the name they share is set in a copy.
        open_options options = k.options;
        options.FILE = "f.txt";
        ASSERT_EQ(OPEN(9, options, IOSTAT).number(), 0);
        for (std::size_t i = 0; i < k.steps.size(); ++i) {
            const bool last = i + 1 == k.steps.size();
            io_status s;
            switch (k.steps[i]) {
            case 'r': read_text(9, s); break;
            case 'R': s = REWIND(9, IOSTAT); break;
            case 'B': s = BACKSPACE(9, IOSTAT); break;
            case 'E': s = ENDFILE(9, IOSTAT); break;
            }
            EXPECT_EQ(s.number(), last ? k.number : 0) << i;
        }
        if (!k.next.empty()) {
            io_status s;
            EXPECT_EQ(read_text(9, s), k.next);
        }
        ASSERT_EQ(CLOSE(9, IOSTAT).number(), 0);
        EXPECT_EQ(file_bytes("f.txt"), k.after);
    }
}

TEST_F(Positioning, SystemFailuresAreStatusesAndTheUnitStays) {
    // The long record forces BACKSPACE to read from the file, which gives the injected read
    // failure something to strike.
    const std::string long_line(3000, 'l');
    const std::string bytes = "a\n" + long_line + "\ntail\n";
    struct failure_case {
        const char* property;
        std::string before; // steps before the statement, and their reads
        std::vector<std::string> before_reads;
        char statement;
        platform::operation op;
        platform::failure f;
        int number;
        std::string after; // steps after it, and their reads
        std::vector<std::string> after_reads;
        std::string file;
    };
    using platform::failure;
    using platform::operation;
    // After the failure the next step shows where the unit stands: when reading back fails after
    // the long line, "tail" comes next, as if BACKSPACE had not been run. In the first three rows
    // the file must also keep its bytes.
    const failure_case cases[] = {
        {"SeekRefused", "r", {"a"}, 'R', operation::seek, failure::other, 6316, "r", {long_line}, bytes},
        {"ReadingBackFails", "rr", {"a", long_line}, 'B', operation::read, failure::other, 6500, "r", {"tail"}, bytes},
        {"CutRefused", "r", {"a"}, 'E', operation::set_end, failure::no_space, 6422, "r", {long_line}, bytes},
        // The record owed is lost, and the file ends where it was to begin.
        {"OwedOutputRefused", "rw", {"a"}, 'B', operation::write, failure::access_denied, 6421, "e", {}, "a\n"},
    };
    for (const failure_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("f.txt", bytes);
        ASSERT_EQ(OPEN(9, {.FILE = "f.txt", .STATUS = "OLD"}, IOSTAT).number(), 0);
        // In the last row the WRITE here still reports 0, as its record is only owed; the refusal
        // of the system comes out in the BACKSPACE that follows.
        run_steps(9, k.before, k.before_reads);
        // Set only now, so that the steps before run undisturbed, and cleared before the steps
        // after and the CLOSE, which must work on the real file.
        platform::inject_failure(k.op, 1, k.f);
        const io_status s = k.statement == 'R'   ? REWIND(9, IOSTAT)
                            : k.statement == 'B' ? BACKSPACE(9, IOSTAT)
                                                 : ENDFILE(9, IOSTAT);
        EXPECT_EQ(s.number(), k.number);
        platform::clear_injected_failures();
        run_steps(9, k.after, k.after_reads);
        ASSERT_EQ(CLOSE(9, IOSTAT).number(), 0);
        EXPECT_EQ(file_bytes("f.txt"), k.file);
    }
}

TEST_F(Positioning, ConsoleIsLeftAsItIs) {
    connection& console = console_output();
    // Whether a line end is owed depends on what ran earlier, so the value is saved and compared
    // instead of being assumed. None of the statements below may pay it or add one.
    const bool owed = console.output.wrote_last;
    // The elements of a braced list are evaluated from left to right, so the three statements run
    // in the order written.
    for (io_status s : {REWIND(CON, IOSTAT), BACKSPACE(CON, IOSTAT), ENDFILE(CON, IOSTAT)}) EXPECT_EQ(s.number(), 0);
    ASSERT_EQ(OPEN(12, {.FILE = "CON"}, IOSTAT).number(), 0);
    for (io_status s : {REWIND(12, IOSTAT), BACKSPACE(12, IOSTAT), ENDFILE(12, IOSTAT)}) EXPECT_EQ(s.number(), 0);
    EXPECT_EQ(console.output.wrote_last, owed);
    // OPEN of "CON" connects the console and must not create a file of that name.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

// As READ and WRITE do: REWIND and BACKSPACE need the file, ENDFILE creates it.
TEST_F(Positioning, UnitNeverOpenedTakesItsNameAsATransferDoes) {
    put_file("f.txt", "a\n");
    char program[] = "program", missing[] = "missing.txt", present[] = "f.txt", created[] = "new.txt";
    char* argv[] = {program, missing, present, created, nullptr};
    // Each unit not yet opened takes the next argument after the program's name: 7 gets
    // missing.txt, 8 gets f.txt and 9 gets new.txt. The REWIND that fails has used up its argument
    // all the same, or unit 8 would meet missing.txt again.
    set_arguments(4, argv);
    EXPECT_EQ(REWIND(7, IOSTAT).number(), 6416);
    EXPECT_EQ(BACKSPACE(8, IOSTAT).number(), 0);
    // BACKSPACE has opened f.txt at its start, where there is nothing to go back over, so the
    // first record is still to be read.
    io_status s;
    EXPECT_EQ(read_text(8, s), "a");
    EXPECT_EQ(ENDFILE(9, IOSTAT).number(), 0);
    EXPECT_FALSE(std::filesystem::exists("missing.txt"));
    EXPECT_EQ(file_bytes("new.txt"), "");
}

} // namespace
} // namespace textio
