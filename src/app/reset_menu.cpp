/*
 * Carries out the Reset commands, which differ in scope and in how they treat ValueSet. The
 * commands for one page store 0 or 1 there and call the showing page's own Reset; the value stays
 * afterwards. Zeroing everything bypasses the page resets and writes the fields through the
 * DocumentLines table, while samples for everything run page by page with ValueSet at 1 only for
 * the duration.
 */
#include "app/reset_menu.h"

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
  // The old value is saved before the body overwrites it: with the flag at 0 and value 1, saved_
  // holds 0 and the destructor puts 0 back.
  ValueSetFor(std::int32_t& flag, std::int32_t value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ValueSetFor() { flag_ = saved_; }
  ValueSetFor(const ValueSetFor&) = delete;
  ValueSetFor& operator=(const ValueSetFor&) = delete;

 private:
  std::int32_t& flag_;
  std::int32_t saved_;
};

// Lines numbered 1 to 8 are passed over by the zeroing loop.
constexpr int kFirstCalculatorLine = 9;
constexpr int kFirstClosingCostLine = 20;

}  // namespace

void ResetMenu::ResetThisCalculator(ui::Component& sender) {
  // Every reset leaves the page as it is, so the page showing names one calculator.
  if (CalculatorPage* calculator = main_.FindCalculator(main_.nbkMain().ActivePageName()))
    calculator->Reset(sender);
}

void ResetMenu::mnuResetThisZeroClick(ui::Component& sender) {
  main_.State().ValueSet = 0;
  ResetThisCalculator(sender);
}

void ResetMenu::mnuResetSamplesClick(ui::Component& sender) {
  main_.State().ValueSet = 1;
  ResetThisCalculator(sender);
}

void ResetMenu::mnuResetAllZeroClick(ui::Component& sender) {
  ResetAllToZero(sender);
}

void ResetMenu::mnuResetAllSamplesClick(ui::Component& sender) {
  ResetAllToSamples(sender);
}

void ResetMenu::ResetAllToZero(ui::Component& sender) {
  CalculatorState& state = main_.State();
  state.ValueSet = 0;
  for (double* pref : {&state.PrefLoanAmount, &state.PrefInterestRate, &state.PrefMonthlyPayment,
                       &state.PrefFederalTaxRate, &state.PrefStateTaxRate, &state.PrefDownpayment})
    *pref = 0;
  state.PrefTermInMonths = 0;
  state.DefaultCalc = 0;
  // Exactly what a document stores, in its line order: every calculator's
  // values go to zero, the closing costs once their three amounts are computed.
  for (const DocumentLine& line : DocumentLines()) {
    if (line.number < kFirstCalculatorLine) continue;
    if (line.number == kFirstClosingCostLine) main_.ClosingCosts().LockComputedFields(sender);
    switch (line.target) {
      case LineTarget::EntryField:
        main_.Get<ui::PictureField>(line.name).SetAsFloat(0);
        break;
      case LineTarget::ChoiceGroup:
        main_.Get<ui::RadioGroup>(line.name).SetItemIndex(0);
        break;
      case LineTarget::MonthBox:
        main_.Get<ui::ComboBox>(line.name).SetText("January");
        break;
      case LineTarget::State:
        break;
    }
  }
  state.Locks.LockAll();
  // Follows the loop because CalcAmortization takes its inputs from the page's fields.
  if (main_.Amortization().IsShowing()) main_.Amortization().CalcAmortization(sender);
  if (main_.LoanSpread().IsShowing()) main_.LoanSpread().ChooseLoanSpreadCalculator(sender);
}

void ResetMenu::ResetAllToSamples(ui::Component& sender) {
  // Both answers are taken before the first page reset, so they describe the page the command was
  // started from.
  const bool closingCostsShowing = main_.ClosingCosts().IsShowing();
  const bool amortizationShowing = main_.Amortization().IsShowing();
  // The page resets read the flag; this command keeps it as it was.
  ValueSetFor samples(main_.State().ValueSet, 1);
  main_.QuickCalculators().ResetQC(sender);
  main_.ClosingCosts().EnableIncomeAndDebt();
  main_.ClosingCosts().LockComputedFields(sender);
  // The closing costs get their samples through this argument and are calculated only when their
  // page is showing.
  main_.ClosingCosts().SetValues(true);
  if (closingCostsShowing) {
    main_.ClosingCosts().CalcECC(sender);
    main_.SetFocus(main_.ClosingCosts().edtECCIncome());
  }
  main_.MortgageQualifier().ResetMQ(sender);
  main_.RentVsBuy().ResetRVB(sender);
  main_.Refinancing().ResetRC(sender);
  main_.Biweekly().ResetBW(sender);
  main_.LoanSpread().ResetLS(sender);
  // The one-argument ResetAmort would always calculate the schedule; this one does so only for the
  // showing page.
  main_.Amortization().ResetAmort(sender, amortizationShowing);
  main_.Prepayment().ResetPPC(sender);
  main_.HomeSellersProceeds().ResetHSP(sender);
}

}  // namespace plenivar
