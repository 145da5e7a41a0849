// The intrinsic functions: results at the edges of their domains as exact bit patterns,
// the integer forms, and every check's report through a small program.
#include "textio/intrinsics.hpp"

#include "textio/conversions.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

using namespace textio;

// Goes through the bit pattern because == can't judge these results: 0.0 == -0.0 is true although
// the patterns are 0 and 0x8000000000000000, and a NaN equals nothing. Two neighbouring doubles of
// one sign differ by 1 here, so a single misrounded last bit fails a row.
std::uint64_t bits(double v) {
    std::uint64_t b;
    // Copying the bytes is the defined way to read a double's representation; a cast of the
    // pointer to an integer type would break the aliasing rules.
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// One row of the two tables of floating-point results. CALL fills it from a single expression: the
// expression's own text for the trace, a lambda that evaluates it, and the expected pattern, so
// the text can't drift from the call it names.
struct exact_case {
    const char* call;
    // A plain function pointer, which takes only lambdas without captures: an expression given to
    // CALL can use constants and static variables, but no automatic variable that would need
    // capturing. The call runs when the loop asks for it, not while the table is built.
    double (*result)();
    // The pattern after widening to double. CALL converts each result with double(...), which is
    // exact for a single or an INTEGER, so ABS(-2.5f) is listed as the double 2.5,
    // 0x4004000000000000.
    std::uint64_t bits;
};
// clang-format off
#define CALL(call, bits) exact_case{#call, [] { return double(call); }, bits}
// clang-format on

// The expected results are the exact values, computed to 90 digits apart from textio,
// rounded to double: the functions round correctly at all of these points.
TEST(Intrinsics, EdgesOfTheirDomainsGiveTheCorrectlyRoundedResult) {
    // Many rows expose one particular shortcut. SIN(std::numbers::pi) must give 1.22e-16, the
    // distance of that double from the true pi; reducing by a double pi would give 0.
    // LOG(0x1.0000000000001p0) is 2^-52 - 2^-105 to leading order, one step below 2^-52, hence
    // 0x3caf...f and not 0x3cb0...0. SIN(0.5f) has bits set below single precision, so the form
    // for a REAL argument has to return its result unrounded.
    const exact_case cases[] = {
        CALL(SQRT(2.0), 0x3ff6a09e667f3bcd),                // 1.4142135623730951
        CALL(SQRT(0x1p-1074), 0x1e60000000000000),          // 2.2227587494850775e-162
        CALL(SQRT(DBL_MAX), 0x5fefffffffffffff),            // 1.3407807929942596e+154
        CALL(LOG(0x1p-1074), 0xc0874385446d71c3),           // -744.4400719213812
        CALL(LOG(DBL_MAX), 0x40862e42fefa39ef),             // 709.782712893384
        CALL(LOG(0x1.0000000000001p0), 0x3cafffffffffffff), // 2.2204460492503128e-16
        CALL(LOG(0.5), 0xbfe62e42fefa39ef),                 // -0.6931471805599453
        CALL(LOG10(1000.0), 0x4008000000000000),            // 3.0
        CALL(LOG10(0x1p-1074), 0xc07434e6420f4374),         // -323.3062153431158
        CALL(LOG10(2.0), 0x3fd34413509f79ff),               // 0.3010299956639812
        CALL(SIN(std::numbers::pi), 0x3ca1a62633145c07),    // 1.2246467991473532e-16
        CALL(SIN(1.0E15), 0x3feb76f88136ceba),              // 0.8582727931702359
        CALL(SIN(0x1p53 - 1), 0xbf8c9176a7414f8f),          // -0.013949324588032911
        // The doubles below 2^53 nearest a multiple of pi/2 (convergents of pi/2).
        CALL(SIN(139755218526789.0), 0xbd0023835bd45536),    // -7.167032800493559e-15
        CALL(SIN(6134899525417045.0), 0x3c9b5ebde2aae00b),   // 9.495905770584396e-17
        CALL(COS(5920787228742393.0), 0xbca7b135449c16bf),   // -1.6439779437270614e-16
        CALL(SIN(16777215.0f), 0xbfee57ec09221973),          // -0.9482326677687481
        CALL(SIN(-1.0E-300), 0x81a56e1fc2f8f359),            // -1e-300
        CALL(SIN(0.5f), 0x3fdeaee8744b05f0),                 // 0.479425538604203
        CALL(COS(std::numbers::pi / 2), 0x3c91a62633145c07), // 6.123233995736766e-17
        CALL(COS(1.0E15), 0xbfe06c154609d33f),               // -0.5131937377869703
        CALL(COS(-3.0f), 0xbfefae04be85e5d2),                // -0.9899924966004454
        CALL(TAN(std::numbers::pi / 4), 0x3fefffffffffffff), // 0.9999999999999999
        CALL(TAN(std::numbers::pi / 2), 0x434d02967c31cdb5), // 1.633123935319537e+16
        CALL(TAN(-1.0E10), 0x3fe1de000f443f50),              // 0.5583496378112418
        CALL(ASIN(-0x1p-1074), 0x8000000000000001),          // the least subnormal, kept
        CALL(ATAN2(0x1p-1074, 1.0), 0x0000000000000001),
        CALL(ASIN(1.0), 0x3ff921fb54442d18),                  // 1.5707963267948966
        CALL(ASIN(-0.5), 0xbfe0c152382d7366),                 // -0.5235987755982989
        CALL(ASIN(0x1.fffffffffffffp-1), 0x3ff921fb50442d18), // 1.5707963118937354
        CALL(ACOS(-1.0), 0x400921fb54442d18),                 // 3.141592653589793
        CALL(ACOS(0.0), 0x3ff921fb54442d18),                  // 1.5707963267948966
        CALL(ACOS(0x1.fffffffffffffp-1), 0x3e50000000000000), // 1.4901161193847656e-08
        CALL(ATAN(1.0), 0x3fe921fb54442d18),                  // 0.7853981633974483
        CALL(ATAN(DBL_MAX), 0x3ff921fb54442d18),              // 1.5707963267948966
        CALL(ATAN(-1.0E-10), 0xbddb7cdfd9d7bdbb),             // -1e-10
        CALL(ATAN2(1.0, -1.0), 0x4002d97c7f3321d2),           // 2.356194490192345
        CALL(ATAN2(-1.0, 0.0), 0xbff921fb54442d18),           // -1.5707963267948966
        CALL(ATAN2(1.0E-300, -1.0E300), 0x400921fb54442d18),  // 3.141592653589793
        CALL(SINH(1.0E-10), 0x3ddb7cdfd9d7bdbb),              // 1e-10
        CALL(SINH(-0.4999), 0xbfe0abe396570b59),              // -0.5209825455025153
        CALL(SINH(0.5), 0x3fe0acd00fe63b97),                  // 0.5210953054937474
        CALL(SINH(710.0), 0x7fe3e21a464507f9),                // 1.1169973830808555e+308
        CALL(COSH(0.1), 0x3ff0147f40224b38),                  // 1.0050041680558035
        CALL(COSH(-710.0), 0x7fe3e21a464507f9),               // 1.1169973830808555e+308
        CALL(TANH(1.0E-10), 0x3ddb7cdfd9d7bdbb),              // 1e-10
        CALL(TANH(0.5), 0x3fdd9353d7568af3),                  // 0.46211715726000974
        CALL(TANH(-19.0), 0xbfefffffffffffff),                // -0.9999999999999999
        CALL(POW(3.0, 40), 0x43e517168a4523fd),               // 1.2157665459056929e+19
        CALL(POW(-2.0, 3), 0xc020000000000000),               // -8.0
        CALL(POW(10.0, 308), 0x7fe1ccf385ebc8a0),             // 1e+308
        CALL(POW(10.0, -400), 0x0000000000000000),            // 0.0
        CALL(POW(2.0, -1074), 0x0000000000000001),            // 5e-324
        CALL(POW(1.1, -7), 0x3fe06bca92ef4a05),               // 0.5131581182307065
        CALL(POW(2.0, 0.5), 0x3ff6a09e667f3bcd),              // 1.4142135623730951
        CALL(POW(-8.0, 3.0), 0xc080000000000000),             // -512.0
        CALL(POW(-1.0, 0x1p52 + 1), 0xbff0000000000000),      // -1.0: the largest odd doubles
        CALL(POW(-1.0, 0x1p53), 0x3ff0000000000000),          // 1.0: from 2^53 on, every double is even
        CALL(POW(1.0, 1.0E300), 0x3ff0000000000000),          // 1.0
        CALL(POW(0.5, 1074.0), 0x0000000000000001),           // 5e-324
        CALL(POW(1.0000001, 1.0E9), 0x48f349445c228792),      // 2.6881038582144647e+43
        // A subnormal result, rounded once onto its grid (rounded to 53 bits first, it would be 1 more).
        CALL(POW(10.0, -309.545), 0x0000347b8d0e7393), // 2.8510182675038e-310
        // Exact by their definitions.
        CALL(SQRT(-0.0), 0x8000000000000000),
        CALL(LOG(1.0), 0),
        CALL(COS(0.0f), 0x3ff0000000000000),
        CALL(POW(0.0, 0), 0x3ff0000000000000),
        CALL(POW(-3.0, 0), 0x3ff0000000000000),
        CALL(POW(0.0, 2.5), 0),
        CALL(ABS(-2.5f), 0x4004000000000000),
        CALL(MOD(5.5, 2.0), 0x3ff8000000000000),
        CALL(MOD(-5.5, 2.0), 0xbff8000000000000),
        CALL(MOD(1.0E300, 7.0), 0x3ff0000000000000), // the double nearest 1.0E300 is 1 more than a multiple of 7
        CALL(SIGN(3.0, -0.0), 0x4008000000000000),   // a negative zero counts as positive
        CALL(SIGN(3.0, -1.0E-300), 0xc008000000000000),
        CALL(SIGN(-3.0f, 2.0f), 0x4008000000000000),
    };
    // Each row is checked with EXPECT, so one wrong result doesn't hide those after it.
    for (const exact_case& c : cases) {
        // The trace gives the source text of the call, since the assertion itself would show only
        // two integers.
        SCOPED_TRACE(c.call);
        // The streamed part is evaluated only on a failure, where it calls the function a second
        // time to show the value in hexadecimal floating point next to the patterns.
        EXPECT_EQ(bits(c.result()), c.bits) << std::hexfloat << c.result();
    }
}

// Division truncates toward zero and the remainder takes the dividend's sign: -7 / 2 is -3, not
// the floor -4, which leaves -7 - 2 * -3 = -1 for MOD. The INT32_MIN rows have the true result
// 2^31, one beyond the range, which must wrap to INT32_MIN. MOD(INT32_MIN, -1) needs care too: its
// remainder is 0, but C++ leaves the plain % undefined there because the quotient overflows.
TEST(Intrinsics, IntegerFormsTruncateAndWrapAround) {
    const struct {
        const char* call;
        // Plain values, unlike the function pointer in exact_case: the calls are made while the
        // table is being initialised, before the loop compares anything.
        std::int32_t result, expected;
    } cases[] = {
        {"ABS(-7)", ABS(-7), 7},
        {"ABS(INT32_MIN)", ABS(INT32_MIN), INT32_MIN},
        {"MOD(7, -2)", MOD(7, -2), 1},
        {"MOD(-7, 2)", MOD(-7, 2), -1},
        {"MOD(INT32_MIN, -1)", MOD(INT32_MIN, -1), 0},
        {"SIGN(-7, 0)", SIGN(-7, 0), 7},
        {"SIGN(7, -1)", SIGN(7, -1), -7},
        {"SIGN(INT32_MIN, 1)", SIGN(INT32_MIN, 1), INT32_MIN},
        {"IDIV(-7, 2)", IDIV(-7, 2), -3},
        {"IDIV(7, -7)", IDIV(7, -7), -1},
        {"IDIV(INT32_MIN, -1)", IDIV(INT32_MIN, -1), INT32_MIN},
    };
    // The call's text is streamed into the message, which is enough to find the row without a
    // trace.
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

// MIN, MAX and the conversions: exact, with the result's sign of zero, halves away from
// zero, the INTEGER range's last values, and each specific name on its own kind.
TEST(Intrinsics, ChoicesAndConversionsAreExact) {
    // Static so that the lambdas made by CALL can name them without a capture. Both values are
    // exact in binary, so DIM(X, Y) = 6.25 and DPROD(X, Y) = -9.375 involve no rounding.
    static const real X = 2.5f, Y = -3.75f;
    // The rows tell the kinds apart by their low bits. SNGL(0.1) and DBLE(0.1f) both give
    // 0x3fb99999a0000000, the single nearest 0.1 with its last 29 bits zero, while the double 0.1
    // ends in 9999999a. FLOAT(16777217) is 2^24 + 1, which needs 25 bits and goes to the even
    // neighbour 2^24. DPROD multiplies two 24-bit significands, whose product of at most 48 bits
    // fits a double exactly.
    const exact_case cases[] = {
        CALL(MAX(X, Y, 1.0f), 0x4004000000000000), // 2.5
        CALL(MIN(X, Y, 1.0f), 0xc00e000000000000), // -3.75
        CALL(MAX(-0.0, 0.0), 0x0000000000000000),  // +0.0 either way
        CALL(MAX(0.0, -0.0), 0x0000000000000000),
        CALL(MIN(0.0, -0.0), 0x8000000000000000),                       // -0.0 either way
        CALL(AMAX1(X, 2.5000002f), 0x4004000020000000),                 // 2.5000002
        CALL(AMIN1(1.0f, X, Y, -4.0f), 0xc010000000000000),             // -4.0
        CALL(DMAX1(0.1, 0.2), 0x3fc999999999999a),                      // 0.2
        CALL(DMIN1(0.1, 0.2, 0.30000000000000004), 0x3fb999999999999a), // 0.1
        CALL(AMAX0(16777217, 1), 0x4170000000000000),                   // 16777216.0: rounded to a REAL
        CALL(AMIN0(3, 4, -2), 0xc000000000000000),                      // -2.0
        CALL(FLOAT(16777217), 0x4170000000000000),                      // 16777216.0
        CALL(SNGL(0.1), 0x3fb99999a0000000),                            // 0.1f
        CALL(DBLE(0.1f), 0x3fb99999a0000000),
        CALL(DBLE(2147483647), 0x41dfffffffc00000),
        CALL(AINT(-2.7f), 0xc000000000000000), // -2.0
        CALL(AINT(-0.5), 0x8000000000000000),  // -0.0
        CALL(DINT(1.0E300), 0x7e37e43c8800759c),
        CALL(ANINT(2.5f), 0x4008000000000000),                // 3.0
        CALL(ANINT(-2.5f), 0xc008000000000000),               // -3.0
        CALL(ANINT(0.49999999999999994), 0x0000000000000000), // not 0.5 + 0.5
        CALL(DNINT(-0.4), 0x8000000000000000),                // -0.0
        CALL(DNINT(4503599627370497.0), 0x4330000000000001),  // 2^52 + 1, already whole
        CALL(DIM(X, Y), 0x4019000000000000),                  // 6.25
        CALL(DIM(Y, X), 0x0000000000000000),
        CALL(DDIM(1.0E300, -1.0E300), 0x7e47e43c8800759c), // 2.0E300, carried in double
        CALL(DPROD(0.1f, 0.1f), 0x3f847ae151eb8520),       // exact, not 0.01f
        CALL(DPROD(X, Y), 0xc022c00000000000),             // -9.375
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Comparing patterns matters most for the zeros: MAX(-0.0, 0.0), MIN(0.0, -0.0),
        // AINT(-0.5) and DNINT(-0.4) would pass with the wrong sign under a numeric comparison. An
        // ordinary < sees both zeros as equal and would let the order of the arguments decide.
        EXPECT_EQ(bits(c.result()), c.bits) << std::hexfloat << c.result();
    }
    // The rows at the ends of the range require the check to judge the converted result, not the
    // argument: 2147483647.9 is above INT32_MAX, yet truncates to it and must be accepted.
    // NINT(2147483647.4999998) takes the last double below the half, which still rounds down to
    // INT32_MAX. For NINT(8388609.0f), adding 0.5 in single precision would meet a tie at
    // 8388609.5 and go to the even 8388610.
    const struct {
        const char* call;
        // Evaluated as the table is initialised. A range check that ended the run here would stop
        // the whole test program, so the arguments beyond the range are left to the cases run as a
        // separate program.
        std::int32_t result, expected;
    } integers[] = {
        {"MAX(3, -7, 12, 5)", MAX(3, -7, 12, 5), 12},
        {"MIN(3, -7, 12, 5)", MIN(3, -7, 12, 5), -7},
        {"MAX0(INT32_MIN, INT32_MAX)", MAX0(INT32_MIN, INT32_MAX), INT32_MAX},
        {"MIN0(std::int16_t(-2), 1)", MIN0(std::int16_t(-2), 1), -2},
        {"MAX1(2.9f, -3.9f)", MAX1(2.9f, -3.9f), 2},
        {"MIN1(2.9f, -3.9f)", MIN1(2.9f, -3.9f), -3},
        {"INT(-2.9f)", INT(-2.9f), -2},
        {"INT(X)", INT(X), 2},
        {"INT(7)", INT(7), 7},
        {"INT(2147483647.9)", INT(2147483647.9), INT32_MAX},
        {"INT(-2147483648.9)", INT(-2147483648.9), INT32_MIN},
        {"IFIX(-0.5f)", IFIX(-0.5f), 0},
        {"IDINT(1.0E9)", IDINT(1.0E9), 1000000000},
        {"NINT(2.5f)", NINT(2.5f), 3},
        {"NINT(-2.5f)", NINT(-2.5f), -3},
        {"NINT(0.49999997f)", NINT(0.49999997f), 0},     // not 0.5 + 0.5
        {"NINT(8388609.0f)", NINT(8388609.0f), 8388609}, // nor 8388609.5 rounded
        {"NINT(Y)", NINT(Y), -4},
        {"NINT(2147483647.4999998)", NINT(2147483647.4999998), INT32_MAX},
        {"IDNINT(-2147483648.4999995)", IDNINT(-2147483648.4999995), INT32_MIN},
        {"IDNINT(0.5)", IDNINT(0.5), 1},
        {"DIM(2, 5)", DIM(2, 5), 0},
        {"IDIM(5, 2)", IDIM(5, 2), 3},
        {"IDIM(INT32_MAX, -1)", IDIM(INT32_MAX, -1), INT32_MIN}, // wraps as INTEGER arithmetic
    };
    for (const auto& c : integers) EXPECT_EQ(c.result, c.expected) << c.call;
}

// Gives the whole text of a report, line ends included, because expect_run compares it for
// equality. With "6201" and "sqrt: DOMAIN error" it is an empty line, "run-time error M6201: MATH"
// and "- sqrt: DOMAIN error", each ended by CR LF.
std::string math_report(const char* number, const char* message) {
    // The first literal is made a std::string so that + concatenates; two character pointers can't
    // be added.
    return std::string("\r\nrun-time error M") + number + ": MATH\r\n- " + message + "\r\n";
}

// Runs intrinsic_cases with `args`: its output, its report, and the status 1 that goes
// with a report.
void expect_run(const std::vector<std::string>& args, const std::string& out, const std::string& err) {
    // Joins the arguments for the trace only, as in "call atan2 -0 -inf "; the program receives
    // them as separate strings.
    std::string call;
    for (const std::string& a : args) call += a + " ";
    SCOPED_TRACE(call);
    // A separate process, because a failed check ends the run it happens in: called directly, the
    // first such case would take the test program down with it.
    const run_result r = run_program("intrinsic_cases", {.args = args});
    // The output is compared as well when a report is expected: an empty `out` then shows that the
    // run ended before it printed a result.
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    // The expected status follows from `err`, so a table row needs no column for it: no report
    // means the program must finish with 0.
    EXPECT_EQ(r.status, err.empty() ? 0 : 1);
}

// Runs case `name` of intrinsic_cases.
void expect_case(const char* name, const std::string& out, const std::string& err) { expect_run({name}, out, err); }

// Each check ends the run with its report; the result of the last argument below each
// threshold survives.
TEST(Intrinsics, ChecksEndTheRunWithNameAndKind) {
    // The number of a report goes with its kind: 6201 DOMAIN, 6202 SING, 6203 OVERFLOW, 6205 TLOSS
    // and 6207 RANGE, each naming the function. The 6101 to 6104 reports carry a floating-point
    // error and no function name. Rows for INT, IFIX, IDINT, NINT, IDNINT, MAX1 and MIN1 are kept
    // apart because the report must give the specific name that was called.
    const struct {
        const char* name;
        // In each row just one of the two is filled: a case either prints its result as 16
        // hexadecimal digits and a newline, or ends with a report and prints nothing.
        std::string out, err;
    } cases[] = {
        {"sqrt_negative", "", math_report("6201", "sqrt: DOMAIN error")},
        {"log_negative", "", math_report("6201", "log: DOMAIN error")},
        {"log_zero", "", math_report("6202", "log: SING error")},
        {"log10_zero", "", math_report("6202", "log10: SING error")}, // of -0.0
        {"asin_2", "", math_report("6201", "asin: DOMAIN error")},
        {"acos_below_minus_1", "", math_report("6201", "acos: DOMAIN error")},
        {"atan2_origin", "", math_report("6201", "atan2: DOMAIN error")},
        {"sinh_1000", "", math_report("6203", "sinh: OVERFLOW error")},
        {"cosh_minus_711", "", math_report("6203", "cosh: OVERFLOW error")},
        // The result is handed on unrounded; its store into a REAL traps.
        {"sinh_100_stored", "", math_report("6104", "floating-point error: overflow")},
        {"pow_zero_to_negative", "", math_report("6202", "pow: SING error")},
        {"pow_zero_to_negative_real", "", math_report("6202", "pow: SING error")},
        {"pow_zero_to_zero_real", "", math_report("6201", "pow: DOMAIN error")},
        {"pow_negative_to_fraction", "", math_report("6201", "pow: DOMAIN error")},
        {"pow_10_to_400", "", math_report("6203", "pow: OVERFLOW error")},
        {"pow_10_to_400_real", "", math_report("6203", "pow: OVERFLOW error")},
        {"pow_10_to_minus_400", "0000000000000000\n", ""}, // below the range: no report
        {"sin_2_53", "", math_report("6205", "sin: TLOSS error")},
        {"sin_real_2_24", "", math_report("6205", "sin: TLOSS error")},
        {"cos_2_53", "", math_report("6205", "cos: TLOSS error")},
        {"tan_real_2_24", "", math_report("6205", "tan: TLOSS error")},
        {"tan_real_below_2_24", "4007e3005d57ed94\n", ""},
        {"mod_real_zero", "", math_report("6201", "mod: DOMAIN error")},
        // Integer division by zero reports as a REAL division by zero does.
        {"mod_integer_zero", "", math_report("6103", "floating-point error: divide by zero")},
        {"idiv_zero", "", math_report("6103", "floating-point error: divide by zero")},
        // INT and NINT of a value whose result lies beyond the INTEGER range.
        {"int_2_31", "", math_report("6207", "int: RANGE error")},
        {"ifix_1e10", "", math_report("6207", "ifix: RANGE error")},
        {"idint_below", "", math_report("6207", "idint: RANGE error")},
        {"nint_half_beyond", "", math_report("6207", "nint: RANGE error")},
        {"idnint_half_below", "", math_report("6207", "idnint: RANGE error")},
        {"max1_3e9", "", math_report("6207", "max1: RANGE error")},
        {"min1_minus_3e9", "", math_report("6207", "min1: RANGE error")},
        // The conversion to a REAL is a store.
        {"sngl_1e300", "", math_report("6104", "floating-point error: overflow")},
    };
    // Each case is a run of its own, since a report leaves no process in which to try the next
    // one.
    for (const auto& c : cases) expect_case(c.name, c.out, c.err);
}

// A NaN in any argument is DOMAIN before any other check, whatever the function would
// make of it (TANH's 1 beyond 40, SIN's TLOSS, POW's x to the power 0, INT's range);
// ABS, SIGN, MAX, MIN, DIM and AINT hand it on, and its store traps.
TEST(Intrinsics, NaNArgumentsAreDomainErrorsOrPassedOn) {
    // Expected where the function hands the NaN on: the trap comes from storing the result, so the
    // report names no function. nan_exp_stored belongs to this group too, whereas SQRT, LOG and
    // the others with a DOMAIN report stop at their argument.
    const std::string invalid = math_report("6101", "floating-point error: invalid");
    // There is no column for output: whether the function or the store reports, the run must end
    // before anything is printed, and the loop passes "" for it.
    const struct {
        const char* name;
        // The message has the generic name whatever the kind of the argument: nan_sin_real and
        // nan_sin both expect "sin".
        std::string err;
    } cases[] = {
        {"nan_sqrt", math_report("6201", "sqrt: DOMAIN error")},
        {"nan_log", math_report("6201", "log: DOMAIN error")},
        {"nan_log10", math_report("6201", "log10: DOMAIN error")},
        {"nan_sin_real", math_report("6201", "sin: DOMAIN error")},
        {"nan_sin", math_report("6201", "sin: DOMAIN error")},
        {"nan_cos", math_report("6201", "cos: DOMAIN error")},
        {"nan_tan_real", math_report("6201", "tan: DOMAIN error")},
        {"nan_asin", math_report("6201", "asin: DOMAIN error")},
        {"nan_acos", math_report("6201", "acos: DOMAIN error")},
        {"nan_atan", math_report("6201", "atan: DOMAIN error")},
        {"nan_atan2_y", math_report("6201", "atan2: DOMAIN error")},
        {"nan_atan2_x", math_report("6201", "atan2: DOMAIN error")},
        {"nan_sinh", math_report("6201", "sinh: DOMAIN error")},
        {"nan_cosh", math_report("6201", "cosh: DOMAIN error")},
        {"nan_tanh", math_report("6201", "tanh: DOMAIN error")},
        {"nan_tanh_negative", math_report("6201", "tanh: DOMAIN error")},
        {"nan_pow_to_zero", math_report("6201", "pow: DOMAIN error")},
        {"nan_pow_to_three", math_report("6201", "pow: DOMAIN error")},
        {"nan_pow_real", math_report("6201", "pow: DOMAIN error")},
        {"nan_pow_one_to", math_report("6201", "pow: DOMAIN error")},
        {"nan_mod", math_report("6201", "mod: DOMAIN error")},
        {"nan_mod_by", math_report("6201", "mod: DOMAIN error")},
        {"nan_int", math_report("6201", "int: DOMAIN error")},
        {"nan_nint", math_report("6201", "nint: DOMAIN error")},
        {"nan_abs_stored", invalid},
        {"nan_max_stored", invalid},
        {"nan_min_of_stored", invalid},
        {"nan_dim_stored", invalid},
        {"nan_aint_stored", invalid},
        {"nan_sign_stored", invalid},
        {"nan_sign_of_stored", invalid},
        {"nan_sign_negative_stored", invalid}, // SIGN(-2.0, NaN)
        {"nan_cos_real", math_report("6201", "cos: DOMAIN error")},
        {"nan_tan", math_report("6201", "tan: DOMAIN error")},
        {"nan_exp_stored", invalid},
    };
    for (const auto& c : cases) expect_case(c.name, "", c.err);
}

// Every function at +-Inf and +-0: the limit where there is one, DOMAIN where there is
// none. An infinite limit is handed on, and its store traps as any infinity's does. The
// odd functions keep the sign of a zero.
TEST(Intrinsics, InfiniteAndZeroArgumentsGiveTheirLimits) {
    // Results are compared as printed bit patterns, so the sign of a zero counts:
    // "0000000000000000" and "8000000000000000" are different answers. The newline is part of each
    // constant because expect_run compares the whole output.
    const std::string inf = "7ff0000000000000\n", minus_inf = "fff0000000000000\n", zero = "0000000000000000\n",
                      minus_zero = "8000000000000000\n", one = "3ff0000000000000\n", minus_one = "bff0000000000000\n",
                      half_pi = "3ff921fb54442d18\n", minus_half_pi = "bff921fb54442d18\n", pi = "400921fb54442d18\n",
                      minus_pi = "c00921fb54442d18\n";
    // Makes a DOMAIN report from the bare name. The temporary string behind c_str() lives until
    // the end of the return expression, and math_report has copied its characters into its own
    // result by then.
    const auto domain = [](const char* name) {
        return math_report("6201", (name + std::string(": DOMAIN error")).c_str());
    };
    // The counterpart for a pole, where a finite argument makes the function infinite: LOG and
    // LOG10 at 0, and POW of 0 to a negative power. An infinite argument with an infinite limit,
    // such as LOG(inf), is no pole and gives inf without a report.
    const auto sing = [](const char* name) {
        return math_report("6202", (name + std::string(": SING error")).c_str());
    };
    // Used by the rows that start with "store": the same infinity that "call" prints becomes this
    // report once it goes into a REAL.
    const std::string overflow = math_report("6104", "floating-point error: overflow");
    // For a zero or infinite base, POW's sign depends on the parity of the exponent: -inf to the
    // -3 is -0.0, but to the -2 it is +0.0, and -0.0 to the 0.5 is +0.0 because 0.5 is no odd
    // integer. pow_int and pow are listed separately since an integer exponent and a real one have
    // separate forms; a report from either says "pow".
    const struct {
        // The function and then its arguments as text, so that "-0" and "inf" are passed on as
        // written and no conversion in the test can lose a sign.
        std::vector<std::string> call;
        // `err` defaults to empty, so a row that gives only an output expects a run without a
        // report and the status 0.
        std::string out, err = {};
    } cases[] = {
        {{"sqrt", "inf"}, inf},
        {{"sqrt", "-inf"}, "", domain("sqrt")},
        {{"sqrt", "0"}, zero},
        {{"sqrt", "-0"}, minus_zero},
        {{"log", "inf"}, inf},
        {{"log", "-inf"}, "", domain("log")},
        {{"log", "-0"}, "", sing("log")},
        {{"log10", "inf"}, inf},
        {{"log10", "-inf"}, "", domain("log10")},
        {{"log10", "0"}, "", sing("log10")},
        {{"exp", "inf"}, inf},
        {{"exp", "-inf"}, zero},
        {{"exp", "-0"}, one},
        {{"sin", "inf"}, "", domain("sin")},
        {{"sin", "-inf"}, "", domain("sin")},
        {{"sin", "0"}, zero},
        {{"sin", "-0"}, minus_zero},
        {{"sin_real", "-inf"}, "", domain("sin")},
        {{"sin_real", "-0"}, minus_zero},
        {{"cos", "inf"}, "", domain("cos")},
        {{"cos", "-0"}, one},
        {{"cos_real", "-inf"}, "", domain("cos")},
        {{"cos_real", "-0"}, one},
        {{"tan", "-inf"}, "", domain("tan")},
        {{"tan", "-0"}, minus_zero},
        {{"tan_real", "inf"}, "", domain("tan")},
        {{"tan_real", "-0"}, minus_zero},
        {{"asin", "inf"}, "", domain("asin")},
        {{"asin", "0"}, zero},
        {{"asin", "-0"}, minus_zero},
        {{"acos", "-inf"}, "", domain("acos")},
        {{"acos", "-0"}, half_pi},
        {{"atan", "inf"}, half_pi},
        {{"atan", "-inf"}, minus_half_pi},
        {{"atan", "-0"}, minus_zero},
        {{"atan2", "1", "inf"}, zero},
        {{"atan2", "-1", "inf"}, minus_zero},
        {{"atan2", "1", "-inf"}, pi},
        {{"atan2", "-1", "-inf"}, minus_pi},
        {{"atan2", "-0", "-inf"}, pi}, // y = -0.0 counts as positive
        {{"atan2", "inf", "-1"}, half_pi},
        {{"atan2", "-inf", "0"}, minus_half_pi},
        {{"atan2", "inf", "inf"}, "", domain("atan2")},
        {{"atan2", "-inf", "-inf"}, "", domain("atan2")},
        {{"atan2", "-0", "0"}, "", domain("atan2")},
        {{"sinh", "inf"}, inf},
        {{"sinh", "-inf"}, minus_inf},
        {{"sinh", "-0"}, minus_zero},
        {{"cosh", "-inf"}, inf},
        {{"cosh", "-0"}, one},
        {{"tanh", "inf"}, one},
        {{"tanh", "-inf"}, minus_one},
        {{"tanh", "-0"}, minus_zero},
        {{"pow_int", "inf", "2"}, inf},
        {{"pow_int", "-inf", "3"}, minus_inf},
        {{"pow_int", "-inf", "2"}, inf},
        {{"pow_int", "inf", "-2"}, zero},
        {{"pow_int", "-inf", "-3"}, minus_zero},
        {{"pow_int", "-inf", "0"}, one},
        {{"pow_int", "-0", "3"}, minus_zero},
        {{"pow_int", "-0", "2"}, zero},
        {{"pow_int", "-0", "0"}, one},
        {{"pow_int", "-0", "-1"}, "", sing("pow")},
        {{"pow", "inf", "2"}, inf},
        {{"pow", "inf", "-0.5"}, zero},
        {{"pow", "inf", "0"}, one},
        {{"pow", "-inf", "3"}, minus_inf},
        {{"pow", "-inf", "-2"}, zero},
        {{"pow", "-inf", "0.5"}, "", domain("pow")},
        {{"pow", "2", "inf"}, inf},
        {{"pow", "2", "-inf"}, zero},
        {{"pow", "0.5", "inf"}, zero},
        {{"pow", "0.5", "-inf"}, inf},
        {{"pow", "1", "-inf"}, one},
        {{"pow", "inf", "inf"}, inf},
        {{"pow", "inf", "-inf"}, zero},
        // A negative x to an infinite power: |x|^y going to 0 is the limit; elsewhere the
        // sign alternates.
        {{"pow", "-0.5", "inf"}, zero},
        {{"pow", "-2", "-inf"}, zero},
        {{"pow", "-2", "inf"}, "", domain("pow")},
        {{"pow", "-1", "-inf"}, "", domain("pow")},
        {{"pow", "-inf", "inf"}, "", domain("pow")},
        {{"pow", "0", "inf"}, zero},
        {{"pow", "-0", "-inf"}, "", sing("pow")},
        {{"pow", "-0", "3"}, minus_zero},
        {{"pow", "-0", "inf"}, zero},
        {{"pow", "-0", "0.5"}, zero},
        {{"mod", "inf", "2"}, "", domain("mod")},
        {{"mod", "-1", "inf"}, minus_one},
        {{"mod", "-0", "2"}, minus_zero},
        {{"mod", "1", "-0"}, "", domain("mod")},
        {{"abs", "-inf"}, inf},
        {{"abs", "-0"}, zero},
        {{"sign", "inf", "-1"}, minus_inf},
        {{"sign", "-1", "-inf"}, minus_one},
        {{"sign", "-1", "-0"}, one},
        // An infinite limit stored into a REAL is an overflow.
        {{"store", "log", "inf"}, "", overflow},
        {{"store", "exp", "inf"}, "", overflow},
        {{"store", "pow", "0.5", "-inf"}, "", overflow},
    };
    for (const auto& c : cases) {
        // A copy, because the row is const and the mode may have to be put in front.
        std::vector<std::string> args = c.call;
        // The program's first argument is the mode. Only the "store" rows state theirs; the others
        // get "call" here: {"sqrt", "-0"} is run as "call sqrt -0", while {"store", "log", "inf"}
        // goes through unchanged.
        if (args[0] != "store") args.insert(args.begin(), "call");
        expect_run(args, c.out, c.err);
    }
}

// Over random arguments the results stay within one unit in the last place of a
// reference computed with a wider significand, by a library known to reduce large
// arguments exactly.
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__aarch64__))
TEST(Intrinsics, StayWithinAnUlpOfAWiderReference) {
    // The reference must carry at least 11 bits more than the 53 of a double. Where long double
    // were no wider, its own rounding error would be as large as the error being measured, and the
    // comparison would prove little.
    static_assert(LDBL_MANT_DIG >= 64);
    // Both functions of a row must transform x alike: ACOS, SINH and the second POW negate it in
    // each, which covers negative arguments although the drawn ones are positive. The widening of
    // x to long double is exact, so both see the same argument.
    const struct {
        const char* name;
        double (*f)(double);
        long double (*reference)(long double);
        // Bounds of x itself, both above 0 because their logarithms are taken. They keep within
        // what the functions accept and a double can hold: 1e15 is below the 2^53 from which SIN
        // reports TLOSS, SINH and COSH stop at 700 before their overflow near 710, and 1e8 to the
        // 37 is 1e296.
        double low, high;
    } cases[] = {
        {"LOG", [](double x) { return LOG(x); }, [](long double x) { return std::log(x); }, 1e-300, 1e300},
        {"LOG10", [](double x) { return LOG10(x); }, [](long double x) { return std::log10(x); }, 1e-300, 1e300},
        {"SIN", [](double x) { return SIN(x); }, [](long double x) { return std::sin(x); }, 1e-3, 1e15},
        {"COS", [](double x) { return COS(x); }, [](long double x) { return std::cos(x); }, 1e-3, 1e15},
        {"TAN", [](double x) { return TAN(x); }, [](long double x) { return std::tan(x); }, 1e-3, 1e6},
        {"ASIN", [](double x) { return ASIN(x); }, [](long double x) { return std::asin(x); }, 1e-9, 1},
        {"ACOS", [](double x) { return ACOS(-x); }, [](long double x) { return std::acos(-x); }, 1e-9, 1},
        {"ATAN", [](double x) { return ATAN(x); }, [](long double x) { return std::atan(x); }, 1e-9, 1e9},
        {"SINH", [](double x) { return SINH(-x); }, [](long double x) { return std::sinh(-x); }, 1e-9, 700},
        {"COSH", [](double x) { return COSH(x); }, [](long double x) { return std::cosh(x); }, 1e-9, 700},
        {"TANH", [](double x) { return TANH(x); }, [](long double x) { return std::tanh(x); }, 1e-9, 20},
        {"POW", [](double x) { return POW(x, -2.75); }, [](long double x) { return std::pow(x, -2.75L); }, 1e-9, 1e9},
        {"POW", [](double x) { return POW(-x, 37); }, [](long double x) { return std::pow(-x, 37.0L); }, 1e-8, 1e8},
    };
    // A fixed seed, so a failure comes back on the next run. The one generator serves all rows in
    // turn: inserting a row or changing the number of draws changes the arguments of those after
    // it.
    std::mt19937_64 random(20261220);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Uniform in the logarithm, so each decade gets about the same share. Drawn uniformly from
        // 1e-9 to 1e9 directly, about nine tenths of the arguments would lie in the last decade
        // and next to none below 1.
        std::uniform_real_distribution<double> exponent(std::log(c.low), std::log(c.high));
        for (int i = 0; i < 20000; ++i) {
            const double x = std::exp(exponent(random));
            // The reference is rounded to double before the comparison, so `expected` is a double
            // and the difference from `got` can be counted in steps between doubles.
            const double expected = static_cast<double>(c.reference(x)), got = c.f(x);
            // The unit is the step from `expected` toward zero. At a power of two that is the
            // smaller of the two neighbouring steps: for 1.0 it is 2^-53, so a result of 1 + 2^-52
            // would fail. A NaN fails as well, since no comparison with it holds. ASSERT leaves
            // the test at the first failure, so the remaining rows aren't tried and the output
            // isn't flooded.
            ASSERT_LE(std::fabs(got - expected), std::fabs(std::nextafter(expected, 0.0) - expected))
                << std::hexfloat << x << ": " << got << " and " << expected;
        }
    }
}
#endif

} // namespace
