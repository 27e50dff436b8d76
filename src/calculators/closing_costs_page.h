#pragma once
// Page "ECC": what buying a house costs at closing and each month. Price,
// down-payment amount and loan amount are each typed or computed, as the lock
// flags of CalculatorState say; with all three computed the page finds the
// price that income, debts and qualifying ratios allow. The closing costs and
// the escrows are summed from the line items of two panels, pnlClosing and
// pnlEscrow, whose defaults live in PLVR.INI. Leaving any numeric field of the
// page or its panels recomputes everything.
//
// The pieces: closing_costs_page.cpp builds the page and holds the reset and
// the page entry, closing_costs_calculation.cpp the calculation,
// closing_costs_locks.cpp the lock buttons, closing_costs_panels.cpp the two
// panels.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calculators/calculator_page.h"
#include "platform/choice_controls.h"
#include "settings/ini_keys.h"

namespace plenivar {

class ClosingCostsPage : public CalculatorPage {
 public:
  ClosingCostsPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // Recomputes every result from the fields and the lock flags; turns printing
  // on. Math errors escape; the fields written before the error keep their values.
  void CalcECC(ui::Component& sender);
  // The annual mortgage-insurance rate (a fraction) for a term in years and a
  // loan-to-value in percent; 0 where no insurance applies.
  double DeterminePMIPremium(std::int32_t termYears, double loanToValue) const;

  // What entering the page does here: the cached qualifying ratios into the two
  // ratio fields, the focus (income when all three amounts are computed, else
  // the interest rate), then CalcECC. Printing and the page change are the
  // main window's.
  void EnterPage(ui::Component& sender);

  // The page's reset to the value set state_.ValueSet names: all three amounts
  // computed, the values, CalcECC, then printing off.
  void ResetECC(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetECC(sender); }

  // The page's fields, described once.
  static FieldDescriptions Fields();

  // Pieces of the reset that the whole-program resets run themselves:
  // income and debt enabled with the window-text colour;
  void EnableIncomeAndDebt();
  // the lock action of the down payment, the loan amount and the price, each
  // only while its Lock button is the visible one of its pair (the page may be
  // hidden: the focus then stays where it is);
  void LockComputedFields(ui::Component& sender);
  // the zero or the sample values of every field in ValueFields().
  void SetValues(bool samples);
  // The fields the reset sets and a document stores, the panels' included, in table order.
  std::vector<ui::PictureField*> ValueFields() const;

  // The lock buttons (none of them runs CalcECC itself).
  void btnUnlockPurchasePriceClick(ui::Component& sender);
  void btnLockPurchasePriceClick(ui::Component& sender);
  void btnUnlockDownPaymentClick(ui::Component& sender);
  void btnLockDownPaymentClick(ui::Component& sender);
  void btnUnlockLoanAmountClick(ui::Component& sender);
  void btnLockLoanAmountClick(ui::Component& sender);
  // The pairs that are never shown.
  void btnLockRatiosClick(ui::Component& sender);
  void btnUnlockRatiosClick(ui::Component& sender);
  void btnLockTitleInsuranceClick(ui::Component& sender);
  void btnUnlockTitleInsuranceClick(ui::Component& sender);
  void btnLockStateTransferTaxClick(ui::Component& sender);
  void btnUnlockStateTransferTaxClick(ui::Component& sender);
  void btnLockPMIClick(ui::Component& sender);
  void btnUnlockPMIClick(ui::Component& sender);

  // The panels. Opening the fee panel reads its ten fees from PLVR.INI; each
  // OK writes its panel's values there. INI errors escape.
  void btnCalcClosingClick(ui::Component& sender);
  void btnClosePnlClosingClick(ui::Component& sender);
  void btnCalcEscrowsClick(ui::Component& sender);
  void btnClosePnlEscrowClick(ui::Component& sender);
  void btnClosePnlClosingExit(ui::Component& sender);
  void btnClosePnlEscrowExit(ui::Component& sender);

  // Inputs.
  ui::PictureField& edtECCIncome() const { return *edtECCIncome_; }
  ui::PictureField& edtECCDebt() const { return *edtECCDebt_; }
  ui::PictureField& edtEccInterest() const { return *edtEccInterest_; }
  ui::PictureField& edtEccOriginationPoints() const { return *edtEccOriginationPoints_; }
  ui::PictureField& edtEccDiscountPoints() const { return *edtEccDiscountPoints_; }
  ui::PictureField& edtEccTerm() const { return *edtEccTerm_; }
  ui::PictureField& edtEccDownPaymentPercent() const { return *edtEccDownPaymentPercent_; }
  ui::PictureField& edtECCTax() const { return *edtECCTax_; }
  ui::PictureField& edtECCInsurance() const { return *edtECCInsurance_; }
  ui::PictureField& edtECCAssociationFee() const { return *edtECCAssociationFee_; }
  ui::PictureField& edtEccHousingRatio() const { return *edtEccHousingRatio_; }
  ui::PictureField& edtEccDebtRatio() const { return *edtEccDebtRatio_; }
  ui::PictureField& edtHiddenOriginationPoints() const { return *edtHiddenOriginationPoints_; }
  ui::PictureField& edtHiddenDiscountPoints() const { return *edtHiddenDiscountPoints_; }
  // Results (the first three typed or computed).
  ui::PictureField& edtEccCPurchasePrice() const { return *edtEccCPurchasePrice_; }
  ui::PictureField& edtEccCDownPayment() const { return *edtEccCDownPayment_; }
  ui::PictureField& edtEccCLoanAmount() const { return *edtEccCLoanAmount_; }
  ui::PictureField& edtEccCPandI() const { return *edtEccCPandI_; }
  ui::PictureField& edtEccCMonthlyTax() const { return *edtEccCMonthlyTax_; }
  ui::PictureField& edtEccCMonthlyInsurance() const { return *edtEccCMonthlyInsurance_; }
  ui::PictureField& edtEccCpmi() const { return *edtEccCpmi_; }
  ui::PictureField& edtEccCMonthlyPayment() const { return *edtEccCMonthlyPayment_; }
  ui::PictureField& edtEccCClosingCosts() const { return *edtEccCClosingCosts_; }
  ui::PictureField& edtEccCEscrows() const { return *edtEccCEscrows_; }
  ui::PictureField& edtEccCHousingRatio() const { return *edtEccCHousingRatio_; }
  ui::PictureField& edtEccCDebtRatio() const { return *edtEccCDebtRatio_; }
  ui::PictureField& edtEccCCashRequiredToClose() const { return *edtEccCCashRequiredToClose_; }
  ui::Button& btnCalcClosing() const { return *btnCalcClosing_; }
  ui::Button& btnCalcEscrows() const { return *btnCalcEscrows_; }
  ui::Button& btnLockPurchasePrice() const { return *btnLockPurchasePrice_; }
  ui::Button& btnUnlockPurchasePrice() const { return *btnUnlockPurchasePrice_; }
  ui::Button& btnLockDownPayment() const { return *btnLockDownPayment_; }
  ui::Button& btnUnlockDownPayment() const { return *btnUnlockDownPayment_; }
  ui::Button& btnLockLoanAmount() const { return *btnLockLoanAmount_; }
  ui::Button& btnUnlockLoanAmount() const { return *btnUnlockLoanAmount_; }
  ui::Button& btnLockRatios() const { return *btnLockRatios_; }
  ui::Button& btnUnlockRatios() const { return *btnUnlockRatios_; }

  // Fee panel.
  ui::Panel& pnlClosing() const { return *pnlClosing_; }
  ui::PictureField& edtOriginationFee() const { return *edtOriginationFee_; }
  ui::PictureField& edtLOF() const { return *edtLOF_; }
  ui::PictureField& edtAF() const { return *edtAF_; }
  ui::PictureField& edtCR() const { return *edtCR_; }
  ui::PictureField& edtTSF() const { return *edtTSF_; }
  ui::PictureField& edtLPF() const { return *edtLPF_; }
  ui::PictureField& edtTIF() const { return *edtTIF_; }
  ui::PictureField& edtTS() const { return *edtTS_; }
  ui::PictureField& edtSTT() const { return *edtSTT_; }
  ui::PictureField& edtRF() const { return *edtRF_; }
  ui::PictureField& edtClosingPMI() const { return *edtClosingPMI_; }
  ui::PictureField& edtOF() const { return *edtOF_; }
  ui::PictureField& edtSellerPaid() const { return *edtSellerPaid_; }
  ui::Button& btnClosePnlClosing() const { return *btnClosePnlClosing_; }
  ui::CheckBox& cbClosingCostsDefaults() const { return *cbClosingCostsDefaults_; }
  ui::Button& btnLockTitleInsurance() const { return *btnLockTitleInsurance_; }
  ui::Button& btnUnlockTitleInsurance() const { return *btnUnlockTitleInsurance_; }
  ui::Button& btnLockStateTransferTax() const { return *btnLockStateTransferTax_; }
  ui::Button& btnUnlockStateTransferTax() const { return *btnUnlockStateTransferTax_; }

  // Escrow panel.
  ui::Panel& pnlEscrow() const { return *pnlEscrow_; }
  ui::PictureField& edtII() const { return *edtII_; }
  ui::PictureField& edtIIDays() const { return *edtIIDays_; }
  ui::PictureField& edtPTI() const { return *edtPTI_; }
  ui::PictureField& edtPTIMonths() const { return *edtPTIMonths_; }
  ui::PictureField& edtHOIP() const { return *edtHOIP_; }
  ui::PictureField& edtHOIPMonths() const { return *edtHOIPMonths_; }
  ui::PictureField& edtHOII() const { return *edtHOII_; }
  ui::PictureField& edtHOIIMonths() const { return *edtHOIIMonths_; }
  ui::PictureField& edtPMII() const { return *edtPMII_; }
  ui::PictureField& edtPMIIMonths() const { return *edtPMIIMonths_; }
  ui::PictureField& edtPMIPercent() const { return *edtPMIPercent_; }
  ui::PictureField& edtIP() const { return *edtIP_; }
  ui::Button& btnClosePnlEscrow() const { return *btnClosePnlEscrow_; }
  ui::CheckBox& cbEscrowDefaults() const { return *cbEscrowDefaults_; }
  ui::Button& btnLockPMI() const { return *btnLockPMI_; }
  ui::Button& btnUnlockPMI() const { return *btnUnlockPMI_; }

 private:
  // The inputs, the two qualifying ratios, the two hidden points and the results;
  // the fee panel's and the escrow panel's fields.
  static const PageField<ClosingCostsPage> kInputFields[];
  static const PageField<ClosingCostsPage> kRatioFields[];
  static const PageField<ClosingCostsPage> kHiddenFields[];
  static const PageField<ClosingCostsPage> kResultFields[];
  static const PageField<ClosingCostsPage> kFeeFields[];
  static const PageField<ClosingCostsPage> kEscrowFields[];
  static std::vector<FieldDescription> PanelFields();

  void BuildInputs();
  void BuildResults();
  void BuildFeePanel();
  void BuildEscrowPanel();
  ui::Panel& AddPanel(const char* name, const char* title);
  // Hides an open panel; meanwhile its OK button's exit knows it is closing.
  void HidePanel(ui::Panel& panel);
  // The panel's fields become the cached defaults and go to PLVR.INI; a
  // failed write is handed back, to be raised once the panel is closed.
  std::exception_ptr SavePanelKeys(ini::KeyOwner panel);
  ui::Button& AddLockButton(ui::Control* parent, const char* name, const char* hint,
                            const char* picture, ui::Rect bounds, bool visible);
  void DisableIncomeAndDebt(bool dropTabStops);
  // The end of every visible lock action: the qualification case enables
  // income and debt and focuses the income.
  void AfterLock();
  // The two totals, from the items as their fields show them (the calculation
  // and the panels' OK add the same fields in the same order).
  double ClosingCostsTotal() const;
  double EscrowsTotal() const;
  std::string IniPath() const;

  ui::PictureField* edtECCIncome_ = nullptr;
  ui::PictureField* edtECCDebt_ = nullptr;
  ui::PictureField* edtEccInterest_ = nullptr;
  ui::PictureField* edtEccOriginationPoints_ = nullptr;
  ui::PictureField* edtEccDiscountPoints_ = nullptr;
  ui::PictureField* edtEccTerm_ = nullptr;
  ui::PictureField* edtEccDownPaymentPercent_ = nullptr;
  ui::PictureField* edtECCTax_ = nullptr;
  ui::PictureField* edtECCInsurance_ = nullptr;
  ui::PictureField* edtECCAssociationFee_ = nullptr;
  ui::PictureField* edtEccHousingRatio_ = nullptr;
  ui::PictureField* edtEccDebtRatio_ = nullptr;
  ui::PictureField* edtHiddenOriginationPoints_ = nullptr;
  ui::PictureField* edtHiddenDiscountPoints_ = nullptr;
  ui::PictureField* edtEccCPurchasePrice_ = nullptr;
  ui::PictureField* edtEccCDownPayment_ = nullptr;
  ui::PictureField* edtEccCLoanAmount_ = nullptr;
  ui::PictureField* edtEccCPandI_ = nullptr;
  ui::PictureField* edtEccCMonthlyTax_ = nullptr;
  ui::PictureField* edtEccCMonthlyInsurance_ = nullptr;
  ui::PictureField* edtEccCpmi_ = nullptr;
  ui::PictureField* edtEccCMonthlyPayment_ = nullptr;
  ui::PictureField* edtEccCClosingCosts_ = nullptr;
  ui::PictureField* edtEccCEscrows_ = nullptr;
  ui::PictureField* edtEccCHousingRatio_ = nullptr;
  ui::PictureField* edtEccCDebtRatio_ = nullptr;
  ui::PictureField* edtEccCCashRequiredToClose_ = nullptr;
  ui::Button* btnCalcClosing_ = nullptr;
  ui::Button* btnCalcEscrows_ = nullptr;
  ui::Button* btnLockPurchasePrice_ = nullptr;
  ui::Button* btnUnlockPurchasePrice_ = nullptr;
  ui::Button* btnLockDownPayment_ = nullptr;
  ui::Button* btnUnlockDownPayment_ = nullptr;
  ui::Button* btnLockLoanAmount_ = nullptr;
  ui::Button* btnUnlockLoanAmount_ = nullptr;
  ui::Button* btnLockRatios_ = nullptr;
  ui::Button* btnUnlockRatios_ = nullptr;

  ui::Panel* pnlClosing_ = nullptr;
  ui::PictureField* edtOriginationFee_ = nullptr;
  ui::PictureField* edtLOF_ = nullptr;
  ui::PictureField* edtAF_ = nullptr;
  ui::PictureField* edtCR_ = nullptr;
  ui::PictureField* edtTSF_ = nullptr;
  ui::PictureField* edtLPF_ = nullptr;
  ui::PictureField* edtTIF_ = nullptr;
  ui::PictureField* edtTS_ = nullptr;
  ui::PictureField* edtSTT_ = nullptr;
  ui::PictureField* edtRF_ = nullptr;
  ui::PictureField* edtClosingPMI_ = nullptr;
  ui::PictureField* edtOF_ = nullptr;
  ui::PictureField* edtSellerPaid_ = nullptr;
  ui::Button* btnClosePnlClosing_ = nullptr;
  ui::CheckBox* cbClosingCostsDefaults_ = nullptr;
  ui::Button* btnLockTitleInsurance_ = nullptr;
  ui::Button* btnUnlockTitleInsurance_ = nullptr;
  ui::Button* btnLockStateTransferTax_ = nullptr;
  ui::Button* btnUnlockStateTransferTax_ = nullptr;

  ui::Panel* pnlEscrow_ = nullptr;
  ui::PictureField* edtII_ = nullptr;
  ui::PictureField* edtIIDays_ = nullptr;
  ui::PictureField* edtPTI_ = nullptr;
  ui::PictureField* edtPTIMonths_ = nullptr;
  ui::PictureField* edtHOIP_ = nullptr;
  ui::PictureField* edtHOIPMonths_ = nullptr;
  ui::PictureField* edtHOII_ = nullptr;
  ui::PictureField* edtHOIIMonths_ = nullptr;
  ui::PictureField* edtPMII_ = nullptr;
  ui::PictureField* edtPMIIMonths_ = nullptr;
  ui::PictureField* edtPMIPercent_ = nullptr;
  ui::PictureField* edtIP_ = nullptr;
  ui::Button* btnClosePnlEscrow_ = nullptr;
  ui::CheckBox* cbEscrowDefaults_ = nullptr;
  ui::Button* btnLockPMI_ = nullptr;
  ui::Button* btnUnlockPMI_ = nullptr;
  ui::Panel* hidingPanel_ = nullptr;
};

}  // namespace plenivar
