// The conversions to INTEGER and to whole numbers: exact, from comparisons and exact
// operations alone, each INTEGER result checked against the INTEGER range first.
#include "textio/conversions.hpp"

#include <cmath>
#include <cstdint>

#include "runtime/report.hpp"

namespace textio {
namespace {

// The doubles just outside the values that truncate, and that round, into the INTEGER
// range; each is exact in double.
constexpr double truncation_low = -2147483649.0, truncation_high = 2147483648.0;
constexpr double rounding_low = -2147483648.5, rounding_high = 2147483647.5;

// A NaN is DOMAIN, as for every intrinsic that checks; a value whose result lies beyond
// the INTEGER range is RANGE. Both are tested before the conversion, which would be
// undefined there.
void check(double x, double low, double high, const char* name) {
    if (x != x) report(math_error::domain, name);
    if (!(low < x && x < high)) report(math_error::integer_range, name);
}

} // namespace

namespace detail {

std::int32_t truncated(double x, const char* name) {
    check(x, truncation_low, truncation_high, name);
    return static_cast<std::int32_t>(x);
}

// x less its truncation is exact, and the result stays in range: a fraction of a half
// or more lies only below rounding_high less a half, above rounding_low plus a half.
std::int32_t nearest(double x, const char* name) {
    check(x, rounding_low, rounding_high, name);
    std::int32_t i = static_cast<std::int32_t>(x);
    const double fraction = x - i;
    if (fraction >= 0.5) ++i;
    if (fraction <= -0.5) --i;
    return i;
}

} // namespace detail

// trunc and round are exact by their definition, on every platform; a NaN passes through.
double AINT(double x) { return std::trunc(x); }
double ANINT(double x) { return std::round(x); }

} // namespace textio
