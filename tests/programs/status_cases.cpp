// Statements begun with IOSTAT for the end-to-end tests: the case named by CASE runs
// and shows each status on the console, with the values it read.
#include <cstdlib>
#include <cstring>

#include "case_name.hpp"
#include "textio/textio.hpp"

using textio::CON;
using textio::format;
using textio::io_status;
using textio::IOSTAT;
using textio::READ;
using textio::WRITE;

namespace {

using test_case::is;

float X, Y;
int N;
io_status IOS;

// The status number, and X and Y.
void show() { WRITE(CON, format<"(1X,I4,2F6.1)">).item(IOS.number()).item(X).item(Y).end(); }

void read_pair(const textio::format_view& f) {
    X = Y = -1;
    IOS = READ(20, f, IOSTAT).item(X).item(Y).end();
    show();
}

// The same, list-directed.
void read_free_pair() {
    X = Y = -1;
    IOS = READ(20, IOSTAT).item(X).item(Y).end();
    show();
}

void PROGRAM() {
    textio::OPEN(20, {.FILE = "in.txt", .STATUS = "OLD"});
    if (is("read_to_end")) {
        // Read until the end of the file; then the unit refuses READ and WRITE until it
        // is closed, and opened again it reads from its first record.
        do read_pair(format<"(2F5.1)">);
        while (!IOS.end_of_file());
        read_pair(format<"(2F5.1)">);
        IOS = WRITE(20, format<"(F5.1)">, IOSTAT).item(X).end();
        show();
        IOS = textio::CLOSE(20, IOSTAT);
        show();
        IOS = textio::OPEN(20, {.FILE = "in.txt", .STATUS = "OLD"}, IOSTAT);
        read_pair(format<"(2F5.1)">);
    }
    if (is("list_read_to_end")) {
        // The loop of a free-form file: a last record short of a value meets the end
        // with the values before it read; then 6405 until the unit is closed.
        do read_free_pair();
        while (!IOS.end_of_file());
        read_free_pair();
        IOS = WRITE(20, IOSTAT).item(X).end();
        show();
    }
    if (is("list_bad_records")) {
        // Report a bad record and go on: the rest of a bad record is skipped, and the
        // next READ takes the next record.
        do read_free_pair();
        while (!IOS.end_of_file());
    }
    if (is("runtime_formats")) {
        // A malformed run-time format is the status 6210 as its statement begins: it
        // takes no record, writes nothing, and the run goes on.
        const textio::runtime_format bad("(F5.1 F6.1)"), pair("(2F5.1)");
        X = Y = -1;
        IOS = WRITE(CON, bad, IOSTAT).item(X).end();
        show();
        IOS = READ(20, bad, IOSTAT).item(X).item(Y).end();
        show();
        static char LINE[10];
        IOS = WRITE(LINE, bad, IOSTAT).item(X).end();
        show();
        IOS = READ("  5.0  6.0", bad, IOSTAT).item(X).end();
        show();
        IOS = READ(20, pair, IOSTAT).item(X).item(Y).end();
        show();
        IOS = READ("  5.0  6.0", pair, IOSTAT).item(X).item(Y).end();
        show();
    }
    if (is("bad_records")) {
        // A bad field: the items after it are unchanged, the rest of the record is
        // skipped (the "/" is never reached), and the next READ takes the next record.
        for (int i = 0; i < 4; ++i) read_pair(format<"(F5.1/F5.1)">);
    }
    if (is("console")) {
        // The console's end of file is met again by every READ: on a terminal, input
        // may follow it.
        textio::READ(CON, format<"(F5.1)">).item(X).end();
        for (int i = 0; i < 2; ++i) {
            IOS = READ(CON, format<"(F5.1)">, IOSTAT).item(X).end();
            show();
        }
    }
    if (is("write_failures")) {
        // The record under way is dropped, the items after the failure do nothing, and
        // the next statement writes as usual.
        IOS = WRITE(CON, format<"(1X,F5.1,I5,F5.1)">, IOSTAT).item(1.0f).item(2.0f).item(3.0f).end();
        show();
        textio::CLOSE(20);
        textio::OPEN(21, {.FILE = "in.txt", .MODE = "READ"});
        IOS = WRITE(21, IOSTAT).item(1).end();
        show();
        IOS = WRITE(CON, format<"(1X,2F5.1/1X,I5)">, IOSTAT).item(1.0f).item(2.0f).item(3.0f).end();
        show();
    }
    if (is("open_close")) {
        // A failed OPEN leaves the unit as it was: still connected to in.txt.
        textio::io_status statuses[] = {
            textio::OPEN(20, {.FILE = "missing.txt", .STATUS = "OLD"}, IOSTAT),
            textio::OPEN(20, {.FILE = "in.txt", .STATUS = "NEW"}, IOSTAT),
            textio::OPEN(20, {.FILE = "in.txt", .STATUS = "OLDER"}, IOSTAT),
            textio::OPEN(CON, {.FILE = "x.txt"}, IOSTAT),
            textio::OPEN(21, {.FILE = "in.txt"}, IOSTAT),
            textio::CLOSE(20, "KEPT", IOSTAT),
            textio::OPEN(22, {.STATUS = "SCRATCH"}, IOSTAT),
            textio::CLOSE(22, "KEEP", IOSTAT),
            textio::CLOSE(22, IOSTAT),
            textio::CLOSE(23, IOSTAT),
        };
        for (io_status s : statuses) {
            IOS = s;
            X = Y = 0;
            show();
        }
        read_pair(format<"(2F5.1)">);
    }
    if (is("math_error")) {
        // A trap while a statement with a status is under way is the math report.
        auto r = READ(20, format<"(2F5.1)">, IOSTAT);
        r.item(X);
        volatile double zero = 0;
        r.item(Y);
        X = textio::store(1.0 / zero);
        (void)r.end();
    }
    if (is("memory_zero")) {
        // A record of length 0 reads as empty fields and takes nothing.
        static char B[1];
        READ(std::span<char>(B, 0), format<"(2F5.1)">).item(X).item(Y).end();
        WRITE(std::span<char>(B, 0), format<"(F5.1)">).item(X).end();
    }
    if (is("read_loop")) {
        // Every record of in.txt: the good ones counted, the bad ones and the end shown.
        for (;;) {
            IOS = READ(20, format<"(2F5.1)">, IOSTAT).item(X).item(Y).end();
            if (IOS.end_of_file()) break;
            if (IOS.ok()) ++N;
        }
        WRITE(CON).item(N).item(IOS.number()).end();
    }
    if (is("list_read_loop")) {
        for (;;) {
            IOS = READ(20, IOSTAT).item(X).item(Y).end();
            if (IOS.end_of_file()) break;
            if (IOS.ok()) ++N;
        }
        WRITE(CON).item(N).item(IOS.number()).end();
    }
}

} // namespace

int main(int argc, char** argv) {
    test_case::take_name();
    return textio::run(PROGRAM, argc, argv);
}
