#pragma once
// The time-value routines of a level-payment loan with monthly payments.
// They keep no state, guard only the zero cases each one names, and leave
// every other bad value to the floating-point rules of checked_math.h.
#include <cstdint>

namespace plenivar {

// Level payment per period; period_rate is a fraction (annual percent / 1200).
// n == 0 gives 0; a zero rate gives amount / n.
double LoanPayment(std::int32_t n, double amount, double period_rate);

// Loan amount that n monthly payments repay, leaving balloon still owed;
// annual_rate_pct as typed (8.75). A zero rate gives n * payment.
double LoanAmount(std::int32_t n, double balloon, double annual_rate_pct, double payment);

// Annual rate in percent at which n level payments repay (1 - fee) * amount.
// 0 when n or the net amount is 0, or when the payments total the net amount
// or less. Payments totalling more than a net amount that no positive rate
// can match (a negative net amount or payment) throw InvalidOperation.
double LoanRate(std::int32_t n, double amount, double fee, double payment);

// Number of monthly payments, fractional. 0 when the payment is 0 or does not
// exceed the monthly interest; a zero rate gives amount / payment.
double LoanTerm(double amount, double payment, double annual_rate_pct);

}  // namespace plenivar
