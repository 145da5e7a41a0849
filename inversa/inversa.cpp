// inversa: shows step by step, with a pause after every step, the elimination that
// reduces a 7x7 matrix to the identity. The forward phase applies its row operations
// to the companion matrix ID too, so that afterwards ID times the input matrix is A
// up to rounding;
// the backward phase works on A alone.
#include "textio/textio.hpp"

using textio::CON;
using textio::REAL;
using textio::store;

inline constexpr textio::format_view MATRIX_ROW = textio::format<"(F5.1,7(F6.1))">;
inline constexpr textio::format_view IDENTITY_ROW = textio::format<"(7(F5.1))">;
inline constexpr textio::format_view STEP_ROW = textio::format<"(F5.1,6(F9.4))">;
inline constexpr textio::format_view TWO_EMPTY = textio::format<"(/)">;
inline constexpr textio::format_view BACKWARD_ROW = textio::format<"(7(F10.5))">;

static textio::matrix<REAL, 7, 7> A, ID, A1, ID1;
static int I, J, K, L, R;
static REAL X;

// Rows R = 1 to 7 of M, each one statement.
static void SHOW(const textio::matrix<REAL, 7, 7>& M, textio::format_view ROW) {
    for (R = 1; R <= 7; ++R) {
        auto w = textio::WRITE(CON, ROW);
        for (K = 1; K <= 7; ++K) w.item(M(R, K));
        w.end();
    }
}

// Clears column J below the pivot A(J,J), which is not zero. In A the columns left of
// J, which hold the residuals of earlier steps, are not touched; ID takes the row
// operation in all seven.
static void NORMAL_STEP() {
    for (I = J + 1; I <= 7; ++I) {
        X = store(double(A(I, J)) / A(J, J));
        for (K = J; K <= 7; ++K) A(I, K) = store(A(I, K) - double(A(J, K)) * X);
        for (K = 1; K <= 7; ++K) ID(I, K) = store(ID(I, K) - double(ID(J, K)) * X);
    }
}

// A(J,J) is zero: the first row below J with a non-zero element in column J is
// exchanged with row J, through the working copies, and the column is cleared.
static void EXCHANGE_STEP() {
    for (I = J + 1; I <= 7 && A(I, J) == 0.0f; ++I) {}
    if (I > 7) {
        textio::WRITE(CON).item("MATRIZ NO REGULAR").end();
        textio::STOP();
    }
    for (K = 1; K <= 7; ++K) {
        A1(J, K) = A(I, K);
        A1(I, K) = A(J, K);
        ID1(J, K) = ID(I, K);
        ID1(I, K) = ID(J, K);
    }
    for (K = 1; K <= 7; ++K) {
        A(J, K) = A1(J, K);
        A(I, K) = A1(I, K);
        ID(J, K) = ID1(J, K);
        ID(I, K) = ID1(I, K);
    }
    NORMAL_STEP();
}

static void STEP_DISPLAY() {
    SHOW(A, STEP_ROW);
    textio::WRITE(CON, TWO_EMPTY).end();
    SHOW(ID, STEP_ROW);
    textio::PAUSE();
}

// Divides row J by its pivot and clears column J above it; the elements right of the
// pivot are already exact zeros. A zero pivot traps here.
static void BACKWARD_STEP() {
    for (K = 1; K <= 7; ++K) A(J, K) = store(double(A(J, K)) / A(J, J));
    for (L = J - 1; L >= 1; --L) {
        X = -A(L, J);
        for (K = 1; K <= 7; ++K) A(L, K) = store(double(A(J, K)) * X + A(L, K));
    }
}

static void PROGRAM() {
    textio::OPEN(20, {.FILE = "matriz.txt", .STATUS = "OLD"});
    for (I = 1; I <= 7; ++I) {
        auto r = textio::READ(20, MATRIX_ROW);
        for (K = 1; K <= 7; ++K) r.item(A(I, K));
        r.end();
    }
    for (I = 1; I <= 7; ++I)
        for (K = 1; K <= 7; ++K) ID(I, K) = I == K ? 1.0f : 0.0f;
    SHOW(ID, IDENTITY_ROW);
    textio::PAUSE();

    // A(7,7) is never tested: a zero there traps in the backward phase.
    for (J = 1; J < 7; ++J) {
        if (A(J, J) == 0.0f)
            EXCHANGE_STEP();
        else
            NORMAL_STEP();
        STEP_DISPLAY();
    }

    for (J = 7; J >= 1; --J) {
        BACKWARD_STEP();
        SHOW(A, BACKWARD_ROW);
        textio::PAUSE();
    }

    textio::CLOSE(20);
    textio::STOP();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
