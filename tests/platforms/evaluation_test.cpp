// The numeric model's evaluation precision on the target the tests were built for:
// double, with no wider intermediate. 32-bit x86 evaluates on the x87 unit, in extended
// precision, unless the build asks for SSE2.
#include <gtest/gtest.h>

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "expressions are evaluated in the precision of their type");

namespace {

TEST(Evaluation, DoubleSumRoundsToDoubleBeforeTheNextOperation) {
    // 1 + 2^-60 is 1 in double; a 64-bit significand would keep the 2^-60.
    volatile double one = 1.0, tiny = 0x1p-60;
    EXPECT_EQ((one + tiny) - one, 0.0);
}

} // namespace
