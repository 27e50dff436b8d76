/*
 * Weighs renting for some years against buying a home whose loan payment equals today's rent. One
 * table describes inputs and results alike; the constructor builds the fields and gives each the
 * same OnExit handler, so leaving any of them runs CalcRVB over the whole page. CalcRVB first
 * finds the total rent, the value of the invested cash and the loan the rent can carry, then
 * derives equity, taxes and appreciation from that loan. The gain of owning and the cost of
 * renting follow, and their difference is the bottom line.
 */
#include "calculators/rent_vs_buy_page.h"

#include <cstdint>
#include <string>
#include <vector>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/money_routines.h"
#include "finance/rounding.h"

namespace plenivar {

namespace {

// Two columns of ten rows; a long caption wraps onto two lines beside its field.
constexpr int kRowTop = 10, kRowPitch = 34, kFieldWidth = 96, kFieldHeight = 21;
// The horizontal measures of one column; the caption stands to the left of its field.
struct Column {
  int labelLeft, labelWidth, fieldLeft;
};
// Captions run from 6 to 184 and fields from 188 to 284, which leaves 12 before the right column's
// captions at 296.
constexpr Column kLeft{6, 178, 188};
constexpr Column kRight{296, 186, 486};

// Rows count from 0, so the tenth, row 9, starts at 10 + 9 * 34 = 316.
constexpr int Top(int row) {
  return kRowTop + row * kRowPitch;
}
// For a caption of one line: 16 high and lowered by 3, it sits level with the 21-high field.
constexpr FieldPlace Beside(const Column& column, int row) {
  return {{column.fieldLeft, Top(row), kFieldWidth, kFieldHeight},
          {column.labelLeft, Top(row) + 3, column.labelWidth, 16}};
}
// A caption wider than its column, in two lines.
constexpr int kWrappedHeight = 30;
// Raising the 30-high caption by 5 centres it on the field: it spans -5 to 25 against the field's
// 0 to 21.
constexpr FieldPlace Wrapped(const Column& column, int row) {
  return {{column.fieldLeft, Top(row), kFieldWidth, kFieldHeight},
          {column.labelLeft, Top(row) - 5, column.labelWidth, kWrappedHeight}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = RentVsBuyPage;

// Tab order runs down the left column, then the right, with results in between the inputs. The
// sample results belong to the sample inputs, so change them together: 5000 invested at 4.5% for 5
// years is the 6258.98 of edtRVBInvestmentValue.
const PageField<RentVsBuyPage> RentVsBuyPage::kFields[] = {
    {&P::edtRVBMonthlyRent_,
     Beside(kLeft, 0),
     {"edtRVBMonthlyRent", "Current Monthly Rent", FieldType::Double, masks::kMoney13, Input, 0,
      950, 66, "lblRVBMonthlyRent", Money, nullptr, "Current Monthly Rent:"}},
    {&P::edtRVBRentIncrease_,
     Wrapped(kLeft, 1),
     {"edtRVBRentIncrease", "Estimated Annual Rent Increase Percentage", FieldType::Double,
      masks::kPercent, Input, 1, 3.5, 67, "lblRVBRentIncrease", Percent3, nullptr,
      "Estimated Annual Rent Increase Percentage:"}},
    {&P::edtRVBTerm_,
     Beside(kLeft, 2),
     {"edtRVBTerm", "Years Before You Will Move", FieldType::Int16, masks::kCount, Input, 2, 5, 68,
      "lblRVBTerm", Integer, nullptr, "Years Before You Will Move:"}},
    {&P::edtRVBRentSpent_,
     Beside(kLeft, 3),
     {"edtRVBRentSpent", "Total You Will Spend on Rent", FieldType::Double, masks::kMoney13, Result,
      3, 61132.11, 69, "lblRVBRentSpent", Money, nullptr, "Total You Will Spend on Rent:"}},
    {&P::edtRVBDownPayment_,
     Beside(kLeft, 4),
     {"edtRVBDownPayment", "Cash Available for Down Payment", FieldType::Double, masks::kMoney13,
      Input, 4, 5000, 70, "lblRVBDownpayment", Money, nullptr, "Cash Available for Downpayment:"}},
    {&P::edtRVBEstimatedReturn_,
     Wrapped(kLeft, 5),
     {"edtRVBEstimatedReturn", "Estimated Annual Return if Invested (%)", FieldType::Double,
      masks::kPercent, Input, 5, 4.5, 71, "lblRVBEstimatedReturn", Percent3, nullptr,
      "Estimated Annual Return if Invested:"}},
    {&P::edtRVBInvestmentValue_,
     Beside(kLeft, 6),
     {"edtRVBInvestmentValue", "Value of Investment ($)", FieldType::Double, masks::kMoney13,
      Result, 6, 6258.98, 72, "lblRVBInvestmentValue", Money, nullptr, "Value of Investment:"}},
    {&P::edtRVBInterestRate_,
     Beside(kLeft, 7),
     {"edtRVBInterestRate", "Interest Rate of Home Loan (%)", FieldType::Double, masks::kPercent,
      Input, 7, 7, 73, "lblRVBInterestRate", Percent3, nullptr, "Interest Rate of Home Loan:"}},
    {&P::edtRVBLoanTerm_,
     Beside(kLeft, 8),
     {"edtRVBLoanTerm", "Term of Home Loan in Years", FieldType::Int16, masks::kCount, Input, 8, 30,
      74, "lblRVBLoanTerm", Integer, nullptr, "Term of Home Loan in Years:"}},
    {&P::edtRVBHousePrice_,
     Wrapped(kLeft, 9),
     {"edtRVBHousePrice", "Price of Home You Can Afford at Your Rent Payment", FieldType::Double,
      masks::kMoney13, Result, 9, 147793, 75, "lblRVBHousePrice", Money, nullptr,
      "Price of Home You Can Afford at Your Current Rent Payment:"}},
    {&P::edtRVBIncomeTax_,
     Wrapped(kRight, 0),
     {"edtRVBIncomeTax", "Personal Income Tax Rate (%) (Include Federal + State)",
      FieldType::Double, masks::kPercent, Input, 10, 33, 76, "lblRVBIncomeTax", Percent3, nullptr,
      "Personal Income Tax Rate % (Include Federal + State):"}},
    {&P::edtRVBPropertyTax_,
     Beside(kRight, 1),
     {"edtRVBPropertyTax", "Annual Real Estate Tax Rate (%)", FieldType::Double, masks::kPercent,
      Input, 11, 1.2, 77, "lblRVBPropertyTax", Percent3, nullptr, "Annual Real Estate Tax Rate:"}},
    {&P::edtRVBTaxDeductions_,
     Beside(kRight, 2),
     {"edtRVBTaxDeductions", "Total of Interest Tax Deductions ($)", FieldType::Double,
      masks::kMoney13, Result, 12, 20304.28, 78, "lblRVBTaxDeductions", Money, nullptr,
      "Total of Interest Tax Deductions:"}},
    {&P::edtRVBPropertyAppreciation_,
     Beside(kRight, 3),
     {"edtRVBPropertyAppreciation", "Property Appreciation Rate (%)", FieldType::Double,
      masks::kPercent, Input, 13, 7, 79, "lblRVBPropertyAppreciation", Percent3, nullptr,
      "Property Appreciation Rate:"}},
    {&P::edtRVBAppreciation_,
     Beside(kRight, 4),
     {"edtRVBAppreciation", "Appreciation of Property ($)", FieldType::Double, masks::kMoney13,
      Result, 14, 57481.24, 80, "lblRVBAppreciation", Money, nullptr, "Appreciation of Property:"}},
    {&P::edtRVBAnnualMaintenance_,
     Wrapped(kRight, 5),
     {"edtRVBAnnualMaintenance", "Estimated Annual Home Maintenance Expenses ($)",
      FieldType::Double, masks::kMoney13, Input, 15, 500, 81, "lblRVBAnnualMaintenance", Money,
      nullptr, "Estimated Annual Home Maintenance Expenses:"}},
    {&P::edtRVBSellingCostPercent_,
     Wrapped(kRight, 6),
     {"edtRVBSellingCostPercent", "Estimated Selling Costs as % of House Value", FieldType::Double,
      masks::kPercent, Input, 16, 7, 82, "lblRVBSellingCostPercent", Percent3, nullptr,
      "Estimated Selling Costs as a Percentage of House Value:"}},
    {&P::edtRVBValueOfPurchase_,
     Beside(kRight, 7),
     {"edtRVBValueOfPurchase", "Effective Gain of Owning", FieldType::Double, masks::kMoney13,
      Result, 17, 8870.38, 83, "lblRVBValueOfPurchase", Money, nullptr,
      "Effective Gain of Owning:"}},
    {&P::edtRVBValueOfRenting_,
     Beside(kRight, 8),
     {"edtRVBValueOfRenting", "Actual Cost of Renting", FieldType::Double, masks::kMoney13, Result,
      18, -59873.13, 84, "lblRVBValueOfRenting", Money, nullptr, "Actual Cost of Renting:"}},
    {&P::edtRVBGain_,
     Wrapped(kRight, 9),
     {"edtRVBGain", "Effective Gain of Owning vs. Renting", FieldType::Double, masks::kMoney13,
      Result, 19, 68743.51, 85, "lblRVBGain", Money, nullptr,
      "Effective Gain of Owning vs. Renting:"}},
};

// Built from the table on the first call and kept until the program ends; SetValues works through
// this same list.
FieldDescriptions RentVsBuyPage::Fields() {
  static const std::vector<FieldDescription> fields = FactsOf<RentVsBuyPage>({kFields});
  return fields;
}

RentVsBuyPage::RentVsBuyPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  // Has to come first: the loop below needs the member pointers it fills and the labels it
  // creates.
  AddFields(nullptr, kFields);
  for (const auto& row : kFields) {
    ui::PictureField& field = *(this->*row.member);
    // Swaps the edt prefix for lbl, so edtRVBGain finds lblRVBGain. A field name in the table must
    // therefore keep a three-letter prefix.
    auto& label = Form().Get<ui::Label>("lbl" + std::string(row.facts.name).substr(3));
    // The height is what marks a wrapped caption, so a one-line label given the same height would
    // wrap as well.
    label.SetWordWrap(row.place.labelBounds.height == kWrappedHeight);
    field.OnExit = [this](ui::Component& s) { CalcRVB(s); };
  }
  // The bottom line.
  edtRVBGain_->SetFont(kBold);
  Form().Get<ui::Label>("lblRVBGain").SetFont(kBold);
}

// Reads all inputs before it writes a result. Results are then written in stages, so a math error
// partway leaves the earlier ones new and the later ones as they were.
void RentVsBuyPage::CalcRVB(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);
  using fp::Check;

  const double rent = edtRVBMonthlyRent_->AsFloat();
  const double rentIncrease = edtRVBRentIncrease_->AsFloat();
  const std::int32_t years = edtRVBTerm_->AsInteger();
  const double downPayment = edtRVBDownPayment_->AsFloat();
  const double estimatedReturn = edtRVBEstimatedReturn_->AsFloat();
  const double loanRate = edtRVBInterestRate_->AsFloat();
  const std::int32_t loanYears = edtRVBLoanTerm_->AsInteger();
  const double incomeTax = edtRVBIncomeTax_->AsFloat();
  const double propertyTax = edtRVBPropertyTax_->AsFloat();
  const double appreciationRate = edtRVBPropertyAppreciation_->AsFloat();
  const double maintenance = edtRVBAnnualMaintenance_->AsFloat();
  const double sellingCost = edtRVBSellingCostPercent_->AsFloat();
  const std::int32_t months = 12 * years;

  // The rent steps up once a year: 12 * 950 rising by 3.5% adds up to 61132.11 over 5 years.
  const double rentSpent = TotalRisingPayments(rent, rentIncrease, years);
  // The future-value formula divides by the rate.
  const double investment = estimatedReturn == 0
                                ? downPayment
                                : FutureValue("Monthly", downPayment, estimatedReturn, months, 0);
  // The loan's own length, 360 months in the sample set, is separate from the 60 months until the
  // move.
  const std::int32_t loanMonths = 12 * loanYears;
  // Today's rent serves as the monthly payment. Without interest the loan is the plain sum of the
  // payments, 360 * 950 = 342000. The sample rate of 7% gives about 142792.19, which goes up to
  // 142793 and with the 5000 down makes a price of 147793.
  const double loan =
      loanRate == 0 ? Check(loanMonths * rent) : LoanAmount(loanMonths, 0, loanRate, rent);

  // A fraction of a dollar goes up; a whole loan goes to the even one of itself and the next.
  edtRVBHousePrice_->SetAsFloat(Check(static_cast<double>(Round(Check(loan + 0.5))) + downPayment));
  edtRVBRentSpent_->SetAsFloat(rentSpent);
  edtRVBInvestmentValue_->SetAsFloat(investment);

  // The principal paid off by the move. From here on the unrounded loan is used, not the price
  // shown.
  const double equity = PrincipalPaidAfter(months, loan, loanRate, rent);
  // Taxed on the loan, on a base that grows by the tax rate itself.
  const double propertyTaxes = CompoundGrowthGain(loan, propertyTax, years);
  // Turns the percent into a fraction: 33 becomes 0.33.
  const double taxShare = incomeTax / 100;
  const double deductions =
      Check(Check(taxShare * Check(rentSpent - equity)) + Check(taxShare * propertyTaxes));
  edtRVBTaxDeductions_->SetAsFloat(deductions);

  // At a rate of zero there is no gain, so the growth formula is skipped; 7% over 5 years makes
  // 57481.24.
  const double appreciation =
      appreciationRate == 0 ? 0.0 : CompoundGrowthGain(loan, appreciationRate, years);
  edtRVBAppreciation_->SetAsFloat(appreciation);

  // The owner's side at the move: tax saved, growth in value, principal paid off and the cash put
  // in.
  const double gains = Check(Check(Check(deductions + appreciation) + equity) + downPayment);
  // Taken on the loan plus its growth: 7% of 142792.19 + 57481.24 is about 14019.14.
  const double sellingCosts = Check(sellingCost / 100 * Check(loan + appreciation));
  // months * rent is the loan payment, which stays level while the rent rises: 60 * 950 = 57000
  // here, against 61132.11 spent by renting.
  const double costs =
      Check(Check(Check(Check(months * rent) + Check(maintenance * years)) + propertyTaxes) +
            sellingCosts);
  const double purchase = Check(gains - costs);
  edtRVBValueOfPurchase_->SetAsFloat(purchase);

  // Only the growth of the invested cash offsets the rent, so the figure is negative when renting
  // costs more than the cash earns: 6258.98 - 5000 - 61132.11 = -59873.13.
  edtRVBValueOfRenting_->SetAsFloat(Check(Check(investment - downPayment) - rentSpent));
  // The cost of renting as its field shows it, to the cent.
  edtRVBGain_->SetAsFloat(Check(purchase - edtRVBValueOfRenting_->AsFloat()));
}

// Loads the sample set or the other one without moving the focus; ResetRVB adds that.
void RentVsBuyPage::SetValues(bool samples) {
  SetValueSet(Fields(), samples);
}

// Any nonzero state_.ValueSet selects the samples.
void RentVsBuyPage::ResetRVB(ui::Component&) {
  SetValues(state_.ValueSet != 0);
  FocusIfShowing(*edtRVBMonthlyRent_);
}

}  // namespace plenivar
