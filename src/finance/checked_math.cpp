/*
 * Each helper does one step of arithmetic and puts the outcome through Check, so a NaN or an
 * infinity becomes a MathError at the step that made it.
 */
#include "finance/checked_math.h"

#include <cmath>
#include <limits>

#include "finance/errors.h"

namespace plenivar::fp {

double Check(double x) {
  if (std::isnan(x)) throw MathError(MathErrorKind::InvalidOperation);
  if (std::isinf(x)) throw MathError(MathErrorKind::Overflow);
  return x;
}

double Div(double a, double b) {
  // Tested before dividing, because 5 / 0 gives an infinity, which Check would report as Overflow.
  if (b == 0.0) {
    if (a == 0.0 || std::isnan(a)) throw MathError(MathErrorKind::InvalidOperation);
    throw MathError(MathErrorKind::ZeroDivide);
  }
  return Check(a / b);
}

double Ln(double x) {
  if (!(x > 0.0)) throw MathError(MathErrorKind::InvalidOperation);
  return Check(std::log(x));
}

double Exp(double x) {
  const double r = Check(std::exp(Check(x)));
  // Subnormal results count as underflow, which the rules make 0.
  return r < std::numeric_limits<double>::min() ? 0.0 : r;
}

double PowViaLn(double base, double exponent) {
  return Exp(Check(exponent * Ln(base)));
}

}  // namespace plenivar::fp
