// REAL variables that apply the numeric model by themselves.
//
// A `real` holds a single-precision value. Every operation on it is carried in double
// (it converts to double, exactly), and a value becomes a `real` by one rounding with
// store()'s checks: where it is assigned, returned from a function whose result is a
// `real`, or passed where a `real` is taken by value or by const reference:
//
//     static textio::real X, FT, DFT;
//     FT = (X * X * X) / 3.0f + (X * X) / 2.0f + X - 10.0f;  // store(((double(X) * X * X) / 3.0f + ...)
//
// A REAL constant is a float literal, `0.1f`, `1.0E-7f`: a `real` takes it as it is
// (at compile time for a static), and an operation with it gives what the original's
// REAL constant gives. A double literal, `0.1`, is a DOUBLE PRECISION constant: in an
// operation it is not the REAL 0.1. An INTEGER operand is taken exactly.
#pragma once

#include <concepts>

#include "textio/intrinsics.hpp"
#include "textio/numeric.hpp"

namespace textio {

template <class End>
class basic_input_statement;

class real {
public:
    constexpr real() = default;
    // A REAL constant, or a single from elsewhere: no rounding.
    constexpr real(float value) : value_(value) {}
    // A value of the evaluation precision: the rounding point of the assignment.
    real(double value) : value_(store(value)) {}
    // An INTEGER assigned to a REAL: converted and rounded once.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    real(I value) : real(static_cast<double>(value)) {}

    // An operand, in the evaluation precision.
    constexpr operator double() const { return value_; }
    // The single-precision value itself.
    constexpr float single() const { return value_; }

    // X += Y is X = X + Y: carried in double, rounded once.
    real& operator+=(double v) { return *this = value_ + v; }
    real& operator-=(double v) { return *this = value_ - v; }
    real& operator*=(double v) { return *this = value_ * v; }
    real& operator/=(double v) { return *this = value_ / v; }

private:
    template <class End>
    friend class basic_input_statement;

    float value_ = 0;
};

// The single forms of the functions that have one: TLOSS's threshold is a REAL's.
inline double SIN(real x) { return SIN(x.single()); }
inline double COS(real x) { return COS(x.single()); }
inline double TAN(real x) { return TAN(x.single()); }

} // namespace textio
