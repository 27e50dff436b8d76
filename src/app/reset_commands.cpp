// The Reset button's menu: the page showing, or every calculator, to the zero
// or the sample values.
#include "app/main_window.h"
#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/quick_calculators_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "platform/choice_controls.h"
#include "storage/document_lines.h"

namespace plenivar {

namespace {

// The value set of the page resets for a while; the flag comes back afterwards.
class ValueSetFor {
 public:
  ValueSetFor(std::int32_t& flag, std::int32_t value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ValueSetFor() { flag_ = saved_; }
  ValueSetFor(const ValueSetFor&) = delete;
  ValueSetFor& operator=(const ValueSetFor&) = delete;

 private:
  std::int32_t& flag_;
  std::int32_t saved_;
};

constexpr int kFirstCalculatorLine = 9;
constexpr int kFirstClosingCostLine = 20;

}  // namespace

void TfrmMain::ResetThisCalculator(ui::Component& sender) {
  // Every reset leaves the page as it is, so the page showing names one calculator.
  if (CalculatorPage* calculator = FindCalculator(nbkMain_->ActivePageName()))
    calculator->Reset(sender);
}

void TfrmMain::mnuResetThisZeroClick(ui::Component& sender) {
  state_.ValueSet = 0;
  ResetThisCalculator(sender);
}

void TfrmMain::mnuResetSamplesClick(ui::Component& sender) {
  state_.ValueSet = 1;
  ResetThisCalculator(sender);
}

void TfrmMain::mnuResetAllZeroClick(ui::Component& sender) {
  ResetAllToZero(sender);
}

void TfrmMain::mnuResetAllSamplesClick(ui::Component& sender) {
  ResetAllToSamples(sender);
}

void TfrmMain::ResetAllToZero(ui::Component& sender) {
  state_.ValueSet = 0;
  for (double* pref :
       {&state_.PrefLoanAmount, &state_.PrefInterestRate, &state_.PrefMonthlyPayment,
        &state_.PrefFederalTaxRate, &state_.PrefStateTaxRate, &state_.PrefDownpayment})
    *pref = 0;
  state_.PrefTermInMonths = 0;
  state_.DefaultCalc = 0;
  // Exactly what a document stores, in its line order: every calculator's
  // values go to zero, the closing costs once their three amounts are computed.
  for (const DocumentLine& line : DocumentLines()) {
    if (line.number < kFirstCalculatorLine) continue;
    if (line.number == kFirstClosingCostLine) closingCosts_->LockComputedFields(sender);
    switch (line.target) {
      case LineTarget::EntryField:
        Get<ui::PictureField>(line.name).SetAsFloat(0);
        break;
      case LineTarget::ChoiceGroup:
        Get<ui::RadioGroup>(line.name).SetItemIndex(0);
        break;
      case LineTarget::MonthBox:
        Get<ui::ComboBox>(line.name).SetText("January");
        break;
      case LineTarget::State:
        break;
    }
  }
  state_.Locks.LockAll();
  if (nbkMain_->ActivePageName() == "Amort") amortization_->CalcAmortization(sender);
  if (nbkMain_->ActivePageName() == "LS") loanSpread_->ChooseLoanSpreadCalculator(sender);
}

void TfrmMain::ResetAllToSamples(ui::Component& sender) {
  const std::string showing = nbkMain_->ActivePageName();
  // The page resets read the flag; this command keeps it as it was.
  ValueSetFor samples(state_.ValueSet, 1);
  quickCalculators_->ResetQC(sender);
  closingCosts_->EnableIncomeAndDebt();
  closingCosts_->LockComputedFields(sender);
  closingCosts_->SetValues(true);
  if (showing == "ECC") {
    closingCosts_->CalcECC(sender);
    SetFocus(closingCosts_->edtECCIncome());
  }
  mortgageQualifier_->ResetMQ(sender);
  rentVsBuy_->ResetRVB(sender);
  refinancing_->ResetRC(sender);
  biweekly_->ResetBW(sender);
  loanSpread_->ResetLS(sender);
  amortization_->ResetAmort(sender, showing == "Amort");
  prepayment_->ResetPPC(sender);
  homeSellersProceeds_->ResetHSP(sender);
}

}  // namespace plenivar
