// The lock buttons: each pair switches a field between typed (unlocked) and
// computed (locked) and keeps the flag CalcECC chooses its case by. Price and
// loan amount are never both typed. No handler here computes; a focus move
// makes the field left compute under the new flags.
#include <initializer_list>

#include "calculators/closing_costs_page.h"

namespace plenivar {

namespace {

// Leaves just one button of the pair visible: Lock while the field is typed, Unlock while it is
// computed. LockComputedFields reads that visibility to find the typed amounts, so it has to
// change together with the flag.
void ShowLockButton(ui::Button& lock, ui::Button& unlock, bool showLock) {
  lock.SetVisible(showLock);
  unlock.SetVisible(!showLock);
}

// The never-shown pairs change colours and tab stop but leave read-only alone.
void SetLockColours(ui::PictureField& field, bool locked) {
  field.SetColor(locked ? ui::Color::Yellow : ui::Color::Window);
  field.SetFontColor(locked ? ui::Color::Black : ui::Color::WindowText);
  field.SetTabStop(!locked);
}

}  // namespace

// Income and debt set the price only when all three amounts are computed; otherwise they serve
// just the two actual ratios. The Unlock handlers pass false and leave the tab stops as they are,
// AfterLock passes true.
void ClosingCostsPage::DisableIncomeAndDebt(bool dropTabStops) {
  for (ui::PictureField* field : {edtECCIncome_, edtECCDebt_}) {
    field->SetEnabled(false);
    field->SetFontColor(ui::Color::GrayText);
    if (dropTabStops) field->SetTabStop(false);
  }
}

// Reads the flags, so a handler calls it after setting its own: with the old value, the last of
// the three locks would take the else branch and leave income disabled.
void ClosingCostsPage::AfterLock() {
  if (state_.Locks.PriceDownPaymentAndLoanLocked()) {
    for (ui::PictureField* field : {edtECCIncome_, edtECCDebt_}) {
      field->SetEnabled(true);
      field->SetFontColor(ui::Color::WindowText);
      field->SetTabStop(true);
    }
    FocusIfShowing(*edtECCIncome_);
  } else {
    DisableIncomeAndDebt(true);
  }
}

// Locking the loan here is what keeps price and loan from both being typed; the down payment stays
// as it was. If that is computed, a price of 200000 at 20 percent gives 40000 down and a loan of
// 160000.
void ClosingCostsPage::btnUnlockPurchasePriceClick(ui::Component&) {
  edtEccCPurchasePrice_->SetLockedLook(false);
  ShowLockButton(*btnLockPurchasePrice_, *btnUnlockPurchasePrice_, true);
  state_.Locks.PurchasePriceLocked = 0;
  DisableIncomeAndDebt(false);
  edtEccCLoanAmount_->SetLockedLook(true);
  state_.Locks.LoanAmountLocked = 1;
  ShowLockButton(*btnLockLoanAmount_, *btnUnlockLoanAmount_, false);
  FocusIfShowing(*edtEccCPurchasePrice_);
}

// The mirror case. With the down payment computed, a loan of 160000 at 20 percent gives a price of
// 160000 / 0.8 = 200000; with it typed, the price is loan plus down payment.
void ClosingCostsPage::btnUnlockLoanAmountClick(ui::Component&) {
  edtEccCLoanAmount_->SetLockedLook(false);
  ShowLockButton(*btnLockLoanAmount_, *btnUnlockLoanAmount_, true);
  state_.Locks.LoanAmountLocked = 0;
  DisableIncomeAndDebt(false);
  edtEccCPurchasePrice_->SetLockedLook(true);
  state_.Locks.PurchasePriceLocked = 1;
  ShowLockButton(*btnLockPurchasePrice_, *btnUnlockPurchasePrice_, false);
  FocusIfShowing(*edtEccCLoanAmount_);
}

// Amount and percent trade roles: the percent turns into a result that CalcECC writes, so it is
// disabled and takes the computed colours.
void ClosingCostsPage::btnUnlockDownPaymentClick(ui::Component&) {
  edtEccCDownPayment_->SetLockedLook(false);
  edtEccDownPaymentPercent_->SetEnabled(false);
  edtEccDownPaymentPercent_->SetColor(ui::Color::Yellow);
  edtEccDownPaymentPercent_->SetFontColor(ui::Color::Black);
  ShowLockButton(*btnLockDownPayment_, *btnUnlockDownPayment_, true);
  DisableIncomeAndDebt(false);
  state_.Locks.DownPaymentLocked = 0;
  FocusIfShowing(*edtEccCDownPayment_);
}

void ClosingCostsPage::btnLockPurchasePriceClick(ui::Component&) {
  edtEccCPurchasePrice_->SetLockedLook(true);
  ShowLockButton(*btnLockPurchasePrice_, *btnUnlockPurchasePrice_, false);
  state_.Locks.PurchasePriceLocked = 1;
  AfterLock();
}

void ClosingCostsPage::btnLockLoanAmountClick(ui::Component&) {
  edtEccCLoanAmount_->SetLockedLook(true);
  ShowLockButton(*btnLockLoanAmount_, *btnUnlockLoanAmount_, false);
  state_.Locks.LoanAmountLocked = 1;
  AfterLock();
}

// The percent becomes an input again and keeps the value last computed: 50000 typed against a
// price of 200000 left 25 there, and CalcECC now works from that 25.
void ClosingCostsPage::btnLockDownPaymentClick(ui::Component&) {
  edtEccCDownPayment_->SetLockedLook(true);
  edtEccDownPaymentPercent_->SetEnabled(true);
  edtEccDownPaymentPercent_->SetColor(ui::Color::Window);
  edtEccDownPaymentPercent_->SetFontColor(ui::Color::WindowText);
  ShowLockButton(*btnLockDownPayment_, *btnUnlockDownPayment_, false);
  state_.Locks.DownPaymentLocked = 1;
  AfterLock();
}

// CalcECC reads the two fields, not the flag, so the fixed ratios are written here. On an income
// of 4000 with debts of 450 they allow 1120 and 1600 - 450 = 1150; the lower counts.
void ClosingCostsPage::btnLockRatiosClick(ui::Component&) {
  SetLockColours(*edtEccHousingRatio_, true);
  SetLockColours(*edtEccDebtRatio_, true);
  ShowLockButton(*btnLockRatios_, *btnUnlockRatios_, false);
  state_.Locks.RatiosLocked = 1;
  edtEccHousingRatio_->SetAsFloat(28);
  edtEccDebtRatio_->SetAsFloat(40);
}

void ClosingCostsPage::btnUnlockRatiosClick(ui::Component&) {
  SetLockColours(*edtEccHousingRatio_, false);
  SetLockColours(*edtEccDebtRatio_, false);
  ShowLockButton(*btnLockRatios_, *btnUnlockRatios_, true);
  state_.Locks.RatiosLocked = 0;
  FocusIfShowing(*edtEccHousingRatio_);
}

void ClosingCostsPage::btnLockTitleInsuranceClick(ui::Component&) {
  SetLockColours(*edtTIF_, true);
  ShowLockButton(*btnLockTitleInsurance_, *btnUnlockTitleInsurance_, false);
  state_.Locks.TitleInsuranceLocked = 1;
  edtTIF_->SetAsFloat(0);
  FocusIfShowing(*edtTS_);
}

void ClosingCostsPage::btnUnlockTitleInsuranceClick(ui::Component&) {
  SetLockColours(*edtTIF_, false);
  ShowLockButton(*btnLockTitleInsurance_, *btnUnlockTitleInsurance_, true);
  state_.Locks.TitleInsuranceLocked = 0;
  FocusIfShowing(*edtTIF_);
}

void ClosingCostsPage::btnLockStateTransferTaxClick(ui::Component&) {
  SetLockColours(*edtSTT_, true);
  ShowLockButton(*btnLockStateTransferTax_, *btnUnlockStateTransferTax_, false);
  state_.Locks.StateTransferTaxLocked = 1;
  edtSTT_->SetAsFloat(0);
  FocusIfShowing(*edtRF_);
}

void ClosingCostsPage::btnUnlockStateTransferTaxClick(ui::Component&) {
  SetLockColours(*edtSTT_, false);
  ShowLockButton(*btnLockStateTransferTax_, *btnUnlockStateTransferTax_, true);
  state_.Locks.StateTransferTaxLocked = 0;
  FocusIfShowing(*edtSTT_);
}

void ClosingCostsPage::btnLockPMIClick(ui::Component&) {
  SetLockColours(*edtPMII_, true);
  ShowLockButton(*btnLockPMI_, *btnUnlockPMI_, false);
  state_.Locks.PmiReserveLocked = 1;
  // Stands until the next CalcECC, which under this flag writes months times the monthly premium:
  // 2 months at 50 give 100.
  edtPMII_->SetAsFloat(0);
  FocusIfShowing(*edtHOIPMonths_);
}

// With the flag clear CalcECC leaves this field alone, and EscrowsTotal adds the amount typed in
// it.
void ClosingCostsPage::btnUnlockPMIClick(ui::Component&) {
  SetLockColours(*edtPMII_, false);
  ShowLockButton(*btnLockPMI_, *btnUnlockPMI_, true);
  state_.Locks.PmiReserveLocked = 0;
  FocusIfShowing(*edtPMII_);
}

}  // namespace plenivar
