#include "calculators/rent_vs_buy_page.h"

#include <cstdint>
#include <string>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/money_routines.h"
#include "finance/rounding.h"

namespace plenivar {

namespace {

// Two columns of ten rows; a long caption wraps onto two lines beside its field.
constexpr int kRowTop = 10, kRowPitch = 34, kFieldWidth = 96, kFieldHeight = 21;
struct Column {
  int labelLeft, labelWidth, fieldLeft;
};
constexpr Column kLeft{6, 178, 188};
constexpr Column kRight{296, 186, 486};

}  // namespace

RentVsBuyPage::RentVsBuyPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  struct Row {
    ui::PictureField** field;
    const char* name;
    const char* caption;
    ui::FieldType type;
    const char* mask;
    bool result;
    bool wrapped;  // the caption is wider than its column
  };
  using ui::FieldType;
  const Row left[] = {
      {&edtRVBMonthlyRent_, "edtRVBMonthlyRent", "Current Monthly Rent", FieldType::Double,
       masks::kMoney13, false, false},
      {&edtRVBRentIncrease_, "edtRVBRentIncrease", "Estimated Annual Rent Increase Percentage",
       FieldType::Double, masks::kPercent, false, true},
      {&edtRVBTerm_, "edtRVBTerm", "Years Before You Will Move", FieldType::Int16, masks::kCount,
       false, false},
      {&edtRVBRentSpent_, "edtRVBRentSpent", "Total You Will Spend on Rent", FieldType::Double,
       masks::kMoney13, true, false},
      {&edtRVBDownPayment_, "edtRVBDownPayment", "Cash Available for Down Payment",
       FieldType::Double, masks::kMoney13, false, false},
      {&edtRVBEstimatedReturn_, "edtRVBEstimatedReturn", "Estimated Annual Return if Invested (%)",
       FieldType::Double, masks::kPercent, false, true},
      {&edtRVBInvestmentValue_, "edtRVBInvestmentValue", "Value of Investment ($)",
       FieldType::Double, masks::kMoney13, true, false},
      {&edtRVBInterestRate_, "edtRVBInterestRate", "Interest Rate of Home Loan (%)",
       FieldType::Double, masks::kPercent, false, false},
      {&edtRVBLoanTerm_, "edtRVBLoanTerm", "Term of Home Loan in Years", FieldType::Int16,
       masks::kCount, false, false},
      {&edtRVBHousePrice_, "edtRVBHousePrice", "Price of Home You Can Afford at Your Rent Payment",
       FieldType::Double, masks::kMoney13, true, true},
  };
  const Row right[] = {
      {&edtRVBIncomeTax_, "edtRVBIncomeTax",
       "Personal Income Tax Rate (%) (Include Federal + State)", FieldType::Double, masks::kPercent,
       false, true},
      {&edtRVBPropertyTax_, "edtRVBPropertyTax", "Annual Real Estate Tax Rate (%)",
       FieldType::Double, masks::kPercent, false, false},
      {&edtRVBTaxDeductions_, "edtRVBTaxDeductions", "Total of Interest Tax Deductions ($)",
       FieldType::Double, masks::kMoney13, true, false},
      {&edtRVBPropertyAppreciation_, "edtRVBPropertyAppreciation", "Property Appreciation Rate (%)",
       FieldType::Double, masks::kPercent, false, false},
      {&edtRVBAppreciation_, "edtRVBAppreciation", "Appreciation of Property ($)",
       FieldType::Double, masks::kMoney13, true, false},
      {&edtRVBAnnualMaintenance_, "edtRVBAnnualMaintenance",
       "Estimated Annual Home Maintenance Expenses ($)", FieldType::Double, masks::kMoney13, false,
       true},
      {&edtRVBSellingCostPercent_, "edtRVBSellingCostPercent",
       "Estimated Selling Costs as % of House Value", FieldType::Double, masks::kPercent, false,
       true},
      {&edtRVBValueOfPurchase_, "edtRVBValueOfPurchase", "Effective Gain of Owning",
       FieldType::Double, masks::kMoney13, true, false},
      {&edtRVBValueOfRenting_, "edtRVBValueOfRenting", "Actual Cost of Renting", FieldType::Double,
       masks::kMoney13, true, false},
      {&edtRVBGain_, "edtRVBGain", "Effective Gain of Owning vs. Renting", FieldType::Double,
       masks::kMoney13, true, true},
  };

  // Created in tab order: the left column, then the right.
  auto build = [this](const auto& rows, const Column& column) {
    int top = kRowTop;
    for (const Row& row : rows) {
      const ui::Rect labelBounds = row.wrapped
                                       ? ui::Rect{column.labelLeft, top - 5, column.labelWidth, 30}
                                       : ui::Rect{column.labelLeft, top + 3, column.labelWidth, 16};
      auto& field = AddField(nullptr, row.name, row.type, row.mask,
                             {column.fieldLeft, top, kFieldWidth, kFieldHeight});
      auto& label =
          AddLabel(nullptr, "lbl" + std::string(row.name).substr(3), row.caption, labelBounds);
      label.SetFocusControl(&field);
      label.SetWordWrap(row.wrapped);
      if (row.field == &edtRVBGain_) {  // the bottom line
        field.SetFont(kBold);
        label.SetFont(kBold);
      }
      field.SetLockedLook(row.result);
      field.OnExit = [this](ui::Component& s) { CalcRVB(s); };
      *row.field = &field;
      top += kRowPitch;
    }
  };
  build(left, kLeft);
  build(right, kRight);
}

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

  const double rentSpent = TotalRisingPayments(rent, rentIncrease, years);
  // The future-value formula divides by the rate.
  const double investment = estimatedReturn == 0
                                ? downPayment
                                : FutureValue("Monthly", downPayment, estimatedReturn, months, 0);
  const std::int32_t loanMonths = 12 * loanYears;
  const double loan =
      loanRate == 0 ? Check(loanMonths * rent) : LoanAmount(loanMonths, 0, loanRate, rent);

  // A fraction of a dollar goes up; a whole loan goes to the even one of itself and the next.
  edtRVBHousePrice_->SetAsFloat(Check(static_cast<double>(Round(Check(loan + 0.5))) + downPayment));
  edtRVBRentSpent_->SetAsFloat(rentSpent);
  edtRVBInvestmentValue_->SetAsFloat(investment);

  const double equity = PrincipalPaidAfter(months, loan, loanRate, rent);
  // Taxed on the loan, on a base that grows by the tax rate itself.
  const double propertyTaxes = CompoundGrowthGain(loan, propertyTax, years);
  const double taxShare = incomeTax / 100;
  const double deductions =
      Check(Check(taxShare * Check(rentSpent - equity)) + Check(taxShare * propertyTaxes));
  edtRVBTaxDeductions_->SetAsFloat(deductions);

  const double appreciation =
      appreciationRate == 0 ? 0.0 : CompoundGrowthGain(loan, appreciationRate, years);
  edtRVBAppreciation_->SetAsFloat(appreciation);

  const double gains = Check(Check(Check(deductions + appreciation) + equity) + downPayment);
  const double sellingCosts = Check(sellingCost / 100 * Check(loan + appreciation));
  const double costs =
      Check(Check(Check(Check(months * rent) + Check(maintenance * years)) + propertyTaxes) +
            sellingCosts);
  const double purchase = Check(gains - costs);
  edtRVBValueOfPurchase_->SetAsFloat(purchase);

  edtRVBValueOfRenting_->SetAsFloat(Check(Check(investment - downPayment) - rentSpent));
  // The cost of renting as its field shows it, to the cent.
  edtRVBGain_->SetAsFloat(Check(purchase - edtRVBValueOfRenting_->AsFloat()));
}

void RentVsBuyPage::SetValues(bool samples) {
  SetValueSet(
      {
          {edtRVBMonthlyRent_, 950},
          {edtRVBRentIncrease_, 3.5},
          {edtRVBTerm_, 5},
          {edtRVBRentSpent_, 61132.11},
          {edtRVBDownPayment_, 5000},
          {edtRVBEstimatedReturn_, 4.5},
          {edtRVBInvestmentValue_, 6258.98},
          {edtRVBInterestRate_, 7},
          {edtRVBLoanTerm_, 30},
          {edtRVBHousePrice_, 147793},
          {edtRVBIncomeTax_, 33},
          {edtRVBPropertyTax_, 1.2},
          {edtRVBTaxDeductions_, 20304.28},
          {edtRVBPropertyAppreciation_, 7},
          {edtRVBAppreciation_, 57481.24},
          {edtRVBAnnualMaintenance_, 500},
          {edtRVBSellingCostPercent_, 7},
          {edtRVBValueOfPurchase_, 8870.38},
          {edtRVBValueOfRenting_, -59873.13},
          {edtRVBGain_, 68743.51},
      },
      samples);
}

void RentVsBuyPage::ResetRVB(ui::Component&) {
  SetValues(state_.ValueSet != 0);
  FocusIfShowing(*edtRVBMonthlyRent_);
}

}  // namespace plenivar
