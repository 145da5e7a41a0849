// INVER: Gauss-Jordan elimination on A and INV together, with no pivoting by size.
#include "inver.hpp"

#include <string_view>

using textio::CON;
using textio::matrix_ref;
using textio::REAL;
using textio::store;

// Rows of five values a record; a longer row goes on in further records by reversion.
inline constexpr textio::format_view ONE_DECIMAL = textio::format<"(5(F5.1))">;
inline constexpr textio::format_view THREE_DECIMALS = textio::format<"(5(F7.3))">;
inline constexpr textio::format_view TWO_DECIMALS = textio::format<"(5(F7.2))">;

static REAL P, Y, TEMP, TEMPI;
static int COUNT, I, J, C;

// A block of the work: its heading, then one statement per row C, (M(C,J), J = 1, N).
static void SHOW(std::string_view HEADING, matrix_ref<REAL> M, const int& N, const textio::format_view& ROW) {
    textio::WRITE(CON).item(HEADING).end();
    for (C = 1; C <= N; ++C) {
        auto w = textio::WRITE(CON, ROW);
        for (J = 1; J <= N; ++J) w.item(M(C, J));
        w.end();
    }
}

void INVER(matrix_ref<REAL> A, matrix_ref<REAL> INV, const int& N) {
    // Forward phase: clear each column below its pivot, across all columns.
    for (J = 1; J <= N; ++J) {
        P = A(J, J);
        if (P == 0.0f) {
            // Only rows below J may replace a zero pivot.
            for (COUNT = J + 1; COUNT <= N && A(COUNT, J) == 0.0f; ++COUNT) {}
            if (COUNT > N) {
                textio::WRITE(CON).item("MATRIZ NO REGULAR").end();
                textio::STOP();
            }
            for (C = 1; C <= N; ++C) {
                TEMP = A(COUNT, C);
                TEMPI = INV(COUNT, C);
                A(COUNT, C) = A(J, C);
                INV(COUNT, C) = INV(J, C);
                A(J, C) = TEMP;
                INV(J, C) = TEMPI;
            }
            P = A(J, J);
        }
        for (I = J + 1; I <= N; ++I) {
            Y = store(double(A(I, J)) / P);
            // A(I,J) keeps the residual of the rounded multiplier; it is not set to zero.
            for (C = 1; C <= N; ++C) {
                A(I, C) = store(A(I, C) - double(A(J, C)) * Y);
                INV(I, C) = store(INV(I, C) - double(INV(J, C)) * Y);
            }
        }
    }
    SHOW(
        "AH\xA1"
        " VA LA TRIANGULAR INFERIOR",
        A, N, ONE_DECIMAL);
    SHOW("EL TERMINO COMPLEMENTARIO TRAS TRIANGULAR SUPERIORMENTE", INV, N, THREE_DECIMALS);

    // Backward phase: clear each column above its pivot. The pivots are those the
    // forward phase used, so none is zero.
    for (J = N; J >= 1; --J) {
        P = A(J, J);
        for (I = J - 1; I >= 1; --I) {
            Y = store(double(A(I, J)) / P);
            for (C = 1; C <= N; ++C) {
                A(I, C) = store(A(I, C) - double(A(J, C)) * Y);
                INV(I, C) = store(INV(I, C) - double(INV(J, C)) * Y);
            }
        }
    }
    SHOW("EL TERMINO COMPLEMENTARIO TRAS DIAGONALIZAR", INV, N, TWO_DECIMALS);

    // Normalisation: every row divided by its diagonal entry as it was before.
    for (J = 1; J <= N; ++J) {
        Y = A(J, J);
        for (C = 1; C <= N; ++C) {
            A(J, C) = store(double(A(J, C)) / Y);
            INV(J, C) = store(double(INV(J, C)) / Y);
        }
    }
    SHOW(
        "AH\xA1"
        " VA LA INVERSA",
        INV, N, TWO_DECIMALS);
}
