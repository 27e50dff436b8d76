#pragma once
// Page "QC": the two Quick Calculators on the tabs of nbkQuickCalc. The first
// tab solves for one of four loan variables on its Calculate button; the
// second recomputes the monthly payment whenever one of its fields is left.
#include <cstdint>

#include "calculators/calculator_page.h"

namespace plenivar {

class QuickCalculatorsPage : public CalculatorPage {
 public:
  QuickCalculatorsPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The page's fields, described once.
  static FieldDescriptions Fields();

  void ResetQC(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetQC(sender); }

  // Choosing the variable to solve for.
  void btnCalcLAClick(ui::Component& sender);
  void btnCalcIRClick(ui::Component& sender);
  void btnCalcPMTClick(ui::Component& sender);
  void btnCalcNClick(ui::Component& sender);
  // The solver; reports every error with its own message.
  void btnCalcQuickCalcClick(ui::Component& sender);
  // The monthly-payment tab; the sender is the field left.
  void CalcMPI(ui::Component& sender);
  void nbkQuickCalcTabClick(ui::Component& sender);

  ui::Notebook& nbkQuickCalc() const { return *nbkQuickCalc_; }
  ui::Button& btnCalcLA() const { return *btnCalcLA_; }
  ui::Button& btnCalcIR() const { return *btnCalcIR_; }
  ui::Button& btnCalcPMT() const { return *btnCalcPMT_; }
  ui::Button& btnCalcN() const { return *btnCalcN_; }
  ui::Button& btnCalcQuickCalc() const { return *btnCalcQuickCalc_; }
  ui::PictureField& edtLA() const { return *edtLA_; }
  ui::PictureField& edtIR() const { return *edtIR_; }
  ui::PictureField& edtPMT() const { return *edtPMT_; }
  ui::PictureField& edtN() const { return *edtN_; }
  ui::PictureField& edtMPISalesPrice() const { return *edtMPISalesPrice_; }
  ui::PictureField& edtMPIDownPaymentSum() const { return *edtMPIDownPaymentSum_; }
  ui::PictureField& edtMPIDownPaymentPercent() const { return *edtMPIDownPaymentPercent_; }
  ui::PictureField& edtMPILoanAmount() const { return *edtMPILoanAmount_; }
  ui::PictureField& edtMPIInterestRate() const { return *edtMPIInterestRate_; }
  ui::PictureField& edtMPITermInMonths() const { return *edtMPITermInMonths_; }
  ui::PictureField& edtMPIPayment() const { return *edtMPIPayment_; }

 private:
  // The solver's four (the choice buttons come first in its tab order), then the payment tab's.
  static const PageField<QuickCalculatorsPage> kSolverFields[];
  static const PageField<QuickCalculatorsPage> kPaymentFields[];

  enum class Unknown { LA, IR, PMT, N };

  void BuildSolverTab(ui::Page& tab);
  void BuildMonthlyPaymentTab(ui::Page& tab);
  void ChooseUnknown(Unknown unknown);
  ui::PictureField& FieldOf(Unknown unknown) const;
  // Runs the solve the flags choose; false when none is set.
  bool Solve(Unknown& solved);
  // The four solver fields with the look of entry fields.
  void ShowSolverFieldsAsEntries();

  ui::Notebook* nbkQuickCalc_ = nullptr;
  ui::Button* btnCalcLA_ = nullptr;
  ui::Button* btnCalcIR_ = nullptr;
  ui::Button* btnCalcPMT_ = nullptr;
  ui::Button* btnCalcN_ = nullptr;
  ui::Button* btnCalcQuickCalc_ = nullptr;
  ui::PictureField* edtLA_ = nullptr;
  ui::PictureField* edtIR_ = nullptr;
  ui::PictureField* edtPMT_ = nullptr;
  ui::PictureField* edtN_ = nullptr;
  ui::PictureField* edtMPISalesPrice_ = nullptr;
  ui::PictureField* edtMPIDownPaymentSum_ = nullptr;
  ui::PictureField* edtMPIDownPaymentPercent_ = nullptr;
  ui::PictureField* edtMPILoanAmount_ = nullptr;
  ui::PictureField* edtMPIInterestRate_ = nullptr;
  ui::PictureField* edtMPITermInMonths_ = nullptr;
  ui::PictureField* edtMPIPayment_ = nullptr;

  // Exactly one is 1 after a choice; they outlive resets.
  std::int32_t SolveForLA = 0;
  std::int32_t SolveForIR = 0;
  std::int32_t SolveForPMT = 0;
  std::int32_t SolveForN = 0;
};

}  // namespace plenivar
