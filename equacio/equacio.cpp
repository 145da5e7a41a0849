// equacio: solves the 5x5 system A*Z = B. Shows the system, reduces it to upper
// triangular form column by column with a pause after every step, then finds Z by
// back substitution.
#include "textio/textio.hpp"

using textio::CON;
using textio::REAL;
using textio::store;

inline constexpr textio::format_view MATRIX_ROW = textio::format<"(F5.1,7(F6.1))">;
inline constexpr textio::format_view B_VALUE = textio::format<"(F5.1)">;
inline constexpr textio::format_view SYSTEM_ROW = textio::format<"(F5.1,8(F6.1))">;
inline constexpr textio::format_view STEP_ROW = textio::format<"(F5.1,8(F9.4))">;
inline constexpr textio::format_view SOLUTION = textio::format<"(F15.10)">;

static textio::matrix<REAL, 5, 5> A, A1;
static textio::vector<REAL, 5> B, B1, Z;
static REAL S, X;
static int I, J, K, R;

// The system: for R = 1 to 5, A(R,1) to A(R,5) and B(R) as one statement.
static void SHOW(const textio::format_view& ROW) {
    for (R = 1; R <= 5; ++R) {
        auto w = textio::WRITE(CON, ROW);
        for (K = 1; K <= 5; ++K) w.item(A(R, K));
        w.item(B(R));
        w.end();
    }
}

// Clears column J below the pivot A(J,J), which is not zero. The quotient q is rounded
// to single precision as X for the row of A; B takes q as computed.
static void NORMAL_STEP() {
    for (I = J + 1; I <= 5; ++I) {
        const double q = double(A(I, J)) / A(J, J);
        X = store(q);
        B(I) = store(B(I) - q * B(J));
        for (K = J; K <= 5; ++K) A(I, K) = store(A(I, K) - double(A(J, K)) * X);
    }
}

// A(J,J) is zero: the first equation below J with a non-zero element in column J is
// exchanged with equation J, through the working copies, and the column is cleared.
static void EXCHANGE_STEP() {
    for (I = J + 1; I <= 5 && A(I, J) == 0.0f; ++I) {}
    if (I > 5) {
        textio::WRITE(CON).item("MATRIZ NO REGULAR").end();
        textio::STOP();
    }
    for (K = 1; K <= 5; ++K) {
        A1(J, K) = A(I, K);
        A1(I, K) = A(J, K);
    }
    B1(J) = B(I);
    B1(I) = B(J);
    for (K = 1; K <= 5; ++K) {
        A(J, K) = A1(J, K);
        A(I, K) = A1(I, K);
    }
    B(J) = B1(J);
    B(I) = B1(I);
    NORMAL_STEP();
}

// Z(5) is a true quotient; Z(4) to Z(1) multiply by the stored reciprocal of their
// diagonal element, and each sum S starts at the diagonal term, A(I,I) times zero.
static void BACK_SUBSTITUTION() {
    Z(5) = store(double(B(5)) / A(5, 5));
    for (I = 4; I >= 1; --I) {
        Z(I) = 0.0f;
        S = 0.0f;
        for (J = I; J <= 5; ++J) S = store(double(A(I, J)) * Z(J) + S);
        Z(I) = store(1.0 / A(I, I) + Z(I));
        Z(I) = store((double(B(I)) - S) * Z(I));
    }
}

static void PROGRAM() {
    textio::OPEN(20, {.FILE = "matriz.txt", .STATUS = "OLD"});
    textio::OPEN(21, {.FILE = "b.txt", .STATUS = "OLD"});
    // The two files are read alternately, a line of each.
    for (I = 1; I <= 5; ++I) {
        auto r = textio::READ(20, MATRIX_ROW);
        for (K = 1; K <= 5; ++K) r.item(A(I, K));
        r.end();
        textio::READ(21, B_VALUE).item(B(I)).end();
    }
    SHOW(SYSTEM_ROW);
    textio::PAUSE();

    // A(5,5) is never tested: a zero there traps in the back substitution.
    for (J = 1; J < 5; ++J) {
        if (A(J, J) == 0.0f)
            EXCHANGE_STEP();
        else
            NORMAL_STEP();
        SHOW(STEP_ROW);
        textio::PAUSE();
    }

    BACK_SUBSTITUTION();
    for (J = 1; J <= 5; ++J) textio::WRITE(CON, SOLUTION).item(Z(J)).end();

    textio::CLOSE(20);
    textio::CLOSE(21);
    textio::STOP();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
