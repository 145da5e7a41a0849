// INVER of gaussjordan on a matrix of any order up to 8, for the tests. The file
// "inver.txt" holds the order N in its first record, by (I2), and then row I of the
// matrix in record I + 1, by (8(F8.3)); INV enters as the identity.
#include "textio/textio.hpp"

// The routine is built into this program from its own source.
#include "../../gaussjordan/inver.cpp"

inline constexpr textio::format_view ORDER = textio::format<"(I2)">;
inline constexpr textio::format_view MATRIX_ROW = textio::format<"(8(F8.3))">;

static REAL A_STORE[64], INV_STORE[64];
static int N, ROW, COLUMN;

static void PROGRAM() {
    textio::OPEN(15, {.FILE = "inver.txt", .STATUS = "OLD"});
    textio::READ(15, ORDER).item(N).end();
    // Leading dimension N: the matrices are exactly N by N in storage.
    const matrix_ref<REAL> A(A_STORE, N), INV(INV_STORE, N);
    for (ROW = 1; ROW <= N; ++ROW) {
        auto r = textio::READ(15, MATRIX_ROW);
        for (COLUMN = 1; COLUMN <= N; ++COLUMN) r.item(A(ROW, COLUMN));
        r.end();
        INV(ROW, ROW) = 1.0f;
    }
    textio::CLOSE(15);
    INVER(A, INV, N);
}

int main() { return textio::run(PROGRAM); }
