#pragma once
// The main window's private state that several calculators share: the cached
// INI values (settings/preference_values.h), the loan-spread mode and step
// labels, the closing-cost lock flags and the two amortization schedules.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "finance/mortgage.h"
#include "settings/preference_values.h"

namespace plenivar {

// The closing-cost lock flags: 1 while the field is computed. Documents keep
// none of them; start-up, every document read and every zero reset lock all.
struct ClosingCostLocks {
  std::int32_t RatiosLocked = 0;
  std::int32_t PurchasePriceLocked = 0;
  std::int32_t DownPaymentLocked = 0;
  std::int32_t LoanAmountLocked = 0;
  std::int32_t TitleInsuranceLocked = 0;
  std::int32_t SpareLockFlag = 0;
  std::int32_t StateTransferTaxLocked = 0;
  std::int32_t PmiReserveLocked = 0;

  void LockAll() { *this = AllLocked(); }
  static constexpr ClosingCostLocks AllLocked() { return {1, 1, 1, 1, 1, 1, 1, 1}; }
  // Purchase price, down payment and loan amount all computed.
  bool PriceDownPaymentAndLoanLocked() const {
    return PurchasePriceLocked && DownPaymentLocked && LoanAmountLocked;
  }
  bool operator==(const ClosingCostLocks&) const = default;
};

// The cached INI values come first, then the state the pages keep between them.
struct CalculatorState : PreferenceValues {
  ClosingCostLocks Locks;

  std::int32_t LoanSpreadMode = 0;
  std::string LoanStepLabel;
  std::string RateStepLabel;
  std::string PaymentStepLabel;

  std::int32_t CalcsReportKind = 0;

  // Shared by Loan Amortizations and Biweekly Payments, and the Prepayment
  // Calculator's own; the page resets replace them.
  std::unique_ptr<TMortgage> AmortMortgage;
  std::unique_ptr<TMortgage> PPCMortgage;
};

}  // namespace plenivar
