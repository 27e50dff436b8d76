/*
 * Checks the loan formulas against known figures, edge inputs and math faults. Payment, amount and
 * term are compared with expected values, while LoanRate is also checked by discounting its
 * payments with PresentValueAt, an independent formula in long double. Units differ between the
 * routines: LoanPayment takes the rate as a fraction per period, the others work in percent per
 * year. Faults go through MathErrorOf, which returns the kind of the error thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "finance/loan_routines.h"
#include "math_error_of.h"

namespace plenivar {
namespace {

TEST(LoanPayment, LevelPayment) {
  EXPECT_NEAR(LoanPayment(360, 100000, 8.75 / 1200), 786.7004056, 1e-6);
  // No payments gives 0, and a zero rate splits the amount evenly, 1200 / 12 = 100, because the
  // annuity formula would divide by the rate.
  EXPECT_EQ(LoanPayment(0, 5000, 0.01), 0.0);
  EXPECT_DOUBLE_EQ(LoanPayment(12, 1200, 0), 100.0);
}

TEST(LoanAmount, AmountThePaymentsRepay) {
  EXPECT_NEAR(LoanAmount(360, 0, 8.75, 786.70), 99999.9484, 1e-4);
  EXPECT_DOUBLE_EQ(LoanAmount(360, 0, 0, 500), 180000.0);
  EXPECT_DOUBLE_EQ(LoanAmount(360, 25000, 0, 500), 180000.0);  // no rate: balloon unused
  // A balloon lowers the amount by its value discounted over the term.
  const double q = 1.01;
  // 12 % a year is 1 % a month, hence q. The payments are worth about 1125.51 today and the
  // balloon about 887.45, which leaves about 238.06.
  EXPECT_NEAR(LoanAmount(12, 1000, 12, 100),
              100 * (1 - std::pow(q, -12)) / 0.01 - 1000 * std::pow(q, -12), 1e-9);
}

TEST(LoanTerm, FractionalNumberOfMonths) {
  EXPECT_NEAR(LoanTerm(100000, 786.70, 8.75), 360.0009, 1e-4);
  EXPECT_EQ(LoanTerm(100000, 0, 8.75), 0.0);
  EXPECT_DOUBLE_EQ(LoanTerm(1200, 100, 0), 12.0);
  // The first month's interest, about 729.17. A payment that only covers it never reduces the
  // balance, so no term exists and the result is 0.
  const double monthly_interest = 8.75 / 1200 * 100000;
  EXPECT_EQ(LoanTerm(100000, monthly_interest, 8.75), 0.0);
  EXPECT_EQ(LoanTerm(100000, monthly_interest - 1, 8.75), 0.0);
}

// Present value at monthly rate i of n payments, at long double precision.
long double PresentValueAt(std::int32_t n, long double payment, long double i) {
  if (i == 0) return n * payment;
  // expm1 and log1p keep the digits that 1 - (1 + i)^-n would lose by cancellation when i is close
  // to 0.
  return -std::expm1(-n * std::log1p(i)) / i * payment;
}

struct RateCase {
  std::int32_t n;
  double amount;
  // A fraction of the amount, not a percentage: 0.02 on 100,000 leaves 98,000 net.
  double fee;
  double payment;
};

TEST(LoanRate, RepaysTheNetAmountWithinOneBillionthOfTheMonthlyRate) {
  const RateCase cases[] = {
      {360, 100000, 0, 786.70},
      {12, 1788894.09, 0, 150986.63},  // a fixed-point iteration stalls far from this rate
      {2, 1073476.10, 0, 541603.96},
      {1, 1000, 0, 1010},
      {360, 100000, 0.02, 786.70},
      {360, 100000, 0, 277.78},                 // a rate close to 0
      {360, 100000, 0, 100000.0 / 360 + 1e-6},  // closer still
      {3, 1000, 0, 600},                        // about 36 % a month
      {32767, 100000, 0, 10000},
      {480, 250000, 0, 2000},
  };
  for (const RateCase& c : cases) {
    const double net = (1 - c.fee) * c.amount;
    // The long double divisor keeps the conversion from percent a year to a monthly fraction from
    // rounding to double before the 1e-9 bracket is tested.
    const long double i = LoanRate(c.n, c.amount, c.fee, c.payment) / 1200.0L;
    EXPECT_GT(i, 0) << c.n << " x " << c.payment;
    // The value falls as the rate rises: the root lies within 1e-9 of i.
    EXPECT_GT(PresentValueAt(c.n, c.payment, i - 1e-9L), net) << c.n << " x " << c.payment;
    EXPECT_LT(PresentValueAt(c.n, c.payment, i + 1e-9L), net) << c.n << " x " << c.payment;
  }
}

TEST(LoanRate, KnownRates) {
  const struct {
    RateCase loan;
    double percent;
  } cases[] = {
      {{12, 1788894.09, 0, 150986.63}, 2.3595},
      {{2, 1073476.10, 0, 541603.96}, 7.2453},
      {{1, 1000, 0, 1010}, 12.0},
      {{360, 100000, 0, 786.70}, 8.7500},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LoanRate(c.loan.n, c.loan.amount, c.loan.fee, c.loan.payment), c.percent, 5e-5)
        << c.loan.n << " x " << c.loan.payment;
  }
  // 786.70 is the payment rounded down, so the rate lies just below 8.75 %.
  EXPECT_LT(LoanRate(360, 100000, 0, 786.70), 8.75);
}

TEST(LoanRate, ZeroWhenThePaymentsDoNotExceedTheNetAmount) {
  const RateCase cases[] = {
      {0, 100000, 0, 786.70},   {360, 0, 0, 786.70},
      {360, 100000, 1, 786.70},  // the fee takes the whole amount
      {12, 1200, 0, 100},        // payments total exactly the amount
      {12, 1200, 0, 99},        {-12, 1000, 0, 100},
      {12, 1000, 0, -100},
  };
  for (const RateCase& c : cases) {
    EXPECT_EQ(LoanRate(c.n, c.amount, c.fee, c.payment), 0.0) << c.n << " x " << c.payment;
  }
}

TEST(LoanRate, NoPositiveRateForANegativeNetAmountOrPaymentIsInvalid) {
  const RateCase cases[] = {
      {12, -1000, 0, 100},  {12, -1000, 0, 0},
      {12, -1300, 0, -100}, {12, 1000, 2, 100},  // a fee above the amount
      {-12, 1000, 0, -100}, {12, std::numeric_limits<double>::quiet_NaN(), 0, 100},
  };
  // Apart from the NaN row, the payments here total more than the net amount, so the zero result
  // does not apply: -12 x -100 = 1200 against 1000.
  for (const RateCase& c : cases) {
    EXPECT_EQ(MathErrorOf([&] { LoanRate(c.n, c.amount, c.fee, c.payment); }),
              MathErrorKind::InvalidOperation)
        << c.n << " x " << c.payment << " on " << c.amount;
  }
}

TEST(LoanRoutines, MathErrors) {
  const struct {
    const char* what;
    std::function<void()> run;
    MathErrorKind expected;
  } cases[] = {
      {"payment at -100 % a period", [] { LoanPayment(12, 1000, -1); },
       MathErrorKind::InvalidOperation},
      {"payment below -100 % a period", [] { LoanPayment(12, 1000, -2); },
       MathErrorKind::InvalidOperation},
      {"amount at -1200 % a year", [] { LoanAmount(12, 0, -1200, 100); },
       MathErrorKind::InvalidOperation},
      {"amount of 32,767 payments at 30 %", [] { LoanAmount(32767, 0, 30, 500); },
       MathErrorKind::Overflow},
      {"term at -1200 % a year", [] { LoanTerm(1000, 100, -1200); },
       MathErrorKind::InvalidOperation},
      {"term below -1200 % a year", [] { LoanTerm(1000, 100, -2400); },
       MathErrorKind::InvalidOperation},
      {"rate of a payment beyond the double range", [] { LoanRate(1, 1e-300, 0, 1e300); },
       MathErrorKind::Overflow},
  };
  // At 30 % a year 1.025^32767 is about e^809, beyond the e^709.8 a double can hold; -1200 % a
  // year is -1 a month, a growth factor of 0.
  for (const auto& c : cases) EXPECT_EQ(MathErrorOf(c.run), c.expected) << c.what;
}

}  // namespace
}  // namespace plenivar
