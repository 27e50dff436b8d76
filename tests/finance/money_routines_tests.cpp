/*
 * Checks the money routines on known results, on counts of zero or less, and on inputs that must
 * throw. Fractional year counts are tested with EXPECT_THROW because MathErrorOf catches MathError
 * only; the numeric faults use it with a table of delayed calls. Tolerances of half a cent match
 * expected figures written to two decimals.
 */
#include <gtest/gtest.h>

#include <functional>

#include "finance/errors.h"
#include "finance/money_routines.h"
#include "math_error_of.h"

namespace plenivar {
namespace {

// The first month's interest is 729.17, so 57.53 of the 786.70 repays principal; the share grows
// each month until twelve of them sum to 718.77.
TEST(PrincipalPaidAfter, SumsTheRepaidPrincipal) {
  EXPECT_NEAR(PrincipalPaidAfter(12, 100000, 8.75, 786.70), 718.77, 5e-3);
  // The unrounded payment leaves a remainder after the full term.
  EXPECT_NEAR(PrincipalPaidAfter(360, 100000, 8.75, 786.70), 99999.29, 5e-3);
  EXPECT_EQ(PrincipalPaidAfter(0, 100000, 8.75, 786.70), 0.0);
  EXPECT_EQ(PrincipalPaidAfter(-3, 100000, 8.75, 786.70), 0.0);
  // It does not stop at payoff: 3 payments of 100 on 100 sum to 300.
  EXPECT_DOUBLE_EQ(PrincipalPaidAfter(3, 100, 0, 100), 300.0);
}

TEST(TotalRisingPayments, RisesOncePerYear) {
  EXPECT_NEAR(TotalRisingPayments(1000, 3, 5), 63709.63, 5e-3);
  EXPECT_DOUBLE_EQ(TotalRisingPayments(1000, 3, 2), 12000.0 + 12360.0);
  // One year and zero years both give 12 x 1000, so the first year counts even when none is asked
  // for.
  EXPECT_DOUBLE_EQ(TotalRisingPayments(1000, 3, 1), 12000.0);
  EXPECT_DOUBLE_EQ(TotalRisingPayments(1000, 3, 0), 12000.0);
}

TEST(CompoundGrowthGain, GainWithoutTheBase) {
  EXPECT_NEAR(CompoundGrowthGain(100000, 3, 5), 15927.41, 5e-3);
  EXPECT_EQ(CompoundGrowthGain(100000, 3, 0), 0.0);
  EXPECT_EQ(CompoundGrowthGain(100000, 3, -2), 0.0);
}

// With annual compounding the growth factor is 1.06^5 = 1.3382256. The base becomes 13,382.26, and
// the monthly deposits add 100 x 0.3382256 / 0.005 = 6,764.51, together 20,146.77.
TEST(FutureValue, EachCompoundingName) {
  const struct {
    const char* compounding;
    double deposit;
    double expected;
  } cases[] = {
      {"Monthly", 0, 13488.50},
      {"Annually", 100, 20146.77},
      {"Quarterly", 0, 13468.55},
      {"Daily", 0, 13498.26},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FutureValue(c.compounding, 10000, 6, 60, c.deposit), c.expected, 5e-3)
        << c.compounding;
  }
}

TEST(PresentValue, LoanAmountOfAPayment) {
  EXPECT_NEAR(PresentValue(786.70, 8.75, 30), 99999.95, 5e-3);
  EXPECT_EQ(PresentValue(0, 8.75, 30), 0.0);
  EXPECT_EQ(PresentValue(786.70, 8.75, 0), 0.0);
  EXPECT_EQ(PresentValue(0, 0, 30), 0.0);  // the zero payment is tested before the rate
}

TEST(MoneyRoutines, FractionalYearsAreAConversionError) {
  EXPECT_THROW(TotalRisingPayments(1000, 3, 2.5), ConvertError);
  EXPECT_THROW(TotalRisingPayments(1000, 3, 1.5), ConvertError);
  EXPECT_THROW(CompoundGrowthGain(100000, 3, 2.5), ConvertError);
}

// Compounding names are case-sensitive, and an unmatched one faults as x / 0 or 0 / 0 would:
// ZeroDivide at 6 %, InvalidOperation at 0 %. The runaway balance grows about 834-fold a month and
// passes the double range after some 104 of the 2000 months.
TEST(MoneyRoutines, MathErrors) {
  const struct {
    const char* what;
    std::function<void()> run;
    MathErrorKind expected;
  } cases[] = {
      {"compounding in lower case", [] { FutureValue("monthly", 10000, 6, 60, 0); },
       MathErrorKind::ZeroDivide},
      {"unknown compounding at rate 0", [] { FutureValue("Weekly", 10000, 0, 60, 0); },
       MathErrorKind::InvalidOperation},
      {"future value at rate 0", [] { FutureValue("Monthly", 10000, 0, 60, 100); },
       MathErrorKind::InvalidOperation},
      {"future value at -100 % a year", [] { FutureValue("Annually", 10000, -100, 60, 0); },
       MathErrorKind::InvalidOperation},
      {"present value at rate 0", [] { PresentValue(786.70, 0, 30); },
       MathErrorKind::InvalidOperation},
      {"present value at -1200 % a year", [] { PresentValue(786.70, -1200, 30); },
       MathErrorKind::InvalidOperation},
      {"principal of a runaway balance", [] { PrincipalPaidAfter(2000, 1e6, 1e6, 0); },
       MathErrorKind::Overflow},
      {"rising payments beyond the double range", [] { TotalRisingPayments(1e300, 1e5, 100); },
       MathErrorKind::Overflow},
      {"growth beyond the double range", [] { CompoundGrowthGain(1e300, 1e5, 100); },
       MathErrorKind::Overflow},
  };
  for (const auto& c : cases) EXPECT_EQ(MathErrorOf(c.run), c.expected) << c.what;
}

}  // namespace
}  // namespace plenivar
