// The numeric model end to end: traps, the math error report, EXP.
#include <bit>
#include <cfenv>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "textio/numeric.hpp"

namespace {

using textio::testing::run_program;

std::string math_report(const std::string& number, const std::string& message) {
    return "\r\nrun-time error M" + number + ": MATH\r\n- " + message + "\r\n";
}

struct math_case {
    const char* name;
    std::string out; // the bits of the value that survived, or the console output
    std::string err; // empty: no report, exit status 0
};
void PrintTo(const math_case& c, std::ostream* os) { *os << c.name; }

class Math : public ::testing::TestWithParam<math_case> {};

TEST_P(Math, TrapsReportAndEverythingElseGoesOn) {
    const math_case& c = GetParam();
    auto r = run_program("math_cases", {.args = {c.name}});
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.err.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Math,
    ::testing::Values(
        math_case{"divide_by_zero", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"invalid", "", math_report("6101", "floating-point error: invalid")},
        // 1E20 * 1E20 fits the evaluation precision; its store traps.
        math_case{"overflow", "", math_report("6104", "floating-point error: overflow")},
        // Operations the compiler may carry out when it builds the program report as well.
        math_case{"overflow_folded", "", math_report("6104", "floating-point error: overflow")},
        math_case{"divide_by_zero_folded", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"invalid_folded", "", math_report("6101", "floating-point error: invalid")},
        math_case{"store_of_infinity", "", math_report("6104", "floating-point error: overflow")},
        math_case{"store_of_nan", "", math_report("6101", "floating-point error: invalid")},
        // An exception is reported where it is raised, not only when its value is stored.
        math_case{"quotient_of_infinity", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"item_of_double", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"exp_of_infinity", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"unused_result", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"before_statement", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"before_pause", "", math_report("6103", "floating-point error: divide by zero")},
        math_case{"before_stop", "", math_report("6103", "floating-point error: divide by zero")},
        // The console record under way is dropped; the finished one gets its line end.
        math_case{"trap_in_statement", "kept\r\n", math_report("6103", "floating-point error: divide by zero")},
        // A REAL variable rounds with the same checks where it is assigned (also from an
        // operation the compiler folds), returned, passed and compound-assigned.
        math_case{"real_assigned", "", math_report("6104", "floating-point error: overflow")},
        math_case{"real_assigned_folded", "", math_report("6104", "floating-point error: overflow")},
        math_case{"real_returned", "", math_report("6101", "floating-point error: invalid")},
        math_case{"real_passed", "", math_report("6104", "floating-point error: overflow")},
        math_case{"real_compound", "", math_report("6104", "floating-point error: overflow")},
        math_case{"real_exact", "7149f2ca\n", ""},
        // SIN of a REAL variable is the single form: TLOSS from 2^24.
        math_case{"real_sin", "", math_report("6205", "sin: TLOSS error")},
        math_case{"underflow", "00000000\n", ""},
        // 1E30 * 1E20 / 1E20 is never rounded to single precision in between.
        math_case{"unrounded_intermediate", "7149f2ca\n", ""}, math_case{"exp_zero", "3ff0000000000000\n", ""},
        math_case{"exp_88", "7ef882b7\n", ""}, // 1.6516363E38
        math_case{"exp_89", "", math_report("6104", "floating-point error: overflow")},
        math_case{"exp_710", "", math_report("6203", "exp: OVERFLOW error")},
        math_case{"exp_largest_finite", "7fefff841808287f\n", ""},
        math_case{"exp_smallest_overflow", "", math_report("6203", "exp: OVERFLOW error")},
        math_case{"exp_minus_200", "00000000\n", ""}, math_case{"exp_below_double", "0000000000000000\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// e^x rounded correctly to double, from a decimal expansion of 70 digits. The last four
// arguments (three of them REALs) are ones where e^x taken with a 64-bit significand and
// then rounded to double is one unit off.
TEST(Exp, IsCorrectlyRoundedSoEveryPlatformGivesTheSameBits) {
    struct exp_case {
        double x;
        std::uint64_t bits;
    };
    static constexpr exp_case cases[] = {
        {1.0, 0x4005bf0a8b145769},
        {-1.0, 0x3fd78b56362cef38},
        {0.5, 0x3ffa61298e1e069c},
        {1e-08, 0x3ff0000002af31dc},
        {-1e-08, 0x3feffffffaa19c48},
        {-0.0, 0x3ff0000000000000},
        {10.0, 0x40d5829dcf950560},
        {88.72283935546875, 0x47f00000417184b8}, // the REAL below the single range's ln
        {100.0, 0x48f3494a9b171bf5},
        {700.0, 0x7f0d945df4f8ec8e},
        {709.7826538085938, 0x7fefff841808287f},
        {-700.0, 0x00d14f2b0fb9307f},
        {-708.3964189102641, 0x000fffff9a880bbd}, // just below 2^-1022: subnormal results, rounded once
        {-708.5, 0x000e6cf6d08897ac},
        {-720.0, 0x0000000993b4dc95},
        {-740.0, 0x0000000000000055},
        {-745.1, 0x0000000000000001},
        {-746.0, 0x0000000000000000},
        {0.08875379630374876, 0x3ff17c27fbd5a1b1},
        {-353.0251770019531, 0x2019daae1be13c0d},
        {398.101318359375, 0x63d43c386cd6ba3f},
        {-118.83141326904297, 0x3537a11e84066c03},
    };
    // A build that tests the exception flags must not find those of earlier tests.
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const exp_case& c : cases) EXPECT_EQ(std::bit_cast<std::uint64_t>(textio::EXP(c.x)), c.bits) << "e^" << c.x;
}

} // namespace
