// Console statements for the end-to-end tests: the case named by CASE runs.
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "case_name.hpp"
#include "platform/platform.hpp"
#include "textio/textio.hpp"

#if defined(_WIN32)
#include <io.h>
// The Windows C runtime spells this call with a leading underscore; the macro lets the single
// dup2(1, 2) below serve both platforms.
#define dup2 _dup2
#else
#include <unistd.h>
#endif

using textio::CON;
using textio::WRITE;

namespace {

using test_case::is;
using test_case::which;

// Character items bounded by their storage: arrays full to their last byte, no NUL after.
struct {
    // Eight initializers fill all eight bytes, and B follows A directly, so an item that ran past
    // A's end would show "next" in the output.
    char A[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    char B[8] = {'n', 'e', 'x', 't', 'o', 'n', 'e', '!'};
} S;
char ALONE[3] = {'x', 'y', 'z'};
// This has the same type as a one-character literal such as "k", const char[2], and differs from
// it only in its last byte, which is 'l' and not NUL.
const char FIXED[2] = {'k', 'l'};

// A bare pointer has no length to bound it: it is no item.
template <class T>
concept output_item = requires(textio::output_statement& w, T v) { w.item(v); };
static_assert(output_item<const char (&)[4]> && output_item<char (&)[8]> && output_item<std::string_view>);
// A const char* converts implicitly to std::string_view, so this stops the build if a pointer ever
// slips in as an item by that or another route.
static_assert(!output_item<const char*> && !output_item<char*>);

// The names tested are distinct, so a run executes at most one block, and a CASE that matches none
// writes nothing. The final blocks, named "without_run", are reached by a direct call from main.
void PROGRAM() {
    if (is("raiz")) WRITE(CON).item("RAIZ").item(-0.7034674f).end();
    if (is("iteration")) WRITE(CON).item(1).item(0.5f).item(-9.333333f).item(1.75f).end();
    if (is("iterations")) WRITE(CON).item("con").item(10000).item("iteraciones").end();
    if (is("integers")) WRITE(CON).item(INT32_MIN).item(0).end();
    if (is("six_reals")) {
        // The statement is kept in a variable so that a loop can add its items; the record is
        // complete only at w.end().
        auto w = WRITE(CON);
        for (int i = 0; i < 6; ++i) w.item(1.0f);
        w.end();
    }
    // The letter changes after 79 characters, so the output shows on which side of that column the
    // text is divided.
    if (is("text100")) WRITE(CON).item(std::string(79, 'a') + std::string(21, 'b')).end();
    if (is("text79")) WRITE(CON).item(std::string(79, 'a')).end();
    if (is("no_items")) WRITE(CON).end();
    if (is("kinds")) {
        WRITE(CON)
            .item(std::int8_t{-8})
            .item(std::int16_t{300})
            .item(textio::logical4{1})
            .item(textio::logical1{0})
            .item("x")
            .item(0.1)
            .end();
        WRITE(CON).item(std::complex<float>(1.0f, -2.0f)).item(std::complex<double>(0.5, 0)).end();
    }
    // Fortran carriage control takes a record's first character: 0 skips a line, 1 starts a page,
    // + overprints and a blank advances one line. The four records try one each.
    if (is("carriage_control")) {
        WRITE(CON, textio::format<"('0A')">).end();
        WRITE(CON, textio::format<"('1B')">).end();
        WRITE(CON, textio::format<"('+C')">).end();
        WRITE(CON, textio::format<"(' D')">).end();
    }
    // This and the next case put a control character in the run's very first record, with no
    // earlier line to advance from or print over.
    if (is("first_is_one")) WRITE(CON, textio::format<"('1A')">).end();
    if (is("first_is_plus")) WRITE(CON, textio::format<"('+A')">).end();
    if (is("empty_records")) WRITE(CON, textio::format<"(/)">).end();
    if (is("long_record")) WRITE(CON, textio::format<"(' ',A)">).item(std::string(199, 'x')).end();
    if (is("dollar")) {
        WRITE(CON, textio::format<"(' abc',$)">).end();
        WRITE(CON).item("def").end();
    }
    if (is("fields")) {
        // The format has no leading blank, so the value's own first character lands in the control
        // column: "  2.0" gives a blank, "-12.5" a minus sign and "100.0" a '1'.
        for (float value : {2.0f, -12.5f, 100.0f}) WRITE(CON, textio::format<"(F5.1)">).item(value).end();
    }
    if (is("read_after_output")) {
        WRITE(CON).item("A").end();
        char reply[5];
        textio::READ(CON, textio::format<"(A5)">).item(reply).end();
        // The length is given explicitly because reply holds five characters and no terminator.
        WRITE(CON, textio::format<"('+',A5)">).item(std::string_view(reply, 5)).end();
    }
    if (is("zero_after_output")) {
        WRITE(CON).item("A").end();
        WRITE(CON, textio::format<"('0B')">).end();
    }
    if (is("dollar_prompt")) {
        WRITE(CON, textio::format<"(' Name? ',$)">).end();
        char reply[3];
        textio::READ(CON, textio::format<"(A3)">).item(reply).end();
        // The record opens with X, which is none of the carriage control characters, and follows a
        // prompt whose $ held the line open.
        WRITE(CON, textio::format<"('XABC',I3)">).item(7).end();
    }
    if (is("commas_end_fields")) {
        float v[3];
        textio::READ(CON, textio::format<"(3F5.1)">).item(v[0]).item(v[1]).item(v[2]).end();
        WRITE(CON, textio::format<"(3F5.1)">).item(v[0]).item(v[1]).item(v[2]).end();
    }
    if (is("integer_beyond_item")) {
        // Four columns can spell 9999, but this item ends at 127: an input of 200 fits the field
        // and not the variable.
        std::int8_t small = 0;
        textio::READ(CON, textio::format<"(I4)">).item(small).end();
    }
    if (is("real_beyond_single")) {
        // Ten columns can spell 1E39, a valid number that lies beyond the largest float, about
        // 3.4E38.
        float big = 0;
        textio::READ(CON, textio::format<"(E10.0)">).item(big).end();
    }
    // 1e100 needs a three-digit exponent, and E12.4E2 leaves room for only two, unlike the other
    // three fields.
    if (is("exponent_fields")) WRITE(CON, textio::format<"(' ',E12.4,D12.4,E12.4E2,G12.4)">).item(1e100).item(1e100).item(1e100).item(1e100).end();
    // As a 32-bit integer -1 is FFFFFFFF, eight digits: too wide for Z4 but not for Z9. Z4.3 asks
    // for at least three digits, so 10 becomes 00A there and plain A under Z1.
    if (is("hexadecimal_fields")) WRITE(CON, textio::format<"(' ',Z4,Z1,Z4.3,Z4,Z9)">).item(1).item(10).item(10).item(-1).item(-1).end();
    if (is("character_storage")) {
        WRITE(CON).item(S.A).item(ALONE).item(FIXED).item("lit").end();
        // A alone takes the item's own length, while a width shorter than the item keeps its
        // leftmost characters: A2 gives "xy" from ALONE and A5 gives "nexto" from S.B.
        WRITE(CON, textio::format<"(' ',A,A2,A,A,A5)">).item(S.A).item(ALONE).item(FIXED).item("lit").item(S.B).end();
        char NUL[4] = {'a', '\0', 'b', '\0'}; // a CHARACTER*4 holding NULs shows all four
        WRITE(CON).item(NUL).end();
    }
    if (is("stop_after_output")) {
        WRITE(CON).item("A").end();
        textio::STOP();
    }
    if (is("stop_first")) textio::STOP();
    if (is("stop_text")) {
        WRITE(CON).item("A").end();
        textio::STOP("Adios");
    }
    if (is("end_after_output")) WRITE(CON).item("A").end();
    // The first write of the console fails as FAILURE (a platform failure's number)
    // says; the record after shows the status of the WRITE that met it.
    if (is("write_failing")) {
        const auto f = static_cast<textio::platform::failure>(std::atoi(std::getenv("FAILURE")));
        textio::platform::inject_failure(textio::platform::operation::write, 1, f);
        // IOSTAT makes the failure come back as a status, so the program goes on and can write its
        // number in the next record.
        const int n = WRITE(CON, textio::IOSTAT).item("lost").end().number();
        WRITE(CON, textio::format<"(I5)">).item(n).end();
    }
    // The program's own output through C stdio and iostreams, around textio's.
    if (is("stdio_around_records")) {
        // There is no newline and no flush here, so this text may still sit in stdio's buffer when
        // the record below is written; the order of the output depends on that buffer going out
        // first.
        std::printf("printf ");
        WRITE(CON).item("A").end();
        std::cout << "cout ";
        WRITE(CON).item("B").end();
        std::printf("last");
    }
    if (is("stdio_then_stop")) {
        std::printf("printf\n");
        std::cout << "cout\n";
        textio::STOP();
    }
    if (is("stdio_then_report")) {
        std::printf("printf\n");
        std::cout << "cout\n";
        textio::OPEN(20, {.FILE = "missing.txt", .STATUS = "OLD"});
    }
    // Standard error on standard output's file, as on a terminal: the report follows.
    if (is("stdio_then_report_on_one_stream")) {
        std::printf("printf\n");
        dup2(1, 2);
        textio::OPEN(20, {.FILE = "missing.txt", .STATUS = "OLD"});
    }
    if (is("stdio_then_trap")) {
        std::printf("printf\n");
        std::cout << "cout\n";
        // Being volatile, the divisor is read at run time, so the division is carried out there
        // and not folded by the compiler.
        volatile double zero = 0;
        WRITE(CON).item(1 / zero).end();
    }
    // The stream is neither flushed nor closed here, so the text reaches c.txt only if the end of
    // the run flushes stdio's open streams.
    if (is("stdio_file_at_end")) std::fputs("by fputs", std::fopen("c.txt", "wb"));
    // Nothing after the run's end: no exit handler, no static destructor.
    if (is("exit_handlers")) {
        // A static local has its destructor registered when control passes its declaration, so it
        // must stand inside the case to exist for this run alone.
        static struct destroyed {
            ~destroyed() { std::fputs(" destructor", stdout); }
        } object;
        std::atexit([] { std::fputs(" atexit", stdout); });
        WRITE(CON).item("A").end();
    }
    // Statements of a main program that never calls run().
    if (is("open_without_run")) {
        textio::OPEN(20, {.FILE = "out.txt"});
        WRITE(20).item("lost").end();
        WRITE(CON).item("lost").end();
    }
    if (is("write_without_run")) WRITE(CON).item("lost").end();
    if (is("memory_without_run")) {
        char record[8];
        WRITE(record, textio::format<"(I8)">).item(42).end();
        // The record is exactly eight characters, six blanks and 42, with no terminator, so it is
        // written by count.
        std::fwrite(record, 1, sizeof record, stdout);
    }
}

} // namespace

int main() {
    test_case::take_name();
    // Any case whose name contains "without_run" is called directly, so a new case must use those
    // words only if it is meant to bypass run().
    if (std::strstr(which, "without_run")) {
        PROGRAM();
        return 0;
    }
    return textio::run(PROGRAM);
}
