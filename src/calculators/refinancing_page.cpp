#include "calculators/refinancing_page.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/money_routines.h"

namespace plenivar {

namespace {

// Three columns of label-over-field rows under their headings.
constexpr int kColumnLeft[3] = {8, 203, 398};
constexpr int kColumnWidth = 185;
constexpr int kHeadingTop = 34;
constexpr int kFirstRowTop = 56;
constexpr int kRowPitch = 46;
constexpr int kMoneyWidth = 130;
constexpr int kCountWidth = 70;
constexpr int kRateWidth = 90;

// The fee panel's rows.
constexpr int kItemTop = 54;
constexpr int kItemPitch = 23;

constexpr int kHelpCloseClosingCosts = 70;

}  // namespace

RefinancingPage::RefinancingPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  // The number is that of the zero set every start-up ends with.
  LblSell_ = &AddLabel(nullptr, "LblSell", "If you sell in 0 months,", {8, 8, 190, 16});
  LblSell_->SetAlignment(ui::Alignment::Right);
  AddLabel(nullptr, "lblSellRest", "your new loan will have saved you money as indicated below.",
           {202, 8, 377, 16});
  BuildColumns();
  BuildFeePanel();
}

void RefinancingPage::BuildColumns() {
  const char* headings[3] = {"Current Loan", "New Loan", "Savings"};
  const char* headingNames[3] = {"lblCurrentLoan", "lblNewLoanHeading", "lblSavings"};
  ui::Label* columnHeadings[3]{};
  for (int col = 0; col < 3; ++col) {
    columnHeadings[col] = &AddLabel(nullptr, headingNames[col], headings[col],
                                    {kColumnLeft[col], kHeadingTop, kColumnWidth, 16});
    columnHeadings[col]->SetFont(kBold);
  }

  auto field = [this](ui::PictureField*& out, int col, int row, const char* name,
                      ui::FieldType type, const char* mask, int width, const char* caption) {
    const int left = kColumnLeft[col];
    const int top = kFirstRowTop + row * kRowPitch;
    out = &AddField(nullptr, name, type, mask, {left, top + 16, width, 21}, caption,
                    {left, top, kColumnWidth - 8, 16});
    out->OnExit = [this](ui::Component& s) { CalcRefi(s); };
  };
  using ui::FieldType;
  field(edtOldLoan_, 0, 0, "edtOldLoan", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Current Balance");
  field(edtOldTerm_, 0, 1, "edtOldTerm", FieldType::Int16, masks::kCount, kCountWidth,
        "Term in Months");
  field(edtOldInterestRate_, 0, 2, "edtOldInterestRate", FieldType::Double, masks::kPercent,
        kRateWidth, "Interest Rate");
  field(edtOldPaymentsMade_, 0, 3, "edtOldPaymentsMade", FieldType::Int16, masks::kCount,
        kCountWidth, "Payments Made");
  field(edtOldPaymentsRemaining_, 0, 4, "edtOldPaymentsRemaining", FieldType::Int16, masks::kCount,
        kCountWidth, "Payments Remaining");
  field(edtOldPayment_, 0, 5, "edtOldPayment", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Payment");

  field(edtNewLoan_, 1, 0, "edtNewLoan", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "New Balance");
  field(edtNewTerm_, 1, 1, "edtNewTerm", FieldType::Int16, masks::kCount, kCountWidth,
        "Term in Months");
  field(edtNewInterestRate_, 1, 2, "edtNewInterestRate", FieldType::Double, masks::kPercent,
        kRateWidth, "Interest Rate");
  field(edtRefiClosingCosts_, 1, 3, "edtRefiClosingCosts", FieldType::Double, masks::kMoney17,
        kMoneyWidth, "Closing Costs");
  field(edtMonthsUntilSell_, 1, 4, "edtMonthsUntilSell", FieldType::Int16, masks::kCount,
        kCountWidth, "Months Until You Will Sell");
  field(edtNewPayment_, 1, 5, "edtNewPayment", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Payment");

  field(edtPaymentSaved_, 2, 0, "edtPaymentSaved", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Monthly Payment Savings");
  field(edtTotalPaymentSaved_, 2, 1, "edtTotalPaymentSaved", FieldType::Double, masks::kMoney17,
        kMoneyWidth, "Total Monthly Payment Savings");
  field(edtOldEquity_, 2, 2, "edtOldEquity", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Equity in Old Loan");
  field(edtNewEquity_, 2, 3, "edtNewEquity", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Equity in New Loan");
  field(edtEquitySavings_, 2, 4, "edtEquitySavings", FieldType::Double, masks::kMoney17,
        kMoneyWidth, "Total Equity Savings");
  field(edtTotalSaved_, 2, 5, "edtTotalSaved", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Total Saved");
  // The two loans' columns share labels.
  NameUnder(*columnHeadings[0], {edtOldTerm_, edtOldInterestRate_, edtOldPayment_});
  NameUnder(*columnHeadings[1],
            {edtNewTerm_, edtNewInterestRate_, edtRefiClosingCosts_, edtNewPayment_});

  // A picture button that still takes the focus: Tab visits it before the closing costs.
  const ui::Rect costs = edtRefiClosingCosts_->Bounds();
  btnCalcFees_ =
      &Form().Add<ui::Button>(&GetPage(), "btnCalcFees", std::string{}, ui::ButtonStyle::Picture);
  btnCalcFees_->SetBounds(costs.left + costs.width + 4, costs.top, 21, 21);
  btnCalcFees_->SetPicture("calculator");
  btnCalcFees_->SetTakesFocus(true);
  btnCalcFees_->SetTabStop(true);
  btnCalcFees_->OnClick = [this](ui::Component& s) { btnCalcFeesClick(s); };

  const std::initializer_list<ui::PictureField*> inputs = {
      edtOldLoan_, edtOldTerm_,         edtOldInterestRate_,  edtOldPaymentsMade_, edtNewLoan_,
      edtNewTerm_, edtNewInterestRate_, edtRefiClosingCosts_, edtMonthsUntilSell_};
  const std::initializer_list<ui::PictureField*> results = {edtOldPaymentsRemaining_,
                                                            edtOldPayment_,
                                                            edtNewPayment_,
                                                            edtPaymentSaved_,
                                                            edtTotalPaymentSaved_,
                                                            edtOldEquity_,
                                                            edtNewEquity_,
                                                            edtEquitySavings_,
                                                            edtTotalSaved_};
  for (ui::PictureField* f : inputs) f->SetLockedLook(false);
  for (ui::PictureField* f : results) f->SetLockedLook(true);

  int order = 0;
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           edtOldLoan_, edtOldTerm_, edtOldInterestRate_, edtOldPaymentsMade_, edtNewLoan_,
           edtNewTerm_, edtNewInterestRate_, btnCalcFees_, edtRefiClosingCosts_,
           edtMonthsUntilSell_})
    control->SetTabOrder(order++);
  for (ui::PictureField* f : results) f->SetTabOrder(order++);
}

void RefinancingPage::BuildFeePanel() {
  pnlClosingCosts_ = &Form().Add<ui::Panel>(&GetPage(), "pnlClosingCosts");
  pnlClosingCosts_->SetBounds(80, 28, 420, 340);
  pnlClosingCosts_->SetBevel(ui::Bevel::Raised);
  pnlClosingCosts_->SetColor(ui::Color::BtnFace);  // covers the fields it lies over
  pnlClosingCosts_->SetTabOrder(100);
  pnlClosingCosts_->Hide();

  auto& strip = Form().Add<ui::Panel>(pnlClosingCosts_, "pnlClosingCostsTitle");
  strip.SetBounds(2, 2, 416, 20);
  strip.SetCaption("Itemized Closing Costs");
  strip.SetColor(ui::Color::ActiveCaption);
  strip.SetFontColor(ui::Color::CaptionText);
  strip.SetFont(kBold);

  btnClearClosingCosts_ = &Form().Add<ui::Button>(pnlClosingCosts_, "btnClearClosingCosts",
                                                  std::string{}, ui::ButtonStyle::Picture);
  btnClearClosingCosts_->SetBounds(6, 26, 23, 23);
  btnClearClosingCosts_->SetPicture("reset");
  btnClearClosingCosts_->SetHint("Zero all Closing Costs");
  btnClearClosingCosts_->OnClick = [this](ui::Component& s) { btnClearClosingCostsClick(s); };

  struct Item {
    ui::PictureField** field;
    const char* name;
    const char* caption;
  };
  const Item items[] = {
      {&edtDiscountPoints_, "edtDiscountPoints", "Discount Fee"},
      {&edtOriginationPoints_, "edtOriginationPoints", "Origination Fee"},
      {&edtCreditCheck_, "edtCreditCheck", "Credit Check"},
      {&edtAttyFeeY_, "edtAttyFeeY", "Attorney Fee (yours)"},
      {&edtAttyFeeL_, "edtAttyFeeL", "Attorney Fee (lender's)"},
      {&edtTitleSearchFee_, "edtTitleSearchFee", "Title Search Fee"},
      {&edtTitleInsuranceFee_, "edtTitleInsuranceFee", "Title Insurance Fee"},
      {&edtAppraisalFee_, "edtAppraisalFee", "Appraisal Fee"},
      {&edtInspections_, "edtInspections", "Inspections (Insects, etc.)"},
      {&edtLocalFees_, "edtLocalFees", "Local Fees (Taxes, etc.)"},
      {&edtOtherFees_, "edtOtherFees", "Other Fees"},
      {&edtPrepaymentPenalty_, "edtPrepaymentPenalty", "Prepayment Penalty"},
  };
  int order = 0;
  int top = kItemTop;
  for (const Item& item : items) {
    auto& f = AddField(pnlClosingCosts_, item.name, ui::FieldType::Double, masks::kMoney13,
                       {168, top, 100, 21}, item.caption, {10, top + 3, 154, 16});
    f.SetLockedLook(false);
    f.SetTabOrder(order++);
    f.OnExit = [this](ui::Component& s) { CalcClosingCosts(s); };
    *item.field = &f;
    feeItems_.push_back(&f);
    top += kItemPitch;
  }

  auto& heading = AddLabel(pnlClosingCosts_, "lblClosingCostsHeading", "Closing Costs",
                           {290, kItemTop, 120, 16});
  heading.SetFont(kBold);
  edtClosingFees_ = &AddField(pnlClosingCosts_, "edtClosingFees", ui::FieldType::Double,
                              masks::kMoney10, {290, kItemTop + 18, 110, 21});
  // The heading names the total under it and the picture button that opens this panel.
  edtClosingFees_->SetLabelledBy({&heading});
  btnCalcFees_->SetLabelledBy({&heading});
  edtClosingFees_->SetNameQualifier("total");
  edtClosingFees_->SetLockedLook(true);
  edtClosingFees_->OnExit = [this](ui::Component& s) { CalcRefi(s); };

  btnCloseClosingCosts_ =
      &AddButton(pnlClosingCosts_, "btnCloseClosingCosts", "OK", {290, kItemTop + 48, 75, 25});
  btnCloseClosingCosts_->SetHint("Click to close Itemized Closing Costs");
  btnCloseClosingCosts_->SetHelpContext(kHelpCloseClosingCosts);
  btnCloseClosingCosts_->OnClick = [this](ui::Component& s) { btnCloseClosingCostsClick(s); };
  btnCloseClosingCosts_->SetTabOrder(order++);
  edtClosingFees_->SetTabOrder(order++);

  // Never shown; the percent field still recomputes the page if it is ever left.
  edtClosingPercent_ = &AddField(pnlClosingCosts_, "edtClosingPercent", ui::FieldType::Double,
                                 masks::kPercent, {290, kItemTop + 106, 70, 21});
  auto& percentLabel =
      AddLabel(pnlClosingCosts_, "lblClosingPercent", "% of Loan", {290, kItemTop + 88, 80, 16});
  percentLabel.SetFocusControl(edtClosingPercent_);
  percentLabel.Hide();
  edtClosingPercent_->SetLockedLook(false);
  edtClosingPercent_->OnExit = [this](ui::Component& s) { CalcRefi(s); };
  edtClosingPercent_->SetTabOrder(order++);
  edtClosingPercent_->Hide();
  btnCalcPercent_ =
      &AddButton(pnlClosingCosts_, "btnCalcPercent", "of Loan", {364, kItemTop + 104, 50, 25});
  btnCalcPercent_->SetTabOrder(order++);
  btnCalcPercent_->Hide();
}

void RefinancingPage::CalcRefi(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);

  const std::int32_t oldTerm = edtOldTerm_->AsInteger();
  const std::int32_t paymentsMade = edtOldPaymentsMade_->AsInteger();
  const double oldBalance = edtOldLoan_->AsFloat();
  const double oldRate = edtOldInterestRate_->AsFloat();
  const std::int32_t newTerm = edtNewTerm_->AsInteger();
  const double newBalance = edtNewLoan_->AsFloat();
  const std::int32_t monthsUntilSell = edtMonthsUntilSell_->AsInteger();
  const double newRate = edtNewInterestRate_->AsFloat();

  // Payments made beyond the term leave a paid-off loan, never a negative count.
  const std::int32_t remaining = std::max(oldTerm - paymentsMade, 0);
  edtOldPaymentsRemaining_->SetAsInteger(remaining);
  const std::int32_t sale = monthsUntilSell > newTerm ? newTerm : monthsUntilSell;

  // The old loan runs on as a loan of its balance over the payments left.
  const double oldPayment = LoanPayment(remaining, oldBalance, oldRate / 1200.0);
  edtOldPayment_->SetAsFloat(oldPayment);
  const std::int32_t oldMonths = remaining < sale ? remaining : sale;
  const double oldEquity = PrincipalPaidAfter(oldMonths, oldBalance, oldRate, oldPayment);
  edtOldEquity_->SetAsFloat(oldEquity);

  const double newPayment = LoanPayment(newTerm, newBalance, newRate / 1200.0);
  edtNewPayment_->SetAsFloat(newPayment);
  const double newEquity = PrincipalPaidAfter(sale, newBalance, newRate, newPayment);
  edtNewEquity_->SetAsFloat(newEquity);

  const double saved = fp::Check(oldPayment - newPayment);
  edtPaymentSaved_->SetAsFloat(saved);
  // Each loan is paid for its own months: the old one may end long before the sale.
  const double totalPaymentSaved =
      fp::Check(fp::Check(oldPayment * oldMonths) - fp::Check(newPayment * sale));
  edtTotalPaymentSaved_->SetAsFloat(totalPaymentSaved);
  const double equitySavings = fp::Check(newEquity - oldEquity);
  edtEquitySavings_->SetAsFloat(equitySavings);
  edtTotalSaved_->SetAsFloat(
      fp::Check(fp::Check(totalPaymentSaved + equitySavings) - edtRefiClosingCosts_->AsFloat()));

  LblSell_->SetCaption("If you sell in " + std::to_string(sale) + " months,");
  LblSell_->Repaint();
}

void RefinancingPage::CalcClosingCosts(ui::Component& sender) {
  double sum = 0;
  for (ui::PictureField* item : feeItems_) sum = fp::Check(sum + item->AsFloat());
  edtClosingFees_->SetAsFloat(sum);
  edtRefiClosingCosts_->SetAsFloat(sum);
  if (&sender == edtPrepaymentPenalty_) FocusIfShowing(*btnCloseClosingCosts_);
}

void RefinancingPage::btnCalcFeesClick(ui::Component&) {
  pnlClosingCosts_->Show();
  FocusIfShowing(*edtDiscountPoints_);
}

void RefinancingPage::btnCloseClosingCostsClick(ui::Component& sender) {
  pnlClosingCosts_->Hide();
  btnCalcFees_->SetEnabled(true);
  CalcRefi(sender);
  FocusIfShowing(*edtMonthsUntilSell_);
}

void RefinancingPage::btnClearClosingCostsClick(ui::Component&) {
  for (ui::PictureField* item : feeItems_) item->SetAsFloat(0);
  edtClosingFees_->SetAsFloat(0);
  FocusIfShowing(*edtDiscountPoints_);
}

void RefinancingPage::ResetRC(ui::Component&) {
  const bool samples = state_.ValueSet != 0;
  SetValueSet(
      {
          {edtOldLoan_, 100000},
          {edtOldTerm_, 360},
          {edtOldInterestRate_, 8.75},
          {edtOldPaymentsMade_, 0},
          {edtOldPaymentsRemaining_, 360},
          {edtOldPayment_, 786.7},
          {edtNewLoan_, 100000},
          {edtNewTerm_, 240},
          {edtNewInterestRate_, 7.25},
          {edtRefiClosingCosts_, 0},
          {edtMonthsUntilSell_, 240},
          {edtNewPayment_, 790.38},
          {edtPaymentSaved_, -3.68},
          {edtTotalPaymentSaved_, -882.14},
          {edtOldEquity_, 37228.05},
          {edtNewEquity_, 100000},
          {edtEquitySavings_, 62771.95},
          {edtTotalSaved_, 61889.81},
      },
      samples);
  FocusIfShowing(*edtOldLoan_);
}

}  // namespace plenivar
