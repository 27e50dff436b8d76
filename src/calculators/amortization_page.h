#pragma once
// Page "Amort": the payment schedule of AmortMortgage in grdAmortization, with
// extra principal on one payment, a range or all payments. The page is the
// schedule's window: it shows the schedule's message and repaints its panel.
#include <cstdint>

#include "calculators/calculator_page.h"
#include "finance/mortgage_host.h"
#include "platform/choice_controls.h"
#include "platform/string_grid.h"

namespace plenivar {

class AmortizationPage : public CalculatorPage, public MortgageHost {
 public:
  AmortizationPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // Reads the three inputs, rebuilds AmortMortgage (dropping every extra) and fills the grid.
  void CalcAmortization(ui::Component& sender);
  // Writes the payment and the grid from AmortMortgage as it stands.
  void FillAmortizationGrid();
  // The page's fields, described once.
  static FieldDescriptions Fields();
  // A new empty AmortMortgage with this page as its window, the value set, then the calculation.
  void ResetAmort(ui::Component& sender) { ResetAmort(sender, true); }
  // The reset of every calculator to samples computes the schedule only on its own page.
  void ResetAmort(ui::Component& sender, bool calculate);
  void Reset(ui::Component& sender) override { ResetAmort(sender); }

  void btnExtraClick(ui::Component& sender);
  // 0 single payment, 1 range, 2 all payments.
  void SetExtraPaymentMode(int mode);
  void rbOnePmtClick(ui::Component&) { SetExtraPaymentMode(0); }
  void rbRangePmtsClick(ui::Component&) { SetExtraPaymentMode(1); }
  void rbAllPmtsClick(ui::Component&) { SetExtraPaymentMode(2); }
  void btnRecalcExtraClick(ui::Component& sender);
  void btnCancelClick(ui::Component& sender);
  void btnRemoveClick(ui::Component& sender);

  // MortgageHost
  void ShowExtraPaymentMessage(const std::string& text) override;
  void RepaintRemoveExtraPanelIfVisible() override;

  ui::PictureField& edtMortAmt() const { return *edtMortAmt_; }
  ui::PictureField& edtIRate() const { return *edtIRate_; }
  ui::PictureField& edtNumPmts() const { return *edtNumPmts_; }
  ui::PictureField& edtAmortPayment() const { return *edtAmortPayment_; }
  ui::Button& btnCalculate() const { return *btnCalculate_; }
  ui::Button& btnAddExtra() const { return *btnAddExtra_; }
  ui::Panel& PnlAddExtra() const { return *PnlAddExtra_; }
  ui::Panel& PnlRemoveExtra() const { return *PnlRemoveExtra_; }
  ui::RadioButton& rbOnePmt() const { return *rbOnePmt_; }
  ui::RadioButton& rbRangePmts() const { return *rbRangePmts_; }
  ui::RadioButton& rbAllPmts() const { return *rbAllPmts_; }
  ui::Label& LblFromPmt() const { return *LblFromPmt_; }
  ui::Label& LblToPmt() const { return *LblToPmt_; }
  ui::PictureField& edtFromPmt() const { return *edtFromPmt_; }
  ui::PictureField& edtToPmt() const { return *edtToPmt_; }
  ui::PictureField& edtExtraAmount() const { return *edtExtraAmount_; }
  ui::Button& btnRecalcExtra() const { return *btnRecalcExtra_; }
  ui::Button& btnRemove() const { return *btnRemove_; }
  ui::Button& btnCancel() const { return *btnCancel_; }
  ui::StringGrid& grdAmortization() const { return *grdAmortization_; }

 private:
  // The loan above the grid, and the extra payment's panel.
  static const PageField<AmortizationPage> kLoanFields[];
  static const PageField<AmortizationPage> kExtraFields[];

  void BuildExtraPanel();
  void SetColumns();
  TMortgage& Mortgage();

  ui::PictureField* edtMortAmt_ = nullptr;
  ui::PictureField* edtIRate_ = nullptr;
  ui::PictureField* edtNumPmts_ = nullptr;
  ui::PictureField* edtAmortPayment_ = nullptr;
  ui::Button* btnCalculate_ = nullptr;
  ui::Button* btnAddExtra_ = nullptr;
  ui::Panel* PnlAddExtra_ = nullptr;
  ui::Panel* PnlRemoveExtra_ = nullptr;
  ui::RadioButton* rbOnePmt_ = nullptr;
  ui::RadioButton* rbRangePmts_ = nullptr;
  ui::RadioButton* rbAllPmts_ = nullptr;
  ui::Label* LblFromPmt_ = nullptr;
  ui::Label* LblToPmt_ = nullptr;
  ui::PictureField* edtFromPmt_ = nullptr;
  ui::PictureField* edtToPmt_ = nullptr;
  ui::PictureField* edtExtraAmount_ = nullptr;
  ui::Button* btnRecalcExtra_ = nullptr;
  ui::Button* btnRemove_ = nullptr;
  ui::Button* btnCancel_ = nullptr;
  ui::StringGrid* grdAmortization_ = nullptr;

  // The inputs of the last calculation and the extra-payment request of the last Re-Calculate.
  double AmortAmount = 0;
  double AmortRate = 0;  // annual fraction
  std::int32_t AmortNumPayments = 0;
  std::uint8_t ExtraMode = 0;
  std::int32_t ExtraFromPmt = 0;
  std::int32_t ExtraToPmt = 0;
  double ExtraAmount = 0;
};

}  // namespace plenivar
