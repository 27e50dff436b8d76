/*
 * Builds the payment table of a loan and rebuilds it whole after each change made through
 * Initialize or the setters. Initialize sizes the rows and the setters write ExtraPrincipal into
 * them; Recalculate then derives the level payment and has BuildRows overwrite the other columns
 * from the first row down, as each row starts from the balance the one before left. Initialize has
 * to come first: until then there are no rows, and any payment number counts as outside the
 * schedule. The two setters that fill a run of rows finish with ClearSpentExtras, which reads the
 * new balances.
 */
#include "finance/mortgage.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "finance/checked_math.h"
#include "finance/errors.h"
#include "finance/loan_routines.h"
#include "finance/rounding.h"

namespace plenivar {

namespace {

void RightAligned(std::string& out, std::string_view text, std::size_t width) {
  out.assign(text.size() < width ? width - text.size() : 0, ' ');
  out.append(text);
}

void FormatAmount(std::string& out, double value) {
  char text[400];  // fixed notation of the largest double needs about 312
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
  // A tiny negative such as -0.001 prints as -0.00; dropping the sign makes it read as plain zero.
  if (digits == "-0.00") digits.remove_prefix(1);
  if (digits.size() > 15) digits = digits.substr(0, 15);
  RightAligned(out, digits, 12);
}

std::string ListIndexMessage(std::int64_t index) {
  return "List index out of bounds (" + std::to_string(index) + ")";
}

// Drops the fraction toward zero. Through a 64-bit integer it is one
// instruction pair on any x86-64, where std::trunc may be a library call; both
// give the same result wherever the integer holds the value.
inline double TruncateFast(double x) {
  if (std::fabs(x) < 4.0e18) return static_cast<double>(static_cast<std::int64_t>(x));
  return std::trunc(x);
}

// Fills every row with plain arithmetic. An overflow leaves an infinity or a
// NaN that reaches the running totals or the final balance, so one check at
// the end finds it; returns false then.
bool BuildRows(std::vector<TPayment>& rows, double principal, double payment, double period_rate) {
  double bal = principal;
  double principal_to_date = 0.0;
  double interest_to_date = 0.0;
  std::int32_t number = 0;
  for (TPayment& row : rows) {
    // Rounds to the nearest cent, half up for a positive balance: 1234.56 at 0.005 is 6.1728, so
    // 617.28 + 0.5 drops to 617 and gives 6.17.
    const double interest = TruncateFast(bal * period_rate * 100.0 + 0.5) / 100.0;
    row.Number = ++number;
    // Once the loan is paid off, the remaining rows are filled with zeros while the running totals
    // carry on unchanged; their ExtraPrincipal is not touched here.
    if (bal == 0.0) {
      row.Principal = 0.0;
      row.Interest = 0.0;
      row.Balance = 0.0;
    } else {
      const double t = payment - interest + row.ExtraPrincipal;
      // Taking no more than the balance makes the final subtraction give exactly 0, which the
      // paid-off test above needs: with 300 owed and t at 804.62, the row repays 300.
      row.Principal = t > bal ? bal : t;
      row.Interest = interest;
      bal -= row.Principal;
      row.Balance = bal;
    }
    principal_to_date += row.Principal;
    interest_to_date += row.Interest;
    row.PrincipalToDate = principal_to_date;
    row.InterestToDate = interest_to_date;
  }
  return std::isfinite(principal_to_date) && std::isfinite(interest_to_date) && std::isfinite(bal);
}

}  // namespace

void TPayment::GetStrings(std::string& number, std::string& principal, std::string& interest,
                          std::string& principal_to_date, std::string& interest_to_date,
                          std::string& extra_principal, std::string& balance) const {
  char text[16];
  const auto written = std::to_chars(text, text + sizeof text, Number);
  RightAligned(number, std::string_view(text, static_cast<std::size_t>(written.ptr - text)), 5);
  FormatAmount(principal, Principal);
  FormatAmount(interest, Interest);
  FormatAmount(principal_to_date, PrincipalToDate);
  FormatAmount(interest_to_date, InterestToDate);
  FormatAmount(extra_principal, ExtraPrincipal);
  FormatAmount(balance, Balance);
}

double TMortgage::MortgagePayment(std::int32_t n, double amount, double period_rate) {
  return LoanPayment(n, amount, period_rate);
}

void TMortgage::Initialize(std::int32_t num_payments, double principal, double annual_rate,
                           std::int32_t periods_per_year) {
  if (num_payments < 0)
    throw ListError("List capacity out of bounds (" + std::to_string(num_payments) + ")");
  NumPayments = num_payments;
  Principal = principal;
  AnnualRate = annual_rate;
  PeriodsPerYear = periods_per_year;
  Payments.assign(static_cast<std::size_t>(num_payments), TPayment{});
  Recalculate();
}

void TMortgage::Recalculate() {
  const double period_rate = fp::Div(AnnualRate, PeriodsPerYear);
  const double exact = MortgagePayment(NumPayments, Principal, period_rate);
  // Adding half a cent before the fraction is dropped rounds to the nearest cent: 804.6226 becomes
  // 80462.76, then 80462, then 804.62. Up to here an error leaves the rows' figures as they were.
  Payment = fp::Check(Int(fp::Check(exact * 100.0 + 0.5)) / 100.0);

  if (!BuildRows(Payments, Principal, Payment, period_rate)) {
    // The first faulty figure tells the kind: an infinity is an overflow,
    // a NaN an invalid operation.
    for (const TPayment& row : Payments) {
      fp::Check(row.Interest);
      fp::Check(row.Principal);
      fp::Check(row.Balance);
      fp::Check(row.PrincipalToDate);
      fp::Check(row.InterestToDate);
    }
  }
}

bool TMortgage::InSchedule(std::int32_t payment_no) const {
  return payment_no >= 1 && static_cast<std::size_t>(payment_no) <= Payments.size();
}

void TMortgage::ShowExtraPaymentMessage() {
  if (host_ != nullptr) host_->ShowExtraPaymentMessage(kExtraPaymentMessage);
}

void TMortgage::RepaintPanel() {
  if (host_ != nullptr) host_->RepaintRemoveExtraPanelIfVisible();
}

void TMortgage::SetExtraPayment(std::int32_t payment_no, double amount) {
  if (InSchedule(payment_no)) {
    Payments[static_cast<std::size_t>(payment_no - 1)].ExtraPrincipal = amount;
    Recalculate();
  } else {
    ShowExtraPaymentMessage();
  }
  RepaintPanel();
}

void TMortgage::SetExtraPaymentRange(std::int32_t from_no, std::int32_t to_no, double amount) {
  // Checked before any row changes, so a bad number leaves the schedule whole.
  const std::int32_t last_no = to_no > from_no ? to_no : from_no;
  // Testing the two ends is enough, as every number between them then has a row.
  if (InSchedule(from_no) && InSchedule(last_no)) {
    for (std::int32_t no = from_no; no <= last_no; ++no) {
      Payments[static_cast<std::size_t>(no - 1)].ExtraPrincipal = amount;
    }
    Recalculate();
    ClearSpentExtras(amount);
  } else {
    ShowExtraPaymentMessage();
  }
  RepaintPanel();
}

void TMortgage::SetExtraPaymentsFrom(std::int32_t from_no, double amount) {
  // The message names the zero-based index, so payment 0 is reported as -1; widening to 64 bits
  // first keeps the subtraction from overflowing at the lowest int32.
  if (!InSchedule(from_no)) throw ListError(ListIndexMessage(std::int64_t{from_no} - 1));
  for (auto it = Payments.begin() + (from_no - 1); it != Payments.end(); ++it) {
    it->ExtraPrincipal = amount;
  }
  Recalculate();
  ClearSpentExtras(amount);
}

void TMortgage::ClearExtraPayments() {
  for (TPayment& row : Payments) row.ExtraPrincipal = 0.0;
  Recalculate();
}

void TMortgage::ClearSpentExtras(double amount) {
  for (TPayment& row : Payments) {
    // The pass covers the whole schedule, not just the rows set last, and needs the balances
    // already rebuilt. With an amount of 100, a row left with 80 loses its extra and one left with
    // 100 keeps it.
    if (!(row.Balance > 0.0) || row.Balance < amount) row.ExtraPrincipal = 0.0;
  }
}

}  // namespace plenivar
