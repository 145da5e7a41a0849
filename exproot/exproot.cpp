// exproot: the root of e^x - x^2 by Newton-Raphson iteration from x = 0.
#include <cmath>

#include "textio/textio.hpp"

using textio::CON;
using textio::EXP;
using textio::REAL;
using textio::store;

using FUNCTION = REAL (*)(const REAL&);

static REAL XO = 0.0f;
static REAL E = 1.0E-7f;
static REAL RAIZ;

// The exponential and the product cancel near the root: only their difference is
// rounded, when it becomes the result.
static REAL F(const REAL& X) { return store(EXP(X) - double(X) * X); }
static REAL DF(const REAL& X) { return store(EXP(X) - double(X) * 2.0f); }

static REAL NR(const REAL& XO, const REAL& E, FUNCTION F, FUNCTION DF) {
    static REAL X;
    static int I;
    X = XO;
    for (I = 1; I <= 10000; ++I) {
        // Goes on only while |F(X)| >= E holds.
        if (!(std::fabs(F(X)) >= E)) return X;
        // (DF(X)*X - F(X)) / DF(X): each partial result outlives a call of F or DF.
        REAL T1 = store(double(DF(X)) * X);
        REAL T2 = store(double(T1) - F(X));
        X = store(double(T2) / DF(X));
    }
    return X; // every iteration passed: the last iterate
}

static void PROGRAM() {
    RAIZ = NR(XO, E, F, DF);
    textio::WRITE(CON).item("RAIZ").item(RAIZ).end();
    textio::WRITE(CON).item("F(X)").item(F(RAIZ)).end();
    textio::STOP();
}

int main(int argc, char** argv) { return textio::run(PROGRAM, argc, argv); }
