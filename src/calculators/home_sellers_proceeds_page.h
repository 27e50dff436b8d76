#pragma once
// Page "HSP": Home Seller's Proceeds. What a seller keeps of the sales price
// after the loans paid off, the property taxes owed up to the closing month,
// the transfer tax, the prepayment penalty, commissions and fees. Its values
// are its fourteen fields and the text of the closing-month box.
#include <string>

#include "calculators/calculator_page.h"
#include "platform/basic_controls.h"
#include "platform/choice_controls.h"

namespace plenivar {

class HomeSellersProceedsPage : public CalculatorPage {
 public:
  HomeSellersProceedsPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The exit handler of the fourteen fields and of the month box, and the
  // handler of a pick from the box's list. Sent by the box after the user
  // edited it, a text that is not a full month name becomes "January" first
  // (a document's text stays until the user edits it). A math error (an overflow on
  // extreme inputs) escapes with every result as it was.
  void CalcHSP(ui::Component& sender);
  // Each change of the box's text while the user types: the results follow
  // the text as it stands (a partial name charges no months); the month rule
  // waits until the box is left.
  void cbHSPClosingMonthChange(ui::Component& sender);

  void ResetHSP(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetHSP(sender); }
  // The page's fields, described once.
  static FieldDescriptions Fields();

  // The values of ResetHSP without its focus step: the sample set (month
  // "July") when `samples`, else zeros and "January". No handler runs.
  void SetValues(bool samples);

  // 1 for "January" up to 12 for "December", exactly and with case; else 0.
  static int MonthNumber(const std::string& text);

  ui::Label& lblHSPIntro() const { return *lblHSPIntro_; }
  ui::PictureField& edtHSPHouseSalesPrice() const { return *edtHSPHouseSalesPrice_; }
  ui::PictureField& edtHSPFirstLoanBalance() const { return *edtHSPFirstLoanBalance_; }
  ui::PictureField& edtHSPSecondLoanBalance() const { return *edtHSPSecondLoanBalance_; }
  ui::PictureField& edtHSPOtherLoans() const { return *edtHSPOtherLoans_; }
  ui::ComboBox& cbHSPClosingMonth() const { return *cbHSPClosingMonth_; }
  ui::PictureField& edtHSPPropertyTaxes() const { return *edtHSPPropertyTaxes_; }
  ui::PictureField& edtHSPPropertyTaxesPaid() const { return *edtHSPPropertyTaxesPaid_; }
  ui::PictureField& edtHSPTransferTaxPercent() const { return *edtHSPTransferTaxPercent_; }
  ui::PictureField& edtHSPTransferTaxesPaid() const { return *edtHSPTransferTaxesPaid_; }
  ui::PictureField& edtHSPPrepaymentPenalty() const { return *edtHSPPrepaymentPenalty_; }
  ui::PictureField& edtHSPSalesCommission() const { return *edtHSPSalesCommission_; }
  ui::PictureField& edtHSPOtherSalesCommission() const { return *edtHSPOtherSalesCommission_; }
  ui::PictureField& edtHSPOtherFees() const { return *edtHSPOtherFees_; }
  ui::PictureField& edtHSPCosts() const { return *edtHSPCosts_; }
  ui::PictureField& edtHSPNetGain() const { return *edtHSPNetGain_; }

 private:
  // The fields above and below the closing month, and the two totals.
  static const PageField<HomeSellersProceedsPage> kUpperFields[];
  static const PageField<HomeSellersProceedsPage> kLowerFields[];
  static const PageField<HomeSellersProceedsPage> kTotals[];

  ui::Label* lblHSPIntro_ = nullptr;
  ui::PictureField* edtHSPHouseSalesPrice_ = nullptr;
  ui::PictureField* edtHSPFirstLoanBalance_ = nullptr;
  ui::PictureField* edtHSPSecondLoanBalance_ = nullptr;
  ui::PictureField* edtHSPOtherLoans_ = nullptr;
  ui::ComboBox* cbHSPClosingMonth_ = nullptr;
  ui::PictureField* edtHSPPropertyTaxes_ = nullptr;
  ui::PictureField* edtHSPPropertyTaxesPaid_ = nullptr;
  ui::PictureField* edtHSPTransferTaxPercent_ = nullptr;
  ui::PictureField* edtHSPTransferTaxesPaid_ = nullptr;
  ui::PictureField* edtHSPPrepaymentPenalty_ = nullptr;
  ui::PictureField* edtHSPSalesCommission_ = nullptr;
  ui::PictureField* edtHSPOtherSalesCommission_ = nullptr;
  ui::PictureField* edtHSPOtherFees_ = nullptr;
  ui::PictureField* edtHSPCosts_ = nullptr;
  ui::PictureField* edtHSPNetGain_ = nullptr;

  void Calculate();
};

}  // namespace plenivar
