#pragma once
// Page "RVB": the Rent vs Buy Calculator. Over the years until a move it sets
// renting at the current rent against buying the house whose loan payment
// equals that rent. Its values are its twenty fields; leaving any of them,
// results included, recalculates the page.
#include "calculators/calculator_page.h"
#include "platform/basic_controls.h"

namespace plenivar {

class RentVsBuyPage : public CalculatorPage {
 public:
  RentVsBuyPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // The exit handler of all twenty fields. It guards only the zero rates of
  // the investment, the loan and the appreciation: any other math error
  // escapes to the application-wide handler, leaving the results written
  // before the failing step updated and the later ones as they were.
  void CalcRVB(ui::Component& sender);

  void ResetRVB(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetRVB(sender); }
  // The page's fields, described once.
  static FieldDescriptions Fields();
  // The values of ResetRVB without its focus step: the sample set when
  // `samples`, else zeros. Sets the fields only; no handler runs.
  void SetValues(bool samples);

  ui::PictureField& edtRVBMonthlyRent() const { return *edtRVBMonthlyRent_; }
  ui::PictureField& edtRVBRentIncrease() const { return *edtRVBRentIncrease_; }
  ui::PictureField& edtRVBTerm() const { return *edtRVBTerm_; }
  ui::PictureField& edtRVBRentSpent() const { return *edtRVBRentSpent_; }
  ui::PictureField& edtRVBDownPayment() const { return *edtRVBDownPayment_; }
  ui::PictureField& edtRVBEstimatedReturn() const { return *edtRVBEstimatedReturn_; }
  ui::PictureField& edtRVBInvestmentValue() const { return *edtRVBInvestmentValue_; }
  ui::PictureField& edtRVBInterestRate() const { return *edtRVBInterestRate_; }
  ui::PictureField& edtRVBLoanTerm() const { return *edtRVBLoanTerm_; }
  ui::PictureField& edtRVBHousePrice() const { return *edtRVBHousePrice_; }
  ui::PictureField& edtRVBIncomeTax() const { return *edtRVBIncomeTax_; }
  ui::PictureField& edtRVBPropertyTax() const { return *edtRVBPropertyTax_; }
  ui::PictureField& edtRVBTaxDeductions() const { return *edtRVBTaxDeductions_; }
  ui::PictureField& edtRVBPropertyAppreciation() const { return *edtRVBPropertyAppreciation_; }
  ui::PictureField& edtRVBAppreciation() const { return *edtRVBAppreciation_; }
  ui::PictureField& edtRVBAnnualMaintenance() const { return *edtRVBAnnualMaintenance_; }
  ui::PictureField& edtRVBSellingCostPercent() const { return *edtRVBSellingCostPercent_; }
  ui::PictureField& edtRVBValueOfPurchase() const { return *edtRVBValueOfPurchase_; }
  ui::PictureField& edtRVBValueOfRenting() const { return *edtRVBValueOfRenting_; }
  ui::PictureField& edtRVBGain() const { return *edtRVBGain_; }

 private:
  // Two columns of ten rows, in tab order.
  static const PageField<RentVsBuyPage> kFields[];

  ui::PictureField* edtRVBMonthlyRent_ = nullptr;
  ui::PictureField* edtRVBRentIncrease_ = nullptr;
  ui::PictureField* edtRVBTerm_ = nullptr;
  ui::PictureField* edtRVBRentSpent_ = nullptr;
  ui::PictureField* edtRVBDownPayment_ = nullptr;
  ui::PictureField* edtRVBEstimatedReturn_ = nullptr;
  ui::PictureField* edtRVBInvestmentValue_ = nullptr;
  ui::PictureField* edtRVBInterestRate_ = nullptr;
  ui::PictureField* edtRVBLoanTerm_ = nullptr;
  ui::PictureField* edtRVBHousePrice_ = nullptr;
  ui::PictureField* edtRVBIncomeTax_ = nullptr;
  ui::PictureField* edtRVBPropertyTax_ = nullptr;
  ui::PictureField* edtRVBTaxDeductions_ = nullptr;
  ui::PictureField* edtRVBPropertyAppreciation_ = nullptr;
  ui::PictureField* edtRVBAppreciation_ = nullptr;
  ui::PictureField* edtRVBAnnualMaintenance_ = nullptr;
  ui::PictureField* edtRVBSellingCostPercent_ = nullptr;
  ui::PictureField* edtRVBValueOfPurchase_ = nullptr;
  ui::PictureField* edtRVBValueOfRenting_ = nullptr;
  ui::PictureField* edtRVBGain_ = nullptr;
};

}  // namespace plenivar
