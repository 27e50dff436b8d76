#pragma once
// Page "LS": the Loan Spread Calculator. Three of loan, rate, term and payment
// are given, rgCalculate picks the fourth, two step groups pick the steps of
// the table's rows and columns; grdLS shows the computed quantity around the
// user's case. The tables themselves are built by loan_spread_builders.h.
#include "calculators/calculator_page.h"
#include "calculators/loan_spread_builders.h"
#include "platform/basic_controls.h"
#include "platform/choice_controls.h"
#include "platform/string_grid.h"

namespace plenivar {

class LoanSpreadPage : public CalculatorPage {
 public:
  LoanSpreadPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The click handler of rgCalculate and the three step groups; also runs when
  // code sets rgCalculate to another item.
  void rgCalculateClick(ui::Component& sender);
  // Empties the grid and prepares it for the current mode.
  void CleanGrid();
  // Builds the table of LoanSpreadMode; the exit handler of the six number fields.
  void ChooseLoanSpreadCalculator(ui::Component& sender);
  void grdLSClick(ui::Component& sender);
  void grdLSMouseMove(ui::Component& sender);
  // The page's fields, described once.
  static FieldDescriptions Fields();

  void ResetLS(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetLS(sender); }

  ui::PictureField& edtLoan() const { return *controls_.edtLoan; }
  ui::PictureField& edtInterest() const { return *controls_.edtInterest; }
  ui::PictureField& edtTerm() const { return *controls_.edtTerm; }
  ui::PictureField& edtPayment() const { return *controls_.edtPayment; }
  ui::PictureField& edtTotalPaid() const { return *controls_.edtTotalPaid; }
  ui::PictureField& edtInterestPaid() const { return *controls_.edtInterestPaid; }
  ui::RadioGroup& rgCalculate() const { return *controls_.rgCalculate; }
  ui::RadioGroup& rgLoan() const { return *controls_.rgLoan; }
  ui::RadioGroup& rgInterest() const { return *controls_.rgInterest; }
  ui::RadioGroup& rgPayments() const { return *controls_.rgPayments; }
  ui::StringGrid& grdLS() const { return *controls_.grdLS; }
  ui::Label& lblLeft() const { return *lblLeft_; }
  ui::Label& lblRight() const { return *lblRight_; }

 private:
  // The four loan terms (each typed or computed, as the mode says), then the two totals.
  static const PageField<LoanSpreadControls> kFields[];

  LoanSpreadControls controls_;
  ui::Label* lblLeft_ = nullptr;
  ui::Label* lblRight_ = nullptr;
};

}  // namespace plenivar
