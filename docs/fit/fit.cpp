// fit: reads pairs of x and y from "xy.txt", free-form, to the end of the file, reports
// and skips a record that does not read, fits the line y = A + B x by least squares and
// prints a table of the data beside the line, with PLACES decimals.
#include "textio/textio.hpp"

using textio::CON;
using textio::IOSTAT;
using textio::real;

inline constexpr textio::format_view SKIPPED = textio::format<"(' RECORD',I3,' SKIPPED, ERROR',I5)">;
inline constexpr textio::format_view HEAD = textio::format<"(' ',8X,'X',9X,'Y',5X,'A+B*X')">;
inline constexpr textio::format_view LINE = textio::format<"(' A =',F9.4,',  B =',F9.4)">;

static constexpr int MAX = 100;
static constexpr std::int32_t PLACES = 3;
static textio::vector<real, MAX> X, Y;
static real XR, YR, SX, SY, SXX, SXY, A, B;
static int N, RECORD, I;
static textio::io_status IOS;
static char ROW[20];

static void PROGRAM() {
    // Each READ takes a pair, "1.5 2.25" or "1.5, 2.25", and skips the rest of its record.
    textio::OPEN(20, {.FILE = "xy.txt", .STATUS = "OLD"});
    while (N < MAX) {
        ++RECORD;
        IOS = textio::READ(20, IOSTAT).item(XR).item(YR).end();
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
        SX = SX + X(I);
        SY = SY + Y(I);
        SXX = SXX + X(I) * X(I);
        SXY = SXY + X(I) * Y(I);
    }
    B = (N * SXY - SX * SY) / (N * SXX - SX * SX);
    A = (SY - B * SX) / N;

    // The rows' format, "(1X,3F10.3)" for 3 places, written into ROW at run time.
    textio::WRITE(ROW, textio::format<"('(1X,3F10.',I1,')')">).item(PLACES).end();
    const textio::runtime_format ROWS(ROW);
    textio::WRITE(CON, HEAD).end();
    auto table = textio::WRITE(CON, ROWS);
    for (I = 1; I <= N; ++I) table.item(X(I)).item(Y(I)).item(real(A + B * X(I)));
    table.end();
    textio::WRITE(CON, LINE).item(A).item(B).end();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
