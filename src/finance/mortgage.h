#pragma once
// The amortization schedule of a level-payment loan with optional extra
// principal on chosen payments. The only place that rounds money to cents.
// The window that shows it is reached through MortgageHost.
#include <cstdint>
#include <string>
#include <vector>

#include "finance/mortgage_host.h"

namespace plenivar {

// One scheduled payment.
class TPayment {
 public:
  std::int32_t Number = 0;  // 1-based
  double Principal = 0.0;   // extra principal included, never above the balance before
  double Interest = 0.0;    // rounded to cents
  double PrincipalToDate = 0.0;
  double InterestToDate = 0.0;
  double ExtraPrincipal = 0.0;  // an input of the schedule
  double Balance = 0.0;         // after this payment

  // The seven fields in order as grid texts of at most 15 characters: the
  // number right-aligned in 5, amounts with two decimals after "." right-aligned
  // in 12 (wider when needed, cut at 15).
  void GetStrings(std::string& number, std::string& principal, std::string& interest,
                  std::string& principal_to_date, std::string& interest_to_date,
                  std::string& extra_principal, std::string& balance) const;

  bool operator==(const TPayment&) const = default;
};

class TMortgage {
 public:
  // A null host means no window: messages and repaints are skipped.
  explicit TMortgage(MortgageHost* host = nullptr) : host_(host) {}

  std::int32_t NumPayments = 0;
  std::int32_t PeriodsPerYear = 0;
  double Principal = 0.0;
  double AnnualRate = 0.0;         // a fraction: annual percent / 100
  double Payment = 0.0;            // level payment, rounded to cents
  std::vector<TPayment> Payments;  // index 0 is payment 1

  // Same formula and guards as LoanPayment.
  static double MortgagePayment(std::int32_t n, double amount, double period_rate);

  // Discards every row and its extra principal, makes num_payments new rows
  // and recalculates. A negative count throws ListError and changes nothing.
  void Initialize(std::int32_t num_payments, double principal, double annual_rate,
                  std::int32_t periods_per_year);
  // Rebuilds every row from the loan terms and the rows' extra principal.
  void Recalculate();
  // A payment number outside the schedule shows the extra-payment message and
  // changes nothing; the extra-payment panel is repainted either way.
  void SetExtraPayment(std::int32_t payment_no, double amount);
  // Rows from_no .. to_no (row from_no alone when to_no < from_no); then the
  // clearing pass. Any number outside the schedule shows the message and
  // changes nothing; the panel is repainted either way.
  void SetExtraPaymentRange(std::int32_t from_no, std::int32_t to_no, double amount);
  // Every row from from_no to the last; then the clearing pass. A number
  // outside the schedule throws ListError to the caller.
  void SetExtraPaymentsFrom(std::int32_t from_no, double amount);
  void ClearExtraPayments();

 private:
  bool InSchedule(std::int32_t payment_no) const;
  void ShowExtraPaymentMessage();
  void RepaintPanel();
  // Rows paid off, or left with a balance below amount, read 0 extra principal;
  // their amounts keep the extra that was applied.
  void ClearSpentExtras(double amount);

  MortgageHost* host_;
};

}  // namespace plenivar
