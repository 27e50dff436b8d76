#pragma once
// Rounding and whole-number helpers shared by the calculators.
#include <cstdint>

namespace plenivar {

// Nearest whole number, an exact half to the even one (2.5 -> 2, 3.5 -> 4),
// as a 64-bit integer: callers use it for whole dollars and counts.
// NaN or a value outside the int64 range throws MathError InvalidOperation.
std::int64_t Round(double x);

// Drops the fraction toward zero and keeps a double (Int(-2.7) == -2.0).
double Int(double x);

// The value written as general number text (15 significant digits) and read
// back as a 32-bit integer; a fraction, exponent form or a number outside
// int32 throws ConvertError.
std::int32_t WholeNumberThroughText(double x);

// The low 16 bits as a signed number, as a 16-bit field keeps them (70000 -> 4464).
std::int16_t WrapInt16(std::int64_t v);

}  // namespace plenivar
