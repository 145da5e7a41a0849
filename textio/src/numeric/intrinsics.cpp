// The intrinsic functions: each computes in double_double with the traps held, checks its
// argument and its result, and rounds once to double. Where a function has a fast path
// (fast_exponential.cpp, fast_trigonometric.cpp, fast_inverse_trigonometric.cpp), this is
// its exact path, for the arguments and results that the fast one leaves.
#include "textio/intrinsics.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "numeric/double_double.hpp"
#include "numeric/exponential.hpp"
#include "numeric/fast_inverse_trigonometric.hpp"
#include "numeric/fast_trigonometric.hpp"
#include "numeric/fpenv.hpp"
#include "numeric/intrinsics.hpp"
#include "runtime/report.hpp"

namespace textio {
namespace {

using dd = double_double;

// pi/2 in four parts, for the reduction of arguments up to 2^53.
constexpr double half_pi_parts[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110,
                                    0x1.4cf98e804177dp-164};
constexpr dd half_pi{half_pi_parts[0], half_pi_parts[1]};
constexpr dd pi{2 * half_pi_parts[0], 2 * half_pi_parts[1]};
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
constexpr dd ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr dd ln10{0x1.26bb1bbb55516p+1, -0x1.f48ad494ea3e9p-53};

constexpr math_error no_error{};

// Runs `compute(result)` with every exception held, then reports the error it returns,
// or a result that is not a number (DOMAIN), under `name`. An infinite result of finite
// arguments is beyond the double range (OVERFLOW); of an infinite argument it is the
// function's limit there, handed on. An argument that is not a number is DOMAIN before
// anything is computed: no function may turn it into a number (TANH's 1 beyond 40,
// SIN's TLOSS).
template <class Compute>
double evaluate(const char* name, std::initializer_list<double> arguments, Compute compute) {
    double result = 0;
    math_error e = no_error;
    bool finite = true;
    for (double a : arguments) {
        if (std::isnan(a)) e = math_error::domain;
        finite = finite && std::isfinite(a);
    }
    if (e == no_error) {
        fpenv::quiet q;
        e = compute(result);
    }
    if (e == no_error && std::isnan(result)) e = math_error::domain;
    if (e == no_error && std::isinf(result) && finite) e = math_error::result_overflow;
    if (e != no_error) report(e, name);
    return result;
}

// The one rounding of a result to double.
double rounded(dd v) { return v.hi + v.lo; }

// ln x for a positive finite x: x = m * 2^e with m within [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), whose series in s^2 (at most 0.0295) takes
// 23 terms to 106 bits.
dd log_of(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    const dd s = dd(m - 1) / (dd(m) + 1.0), s2 = s * s;
    dd sum = dd(1) / 45.0;
    for (int k = 21; k >= 0; --k) sum = dd(1) / (2.0 * k + 1) + s2 * sum;
    return s * sum * 2.0 + dd(e) * ln2;
}

// sinh x for |x| < 0.5: x times the series in x^2 (14 terms to 106 bits).
dd sinh_series(dd x) {
    const dd x2 = x * x;
    dd sum = 1.0;
    for (int k = 13; k >= 1; --k) sum = sum * x2 / (2.0 * k * (2.0 * k + 1)) + 1.0;
    return x * sum;
}

// cosh x, and sinh x for |x| >= 0.5, from e^|x|; beyond 40, e^-|x| is below their last bit.
double sinh_cosh(double x, bool cosh) {
    const double a = std::fabs(x);
    if (a > exp_of_limit) return HUGE_VAL;
    const scaled e = exp_of(a);
    if (a > 40) return scaled{e.m, e.k - 1}.value();
    const dd big = scale(e.m, e.k);
    const dd small = dd(1) / big;
    return rounded((cosh ? big + small : big - small) * 0.5);
}

// x = q pi/2 + r with |r| about pi/4 at most, for |x| below 2^53.
struct reduced {
    dd r;
    int q; // 0 to 3
};
reduced reduce(double x) {
    const double k = std::nearbyint(x * two_over_pi);
    dd r = x;
    for (double part : half_pi_parts) r = r - detail::two_product(k, part);
    const int q = static_cast<int>(std::fmod(k, 4.0));
    return {r, q < 0 ? q + 4 : q};
}

// sin and cos of x = q pi/2 + r, from their series in r^2 (16 terms each to 106 bits).
struct sine_cosine {
    dd sin, cos;
};
sine_cosine sin_cos(double x) {
    const reduced a = reduce(x);
    const dd r2 = a.r * a.r;
    dd s = 1.0, c = 1.0;
    for (int k = 16; k >= 1; --k) {
        s = 1.0 - s * r2 / (2.0 * k * (2.0 * k + 1));
        c = 1.0 - c * r2 / ((2.0 * k - 1) * (2.0 * k));
    }
    s = a.r * s;
    switch (a.q) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

// SIN, COS or TAN, of sin_cos(x), and its symmetry.
struct trigonometric_part {
    dd (*of)(const sine_cosine&);
    bool odd; // f(-x) = -f(x), else f(-x) = f(x)
};
constexpr trigonometric_part sine{[](const sine_cosine& a) { return a.sin; }, true};
constexpr trigonometric_part cosine{[](const sine_cosine& a) { return a.cos; }, false};
constexpr trigonometric_part tangent{[](const sine_cosine& a) { return a.sin / a.cos; }, true};

// SIN, COS and TAN of a REAL or a double: TLOSS where the spacing of the argument's
// values is 2 or more, 2^24 for a REAL, 2^53 for a double; an infinity, where they have
// no limit, is DOMAIN. Each is computed at |x| and given its sign by its symmetry, which
// keeps the sign of a zero through SIN and TAN.
template <class Real>
double trigonometric(const char* name, Real x, trigonometric_part part) {
    return evaluate(name, {x}, [x, part](double& r) {
        constexpr double total_loss = sizeof(Real) == sizeof(float) ? 0x1p24 : 0x1p53;
        if (std::isinf(x)) return math_error::domain;
        if (!(std::fabs(x) < total_loss)) return math_error::total_loss;
        r = rounded(part.of(sin_cos(std::fabs(x))));
        if (part.odd && std::signbit(x)) r = -r;
        return no_error;
    });
}

// atan(n / d) for 0 <= n <= d, d > 0: halved three times by atan a = 2 atan(a / (1 +
// sqrt(1 + a^2))) to at most pi/32, then the alternating series in a^2 (18 terms). Both
// are first scaled to put d near 1, so that no product in the division overflows. Below
// 2^-60, atan a is a to 120 bits, and halving it would lose the bits of a subnormal.
dd angle(dd n, dd d) {
    const int e = std::ilogb(d.hi);
    dd a = scale(n, -e) / scale(d, -e);
    if (a.hi < 0x1p-60) return a;
    for (int i = 0; i < 3; ++i) a = a / (sqrt(a * a + 1.0) + 1.0);
    const dd a2 = a * a;
    dd sum = dd(1) / 35.0;
    for (int k = 16; k >= 0; --k) sum = dd(1) / (2.0 * k + 1) - a2 * sum;
    return a * sum * 8.0;
}

// The angle of the point (x, y), y >= 0 and not both 0: within [0, pi].
dd arc(dd y, dd x) {
    const bool left = x.hi < 0;
    if (left) x = -x;
    const dd a = y.hi <= x.hi ? angle(y, x) : half_pi - angle(x, y);
    return left ? pi - a : a;
}

// The angle of the point (x, y), y >= 0, not both 0 nor both infinite, rounded. A point
// at infinity has the angle of its direction: its infinite coordinate counts as 1 and
// the finite one as 0.
double direction(double y, double x) {
    if (std::isinf(y) || std::isinf(x)) {
        y = std::isinf(y) ? 1.0 : 0.0;
        x = std::isinf(x) ? std::copysign(1.0, x) : 0.0;
    }
    return rounded(arc(y, x));
}

// sqrt(1 - x^2) for |x| <= 1, without the loss of 1 - x^2 near 1.
dd cofunction(double x) { return sqrt((dd(1) - x) * (dd(1) + x)); }

// x^y for x > 0, from e^(y ln x); where x or y is infinite, the limit there (x^0 is 1
// for every x, 1^y for every y).
double power(double x, double y) {
    if (x == 1) return 1;
    if (std::isinf(x)) return y > 0 ? x : y < 0 ? 0.0 : 1.0;
    if (std::isinf(y)) return (x > 1) == (y > 0) ? HUGE_VAL : 0.0;
    const dd l = log_of(x);
    const double t = y * l.hi;
    if (std::fabs(t) > exp_of_limit) return t > 0 ? HUGE_VAL : 0.0;
    return exp_of(dd(y) * l).value();
}

// Whether y is an odd whole number (no infinity is).
bool odd(double y) { return std::fabs(std::fmod(y, 2.0)) == 1; }

// POW of both forms; a `whole` exponent is an INTEGER one. A negative x (or -0.0) to an
// odd power gives a negative result (or -0.0). A negative x to an infinite power has a
// limit only where |x|^y goes to 0; elsewhere its sign alternates.
math_error raise(double x, double y, bool whole, double& result) {
    if (y == 0 && whole) {
        result = 1;
        return no_error;
    }
    if (x == 0) {
        if (y < 0) return math_error::singularity;
        if (y == 0) return math_error::domain;
        result = std::signbit(x) && odd(y) ? -0.0 : 0.0;
        return no_error;
    }
    if (x > 0) {
        result = power(x, y);
        return no_error;
    }
    if (std::trunc(y) != y) return math_error::domain;
    result = power(-x, y);
    if (std::isinf(y) && result != 0) return math_error::domain;
    if (odd(y)) result = -result;
    return no_error;
}

// The checks of SQRT, LOG and LOG10: DOMAIN below 0, SING at 0 for the logarithms.
math_error below_zero(double x, bool zero_is_singular) {
    if (x < 0) return math_error::domain;
    if (x == 0 && zero_is_singular) return math_error::singularity;
    return no_error;
}

// Division of INTEGERs: by zero as a REAL division by zero reports; the one quotient
// beyond the range, of the most negative value by -1, wraps around.
void check_divisor(std::int32_t j) {
    if (j == 0) report(math_error::divide_by_zero);
}
std::int32_t negate(std::int32_t i) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(i)); }

} // namespace

double exact::SQRT(double x) {
    return evaluate("sqrt", {x}, [x](double& r) {
        r = std::sqrt(x);
        return below_zero(x, false);
    });
}

double exact::LOG(double x) {
    return evaluate("log", {x}, [x](double& r) {
        const math_error e = below_zero(x, true);
        if (e == no_error) r = std::isinf(x) ? x : rounded(log_of(x));
        return e;
    });
}

double exact::LOG10(double x) {
    return evaluate("log10", {x}, [x](double& r) {
        const math_error e = below_zero(x, true);
        if (e == no_error) r = std::isinf(x) ? x : rounded(log_of(x) / ln10);
        return e;
    });
}

// The fast path first: it takes no argument beyond 2^16, below the threshold of TLOSS.
double SIN(float x) {
    if (const double r = fast_sin(x); answered(r)) return r;
    return trigonometric("sin", x, sine);
}
double SIN(double x) {
    if (const double r = fast_sin(x); answered(r)) return r;
    return exact::SIN(x);
}
double COS(float x) {
    if (const double r = fast_cos(x); answered(r)) return r;
    return trigonometric("cos", x, cosine);
}
double COS(double x) {
    if (const double r = fast_cos(x); answered(r)) return r;
    return exact::COS(x);
}
double TAN(float x) {
    if (const double r = fast_tan(x); answered(r)) return r;
    return trigonometric("tan", x, tangent);
}
double TAN(double x) {
    if (const double r = fast_tan(x); answered(r)) return r;
    return exact::TAN(x);
}

// Apart from the fast paths' callers, which they would only make larger.
namespace exact {
[[gnu::noinline]] double SIN(double x) { return trigonometric("sin", x, sine); }
[[gnu::noinline]] double COS(double x) { return trigonometric("cos", x, cosine); }
[[gnu::noinline]] double TAN(double x) { return trigonometric("tan", x, tangent); }
} // namespace exact

double ASIN(double x) {
    if (const double r = fast_asin(x); answered(r)) return r;
    return exact::ASIN(x);
}

double ACOS(double x) {
    if (const double r = fast_acos(x); answered(r)) return r;
    return exact::ACOS(x);
}

double ATAN(double x) {
    if (const double r = fast_atan(x); answered(r)) return r;
    return exact::ATAN(x);
}

double ATAN2(double y, double x) {
    if (const double r = fast_atan2(y, x); answered(r)) return r;
    return exact::ATAN2(y, x);
}

namespace exact {
[[gnu::noinline]] double ASIN(double x) {
    return evaluate("asin", {x}, [x](double& r) {
        if (!(std::fabs(x) <= 1)) return math_error::domain;
        r = std::copysign(rounded(arc(std::fabs(x), cofunction(x))), x);
        return no_error;
    });
}

[[gnu::noinline]] double ACOS(double x) {
    return evaluate("acos", {x}, [x](double& r) {
        if (!(std::fabs(x) <= 1)) return math_error::domain;
        r = rounded(arc(cofunction(x), x));
        return no_error;
    });
}

[[gnu::noinline]] double ATAN(double x) {
    return evaluate("atan", {x}, [x](double& r) {
        r = std::copysign(direction(std::fabs(x), 1.0), x);
        return no_error;
    });
}

// Two infinite coordinates give no direction.
[[gnu::noinline]] double ATAN2(double y, double x) {
    return evaluate("atan2", {y, x}, [y, x](double& r) {
        if ((y == 0 && x == 0) || (std::isinf(y) && std::isinf(x))) return math_error::domain;
        r = direction(std::fabs(y), x);
        if (y < 0) r = -r;
        return no_error;
    });
}
} // namespace exact

double exact::SINH(double x) {
    return evaluate("sinh", {x}, [x](double& r) {
        r = std::fabs(x) < 0.5 ? rounded(sinh_series(std::fabs(x))) : sinh_cosh(x, false);
        r = std::copysign(r, x);
        return no_error;
    });
}

double exact::COSH(double x) {
    return evaluate("cosh", {x}, [x](double& r) {
        r = sinh_cosh(x, true);
        return no_error;
    });
}

// tanh from sinh and cosh near 0, else (e^2|x| - 1) / (e^2|x| + 1); beyond 40 it is 1.
double exact::TANH(double x) {
    return evaluate("tanh", {x}, [x](double& r) {
        const double a = std::fabs(x);
        if (a < 0.5) {
            const dd s = sinh_series(a);
            r = rounded(s / sqrt(s * s + 1.0));
        } else if (a < 40) {
            const scaled e = exp_of(2 * a);
            const dd big = scale(e.m, e.k);
            r = rounded((big - 1.0) / (big + 1.0));
        } else {
            r = 1;
        }
        r = std::copysign(r, x);
        return no_error;
    });
}

double exact::POW(double x, std::int32_t n) {
    return evaluate("pow", {x}, [x, n](double& r) { return raise(x, n, true, r); });
}
double exact::POW(double x, double y) {
    return evaluate("pow", {x, y}, [x, y](double& r) { return raise(x, y, false, r); });
}

double ABS(double x) { return std::fabs(x); }

double MOD(double x, double p) {
    return evaluate("mod", {x, p}, [x, p](double& r) {
        if (p == 0) return math_error::domain;
        r = std::fmod(x, p);
        return no_error;
    });
}

// A NaN b has no sign to give: it is passed on, as a NaN a is.
double SIGN(double a, double b) {
    if (std::isnan(b)) return b;
    return b < 0 ? -std::fabs(a) : std::fabs(a);
}

std::int32_t ABS(std::int32_t i) { return i < 0 ? negate(i) : i; }

std::int32_t MOD(std::int32_t i, std::int32_t p) {
    check_divisor(p);
    return p == -1 ? 0 : i % p;
}

std::int32_t SIGN(std::int32_t i, std::int32_t j) {
    const std::int32_t a = ABS(i);
    return j < 0 ? negate(a) : a;
}

std::int32_t IDIV(std::int32_t i, std::int32_t j) {
    check_divisor(j);
    return j == -1 ? negate(i) : i / j;
}

} // namespace textio
