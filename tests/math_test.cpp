// The numeric model end to end: traps, the math error report, EXP.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "harness.hpp"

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
        // The console record under way is dropped; the finished one gets its line end.
        math_case{"trap_in_statement", "kept\r\n", math_report("6103", "floating-point error: divide by zero")},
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

} // namespace
