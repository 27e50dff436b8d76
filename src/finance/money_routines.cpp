/*
 * Works out loan, rent and growth figures in two ways: the first three routines step through
 * months or years, the last two use closed formulas built on PowViaLn. Rates arrive as percentages
 * and are scaled inside each routine. Running figures go through Check, so an overflow throws at
 * once and no partial sum is returned.
 */
#include "finance/money_routines.h"

#include "finance/checked_math.h"
#include "finance/rounding.h"

namespace plenivar {

using fp::Check;

double PrincipalPaidAfter(std::int32_t n, double loan_amount, double annual_rate_pct,
                          double payment) {
  const double i = annual_rate_pct / 1200.0;
  double sum = 0.0;
  double balance = loan_amount;
  for (std::int32_t k = 0; k < n; ++k) {
    const double interest = Check(i * balance);
    // Negative when the payment is below the interest, so the balance grows and the sum falls:
    // 1000 at 12 % with a payment of 8 owes 10 and repays -2.
    const double repaid = Check(payment - interest);
    sum = Check(sum + repaid);
    balance = Check(balance - repaid);
  }
  return sum;
}

double TotalRisingPayments(double monthly_amount, double annual_increase_pct, double years) {
  const std::int32_t n = WholeNumberThroughText(years);
  double year = Check(12.0 * monthly_amount);
  if (years == 1.0) return year;
  double total = year;
  const double rate = annual_increase_pct / 100.0;
  // Starts at 1 because total already holds the first year: 1000 a month rising 3 % over 3 years
  // adds 12360 and 12730.80 to 12000.
  for (std::int32_t k = 1; k < n; ++k) {
    year = Check(Check(year * rate) + year);
    total = Check(total + year);
  }
  return total;
}

double CompoundGrowthGain(double base, double annual_pct, double years) {
  const std::int32_t n = WholeNumberThroughText(years);
  const double rate = annual_pct / 100.0;
  double gain = 0.0;
  for (std::int32_t k = 0; k < n; ++k) {
    const double inc = Check(base * rate);
    gain = Check(gain + inc);
    base = Check(base + inc);
  }
  return gain;
}

namespace {
double PeriodsPerYear(std::string_view compounding) {
  if (compounding == "Annually") return 1.0;
  if (compounding == "Quarterly") return 4.0;
  if (compounding == "Monthly") return 12.0;
  if (compounding == "Daily") return 365.0;
  return 0.0;  // the division by it below raises the math error
}
}  // namespace

double FutureValue(std::string_view compounding, double present_value, double annual_rate_pct,
                   double months, double monthly_deposit) {
  const double m = PeriodsPerYear(compounding);
  const double r = annual_rate_pct / 100.0;
  const double periods = Check(m * (months / 12.0));
  const double q = fp::Div(r, m) + 1.0;
  const double growth = fp::PowViaLn(q, periods);
  // Deposits enter as a yearly sum over the annual rate: 100 a month at 6 %, compounded annually
  // for 24 months, gives 0.1236 / 0.06 * 1200 = 2472.
  const double deposits = Check(fp::Div(growth - 1.0, r) * Check(12.0 * monthly_deposit));
  return Check(Check(present_value * growth) + deposits);
}

double PresentValue(double payment, double annual_rate_pct, double years) {
  const double i = annual_rate_pct / 1200.0;
  const double n = Check(years * 12.0);
  if (payment == 0.0 || years == 0.0) return 0.0;
  const double growth = fp::PowViaLn(1.0 + i, n);
  return Check(fp::Div(1.0 - fp::Div(1.0, growth), i) * payment);
}

}  // namespace plenivar
