#pragma once
// Page "LS": the Loan Spread Calculator and its table.
#include "calculators/calculator_page.h"
#include "platform/choice_controls.h"

namespace plenivar {

class LoanSpreadPage : public CalculatorPage {
 public:
  LoanSpreadPage(ui::Page& page, PageHost& host, CalculatorState& state);

  void ChooseLoanSpreadCalculator(ui::Component& sender);
  void CleanGrid();
  void ResetLS(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetLS(sender); }

  ui::PictureField& edtLoan() const { return *edtLoan_; }
  ui::PictureField& edtInterest() const { return *edtInterest_; }
  ui::PictureField& edtTerm() const { return *edtTerm_; }
  ui::PictureField& edtPayment() const { return *edtPayment_; }
  ui::RadioGroup& rgCalculate() const { return *rgCalculate_; }

 private:
  ui::PictureField* edtLoan_ = nullptr;
  ui::PictureField* edtInterest_ = nullptr;
  ui::PictureField* edtTerm_ = nullptr;
  ui::PictureField* edtPayment_ = nullptr;
  ui::RadioGroup* rgCalculate_ = nullptr;
};

}  // namespace plenivar
