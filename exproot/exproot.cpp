// exproot: the root of e^x - x^2 by Newton-Raphson iteration from x = 0.
#include <cmath>

#include "textio/textio.hpp"

using textio::CON;
using textio::EXP;
using textio::real;

using FUNCTION = real (*)(const real&);

static real XO = 0.0f;
static real E = 1.0E-7f;
static real RAIZ;

// The exponential and the product cancel near the root: only their difference is
// rounded, when it becomes the result.
static real F(const real& X) { return EXP(X) - X * X; }
static real DF(const real& X) { return EXP(X) - X * 2.0f; }

static real NR(const real& XO, const real& E, FUNCTION F, FUNCTION DF) {
    static real X;
    static int I;
    X = XO;
    for (I = 1; I <= 10000; ++I) {
        // Goes on only while |F(X)| >= E holds.
        if (!(std::fabs(F(X)) >= E)) return X;
        // (DF(X)*X - F(X)) / DF(X): each partial result outlives a call of F or DF.
        real T1 = DF(X) * X;
        real T2 = T1 - F(X);
        X = T2 / DF(X);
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
