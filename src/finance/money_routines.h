#pragma once
// Stateless money routines the qualifier, refinancing and rent-vs-buy
// calculators need beyond the loan routines. The floating-point rules of
// checked_math.h apply; each routine guards only the cases it names.
#include <cstdint>
#include <string_view>

namespace plenivar {

// Principal repaid by the first n monthly payments (not the balance left).
// Nothing is rounded and the loop does not stop at payoff; n < 1 gives 0.
double PrincipalPaidAfter(std::int32_t n, double loan_amount, double annual_rate_pct,
                          double payment);

// Total of a monthly amount over whole years, rising by annual_increase_pct
// each year. 0 or 1 years give 12 * monthly_amount; a fractional number of
// years throws ConvertError.
double TotalRisingPayments(double monthly_amount, double annual_increase_pct, double years);

// Growth of base over whole years at annual_pct a year, compounded yearly,
// without the base itself. A fractional number of years throws ConvertError.
double CompoundGrowthGain(double base, double annual_pct, double years);

// Future value of present_value plus a monthly deposit, compounded
// "Annually", "Quarterly", "Monthly" or "Daily" (exact case). Any other name
// or a zero rate is a math error: callers test the rate first.
double FutureValue(std::string_view compounding, double present_value, double annual_rate_pct,
                   double months, double monthly_deposit);

// Loan amount a monthly payment repays over a number of years. A zero payment
// or term gives 0; a zero rate is a math error (0 / 0).
double PresentValue(double payment, double annual_rate_pct, double years);

}  // namespace plenivar
