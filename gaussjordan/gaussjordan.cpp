// gaussjordan: reads a 5x5 matrix and a right-hand side, inverts the matrix with INVER
// (which prints the stages) and prints the solution of A*X = B as the inverse times B.
#include "inver.hpp"

using textio::CON;
using textio::REAL;
using textio::store;

// One value a record, in columns 1 to 4.
inline constexpr textio::format_view VALUE = textio::format<"(F4.1)">;

static textio::matrix<REAL, 5, 5> A, INV;
static textio::vector<REAL, 5> B, X;
static int I, J, C;

static void PROGRAM() {
    for (I = 1; I <= 5; ++I)
        for (J = 1; J <= 5; ++J) INV(I, J) = I == J ? 1.0f : 0.0f;

    // The matrix column by column, then B; a missing file is created empty.
    textio::OPEN(15, {.FILE = "MATRIZ.txt", .STATUS = "UNKNOWN"});
    for (J = 1; J <= 5; ++J)
        for (I = 1; I <= 5; ++I) textio::READ(15, VALUE).item(A(I, J)).end();
    textio::CLOSE(15);
    textio::OPEN(15, {.FILE = "B.txt", .STATUS = "UNKNOWN"});
    for (J = 1; J <= 5; ++J) textio::READ(15, VALUE).item(B(J)).end();
    textio::CLOSE(15);

    // X is still zero here.
    textio::WRITE(CON)
        .item(
            "AH\xA1"
            " VA B")
        .end();
    for (C = 1; C <= 5; ++C) textio::WRITE(CON).item(B(C)).item(X(C)).end();

    INVER(A, INV, 5);

    // Each X(J) takes its five terms in order, rounded after each.
    for (J = 1; J <= 5; ++J)
        for (C = 1; C <= 5; ++C) X(J) = store(X(J) + double(INV(J, C)) * B(C));
    textio::WRITE(CON)
        .item(
            "AH\xA1"
            " VA LA SOLUCION")
        .end();
    for (C = 1; C <= 5; ++C) textio::WRITE(CON).item(X(C)).end();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
