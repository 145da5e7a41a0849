// Arithmetic under the run's floating-point environment, one case per run:
// math_cases CASE. A value that survives is written to standard output as its bits.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include <unistd.h>

#include "textio/textio.hpp"

namespace {

using textio::EXP;
using textio::REAL;
using textio::store;

std::string_view which;

// Operands the compiler cannot fold.
volatile REAL zero = 0.0f, one = 1.0f, big = 1.0e20f, tiny = 1.0e-30f, huge = 1.0e30f;
// Operands it may fold: an operation it evaluates when it builds the program raises
// no exception when the program runs.
const REAL ZERO = 0.0f, ONE = 1.0f, BIG = 1.0e20f;
volatile double sink;

void show(std::uint64_t bits, int digits) {
    char text[32];
    int n = std::snprintf(text, sizeof text, "%0*" PRIx64 "\n", digits, bits);
    (void)!::write(1, text, static_cast<std::size_t>(n));
}

void show(REAL value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    show(bits, 8);
}

void show(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    show(bits, 16);
}

// A REAL variable's rounding points: where it is assigned, returned and passed.
textio::real passed(const textio::real& X) { return X; }
textio::real returned(double x) { return x; }

void program() {
    if (which == "divide_by_zero") show(store(double(one) / zero));
    if (which == "invalid") show(store(double(zero) / zero));
    if (which == "overflow") show(store(double(big) * big));
    if (which == "underflow") show(store(double(tiny) * tiny));
    if (which == "unrounded_intermediate") show(store(double(huge) * big / big));
    if (which == "overflow_folded") show(store(double(BIG) * BIG));
    if (which == "divide_by_zero_folded") show(store(double(ONE) / ZERO));
    if (which == "invalid_folded") show(store(double(ZERO) / ZERO));
    if (which == "store_of_infinity") show(store(std::numeric_limits<double>::infinity()));
    if (which == "store_of_nan") show(store(std::numeric_limits<double>::quiet_NaN()));
    // Exceptions whose result never reaches a store as it is.
    if (which == "quotient_of_infinity") show(store(1.0 / (double(one) / zero)));
    if (which == "item_of_double") textio::WRITE(textio::CON).item(double(one) / zero).end();
    if (which == "exp_of_infinity") show(EXP(double(one) / zero));
    if (which == "unused_result") sink = double(one) / zero;
    if (which == "before_statement") {
        sink = double(one) / zero;
        textio::WRITE(textio::CON).end();
    }
    if (which == "before_pause") {
        sink = double(one) / zero;
        textio::PAUSE();
    }
    if (which == "before_stop") {
        sink = double(one) / zero;
        textio::STOP();
    }
    if (which == "trap_in_statement") {
        textio::WRITE(textio::CON).item("kept").end();
        textio::WRITE(textio::CON).item("lost").item(store(double(one) / zero)).end();
    }
    if (which == "real_assigned") {
        textio::real X = big;
        X = X * X;
        show(X.single());
    }
    if (which == "real_assigned_folded") {
        textio::real X = BIG * textio::real(BIG);
        show(X.single());
    }
    if (which == "real_returned") show(returned(std::numeric_limits<double>::quiet_NaN()).single());
    if (which == "real_passed") show(passed(textio::real(big) * big).single());
    if (which == "real_compound") {
        textio::real X = big;
        X *= big;
        show(X.single());
    }
    if (which == "real_exact") show(textio::real(double(huge) * big / big).single());
    if (which == "real_sin") show(textio::SIN(textio::real(16777216.0f)));
    if (which == "exp_zero") show(EXP(zero));
    if (which == "exp_88") show(store(EXP(88.0f)));
    if (which == "exp_89") show(store(EXP(89.0f)));
    if (which == "exp_710") show(EXP(710.0f));
    // The two REALs on either side of ln(DBL_MAX) = 709.782712893...
    if (which == "exp_largest_finite") show(EXP(709.78265f));
    if (which == "exp_smallest_overflow") show(EXP(709.78272f));
    if (which == "exp_minus_200") show(store(EXP(-200.0f)));
    if (which == "exp_below_double") show(EXP(-800.0f));
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) which = argv[1];
    return textio::run(program);
}
