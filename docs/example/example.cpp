// example: reads four values of x from "x.txt", one a record, and prints a table of x
// and e^x and then the sum of the e^x.
#include "textio/textio.hpp"

using textio::CON;
using textio::REAL;
using textio::store;

// x in columns 1 to 5 of its record.
inline constexpr textio::format_view X_FIELD = textio::format<"(F5.1)">;
// A heading record, then one record for each pair of items: the format end reverts to
// the group. Each record begins with the blank that the console takes as carriage control.
inline constexpr textio::format_view TABLE = textio::format<"(' ',4X,'X',7X,'EXP(X)'/(1X,F5.1,F12.5))">;

static constexpr int N = 4;
static textio::vector<REAL, N> X, Y;
static REAL SUM;
static int I;

static void PROGRAM() {
    textio::OPEN(20, {.FILE = "x.txt", .STATUS = "OLD"});
    for (I = 1; I <= N; ++I) textio::READ(20, X_FIELD).item(X(I)).end();
    textio::CLOSE(20);

    for (I = 1; I <= N; ++I) {
        // e^x is evaluated in double and rounded once, where it is stored.
        Y(I) = store(textio::EXP(X(I)));
        SUM = store(double(SUM) + Y(I));
    }

    // One statement over several records, its items delivered one call each.
    auto table = textio::WRITE(CON, TABLE);
    for (I = 1; I <= N; ++I) table.item(X(I)).item(Y(I));
    table.end();

    textio::WRITE(CON).item("SUM OF").item(N).item(" VALUES:").item(SUM).end();
    textio::PAUSE();
    textio::STOP();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
