// fit: reads pairs of x and y from "xy.txt", one a record, to the end of the file,
// reports and skips a record that does not read, fits the line y = A + B x by least
// squares and prints a table of the data beside the line.
#include "textio/textio.hpp"

using textio::CON;
using textio::IOSTAT;
using textio::REAL;
using textio::store;

// x and y in fields of up to 10 columns; a comma ends a field early: "1.5, 2.25".
inline constexpr textio::format_view PAIR = textio::format<"(2F10.0)">;
inline constexpr textio::format_view SKIPPED = textio::format<"(' RECORD',I3,' SKIPPED, ERROR',I5)">;
inline constexpr textio::format_view TABLE =
    textio::format<"(' ',8X,'X',9X,'Y',5X,'A+B*X'/(1X,3F10.3))">;
inline constexpr textio::format_view LINE = textio::format<"(' A =',F9.4,',  B =',F9.4)">;

static constexpr int MAX = 100;
static textio::vector<REAL, MAX> X, Y;
static REAL XR, YR, SX, SY, SXX, SXY, A, B;
static int N, RECORD, I;
static textio::io_status IOS;

static void PROGRAM() {
    textio::OPEN(20, {.FILE = "xy.txt", .STATUS = "OLD"});
    while (N < MAX) {
        ++RECORD;
        IOS = textio::READ(20, PAIR, IOSTAT).item(XR).item(YR).end();
        if (IOS.end_of_file()) break;
        if (!IOS.ok()) {
            textio::WRITE(CON, SKIPPED).item(RECORD).item(IOS.number()).end();
            continue;
        }
        ++N;
        X(N) = XR;
        Y(N) = YR;
    }
    textio::CLOSE(20);

    for (I = 1; I <= N; ++I) {
        SX = store(double(SX) + X(I));
        SY = store(double(SY) + Y(I));
        SXX = store(double(SXX) + double(X(I)) * X(I));
        SXY = store(double(SXY) + double(X(I)) * Y(I));
    }
    B = store((double(N) * SXY - double(SX) * SY) / (double(N) * SXX - double(SX) * SX));
    A = store((double(SY) - double(B) * SX) / N);

    textio::output_statement& table = textio::WRITE(CON, TABLE);
    for (I = 1; I <= N; ++I) table.item(X(I)).item(Y(I)).item(store(double(A) + double(B) * X(I)));
    table.end();
    textio::WRITE(CON, LINE).item(A).item(B).end();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
