#pragma once
// Page "MQ": the Mortgage Qualifier. From the income and debts of a borrower
// and a co-borrower and two qualifying ratios it finds the largest monthly
// payment they qualify for, and for three rate and term cases the loan that
// payment repays and the price it allows with the cash for the down payment.
// Every calculation makes the typed ratios the program's current ones
// (CalculatorState::HousingRatio and DebtRatio), which the closing-cost page
// takes over when it is entered.
#include <array>

#include "calculators/calculator_page.h"
#include "platform/basic_controls.h"

namespace plenivar {

class MortgageQualifierPage : public CalculatorPage {
 public:
  MortgageQualifierPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The exit handler of all 30 fields. It guards nothing: a math error (a rate
  // of 0 with a payment and a term) escapes to the application-wide handler,
  // leaving the rows before it updated.
  void CalcMQ(ui::Component& sender);
  // The change handler of edtMQir1: the other two rates follow a quarter and
  // a half point below.
  void edtMQir1Change(ui::Component& sender);

  // The page's fields, described once.
  static FieldDescriptions Fields();

  void ResetMQ(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetMQ(sender); }
  // The values of ResetMQ without its focus step: the sample set when
  // `samples`, else zeros. The whole-program reset to zero leaves the two
  // calculated ratios alone (includeCalculatedRatios false).
  void SetValues(bool samples, bool includeCalculatedRatios);

  ui::Label& lblMQIntro() const { return *lblMQIntro_; }
  ui::PictureField& edtIncome1() const { return *edtIncome1_; }
  ui::PictureField& edtOIncome1() const { return *edtOIncome1_; }
  ui::PictureField& edtCards1() const { return *edtCards1_; }
  ui::PictureField& edtAuto1() const { return *edtAuto1_; }
  ui::PictureField& edtNotes1() const { return *edtNotes1_; }
  ui::PictureField& edtIncome2() const { return *edtIncome2_; }
  ui::PictureField& edtOIncome2() const { return *edtOIncome2_; }
  ui::PictureField& edtCards2() const { return *edtCards2_; }
  ui::PictureField& edtAuto2() const { return *edtAuto2_; }
  ui::PictureField& edtNotes2() const { return *edtNotes2_; }
  ui::PictureField& edtHousingRatio() const { return *edtHousingRatio_; }
  ui::PictureField& edtDebtRatio() const { return *edtDebtRatio_; }
  ui::PictureField& edtCalculatedHousingRatio() const { return *edtCalculatedHousingRatio_; }
  ui::PictureField& edtCalculatedDebtRatio() const { return *edtCalculatedDebtRatio_; }
  ui::PictureField& edtMQDownPayment() const { return *edtMQDownPayment_; }
  // Rows k = 1, 2, 3 of the result table, by index k - 1.
  ui::PictureField& edtMQir(int row) const { return *rows_.at(row).rate; }
  ui::PictureField& edtMQTerm(int row) const { return *rows_.at(row).term; }
  ui::PictureField& edtMQPayment(int row) const { return *rows_.at(row).payment; }
  ui::PictureField& edtMQLoan(int row) const { return *rows_.at(row).loan; }
  ui::PictureField& edtMQPurchasePrice(int row) const { return *rows_.at(row).price; }
  ui::PictureField& edtMQir1() const { return edtMQir(0); }
  ui::PictureField& edtMQir2() const { return edtMQir(1); }
  ui::PictureField& edtMQir3() const { return edtMQir(2); }

 private:
  struct CaseRow {
    ui::PictureField* rate = nullptr;
    ui::PictureField* term = nullptr;
    ui::PictureField* payment = nullptr;
    ui::PictureField* loan = nullptr;
    ui::PictureField* price = nullptr;
  };

  // Borrower and co-borrower of each income and debt column; the ratios and
  // the cash; the three cases column by column.
  static const PageField<MortgageQualifierPage> kIncomeFields[];
  static const PageField<MortgageQualifierPage> kRatioFields[];
  static const FieldDescription kCaseFields[];

  void BuildIncomeAndDebts();
  void BuildRatiosAndDownPayment();
  void BuildCaseRows();

  ui::Label* lblMQIntro_ = nullptr;
  ui::PictureField* edtIncome1_ = nullptr;
  ui::PictureField* edtOIncome1_ = nullptr;
  ui::PictureField* edtCards1_ = nullptr;
  ui::PictureField* edtAuto1_ = nullptr;
  ui::PictureField* edtNotes1_ = nullptr;
  ui::PictureField* edtIncome2_ = nullptr;
  ui::PictureField* edtOIncome2_ = nullptr;
  ui::PictureField* edtCards2_ = nullptr;
  ui::PictureField* edtAuto2_ = nullptr;
  ui::PictureField* edtNotes2_ = nullptr;
  ui::PictureField* edtHousingRatio_ = nullptr;
  ui::PictureField* edtDebtRatio_ = nullptr;
  ui::PictureField* edtCalculatedHousingRatio_ = nullptr;
  ui::PictureField* edtCalculatedDebtRatio_ = nullptr;
  ui::PictureField* edtMQDownPayment_ = nullptr;
  std::array<CaseRow, 3> rows_{};
};

}  // namespace plenivar
