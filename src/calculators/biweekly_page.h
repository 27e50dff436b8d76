#pragma once
// Page "BW": a loan repaid monthly against the same loan repaid with half the
// monthly payment every two weeks. The level payment comes from the shared
// schedule AmortMortgage, which this page re-initialises and leaves in place.
#include <cstdint>

#include "calculators/calculator_page.h"

namespace plenivar {

class BiweeklyPage : public CalculatorPage {
 public:
  BiweeklyPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // Reads the three inputs and writes the nine results; a math error resets
  // the page silently, any other error escapes.
  void CalcBW(ui::Component& sender);
  // The value set `ValueSet` names, then the focus when the page is showing.
  void ResetBW(ui::Component& sender);
  // The given set, then the focus when the page is showing.
  void ResetBW(ui::Component& sender, bool samples);
  // The fields of the zero or sample set only: no focus.
  void ApplyValueSet(bool samples);
  // The page's fields, described once.
  static FieldDescriptions Fields();
  void Reset(ui::Component& sender) override { ResetBW(sender); }

  ui::PictureField& edtMortgageAmount() const { return *edtMortgageAmount_; }
  ui::PictureField& edtMortgageInterest() const { return *edtMortgageInterest_; }
  ui::PictureField& edtMortgagePeriods() const { return *edtMortgagePeriods_; }
  ui::PictureField& edtMortgagePayments() const { return *edtMortgagePayments_; }
  ui::PictureField& edtMortgageTotalPaid() const { return *edtMortgageTotalPaid_; }
  ui::PictureField& edtMortgageCostOfLoan() const { return *edtMortgageCostOfLoan_; }
  ui::PictureField& edtMortgageHalfPayments() const { return *edtMortgageHalfPayments_; }
  ui::PictureField& edtMortgageHalfTotalPaid() const { return *edtMortgageHalfTotalPaid_; }
  ui::PictureField& edtMortgageHalfCostOfLoan() const { return *edtMortgageHalfCostOfLoan_; }
  ui::PictureField& edtInterestSaved() const { return *edtInterestSaved_; }
  ui::PictureField& edtTimeSavedMonths() const { return *edtTimeSavedMonths_; }
  ui::PictureField& edtTimeSavedYears() const { return *edtTimeSavedYears_; }

 private:
  // The three inputs and the three rows of results, in tab order.
  static const PageField<BiweeklyPage> kFields[];

  void Calculate(ui::Component& sender);
  void ShowZeroRate(double amount, std::int32_t term);

  ui::PictureField* edtMortgageAmount_ = nullptr;
  ui::PictureField* edtMortgageInterest_ = nullptr;
  ui::PictureField* edtMortgagePeriods_ = nullptr;
  ui::PictureField* edtMortgagePayments_ = nullptr;
  ui::PictureField* edtMortgageTotalPaid_ = nullptr;
  ui::PictureField* edtMortgageCostOfLoan_ = nullptr;
  ui::PictureField* edtMortgageHalfPayments_ = nullptr;
  ui::PictureField* edtMortgageHalfTotalPaid_ = nullptr;
  ui::PictureField* edtMortgageHalfCostOfLoan_ = nullptr;
  ui::PictureField* edtInterestSaved_ = nullptr;
  ui::PictureField* edtTimeSavedMonths_ = nullptr;
  ui::PictureField* edtTimeSavedYears_ = nullptr;
};

}  // namespace plenivar
