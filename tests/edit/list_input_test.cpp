// List-directed input: the reader over a fake record source (separators, repeats, null
// values, the slash, the value forms of every item kind and their errors), and
// READ(unit) end to end from files and the console.
#include "edit/list_input.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "fake_records.hpp"
#include "harness.hpp"

namespace {

using textio::error;
using textio::testing::fake_records;

// Every item starts as 7 (or "????", or "?" for a logical): an item left unchanged shows it.
struct items {
    // The float and the double are separate kinds because their ranges differ: 1e39 is beyond the
    // float, while 1.5D300 still fits the double.
    float r = 7;
    double d = 7;
    std::int32_t i = 7;
    std::int8_t b = 7;
    // The value 2 stands for neither true nor false, so a logical that was never assigned can be
    // told from both results.
    textio::logical4 l{2};
    char c[4] = {'?', '?', '?', '?'};
    std::complex<float> x{7, 7};
};

// Without a precision, to_chars writes the fewest digits that read back to the same value, so
// expected results are plain text: 1.5E3 gives "1500" and 1.5D300 gives "1.5e+300". It writes no
// terminating zero, hence the string is built from the returned end pointer.
template <class T>
std::string shortest(T v) {
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

// The item of kind `k` (r float, d double, i int32, b int8, l logical, c char[4], x
// complex) as shown: "1500", "[ab  ]", "T", "(1,2)".
std::string show(const items& v, char k) {
    switch (k) {
    case 'r': return shortest(v.r);
    case 'd': return shortest(v.d);
    case 'i': return shortest(v.i);
    case 'b': return shortest(int{v.b});
    // The 2 has to be tested before the truth value, as it would otherwise count as true and show
    // an unchanged item as "T".
    case 'l': return v.l.value == 2 ? "?" : v.l.value ? "T" : "F";
    case 'c': return "[" + std::string(v.c, 4) + "]";
    case 'x': return "(" + shortest(v.x.real()) + "," + shortest(v.x.imag()) + ")";
    }
    return "";
}

// Passes the one item that the letter names to the matching overload of the reader. The letters
// must stay the same as those of show: an unknown one reads nothing here, returns no error and
// shows as empty text.
error take(textio::list_reader<fake_records>& reader, items& v, char k) {
    switch (k) {
    case 'r': return reader.item(v.r);
    case 'd': return reader.item(v.d);
    case 'i': return reader.item(v.i);
    case 'b': return reader.item(v.b);
    case 'l': return reader.item(v.l);
    // The span carries the length 4, against which the tables check padding and cutting: xyz
    // becomes "xyz " and 'a b c d e' becomes "a b ".
    case 'c': return reader.item(std::span<char>(v.c));
    case 'x': return reader.item(v.x);
    }
    return error::none;
}

// Reads one item per letter of `kinds` and shows them: "1500 [ab  ] T (1,2)". Stops at
// the first error, which leaves its item as it was.
std::string read(textio::list_reader<fake_records>& reader, fake_records& records, std::string_view kinds, error& e) {
    // Static storage keeps the buffer alive after this function returns, which matters when the
    // caller goes on to a second statement with the same reader. Sharing it between readers works
    // because each statement begins and ends within one call.
    static char held[textio::max_list_value];
    std::string shown;
    e = reader.begin(records, held);
    for (char k : kinds) {
        // Testing before the item rather than after it also covers a failure of begin: no item is
        // then tried, the result is empty and the caller finds the error in e.
        if (e != error::none) break;
        // A new set for each letter makes a null value visible: "1,,3" read as "iii" shows "1 7
        // 3", where a reused set would show "1 1 3".
        items v;
        e = take(reader, v, k);
        // Only a successful item joins the text. A failing one is compared with a freshly made
        // item instead, so a value stored before the error was found fails the test.
        if (e == error::none)
            shown += (shown.empty() ? "" : " ") + show(v, k);
        else
            EXPECT_EQ(show(v, k), show(items{}, k)) << "the failing item changed";
    }
    return shown;
}

// Runs a single statement on a reader of its own, for cases where nothing may carry over from an
// earlier one.
std::string read(fake_records& records, std::string_view kinds, error& e) {
    textio::list_reader<fake_records> reader;
    return read(reader, records, kinds, e);
}

// The tables fill this by position, so a row that names an error must also write out the record
// count before it, even when that is the default 1.
struct list_case {
    const char* name;
    std::vector<std::string> records;
    const char* kinds;
    const char* shown;       // the items read, up to an error
    // Blank records passed over count too: "1", "", "  ", "2" read as two integers takes 4.
    std::size_t taken = 1;   // records the statement took
    error e = error::none;
    bool last_cut = false;   // the last record was longer than its data
};

void expect_reads(std::span<const list_case> cases) {
    for (const list_case& c : cases) {
        // Each case has its own source, so taken counts the records of that one statement.
        fake_records records{c.records, c.last_cut};
        error e{};
        // This call sets both e and records.taken, so the two checks below have to follow it.
        EXPECT_EQ(read(records, c.kinds, e), c.shown) << c.name;
        EXPECT_EQ(e, c.e) << c.name;
        EXPECT_EQ(records.taken, c.taken) << c.name;
    }
}

TEST(ListInput, ValuesSeparatorsRepeatsAndNullsReadAsTheRulesSay) {
    // A comma and the line end after it form one separator, so "1," and "2" give 1 2; a second
    // comma on the next record encloses an empty place, so "1," and ",3" give 1 7 3. A repeated
    // value is converted anew for each item: "3*5 2" serves an integer, a real and a double with 5
    // before the last integer takes 2. In "1.5-3" the sign alone starts the exponent, giving
    // 0.0015.
    const list_case cases[] = {
        {"reals by F rules", {"1.5E3 1.5D3 1.5-3 15 -.5"}, "rrrrr", "1500 1500 0.0015 15 -0.5"},
        {"double", {"1.5D300,  -2"}, "dd", "1.5e+300 -2"},
        {"blanks around a comma", {"1,2 ,3 , 4\t5"}, "iiiii", "1 2 3 4 5"},
        {"two commas are a null", {"1,,3"}, "iii", "1 7 3"},
        {"a leading comma is a null", {" ,2"}, "ii", "7 2"},
        {"a comma at a line end separates", {"1,", "2"}, "ii", "1 2", 2},
        {"a comma after a line end and a comma is a null", {"1,", ",3"}, "iii", "1 7 3", 2},
        {"blank records are line ends", {"1", "", "  ", "2"}, "ii", "1 2", 4},
        {"r*c repeats across kinds", {"3*5 2"}, "irdi", "5 5 5 2"},
        {"r* is r nulls", {"2* 4"}, "iii", "7 7 4"},
        {"r* before a comma", {"2*,4"}, "iii", "7 7 4"},
        {"a repeat ends with its statement", {"5*1"}, "ii", "1 1"},
        {"a slash leaves the rest unchanged", {"1 / 3"}, "iii", "1 7 7"},
        {"a slash right after a value", {"1/", "2"}, "ii", "1 7"},
        {"a slash after r*", {"2*/"}, "iii", "7 7 7"},
        {"the rest of the last record is skipped", {"1 2 3", "4"}, "ii", "1 2"},
        {"logicals by their first letter", {".TRUE. f .false t Tx"}, "lllll", "T F F T T"},
        {"character values", {"'it''s' \"a\"\"\" xyz,'a b c d e'"}, "cccc", "[it's] [a\"  ] [xyz ] [a b ]"},
        {"a quoted value goes on over a line end", {"'ab", "cd' 1"}, "ci", "[abcd] 1", 2},
        {"undelimited text keeps quotes inside", {"ab'c"}, "c", "[ab'c]"},
        {"a parenthesis is text to a non-complex item", {"(a"}, "c", "[(a  ]"},
        {"complex", {"(1.5, -2) ( 3 ,4 )"}, "xx", "(1.5,-2) (3,4)"},
        {"complex across line ends", {"(1,", " 2", ")"}, "x", "(1,2)", 3},
        {"repeated complex", {"2*(1,2)"}, "xx", "(1,2) (1,2)"},
        {"smallest int8", {"-128"}, "b", "-128"},
        {"a digit after the sign or the point", {"+5 5. -.5E1 +0 -7 (+.5,-1.)"}, "rrdiix", "5 5 -5 0 -7 (0.5,-1)"},
        {"the largest repeat", {"2147483647*1"}, "ii", "1 1"},
    };
    expect_reads(cases);
}

TEST(ListInput, AValueThatDoesNotFitItsItemIsAnError) {
    // The repeats around 2^64 catch a count that wraps in 64 bits: 2^64 + 1 would wrap to 1 and
    // 2^64 + 2^31 - 1 to 2147483647, both valid repeats. The range rows lie just past the largest
    // value, 128 for an int8 and 2147483648 for an int32. At the end of the file the count covers
    // the records consumed on the way, so "1" and "" give 2.
    const list_case cases[] = {
        {"point in an integer", {"1 1.5"}, "ii", "1", 1, error::input_bad_character},
        {"letters in a real", {"abc"}, "r", "", 1, error::input_bad_character},
        {"quoted value for a real", {"'1'"}, "r", "", 1, error::input_bad_character},
        {"complex value for a real", {"(1,2)"}, "r", "", 1, error::input_bad_character},
        {"real for a complex", {"1"}, "x", "", 1, error::input_bad_character},
        {"complex without its comma", {"(1 2)"}, "x", "", 1, error::input_bad_character},
        {"complex with an empty part", {"(,2)"}, "x", "", 1, error::input_bad_character},
        {"text after a closing quote", {"'ab'c"}, "c", "", 1, error::input_bad_character},
        {"text after a complex", {"(1,2)x"}, "x", "", 1, error::input_bad_character},
        {"no logical letter", {".x"}, "l", "", 1, error::input_bad_character},
        {"a plus is no number", {"+"}, "r", "", 1, error::input_bad_character},
        {"a minus is no number", {"-"}, "d", "", 1, error::input_bad_character},
        {"a point is no number", {"."}, "r", "", 1, error::input_bad_character},
        {"a sign and a point are no number", {"+."}, "d", "", 1, error::input_bad_character},
        {"a sign and a point before an exponent", {"-.E5"}, "r", "", 1, error::input_bad_character},
        {"a sign is no integer", {"-"}, "i", "", 1, error::input_bad_character},
        {"a plus is no int8", {"+"}, "b", "", 1, error::input_bad_character},
        {"a sign is no real part", {"(-,1)"}, "x", "", 1, error::input_bad_character},
        {"a point is no imaginary part", {"(1,.)"}, "x", "", 1, error::input_bad_character},
        {"a bad imaginary part", {"(1,x)"}, "x", "", 1, error::input_bad_character},
        {"zero repeat", {"0*1"}, "i", "", 1, error::input_bad_character},
        {"repeat beyond its range", {"99999999999999999999*1"}, "i", "", 1, error::input_bad_character},
        {"repeat of 2^64", {"18446744073709551616*1"}, "i", "", 1, error::input_bad_character},
        {"repeat of 2^64 + 1", {"18446744073709551617*1"}, "i", "", 1, error::input_bad_character},
        {"repeat of 2^64 + 2^31 - 1", {"18446744075857035263*1"}, "i", "", 1, error::input_bad_character},
        {"int8 range", {"128"}, "b", "", 1, error::input_beyond_item},
        {"int32 range", {"2147483648"}, "i", "", 1, error::input_beyond_item},
        {"single range", {"1e39"}, "r", "", 1, error::input_beyond_single},
        {"double range", {"1e999"}, "d", "", 1, error::input_beyond_double},
        {"end of file", {"1", ""}, "iii", "1", 2, error::end_of_file},
        {"unterminated quote", {"'abc", "def"}, "c", "", 2, error::end_of_file},
        {"a statement on no record", {}, "i", "", 0, error::end_of_file},
    };
    expect_reads(cases);
}

// A record longer than the data its source keeps reads as far as they go, and no further:
// whatever stands at their end may have been cut.
TEST(ListInput, ReachingTheEndOfACutRecordIsAnError) {
    constexpr error cut = error::input_record_too_long;
    // A value touching the cut is refused even if it looks complete: the 2 of "1 2" could be the
    // start of 25, and the closing quote of 'a' could be the first of a doubled pair. The 1 is
    // accepted because a blank follows it within the kept data.
    const list_case cases[] = {
        {"values before the cut", {"1 2 3"}, "ii", "1 2", 1, error::none, true},
        {"a separator at the end", {"1 2 "}, "iii", "1 2", 1, cut, true},
        {"a value at the end", {"1 2"}, "ii", "1", 1, cut, true},
        {"r* at the end", {"1 2*"}, "ii", "1", 1, cut, true},
        {"a closing quote at the end", {"1 'a'"}, "ic", "1", 1, cut, true},
        {"a quoted value over the end", {"1 'a"}, "ic", "1", 1, cut, true},
        {"a complex value over the end", {"(1,"}, "x", "", 1, cut, true},
        {"a record before the cut one", {"1", "2 3"}, "ii", "1 2", 2, error::none, true},
    };
    expect_reads(cases);
}

// Statements one after another on one reader, as READs of a unit go: each begins at the
// next record with nothing kept of the one before, neither a value it ended on nor
// repeats it left unused.
TEST(ListInput, EachStatementBeginsAfreshAtTheNextRecord) {
    const struct {
        const char* name;
        std::vector<std::string> records;
        const char* first;  // the items of the first statement
        const char* second; // and of the second
        const char* shown;
    } cases[] = {
        {"a comma first in the second is a null value", {"1", ",5"}, "i", "ii", "1 | 7 5"},
        {"repeats left unused are dropped", {"3*7", "5"}, "i", "i", "7 | 5"},
        {"nulls left unused are dropped", {"3*", "5"}, "i", "i", "7 | 5"},
        {"a slash ends its own statement only", {"1 /", "2"}, "ii", "i", "1 7 | 2"},
    };
    for (const auto& c : cases) {
        fake_records records{c.records};
        // One reader serves both statements, since a new one for the second would hide anything
        // left behind. With "3*7" and "5", a leftover repeat would show "7 | 7" instead of "7 |
        // 5".
        textio::list_reader<fake_records> reader;
        error e{};
        std::string shown = read(reader, records, c.first, e);
        // The second read overwrites e, so the first statement's error has to be checked before
        // it.
        EXPECT_EQ(e, error::none) << c.name;
        shown += " | " + read(reader, records, c.second, e);
        EXPECT_EQ(e, error::none) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

// --- READ(unit) end to end ---

run_result run_case(const std::string& name, run_options options = {}) {
    // The options were passed by value, so the setting joins a copy, after any environment entries
    // the caller gave.
    options.env.push_back("CASE=" + name);
    return run_program("list_read_cases", options);
}

TEST(ListRead, AFileReadsItemsOverRecordsAndTheNextReadTakesTheNextRecord) {
    // The first record supplies 1.5, two 7s from 2*7, ab'c and T, and the second the complex
    // value; its 99 is dropped when the next READ moves on to the third. There 4 is read and the
    // slash leaves the other item at the 0 shown.
    const std::string in = "1.5, 2*7 'ab''c' T\r\n(1, 2) 99\r\n 4 /\n\n";
    const run_result r = run_case("file", {.files = {{"in.txt", in}}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "       1.500000           7           7ab'cT               (1.000000,2.000000)\r\n"
                     "          4           0\r\n");
    EXPECT_EQ(r.files.at("in.txt"), in);
}

TEST(ListRead, TheConsoleEndsTheOwedLineBeforeItReads) {
    // The reply comes from a pipe and is not echoed, so the line end after "N?" in the output can
    // only be the program's own.
    const run_result r = run_case("console", {.input = "3 4\n"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "N?\r\n          7\r\n");
}

TEST(ListRead, ErrorsNameTheStatementAndTheUnit) {
    struct failure {
        const char* name;
        std::string in;
        const char* report;
    };
    const failure cases[] = {
        {"file", "1.5 x\n", "F6103: READ(in.txt)\r\n- invalid character in numeric field"},
        {"file", "1.5 2 3 x T", "F6501: READ(in.txt)\r\n- end of file met"},
        {"file", "1e39", "F6104: READ(in.txt)\r\n- real value beyond the single-precision range"},
        {"file", "'abc\n\n", "F6501: READ(in.txt)\r\n- end of file met"},
        {"file", "99999999999*1\n\n", "F6103: READ(in.txt)\r\n- invalid character in numeric field"},
        {"console", "", "F6501: READ(CON)\r\n- end of file met"},
    };
    for (const failure& c : cases) {
        // The std::string makes this a comparison of text rather than of pointers. A console case
        // gets its text on standard input, the others in in.txt.
        const run_result r = c.name == std::string("console") ? run_case(c.name, {.input = c.in})
                                                              : run_case(c.name, {.files = {{"in.txt", c.in}}});
        // The input labels a failure, because several cases share the name "file".
        EXPECT_EQ(r.status, 1) << c.in;
        EXPECT_EQ(r.err, std::string("\r\nrun-time error ") + c.report + "\r\n") << c.in;
    }
}

// A record of a megabyte: its values are read as far as the items need them, and
// reading past the data kept of it is an error, not a silent misread.
TEST(ListRead, AMegabyteRecordIsReadAsFarAsItIsKept) {
    std::string ones;
    // This makes a single record of 1,000,000 bytes, as no line end stands between the values.
    for (int i = 0; i < 500'000; ++i) ones += "1 ";
    const run_result r = run_case("first", {.files = {{"in.txt", ones + "\n2 3\n"}}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "       1.000000\r\n");

    // The file has no second record, so a reader that skipped on at the end of the kept data would
    // report end of file, F6501, and not F6408.
    const run_result past = run_case("many", {.files = {{"in.txt", ones + "\n"}}});
    EXPECT_EQ(past.status, 1);
    EXPECT_EQ(past.err, "\r\nrun-time error F6408: READ(in.txt)\r\n- input record too long\r\n");
}

} // namespace
