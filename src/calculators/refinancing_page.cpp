/*
 * Lays out and computes the comparison of an existing loan with a new one up to a sale date. Three
 * static tables describe the fields; the constructor turns them into controls, hooks their OnExit
 * events and builds a hidden panel over the page for itemized fees. Leaving a column field runs
 * CalcRefi, which reads the inputs and writes the results one after another. The panel has its own
 * path: leaving a fee item runs CalcClosingCosts, which puts the sum into the closing costs field,
 * and the OK button then runs CalcRefi.
 */
#include "calculators/refinancing_page.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/money_routines.h"

namespace plenivar {

namespace {

// Three columns of label-over-field rows under their headings.
constexpr int kColumnLeft[3] = {8, 203, 398};
// Columns start 195 apart (8, 203, 398), so this width leaves a gap of 10 between them.
constexpr int kColumnWidth = 185;
constexpr int kHeadingTop = 34;
constexpr int kFirstRowTop = 56;
// A row takes 37 of these 46: 16 for the label and 21 for the field under it.
constexpr int kRowPitch = 46;
constexpr int kMoneyWidth = 130;
constexpr int kCountWidth = 70;
constexpr int kRateWidth = 90;

// The fee panel's rows.
constexpr int kItemTop = 54;
// Fields are 21 high, so 2 stay free between rows. The last of the twelve, Item(11), starts at 54
// + 11 * 23 = 307 and ends at 328, inside the panel's height of 340.
constexpr int kItemPitch = 23;

constexpr int kHelpCloseClosingCosts = 70;

// A label-over-field row of a column.
constexpr FieldPlace Cell(int col, int row, int width) {
  const int left = kColumnLeft[col];
  // Rows count from 0: row 3 starts at 56 + 3 * 46 = 194, with its field at 210.
  const int top = kFirstRowTop + row * kRowPitch;
  // The label's width follows the column and not the field, so a long caption has room over a
  // narrow count field.
  return {{left, top + 16, width, 21}, {left, top, kColumnWidth - 8, 16}};
}

// A fee item of the panel, caption beside the field.
constexpr FieldPlace Item(int index) {
  const int top = kItemTop + index * kItemPitch;
  // The 16-high caption sits 3 lower than the 21-high field, which brings their middles level; it
  // ends at 164, 4 short of the field.
  return {{168, top, 100, 21}, {10, top + 3, 154, 16}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = RefinancingPage;

// Tab order: the inputs (btnCalcFees, 7, before the closing costs), then the results.
const PageField<RefinancingPage> RefinancingPage::kColumnFields[] = {
    {&P::edtOldLoan_,
     Cell(0, 0, kMoneyWidth),
     {"edtOldLoan", "Current Balance", FieldType::Double, masks::kMoney17, Input, 0, 100000, 86,
      "qrEdtOldLoan", Money, nullptr, "Current Balance"}},
    {&P::edtOldTerm_,
     Cell(0, 1, kCountWidth),
     {"edtOldTerm", "Term in Months", FieldType::Int16, masks::kCount, Input, 1, 360, 87,
      "qrEdtOldTerm", Integer, nullptr, "Term in Months"}},
    {&P::edtOldInterestRate_,
     Cell(0, 2, kRateWidth),
     {"edtOldInterestRate", "Interest Rate", FieldType::Double, masks::kPercent, Input, 2, 8.75, 88,
      "qrEdtOldInterestRate", PlainPercent, nullptr, "Interest Rate"}},
    {&P::edtOldPaymentsMade_,
     Cell(0, 3, kCountWidth),
     {"edtOldPaymentsMade", "Payments Made", FieldType::Int16, masks::kCount, Input, 3, 0, 89,
      "qrEdtOldPaymentsMade", Integer, nullptr, "Payments Made"}},
    {&P::edtOldPaymentsRemaining_,
     Cell(0, 4, kCountWidth),
     {"edtOldPaymentsRemaining", "Payments Remaining", FieldType::Int16, masks::kCount, Result, 10,
      360, 90, "qrEdtOldPaymentsRemaining", Integer, nullptr,
      "Payments Remaining on Original Loan"}},
    {&P::edtOldPayment_,
     Cell(0, 5, kMoneyWidth),
     {"edtOldPayment", "Payment", FieldType::Double, masks::kMoney17, Result, 11, 786.7, 91,
      "qrEdtOldPayment", Money, nullptr, "Payment"}},

    {&P::edtNewLoan_,
     Cell(1, 0, kMoneyWidth),
     {"edtNewLoan", "New Balance", FieldType::Double, masks::kMoney17, Input, 4, 100000, 92,
      "qrEdtNewLoan", Money, nullptr, "New Balance"}},
    {&P::edtNewTerm_,
     Cell(1, 1, kCountWidth),
     {"edtNewTerm", "Term in Months", FieldType::Int16, masks::kCount, Input, 5, 240, 93,
      "qrEdtNewTerm", Integer, nullptr, "Term in Months"}},
    {&P::edtNewInterestRate_,
     Cell(1, 2, kRateWidth),
     {"edtNewInterestRate", "Interest Rate", FieldType::Double, masks::kPercent, Input, 6, 7.25, 94,
      "qrEdtNewInterestRate", PlainPercent, nullptr, "Interest Rate"}},
    {&P::edtRefiClosingCosts_,
     Cell(1, 3, kMoneyWidth),
     {"edtRefiClosingCosts", "Closing Costs", FieldType::Double, masks::kMoney17, Input, 8, 0, 95,
      "qrEdtRefiClosingCosts", Money, nullptr, "Closing Costs"}},
    {&P::edtMonthsUntilSell_,
     Cell(1, 4, kCountWidth),
     {"edtMonthsUntilSell", "Months Until You Will Sell", FieldType::Int16, masks::kCount, Input, 9,
      240, 96, "qrEdtMonthsUntilSell", Integer, nullptr, "Months Until You Plan To Sell"}},
    {&P::edtNewPayment_,
     Cell(1, 5, kMoneyWidth),
     {"edtNewPayment", "Payment", FieldType::Double, masks::kMoney17, Result, 12, 790.38, 97,
      "qrEdtNewPayment", Money, nullptr, "Payment"}},

    {&P::edtPaymentSaved_,
     Cell(2, 0, kMoneyWidth),
     {"edtPaymentSaved", "Monthly Payment Savings", FieldType::Double, masks::kMoney17, Result, 13,
      -3.68, 98, "qrEdtPaymentSaved", Money, nullptr, "Monthly Payment Savings"}},
    {&P::edtTotalPaymentSaved_,
     Cell(2, 1, kMoneyWidth),
     {"edtTotalPaymentSaved", "Total Monthly Payment Savings", FieldType::Double, masks::kMoney17,
      Result, 14, -882.14, 99, "qrEdtTotalPaymentSaved", Money, nullptr,
      "Total Monthly Payment Savings"}},
    {&P::edtOldEquity_,
     Cell(2, 2, kMoneyWidth),
     {"edtOldEquity", "Equity in Old Loan", FieldType::Double, masks::kMoney17, Result, 15,
      37228.05, 100, "qrEdtOldReduction", Money, nullptr, "Equity in Old Loan"}},
    {&P::edtNewEquity_,
     Cell(2, 3, kMoneyWidth),
     {"edtNewEquity", "Equity in New Loan", FieldType::Double, masks::kMoney17, Result, 16, 100000,
      101, "qrEdtNewReduction", Money, nullptr, "Equity in New Loan"}},
    {&P::edtEquitySavings_,
     Cell(2, 4, kMoneyWidth),
     {"edtEquitySavings", "Total Equity Savings", FieldType::Double, masks::kMoney17, Result, 17,
      62771.95, 102, "qrEdtReductionSavings", Money, nullptr, "Total Equity Savings"}},
    {&P::edtTotalSaved_,
     Cell(2, 5, kMoneyWidth),
     {"edtTotalSaved", "Total Saved", FieldType::Double, masks::kMoney17, Result, 18, 61889.81, 103,
      "qrEdtTotalSaved", Money, nullptr, "TOTAL SAVED"}},
};

// The fee items sum into the closing costs; the resets leave them alone.
const PageField<RefinancingPage> RefinancingPage::kFeeItems[] = {
    {&P::edtDiscountPoints_,
     Item(0),
     {"edtDiscountPoints", "Discount Fee", FieldType::Double, masks::kMoney13, Input, 0,
      kNotReset}},
    {&P::edtOriginationPoints_,
     Item(1),
     {"edtOriginationPoints", "Origination Fee", FieldType::Double, masks::kMoney13, Input, 1,
      kNotReset}},
    {&P::edtCreditCheck_,
     Item(2),
     {"edtCreditCheck", "Credit Check", FieldType::Double, masks::kMoney13, Input, 2, kNotReset}},
    {&P::edtAttyFeeY_,
     Item(3),
     {"edtAttyFeeY", "Attorney Fee (yours)", FieldType::Double, masks::kMoney13, Input, 3,
      kNotReset}},
    {&P::edtAttyFeeL_,
     Item(4),
     {"edtAttyFeeL", "Attorney Fee (lender's)", FieldType::Double, masks::kMoney13, Input, 4,
      kNotReset}},
    {&P::edtTitleSearchFee_,
     Item(5),
     {"edtTitleSearchFee", "Title Search Fee", FieldType::Double, masks::kMoney13, Input, 5,
      kNotReset}},
    {&P::edtTitleInsuranceFee_,
     Item(6),
     {"edtTitleInsuranceFee", "Title Insurance Fee", FieldType::Double, masks::kMoney13, Input, 6,
      kNotReset}},
    {&P::edtAppraisalFee_,
     Item(7),
     {"edtAppraisalFee", "Appraisal Fee", FieldType::Double, masks::kMoney13, Input, 7, kNotReset}},
    {&P::edtInspections_,
     Item(8),
     {"edtInspections", "Inspections (Insects, etc.)", FieldType::Double, masks::kMoney13, Input, 8,
      kNotReset}},
    {&P::edtLocalFees_,
     Item(9),
     {"edtLocalFees", "Local Fees (Taxes, etc.)", FieldType::Double, masks::kMoney13, Input, 9,
      kNotReset}},
    {&P::edtOtherFees_,
     Item(10),
     {"edtOtherFees", "Other Fees", FieldType::Double, masks::kMoney13, Input, 10, kNotReset}},
    {&P::edtPrepaymentPenalty_,
     Item(11),
     {"edtPrepaymentPenalty", "Prepayment Penalty", FieldType::Double, masks::kMoney13, Input, 11,
      kNotReset}},
};

// The panel's total (12 is the OK button's turn) and the percent field, never shown.
const PageField<RefinancingPage> RefinancingPage::kPanelFields[] = {
    {&P::edtClosingFees_,
     {{290, kItemTop + 18, 110, 21}},
     {"edtClosingFees", "", FieldType::Double, masks::kMoney10, Result, 13, kNotReset}},
    {&P::edtClosingPercent_,
     {{290, kItemTop + 106, 70, 21}, {290, kItemTop + 88, 80, 16}},
     {"edtClosingPercent", "% of Loan", FieldType::Double, masks::kPercent, Input, 14, kNotReset}},
};

// Joins the three tables into one list: columns, fee items, panel fields. ResetRC hands this list
// to SetValueSet, so a new field has to be in one of the tables to take part; the kNotReset
// entries are in the list too.
FieldDescriptions RefinancingPage::Fields() {
  // Built on the first call and kept until the program ends; later calls reuse it.
  static const std::vector<FieldDescription> fields =
      FactsOf<RefinancingPage>({kColumnFields, kFeeItems, kPanelFields});
  return fields;
}

// Creates the page's controls and leaves the fee panel hidden. The constructor itself calls no
// calculation: CalcRefi runs when a field is left or the panel is closed.
RefinancingPage::RefinancingPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  // The number is that of the zero set every start-up ends with.
  LblSell_ = &AddLabel(nullptr, "LblSell", "If you sell in 0 months,", {8, 8, 190, 16});
  // The label ends at 198 and lblSellRest starts at 202, so right alignment makes the two read as
  // one sentence whatever the number of digits in the month count.
  LblSell_->SetAlignment(ui::Alignment::Right);
  AddLabel(nullptr, "lblSellRest", "your new loan will have saved you money as indicated below.",
           {202, 8, 377, 16});
  // The order matters: BuildFeePanel uses btnCalcFees_, which is null until BuildColumns has made
  // it.
  BuildColumns();
  BuildFeePanel();
}

// Creates the headings, the column fields and the button that opens the fee panel. AddFields must
// run before NameUnder, the OnExit loop and the placing of the button, because they all go through
// the member pointers it fills.
void RefinancingPage::BuildColumns() {
  const char* headings[3] = {"Current Loan", "New Loan", "Savings"};
  const char* headingNames[3] = {"lblCurrentLoan", "lblNewLoanHeading", "lblSavings"};
  ui::Label* columnHeadings[3]{};
  for (int col = 0; col < 3; ++col) {
    columnHeadings[col] = &AddLabel(nullptr, headingNames[col], headings[col],
                                    {kColumnLeft[col], kHeadingTop, kColumnWidth, 16});
    columnHeadings[col]->SetFont(kBold);
  }

  AddFields(nullptr, kColumnFields);
  // The two loans' columns share labels.
  NameUnder(*columnHeadings[0], {edtOldTerm_, edtOldInterestRate_, edtOldPayment_});
  // "Closing Costs" occurs once in the columns, but the fee panel's heading carries the same
  // words, so this field is named under its column too.
  NameUnder(*columnHeadings[1],
            {edtNewTerm_, edtNewInterestRate_, edtRefiClosingCosts_, edtNewPayment_});
  for (const auto& field : kColumnFields)
    (this->*field.member)->OnExit = [this](ui::Component& s) { CalcRefi(s); };

  // A picture button that still takes the focus: Tab visits it before the closing costs.
  const ui::Rect costs = edtRefiClosingCosts_->Bounds();
  // The caption is empty, so the button gets its name later, from the panel's heading in
  // BuildFeePanel.
  btnCalcFees_ =
      &Form().Add<ui::Button>(&GetPage(), "btnCalcFees", std::string{}, ui::ButtonStyle::Picture);
  // Placed 4 to the right of the closing costs field, which by the table means 203 + 130 + 4 =
  // 337.
  btnCalcFees_->SetBounds(costs.left + costs.width + 4, costs.top, 21, 21);
  btnCalcFees_->SetPicture("calculator");
  btnCalcFees_->SetTakesFocus(true);
  btnCalcFees_->SetTabStop(true);
  btnCalcFees_->OnClick = [this](ui::Component& s) { btnCalcFeesClick(s); };
  btnCalcFees_->SetTabOrder(7);
}

// Builds the panel on the page and its contents on the panel, so their positions count from the
// panel's corner.
void RefinancingPage::BuildFeePanel() {
  pnlClosingCosts_ = &Form().Add<ui::Panel>(&GetPage(), "pnlClosingCosts");
  pnlClosingCosts_->SetBounds(80, 28, 420, 340);
  pnlClosingCosts_->SetBevel(ui::Bevel::Raised);
  pnlClosingCosts_->SetColor(ui::Color::BtnFace);  // covers the fields it lies over
  // Past the tab orders of the page's own controls, which end at 18.
  pnlClosingCosts_->SetTabOrder(100);
  // Stays hidden until btnCalcFeesClick shows it.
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

  AddFields(pnlClosingCosts_, kFeeItems);
  for (const auto& item : kFeeItems) {
    // AddFields above has set this pointer; feeItems_ keeps a copy for the loops that sum and
    // clear the items.
    ui::PictureField* field = this->*item.member;
    // Fee items run CalcClosingCosts and not CalcRefi, so the savings wait for the OK button while
    // the panel is being filled in.
    field->OnExit = [this](ui::Component& s) { CalcClosingCosts(s); };
    feeItems_.push_back(field);
  }

  auto& heading = AddLabel(pnlClosingCosts_, "lblClosingCostsHeading", "Closing Costs",
                           {290, kItemTop, 120, 16});
  heading.SetFont(kBold);
  AddField(pnlClosingCosts_, kPanelFields[0]);
  // The heading names the total under it and the picture button that opens this panel.
  edtClosingFees_->SetLabelledBy({&heading});
  btnCalcFees_->SetLabelledBy({&heading});
  edtClosingFees_->SetNameQualifier("total");
  edtClosingFees_->OnExit = [this](ui::Component& s) { CalcRefi(s); };

  btnCloseClosingCosts_ =
      &AddButton(pnlClosingCosts_, "btnCloseClosingCosts", "OK", {290, kItemTop + 48, 75, 25});
  btnCloseClosingCosts_->SetHint("Click to close Itemized Closing Costs");
  btnCloseClosingCosts_->SetHelpContext(kHelpCloseClosingCosts);
  btnCloseClosingCosts_->OnClick = [this](ui::Component& s) { btnCloseClosingCostsClick(s); };
  btnCloseClosingCosts_->SetTabOrder(12);

  // The percent field still recomputes the page if it is ever left.
  AddField(pnlClosingCosts_, kPanelFields[1]);
  // The label made from the field's caption goes by the field's name with lbl in place of edt. It
  // is a control of its own and has to be hidden separately.
  Form().Get<ui::Label>("lblClosingPercent").Hide();
  edtClosingPercent_->OnExit = [this](ui::Component& s) { CalcRefi(s); };
  edtClosingPercent_->Hide();
  btnCalcPercent_ =
      &AddButton(pnlClosingCosts_, "btnCalcPercent", "of Loan", {364, kItemTop + 104, 50, 25});
  btnCalcPercent_->SetTabOrder(15);
  btnCalcPercent_->Hide();
}

// Works out both loans up to the same sale month, then the differences. It starts from the inputs
// each time and takes nothing from the results already on the page, so any field may trigger it.
void RefinancingPage::CalcRefi(ui::Component& sender) {
  host_.RepaintMainWindow();
  // Comes before the arithmetic, so a math error further down does not keep printing from being
  // turned on.
  host_.AllowPrinting(sender);

  // The inputs are read before the first result is written, except for the closing costs, which
  // are read in the last sum.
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
  // A term of 360 with 100 payments made shows 260; with 400 made it shows 0.
  edtOldPaymentsRemaining_->SetAsInteger(remaining);
  // The comparison ends with the new loan at the latest: 300 months until the sale against a new
  // term of 240 gives 240.
  const std::int32_t sale = monthsUntilSell > newTerm ? newTerm : monthsUntilSell;

  // The old loan runs on as a loan of its balance over the payments left.
  const double oldPayment = LoanPayment(remaining, oldBalance, oldRate / 1200.0);
  edtOldPayment_->SetAsFloat(oldPayment);
  // The old loan counts only for the months it still runs: 160 payments left and a sale after 240
  // months give 160.
  const std::int32_t oldMonths = remaining < sale ? remaining : sale;
  // This call takes the yearly percent as typed, such as 8.75, whereas LoanPayment takes the
  // monthly fraction, 8.75 / 1200 or about 0.00729. Both are doubles, so the compiler would not
  // notice a mix-up.
  const double oldEquity = PrincipalPaidAfter(oldMonths, oldBalance, oldRate, oldPayment);
  edtOldEquity_->SetAsFloat(oldEquity);

  const double newPayment = LoanPayment(newTerm, newBalance, newRate / 1200.0);
  edtNewPayment_->SetAsFloat(newPayment);
  // Runs over the full sale period and not oldMonths. In the sample set that equals the new term
  // of 240, so the whole 100000 is paid off.
  const double newEquity = PrincipalPaidAfter(sale, newBalance, newRate, newPayment);
  edtNewEquity_->SetAsFloat(newEquity);

  // Positive when the new loan costs less per month; the sample set gives 786.70 - 790.38 = -3.68.
  const double saved = fp::Check(oldPayment - newPayment);
  edtPaymentSaved_->SetAsFloat(saved);
  // Each loan is paid for its own months: the old one may end long before the sale.
  const double totalPaymentSaved =
      fp::Check(fp::Check(oldPayment * oldMonths) - fp::Check(newPayment * sale));
  // The sum uses the payments before rounding to cents: the sample set gives -882.14, not the
  // -883.20 that 240 * -3.68 would make.
  edtTotalPaymentSaved_->SetAsFloat(totalPaymentSaved);
  // Positive when the new loan has paid off more principal by the sale: 100000 - 37228.05 =
  // 62771.95 in the sample set.
  const double equitySavings = fp::Check(newEquity - oldEquity);
  edtEquitySavings_->SetAsFloat(equitySavings);
  // Payment and equity savings count for the new loan, its closing costs against it: -882.14 +
  // 62771.95 - 0 = 61889.81.
  edtTotalSaved_->SetAsFloat(
      fp::Check(fp::Check(totalPaymentSaved + equitySavings) - edtRefiClosingCosts_->AsFloat()));

  // Shows the capped count, which may be lower than what edtMonthsUntilSell holds. Being last, it
  // keeps its old text when a math error ends the method earlier.
  LblSell_->SetCaption("If you sell in " + std::to_string(sale) + " months,");
  LblSell_->Repaint();
}

// Adds up all items afresh whenever one is left, so a corrected amount needs no running total;
// 1000 and 500 put 1500 into both fields. The sum replaces whatever was typed into
// edtRefiClosingCosts.
void RefinancingPage::CalcClosingCosts(ui::Component& sender) {
  double sum = 0;
  // The sum is finished before either field is written, so a math error here leaves both as they
  // were.
  for (ui::PictureField* item : feeItems_) sum = fp::Check(sum + item->AsFloat());
  edtClosingFees_->SetAsFloat(sum);
  edtRefiClosingCosts_->SetAsFloat(sum);
  // The prepayment penalty is the last item, so leaving it leads on to the OK button.
  if (&sender == edtPrepaymentPenalty_) FocusIfShowing(*btnCloseClosingCosts_);
}

// The panel is shown first so that its first item can take the focus.
void RefinancingPage::btnCalcFeesClick(ui::Component&) {
  pnlClosingCosts_->Show();
  FocusIfShowing(*edtDiscountPoints_);
}

// Hiding comes before CalcRefi, so the panel is closed even if a math error escapes, though the
// focus then does not move. Otherwise it goes to the input that follows the closing costs.
void RefinancingPage::btnCloseClosingCostsClick(ui::Component& sender) {
  pnlClosingCosts_->Hide();
  btnCalcFees_->SetEnabled(true);
  CalcRefi(sender);
  FocusIfShowing(*edtMonthsUntilSell_);
}

// Does not write edtRefiClosingCosts. The focus goes to the first item, and leaving that runs
// CalcClosingCosts, which carries the new sum over.
void RefinancingPage::btnClearClosingCostsClick(ui::Component&) {
  for (ui::PictureField* item : feeItems_) item->SetAsFloat(0);
  edtClosingFees_->SetAsFloat(0);
  FocusIfShowing(*edtDiscountPoints_);
}

// Picks one of two value sets by whether state_.ValueSet is zero. The result fields are in the
// list as well, so their sample values in the table have to agree with what CalcRefi gives for the
// sample inputs.
void RefinancingPage::ResetRC(ui::Component&) {
  SetValueSet(Fields(), state_.ValueSet != 0);
  FocusIfShowing(*edtOldLoan_);
}

}  // namespace plenivar
