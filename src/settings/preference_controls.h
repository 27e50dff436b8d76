#pragma once
// The names of the preferences dialog's controls, for the dialog and for the
// INI keys they show.
#include <array>

namespace plenivar::ini::controls {

inline constexpr const char* kLoanAmount = "edtP_LoanAmount";
inline constexpr const char* kInterestRate = "edtP_InterestRate";
inline constexpr const char* kTermInMonths = "edtP_TermInMonths";
inline constexpr const char* kMonthlyPayment = "edtP_MonthlyPayment";
inline constexpr const char* kFederalTaxRate = "edtP_FederalTaxRate";
inline constexpr const char* kStateTaxRate = "edtP_StateTaxRate";
inline constexpr const char* kDownpayment = "edtP_Downpayment";
inline constexpr const char* kDefaultValueSet = "rgDefaultValueSet";
inline constexpr const char* kHousingRatio = "edtP_Housing";
inline constexpr const char* kDebtRatio = "edtP_Debt";
// Terms of 16 years or more, then shorter terms; LTV bands 80-85, 85-90, 90-95, 95-97.
inline constexpr std::array<const char*, 8> kPmiRates{
    "edtP_308085", "edtP_308590", "edtP_309095", "edtP_309597",
    "edtP_158085", "edtP_158590", "edtP_159095", "edtP_159597",
};

}  // namespace plenivar::ini::controls
