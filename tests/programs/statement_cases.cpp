// READ and WRITE statements for the end-to-end tests: the case named by CASE runs.
#include <cstdlib>
#include <cstring>
#include <string>

#include "case_name.hpp"
#include "textio/textio.hpp"

using textio::CON;
using textio::format;
using textio::READ;
using textio::WRITE;

namespace {

using test_case::is;

// Statements within statements. KINDS names one statement per level, outermost first:
// c on the console, f on a file, m on in-memory records, l list-directed on a file; each
// level has targets of its own (SAME=1: every level the first level's). Nested, each
// statement runs the next level's whole between its two items; else (SEQUENTIAL=1) the
// levels run one after the other, innermost first, as the nested ones end.
char MEMORY[3][2][12];

template <class Statement>
void two_items(Statement&& w, int level, void (*between)(int)) {
    w.item(1.5f + static_cast<float>(level));
    between(level + 1);
    w.item(10 * (level + 1));
    w.end();
}

void level_statement(int level, void (*between)(int)) {
    const char kind = std::getenv("KINDS")[level];
    const int target = std::getenv("SAME") ? 0 : level;
    if (kind == 'c') two_items(WRITE(CON, format<"(F5.1,I4)">), level, between);
    if (kind == 'f') two_items(WRITE(21 + target, format<"(F5.1,I4)">), level, between);
    if (kind == 'm') two_items(WRITE(MEMORY[target], format<"(F5.1/I4)">), level, between);
    if (kind == 'l') two_items(WRITE(31 + target), level, between);
}

void nested(int level) {
    if (std::getenv("KINDS")[level] != '\0') level_statement(level, nested);
}

void nothing(int) {}

void levels() {
    for (int unit : {21, 22, 23, 31, 32, 33, 40})
        textio::OPEN(unit, {.FILE = std::to_string(unit) + ".txt", .STATUS = "NEW"});
    const int depth = static_cast<int>(std::strlen(std::getenv("KINDS")));
    if (std::getenv("SEQUENTIAL"))
        for (int level = depth - 1; level >= 0; --level) level_statement(level, nothing);
    else
        nested(0);
    for (auto& records : MEMORY) WRITE(40, format<"(2A12)">).item(records[0]).item(records[1]).end();
}

float V[10];

void show(int n) {
    auto w = WRITE(CON, format<"(10(F5.1))">);
    for (int i = 0; i < n; ++i) w.item(V[i]);
    w.end();
}

// Formatted WRITEs of reals, by the statement's own items and by those of any output
// statement, each way to its file: records past many block ends, reversion, F straight
// into the record and the other descriptors by the exact step.
void write_both_ways() {
    static const textio::format_view formats[] = {format<"(F15.10)">, format<"(5(F7.2))">, format<"(E12.4,F5.1)">,
                                                  format<"(SP,F9.3,'x',2PF8.2)">};
    const float values[] = {0.0f, -0.0f, 1.0f / 3, -2.5f, 1e10f, 123.456f, 1e-9f};
    const auto items = [&](auto&& w) {
        for (float v : values) w.item(v).item(double{v});
        w.end();
    };
    textio::OPEN(31, {.FILE = "own.txt", .STATUS = "NEW"});
    textio::OPEN(32, {.FILE = "any.txt", .STATUS = "NEW"});
    for (int pass = 0; pass < 50; ++pass) {
        for (const textio::format_view& f : formats) {
            items(WRITE(31, f));
            auto w = WRITE(32, f);
            textio::output_statement& any = w;
            items(any);
        }
    }
    textio::CLOSE(31);
    textio::CLOSE(32);
}

void PROGRAM() {
    if (is("write_both_ways")) write_both_ways();
    if (is("file_write")) {
        textio::OPEN(30, {.FILE = "out.txt", .STATUS = "NEW"});
        auto w = WRITE(30, format<"(5(F7.2))">);
        for (int i = 1; i <= 7; ++i) w.item(float(i));
        w.end();
        WRITE(30).item("x").item(1.5f).end();
        WRITE(30, format<"('a',$)">).end();
        WRITE(30, format<"('b',T1,'c',TR2,'d',5X)">).end();
        textio::CLOSE(30);
        // The unit again, on another file.
        textio::OPEN(30, {.FILE = "two.txt", .STATUS = "NEW"});
        WRITE(30).item("y").end();
        textio::CLOSE(30);
    }
    if (is("read_ten")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        auto r = READ(30, format<"(F5.1,7(F6.1))">);
        for (float& v : V) r.item(v);
        r.end();
        show(10);
    }
    if (is("read_skips_the_rest")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        for (int line = 0; line < 2; ++line) {
            auto r = READ(30, format<"(F5.1,7(F6.1))">);
            for (int i = 0; i < 7; ++i) r.item(V[i]);
            r.end();
            show(7);
        }
    }
    if (is("real_by_i")) WRITE(CON, format<"(I5)">).item(1.0f).end();
    if (is("integer_by_f")) WRITE(CON, format<"(F5.1)">).item(1).end();
    if (is("logical_by_f")) WRITE(CON, format<"(F5.1)">).item(textio::logical4{1}).end();
    if (is("text_by_f")) WRITE(CON, format<"(F5.1)">).item("x").end();
    if (is("no_descriptor")) WRITE(CON, format<"('x')">).item(1.0f).end();
    if (is("real_read_by_i")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        READ(30, format<"(I5)">).item(V[0]).end();
    }
    if (is("literal_in_input")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        READ(30, format<"('x',F5.1)">).item(V[0]).end();
    }
    if (is("write_on_read_only")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD", .MODE = "READ"});
        WRITE(30, format<"(F5.1)">).item(1.0f).end();
    }
    if (is("reopened_read_only")) {
        textio::OPEN(30, {.FILE = "out.txt", .STATUS = "NEW"});
        WRITE(30, format<"(F5.1)">).item(1.0f).end();
        textio::CLOSE(30);
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD", .MODE = "READ"});
        WRITE(30, format<"(F5.1)">).item(1.0f).end();
    }
    if (is("formatted_on_unformatted")) {
        textio::OPEN(30, {.FILE = "u.bin", .STATUS = "NEW", .FORM = "UNFORMATTED"});
        WRITE(30, format<"(F5.1)">).item(1.0f).end();
    }
    if (is("reopen_appends")) {
        // The unit again, on its own file under another name: what it had buffered is
        // in the file before the new connection finds the file's end.
        textio::OPEN(30, {.FILE = "out.txt", .STATUS = "NEW"});
        WRITE(30).item("a").end();
        textio::OPEN(30, {.FILE = "./out.txt", .ACCESS = "APPEND"});
        WRITE(30).item("b").end();
        textio::CLOSE(30);
    }
    if (is("turns_on_two_units")) {
        // Rows of one file read beside another's: both units' connections are
        // remembered, and the second one, connected afresh in between (unformatted now),
        // is looked up again and refused.
        char A[4], B[4];
        textio::OPEN(20, {.FILE = "a.txt", .STATUS = "OLD"});
        textio::OPEN(21, {.FILE = "b.txt", .STATUS = "OLD"});
        for (int row = 0; row < 2; ++row) {
            READ(20, format<"(A4)">).item(A).end();
            READ(21, format<"(A4)">).item(B).end();
            WRITE(CON, format<"(1X,A4,1X,A4)">).item(A).item(B).end();
        }
        textio::CLOSE(21);
        textio::OPEN(21, {.FILE = "c.bin", .STATUS = "NEW", .FORM = "UNFORMATTED"});
        const textio::io_status IOS = READ(21, format<"(A4)">, textio::IOSTAT).item(B).end();
        READ(20, format<"(A4)">).item(A).end();
        WRITE(CON, format<"(1X,I4,1X,A4)">).item(IOS.number()).item(A).end();
        textio::CLOSE(20);
        textio::CLOSE(21, "DELETE");
    }
    if (is("memory_overflow") || is("memory_end")) {
        // Between two console records, which keep their layout: "A", then one line end.
        static char LINE[4];
        WRITE(CON, format<"(1X,A)">).item(" A").end();
        if (is("memory_overflow")) WRITE(LINE, format<"(F5.1)">).item(1.0f).end();
        READ(LINE, format<"(F4.1/F4.1)">).item(V[0]).item(V[1]).end();
    }
    if (is("levels")) levels();
    if (is("unended") || is("unended_with_status")) {
        textio::OPEN(21, {.FILE = "21.txt", .STATUS = "NEW"});
        textio::OPEN(22, {.FILE = "22.txt", .STATUS = "NEW"});
        WRITE(21).item("kept").end();
        {
            auto w = WRITE(21, format<"(F5.1)">);
            w.item(1.5f);
            if (is("unended_with_status")) {
                auto s = WRITE(22, format<"(F5.1)">, textio::IOSTAT);
                s.item(2.5f);
            }
        }
        WRITE(21, format<"(F5.1)">).item(3.5f).end();
    }
    if (is("temporary_format")) {
        // The statement keeps the format it was given as a temporary to its end.
        auto w = WRITE(CON, textio::runtime_format(std::string("(F5.1,") + "I4)"));
        w.item(1.5f);
        w.item(20);
        w.end();
    }
    if (is("record_discarded")) {
        WRITE(CON).item("A").end();
        WRITE(CON, format<"(F5.1,I5)">).item(1.0f).item(2.0f).end();
    }
    if (is("column_beyond_file")) {
        textio::OPEN(30, {.FILE = "out.txt", .STATUS = "NEW"});
        WRITE(30, format<"(3(32767(32767X)),'Q')">).end();
    }
    if (is("walk_without_end")) WRITE(CON, format<"(I1,32767(32767(32767(TL1))))">).item(1).end();
    if (is("columns_beyond_on_every_path")) {
        // A column past the last, on output and in input, on a unit, the console and in
        // memory: the statuses, then the console record after them.
        constexpr textio::format_view output = format<"(3(32767(32767X)),'Q')">;
        constexpr textio::format_view input = format<"(3(32767(32767X)),I1)">;
        static char LINE[4];
        std::int32_t status[6], i = -1;
        textio::OPEN(30, {.FILE = "out.txt", .STATUS = "NEW"});
        textio::OPEN(31, {.FILE = "in.txt", .STATUS = "OLD"});
        status[0] = WRITE(CON, output, textio::IOSTAT).end().number();
        status[1] = WRITE(30, output, textio::IOSTAT).end().number();
        status[2] = WRITE(LINE, output, textio::IOSTAT).end().number();
        status[3] = READ(31, input, textio::IOSTAT).item(i).end().number();
        status[4] = READ("1", input, textio::IOSTAT).item(i).end().number();
        textio::CLOSE(30);
        status[5] = i;
        auto w = WRITE(CON, format<"(6I5)">);
        for (std::int32_t s : status) w.item(s);
        w.end();
    }
}

} // namespace

int main(int argc, char** argv) {
    test_case::take_name();
    return textio::run(PROGRAM, argc, argv);
}
