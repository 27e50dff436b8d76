/*
 * Declares the page's handlers and the pointers to its controls. The constructor fills the
 * pointers from the three static tables; after that the accessors hand out references to the same
 * controls the handlers work on. There is no separate model: inputs, results and the itemized
 * total live in the controls themselves, with feeItems_ as a second route to the fee fields. The
 * handlers take the control that triggered them as sender, and CalcClosingCosts also uses it to
 * decide where the focus goes.
 */
#pragma once
// Page "RC": keeping the current loan against a new one until the house is
// sold. Leaving any numeric field recomputes the page; the closing costs are
// typed or summed from the twelve items of the fee panel pnlClosingCosts.
#include <vector>

#include "calculators/calculator_page.h"

namespace plenivar {

// The event handlers set up by the constructor capture this, so the object has to stay at its
// address for as long as its controls can raise events.
class RefinancingPage : public CalculatorPage {
 public:
  // Passes its three arguments on to CalculatorPage; the controls behind the accessors exist once
  // it returns.
  RefinancingPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The page's fields, described once.
  static FieldDescriptions Fields();

  // Spares the fee items and the panel's two fields, which are marked kNotReset, and puts the
  // focus on the first input.
  void ResetRC(ui::Component& sender);
  // The base class's way into the reset; it only forwards, so both names act alike.
  void Reset(ui::Component& sender) override { ResetRC(sender); }

  // Recomputes every result; turns printing on. Math errors escape, and the
  // results written before the error keep their new values.
  void CalcRefi(ui::Component& sender);
  // Sums the fee items into edtClosingFees and edtRefiClosingCosts; the sender is the item left.
  void CalcClosingCosts(ui::Component& sender);
  // Opens the fee panel without summing or recomputing anything.
  void btnCalcFeesClick(ui::Component& sender);
  // Closes the panel and passes its sender on to CalcRefi, so math errors can escape from here
  // too.
  void btnCloseClosingCostsClick(ui::Component& sender);
  // Zeroes the items and the panel's total but does not run CalcRefi, so the results on the page
  // stay as they are.
  void btnClearClosingCostsClick(ui::Component& sender);

  // The accessors dereference without a check and rely on the constructor having set the pointers.
  ui::Label& LblSell() const { return *LblSell_; }
  ui::PictureField& edtOldLoan() const { return *edtOldLoan_; }
  ui::PictureField& edtOldTerm() const { return *edtOldTerm_; }
  ui::PictureField& edtOldInterestRate() const { return *edtOldInterestRate_; }
  ui::PictureField& edtOldPaymentsMade() const { return *edtOldPaymentsMade_; }
  ui::PictureField& edtOldPaymentsRemaining() const { return *edtOldPaymentsRemaining_; }
  ui::PictureField& edtOldPayment() const { return *edtOldPayment_; }
  ui::PictureField& edtNewLoan() const { return *edtNewLoan_; }
  ui::PictureField& edtNewTerm() const { return *edtNewTerm_; }
  ui::PictureField& edtNewInterestRate() const { return *edtNewInterestRate_; }
  ui::PictureField& edtRefiClosingCosts() const { return *edtRefiClosingCosts_; }
  ui::PictureField& edtMonthsUntilSell() const { return *edtMonthsUntilSell_; }
  ui::PictureField& edtNewPayment() const { return *edtNewPayment_; }
  ui::PictureField& edtPaymentSaved() const { return *edtPaymentSaved_; }
  ui::PictureField& edtTotalPaymentSaved() const { return *edtTotalPaymentSaved_; }
  ui::PictureField& edtOldEquity() const { return *edtOldEquity_; }
  ui::PictureField& edtNewEquity() const { return *edtNewEquity_; }
  ui::PictureField& edtEquitySavings() const { return *edtEquitySavings_; }
  ui::PictureField& edtTotalSaved() const { return *edtTotalSaved_; }
  ui::Button& btnCalcFees() const { return *btnCalcFees_; }

  // The controls from here on belong to the fee panel and exist even while it is hidden.
  ui::Panel& pnlClosingCosts() const { return *pnlClosingCosts_; }
  ui::PictureField& edtDiscountPoints() const { return *edtDiscountPoints_; }
  ui::PictureField& edtOriginationPoints() const { return *edtOriginationPoints_; }
  ui::PictureField& edtCreditCheck() const { return *edtCreditCheck_; }
  ui::PictureField& edtAttyFeeY() const { return *edtAttyFeeY_; }
  ui::PictureField& edtAttyFeeL() const { return *edtAttyFeeL_; }
  ui::PictureField& edtTitleSearchFee() const { return *edtTitleSearchFee_; }
  ui::PictureField& edtTitleInsuranceFee() const { return *edtTitleInsuranceFee_; }
  ui::PictureField& edtAppraisalFee() const { return *edtAppraisalFee_; }
  ui::PictureField& edtInspections() const { return *edtInspections_; }
  ui::PictureField& edtLocalFees() const { return *edtLocalFees_; }
  ui::PictureField& edtOtherFees() const { return *edtOtherFees_; }
  ui::PictureField& edtPrepaymentPenalty() const { return *edtPrepaymentPenalty_; }
  ui::PictureField& edtClosingFees() const { return *edtClosingFees_; }
  ui::PictureField& edtClosingPercent() const { return *edtClosingPercent_; }
  ui::Button& btnCloseClosingCosts() const { return *btnCloseClosingCosts_; }
  ui::Button& btnClearClosingCosts() const { return *btnClearClosingCosts_; }
  ui::Button& btnCalcPercent() const { return *btnCalcPercent_; }

 private:
  // The three columns, the fee items and the panel's total and percent.
  static const PageField<RefinancingPage> kColumnFields[];
  // The order of the rows becomes the order of feeItems_. Each row names its own Item index and
  // tab order, so inserting one means renumbering those after it.
  static const PageField<RefinancingPage> kFeeItems[];
  // Read by index: entry 0 must stay the total and entry 1 the percent field.
  static const PageField<RefinancingPage> kPanelFields[];

  void BuildColumns();
  // Meant to run once: a second call would append the items to feeItems_ again, and every fee
  // would count twice.
  void BuildFeePanel();

  // Starts at 0 months; CalcRefi rewrites it with the month count it used.
  ui::Label* LblSell_ = nullptr;
  // Plain pointers to controls made through the form; this class never deletes them.
  ui::PictureField* edtOldLoan_ = nullptr;
  ui::PictureField* edtOldTerm_ = nullptr;
  ui::PictureField* edtOldInterestRate_ = nullptr;
  ui::PictureField* edtOldPaymentsMade_ = nullptr;
  ui::PictureField* edtOldPaymentsRemaining_ = nullptr;
  ui::PictureField* edtOldPayment_ = nullptr;
  ui::PictureField* edtNewLoan_ = nullptr;
  ui::PictureField* edtNewTerm_ = nullptr;
  ui::PictureField* edtNewInterestRate_ = nullptr;
  ui::PictureField* edtRefiClosingCosts_ = nullptr;
  ui::PictureField* edtMonthsUntilSell_ = nullptr;
  ui::PictureField* edtNewPayment_ = nullptr;
  ui::PictureField* edtPaymentSaved_ = nullptr;
  ui::PictureField* edtTotalPaymentSaved_ = nullptr;
  ui::PictureField* edtOldEquity_ = nullptr;
  ui::PictureField* edtNewEquity_ = nullptr;
  ui::PictureField* edtEquitySavings_ = nullptr;
  ui::PictureField* edtTotalSaved_ = nullptr;
  ui::Button* btnCalcFees_ = nullptr;

  ui::Panel* pnlClosingCosts_ = nullptr;
  // The fee items, in the order of the panel.
  std::vector<ui::PictureField*> feeItems_;
  ui::PictureField* edtDiscountPoints_ = nullptr;
  ui::PictureField* edtOriginationPoints_ = nullptr;
  ui::PictureField* edtCreditCheck_ = nullptr;
  ui::PictureField* edtAttyFeeY_ = nullptr;
  ui::PictureField* edtAttyFeeL_ = nullptr;
  ui::PictureField* edtTitleSearchFee_ = nullptr;
  ui::PictureField* edtTitleInsuranceFee_ = nullptr;
  ui::PictureField* edtAppraisalFee_ = nullptr;
  ui::PictureField* edtInspections_ = nullptr;
  ui::PictureField* edtLocalFees_ = nullptr;
  ui::PictureField* edtOtherFees_ = nullptr;
  ui::PictureField* edtPrepaymentPenalty_ = nullptr;
  // Shows the sum inside the panel; CalcRefi takes its closing costs from edtRefiClosingCosts_
  // instead.
  ui::PictureField* edtClosingFees_ = nullptr;
  ui::PictureField* edtClosingPercent_ = nullptr;
  ui::Button* btnCloseClosingCosts_ = nullptr;
  ui::Button* btnClearClosingCosts_ = nullptr;
  ui::Button* btnCalcPercent_ = nullptr;
};

}  // namespace plenivar
