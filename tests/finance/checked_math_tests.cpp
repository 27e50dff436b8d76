/*
 * Runs the checked floating-point helpers on inputs that must raise a MathError and on inputs that
 * must not. Fault cases sit in a table whose lambdas delay each call until MathErrorOf runs it and
 * turns the thrown error into its kind. The other tests call the helpers directly, so an
 * unexpected MathError there fails the test as an uncaught exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "finance/checked_math.h"
#include "math_error_of.h"

namespace plenivar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FaultCase {
  const char* what;
  std::function<double()> run;
  // nullopt stands for a call that must return normally: 1e-300 / 1e300 is far below the double
  // range, yet no fault is expected.
  std::optional<MathErrorKind> expected;
};

// In the last row ln(1e-300) is about -690.8, and times 1e306 that passes the largest double,
// about 1.8e308, so the fault is Overflow although the true power is practically 0.
TEST(CheckedMath, ReportsEachFaultByItsKind) {
  const FaultCase cases[] = {
      {"0 / 0", [] { return fp::Div(0.0, 0.0); }, MathErrorKind::InvalidOperation},
      {"-0 / 0", [] { return fp::Div(-0.0, 0.0); }, MathErrorKind::InvalidOperation},
      {"NaN / 0", [] { return fp::Div(kNaN, 0.0); }, MathErrorKind::InvalidOperation},
      {"1 / 0", [] { return fp::Div(1.0, 0.0); }, MathErrorKind::ZeroDivide},
      {"-1 / -0", [] { return fp::Div(-1.0, -0.0); }, MathErrorKind::ZeroDivide},
      {"quotient too large", [] { return fp::Div(1e300, 1e-300); }, MathErrorKind::Overflow},
      {"inf / inf", [] { return fp::Div(kInf, kInf); }, MathErrorKind::InvalidOperation},
      {"tiny quotient", [] { return fp::Div(1e-300, 1e300); }, std::nullopt},
      {"ln 0", [] { return fp::Ln(0.0); }, MathErrorKind::InvalidOperation},
      {"ln -1", [] { return fp::Ln(-1.0); }, MathErrorKind::InvalidOperation},
      {"ln NaN", [] { return fp::Ln(kNaN); }, MathErrorKind::InvalidOperation},
      {"exp 710", [] { return fp::Exp(710.0); }, MathErrorKind::Overflow},
      {"exp NaN", [] { return fp::Exp(kNaN); }, MathErrorKind::InvalidOperation},
      {"check inf", [] { return fp::Check(kInf); }, MathErrorKind::Overflow},
      {"check -inf", [] { return fp::Check(-kInf); }, MathErrorKind::Overflow},
      {"check NaN", [] { return fp::Check(kNaN); }, MathErrorKind::InvalidOperation},
      {"power of 0", [] { return fp::PowViaLn(0.0, 2.0); }, MathErrorKind::InvalidOperation},
      {"power too large", [] { return fp::PowViaLn(10.0, 400.0); }, MathErrorKind::Overflow},
      {"exponent product overflows", [] { return fp::PowViaLn(1e-300, 1e306); },
       MathErrorKind::Overflow},
  };
  for (const FaultCase& c : cases) {
    EXPECT_EQ(MathErrorOf(c.run), c.expected) << c.what;
  }
}

TEST(CheckedMath, UnderflowGivesExactlyZero) {
  EXPECT_EQ(fp::Exp(-800.0), 0.0);
  // Subnormal results are underflow too, not a stray tiny number.
  EXPECT_EQ(fp::Exp(-740.0), 0.0);
  // e^-700 is about 1e-304, still above the smallest normal double, about 2.2e-308, so it must
  // survive.
  EXPECT_GT(fp::Exp(-700.0), 0.0);
  EXPECT_EQ(fp::PowViaLn(1e-10, 40.0), 0.0);
}

TEST(CheckedMath, PassesOrdinaryValuesThrough) {
  EXPECT_DOUBLE_EQ(fp::Div(-7.0, 2.0), -3.5);
  EXPECT_DOUBLE_EQ(fp::Ln(std::exp(2.0)), 2.0);
  EXPECT_DOUBLE_EQ(fp::PowViaLn(2.0, 10.0), 1024.0);
}

}  // namespace
}  // namespace plenivar
