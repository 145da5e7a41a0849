// exproot and polyroot end to end: every byte of their console output.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using textio::testing::run_program;
using textio::testing::run_result;

// One program run and the console output it must give. The property doubles as the test's name
// suffix, so it must be unique and hold only letters, digits and underscores.
struct root_finder_case {
    const char* property;
    const char* program;
    std::string out;
};
// googletest finds this by argument-dependent lookup; without it, a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const root_finder_case& c, std::ostream* os) { *os << c.property; }

class RootFinder : public ::testing::TestWithParam<root_finder_case> {};

// Neither program reads anything: each run is its whole output, status 0.
TEST_P(RootFinder, PrintsItsRunByteForByte) {
    const root_finder_case& c = GetParam();
    const run_result r = run_program(c.program, {});
    // EXPECT rather than ASSERT, so a wrong output still lets the error text and status be
    // reported.
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

const root_finder_case cases[] = {
    {"ExprootPrintsRootAndFunctionValueThenStops", "exproot",
     "RAIZ  -7.034674E-01\r\n"
     "F(X)  -1.176424E-08\r\n"
     "Stop - Program terminated.\r\n"
     "\r\n"},
    {"PolyrootPrintsEveryIterationAndTheToleranceReport", "polyroot",
     "          1    5.000000E-01       -9.333333        1.750000\r\n"
     "          2        5.833333       79.012330       40.861110\r\n"
     "          3        3.899652       21.271010       20.106940\r\n"
     "          4        2.841758        4.529181       11.917350\r\n"
     "          5        2.461709    4.643784E-01        9.521722\r\n"
     "          6        2.412939    7.005933E-03        9.235212\r\n"
     "          7        2.412180    1.334903E-06        9.230793\r\n"
     "solucion con error   1.000000E-04\r\n"
     "x=       2.412180\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RootFinder, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.property); });

} // namespace
