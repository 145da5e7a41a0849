// polyroot: the root of x^3/3 + x^2/2 + x - 10 by Newton's method from x = 0.5,
// one line per iteration.
#include <cmath>
#include <cstdint>

#include "textio/textio.hpp"

using textio::CON;
using textio::REAL;
using textio::store;

static REAL X, FT, DFT, XN, ERROR;
static std::int32_t ITER;

static void CALCULAR(const REAL& X, REAL& FT, REAL& DFT) {
    // Both sums are formed in double and narrowed once, by store; at X = 0.5 they give FT =
    // -9.333333 and DFT = 1.75.
    FT = store(((double(X) * X * X) / 3.0f + (double(X) * X) / 2.0f + X) - 10.0f);
    DFT = store((double(X) * X + X) + 1.0f);
}

static void PROGRAM() {
    X = 0.5f;
    ITER = 0;
    ERROR = 1.0E-4f;
    CALCULAR(X, FT, DFT);
    // FT belongs to the X before the latest step, so the final X is one Newton step past the point
    // that met the tolerance.
    while (std::fabs(FT) >= ERROR && ITER <= 10000) {
        ITER = ITER + 1;
        CALCULAR(X, FT, DFT);
        // X^2 + X + 1 is at least 0.75, so DFT cannot be zero; the first step goes from 0.5 to
        // about 5.8333.
        XN = store(X - double(FT) / DFT);
        textio::WRITE(CON).item(ITER).item(X).item(FT).item(DFT).end();
        X = XN;
    }
    if (ITER > 10000) {
        textio::WRITE(CON).item("con").item(10000).item("iteraciones").end();
        textio::WRITE(CON).item("solucion:").item(X).end();
    } else {
        // ERROR is the bound set on |FT|, not a measured error of X.
        textio::WRITE(CON).item("solucion con error").item(ERROR).end();
        textio::WRITE(CON).item("x=").item(X).end();
    }
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
