/*
 * Runs the loan spread page, where the user picks one of four quantities to compute and sees it
 * tabulated around their own case. A table of looks, one per mode, decides which field is locked,
 * which step groups show and what the grid's corner says. A click in a radio group applies the
 * look, blanks the grid and rebuilds it; leaving a field only rebuilds. The mode lives in the
 * shared state, so it must be stored before the grid is cleaned or a builder chosen. The builders
 * reach the controls through controls_, which the constructor fills.
 */
#include "calculators/loan_spread_page.h"

#include <array>
#include <string>
#include <vector>

namespace plenivar {

namespace {

// The two slots of the step groups, within the page's panel.
constexpr int kSlotTop = 13;
constexpr int kLeftSlot = 251;
constexpr int kRightSlot = 419;
// 251 + 166 = 417 leaves two pixels before the right slot, which ends at 419 + 166 = 585 inside
// the 587-wide panel.
constexpr int kSlotWidth = 166;
// 13 + 66 = 79 keeps the groups clear of the totals' captions, which start at 84.
constexpr int kSlotHeight = 66;

using FieldOf = ui::PictureField* LoanSpreadControls::*;
using GroupOf = ui::RadioGroup* LoanSpreadControls::*;

struct HintedField {
  FieldOf field;
  const char* hint;
};

// What rgCalculateClick sets up for each mode.
struct ModeLook {
  HintedField computed;
  // Together with the computed field these cover all four quantities, so applying a look needs no
  // memory of the mode before it.
  std::array<HintedField, 3> inputs;
  // The left group steps the rows and the right one the columns. Both must name the same groups as
  // the mode's SpreadPlan, or the user would set a step that the build does not read.
  GroupOf left;
  const char* leftCaption;
  GroupOf right;
  const char* rightCaption;
  // The one step group the mode does not use. The term has no step group, so mode 3 hides the rate
  // steps although the rate is an input there.
  GroupOf hidden;
  FieldOf focus;
  const char* corner;
};

constexpr const char* kLoanIncrement = "Increment Loan Amounts By";
constexpr const char* kRateIncrement = "Increment Interest Rates By";
constexpr const char* kPaymentIncrement = "Increment Payments By";
constexpr const char* kEnterLoan = "Enter Loan Amount";
constexpr const char* kEnterRate = "Enter Interest Rate";
constexpr const char* kEnterTerm = "Enter Term in Months";
constexpr const char* kEnterPayment = "Enter Monthly Payment";

using C = LoanSpreadControls;
// clang-format off
const std::array<ModeLook, 4> kModeLooks{{
    {{&C::edtPayment, "Calculated Monthly Payment"},
     {{{&C::edtLoan, kEnterLoan}, {&C::edtTerm, kEnterTerm}, {&C::edtInterest, kEnterRate}}},
     &C::rgLoan, kLoanIncrement, &C::rgInterest, kRateIncrement, &C::rgPayments,
     &C::edtLoan, lsc::kLoanRateCorner},
    {{&C::edtLoan, "Calculated Loan Amount"},
     {{{&C::edtPayment, kEnterPayment}, {&C::edtTerm, kEnterTerm}, {&C::edtInterest, kEnterRate}}},
     &C::rgPayments, kPaymentIncrement, &C::rgInterest, kRateIncrement, &C::rgLoan,
     &C::edtInterest, " Pmt / Rate"},
    {{&C::edtInterest, "Calculated Interest Rate"},
     {{{&C::edtPayment, kEnterPayment}, {&C::edtLoan, kEnterLoan}, {&C::edtTerm, kEnterTerm}}},
     &C::rgLoan, kLoanIncrement, &C::rgPayments, kPaymentIncrement, &C::rgInterest,
     &C::edtLoan, " Loan / Pmt"},
    {{&C::edtTerm, "Calculated Term in Months"},
     {{{&C::edtPayment, kEnterPayment}, {&C::edtLoan, kEnterLoan}, {&C::edtInterest, kEnterRate}}},
     &C::rgLoan, kLoanIncrement, &C::rgPayments, kPaymentIncrement, &C::rgInterest,
     &C::edtLoan, " Loan / Pmt"},
}};
// clang-format on

const ModeLook* LookOf(int mode) {
  // An index of -1, no item selected, gives nullptr, and callers then leave the current look
  // alone.
  return mode >= 0 && mode < static_cast<int>(kModeLooks.size()) ? &kModeLooks[mode] : nullptr;
}

// Shows the group first, since an earlier mode may have hidden it. rgPayments is the one that
// changes sides: left in mode 1, right in modes 2 and 3.
void PutInSlot(ui::RadioGroup& group, int left) {
  group.Show();
  group.SetTop(kSlotTop);
  group.SetLeft(left);
}

}  // namespace

using enum FieldRole;
using ui::FieldType;

// The totals are neither reset nor stored; the report composes its own texts.
const PageField<LoanSpreadControls> LoanSpreadPage::kFields[] = {
    {&C::edtLoan,
     {{52, 13, 80, 21}, {4, 17, 46, 13}},
     {"edtLoan", "Loan", FieldType::Double, masks::kMoney17, Input, 0, 100000, 116}},
    {&C::edtInterest,
     {{52, 38, 80, 21}, {4, 42, 46, 13}},
     {"edtInterest", "Rate", FieldType::Double, masks::kPercent, Input, 1, 8.75, 117}},
    {&C::edtTerm,
     {{52, 63, 80, 21}, {4, 67, 46, 13}},
     {"edtTerm", "Months", FieldType::Int16, masks::kCount, Input, 2, 360, 118}},
    {&C::edtPayment,
     {{52, 88, 80, 21}, {4, 92, 46, 13}},
     {"edtPayment", "Payment", FieldType::Double, masks::kMoney13, Input, 3, 786.7, 119}},
    {&C::edtTotalPaid,
     {{251, 98, 110, 21}, {251, 84, 160, 13}},
     {"edtTotalPaid", "Total Amount Paid", FieldType::Double, masks::kMoney13, Result, 4,
      kNotReset}},
    {&C::edtInterestPaid,
     {{419, 98, 110, 21}, {419, 84, 160, 13}},
     {"edtInterestPaid", "Interest Paid", FieldType::Double, masks::kMoney13, Result, 5,
      kNotReset}},
};

FieldDescriptions LoanSpreadPage::Fields() {
  static const std::vector<FieldDescription> fields = FactsOf<LoanSpreadControls>({kFields});
  return fields;
}

LoanSpreadPage::LoanSpreadPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  // The builders follow both pointers without a check, so they are set before any handler can run.
  controls_.state = &state_;
  controls_.host = &host_;
  auto& panel = Form().Add<ui::Panel>(&GetPage(), "pnlLoanSpread");
  panel.SetBounds(0, 0, 587, 124);

  // Creates the fields and fills their members in controls_, which the lines below dereference.
  AddFields(&panel, kFields, controls_);
  for (const auto& field : kFields)
    (controls_.*field.member)->OnExit = [this](ui::Component& s) { ChooseLoanSpreadCalculator(s); };
  for (const char* name : {"lblTotalPaid", "lblInterestPaid"})
    Form().Get<ui::Label>(name).SetFont(kBold);

  // The designed look, until rgCalculateClick first runs.
  for (ui::PictureField* f : {controls_.edtLoan, controls_.edtInterest, controls_.edtTerm}) {
    f->SetColor(ui::Color::Window);
    f->SetFontColor(ui::Color::WindowText);
  }
  controls_.edtPayment->SetColor(ui::Color::Yellow);
  controls_.edtPayment->SetFontColor(ui::Color::WindowText);
  controls_.edtPayment->SetTabStop(false);

  auto group = [&](const char* name, const char* caption, std::vector<std::string> items,
                   int columns, ui::Rect bounds, int tabOrder) {
    auto& g = Form().Add<ui::RadioGroup>(&panel, name, caption, std::move(items), columns);
    g.SetBounds(bounds);
    g.SetTabOrder(tabOrder);
    return &g;
  };
  const ui::Rect leftSlot{kLeftSlot, kSlotTop, kSlotWidth, kSlotHeight};
  const ui::Rect rightSlot{kRightSlot, kSlotTop, kSlotWidth, kSlotHeight};
  // The build uses the item's index, not its text, so the order must match kLoanSteps. Item 3
  // steps by 1000: a loan of 100000 gives rows from 95000 to 105000.
  controls_.rgLoan = group(
      "rgLoan", "", {"$100", "$250", "$500", "$1000", "$2000", "$2500", "$3000", "$4000", "$5000"},
      3, leftSlot, 6);
  // Same order as kRateSteps. Item 3 steps by .5, so a rate of 8.75 gives columns from 7.25 to
  // 10.25.
  controls_.rgInterest =
      group("rgInterest", "", {" .125", " .25", " .375", " .5", " .625", " .75", " .875", "1.0"}, 3,
            rightSlot, 7);
  controls_.rgPayments =
      group("rgPayments", "", {"$10", "$25", "$50", "$75", "$100", "$125", "$150", "$175", "$200"},
            3, leftSlot, 8);
  // The item index is the mode number: it selects the entry of kModeLooks, the builder and the
  // grid's hint, so all four must keep one order.
  controls_.rgCalculate =
      group("rgCalculate", "Calculate:", {"PMT (P && I)", "Loan Amount", "Rates", "Term (Months)"},
            1, {136, 13, 113, 96}, 9);
  // Selected before the handlers are attached: creating the page runs no click.
  for (ui::RadioGroup* g : {controls_.rgLoan, controls_.rgInterest, controls_.rgPayments})
    g->SetItemIndex(3);
  controls_.rgCalculate->SetItemIndex(0);
  // Mode 0 does not step payments, and this group was placed in the same slot as rgLoan.
  controls_.rgPayments->Hide();
  for (ui::RadioGroup* g :
       {controls_.rgCalculate, controls_.rgLoan, controls_.rgInterest, controls_.rgPayments})
    g->OnClick = [this](ui::Component& s) { rgCalculateClick(s); };

  lblLeft_ = &AddLabel(&panel, "lblLeft", "Loan Amount Increment:", {kLeftSlot, 0, kSlotWidth, 13});
  lblRight_ =
      &AddLabel(&panel, "lblRight", "Interest Rate Increment:", {kRightSlot, 0, kSlotWidth, 13});
  // Each heading names the step group in its slot.
  lblLeft_->SetFocusControl(controls_.rgLoan);
  lblRight_->SetFocusControl(controls_.rgInterest);

  auto& grid = Form().Add<ui::StringGrid>(&GetPage(), "grdLS", lsc::kColCount, lsc::kRowCount);
  grid.SetBounds(0, 128, 587, 244);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetDefaultRowHeight(19);
  // These widths last until CleanGrid first runs with a known mode and sets its own.
  for (int c = 0; c < lsc::kColCount; ++c) grid.SetColWidth(c, c == lsc::kColCount - 1 ? 71 : 72);
  grid.SetCaption("Loan spread table");
  grid.SetTabStop(false);
  grid.SetShowHint(false);  // the hint reaches the status bar only
  grid.SetSelectedCellColor(ui::Color::Yellow);
  grid.SetSelectedFontColor(ui::Color::Red);
  grid.OnClick = [this](ui::Component& s) { grdLSClick(s); };
  grid.OnMouseMove = [this](ui::Component& s) { grdLSMouseMove(s); };
  controls_.grdLS = &grid;
}

// Handles clicks in all four groups, so a new step size also goes through the full cycle of look,
// blank grid and build. With no mode selected the look and the stored mode stay as they are.
void LoanSpreadPage::rgCalculateClick(ui::Component& sender) {
  const int mode = controls_.rgCalculate->ItemIndex();
  if (const ModeLook* look = LookOf(mode)) {
    // Stored first because CleanGrid takes the corner text, and ChooseLoanSpreadCalculator the
    // builder, from the state.
    state_.LoanSpreadMode = mode;
    (controls_.*look->hidden)->Hide();
    ui::PictureField& computed = *(controls_.*look->computed.field);
    computed.SetLockedLook(true);
    computed.SetHint(look->computed.hint);
    for (const HintedField& input : look->inputs) {
      (controls_.*input.field)->SetLockedLook(false);
      (controls_.*input.field)->SetHint(input.hint);
    }
    PutInSlot(*(controls_.*look->left), kLeftSlot);
    PutInSlot(*(controls_.*look->right), kRightSlot);
    lblLeft_->SetCaption(look->leftCaption);
    lblRight_->SetCaption(look->rightCaption);
    lblLeft_->SetFocusControl(controls_.*look->left);
    lblRight_->SetFocusControl(controls_.*look->right);
    FocusIfShowing(*(controls_.*look->focus));
  }
  // Blanked before the build, so that a math error partway leaves empty cells rather than values
  // of the previous mode or step.
  CleanGrid();
  ChooseLoanSpreadCalculator(sender);
}

// Empties every cell, headings included, then restores the centre cross and the corner text.
// Builds in modes 1 to 3 write no corner, so they depend on this having run for their mode.
void LoanSpreadPage::CleanGrid() {
  ui::StringGrid& grid = *controls_.grdLS;
  grid.BeginUpdate();
  grid.SetRowCount(lsc::kRowCount);
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, {});
  grid.EndUpdate();
  grid.SelectCell(lsc::kCentreCol, lsc::kCentreRow);
  grid.SetColColor(lsc::kCentreCol, ui::Color::Yellow);
  grid.SetRowColor(lsc::kCentreRow, ui::Color::Yellow);
  if (const ModeLook* look = LookOf(state_.LoanSpreadMode)) {
    grid.SetColWidth(0, 69);
    for (int c = 1; c < lsc::kColCount; ++c) grid.SetColWidth(c, 73);
    grid.SetCell(0, 0, look->corner);
  }
}

// Picks the builder by the stored mode; the builder then stores the selector's index as the mode.
// With no item selected, one build still runs and stores -1, after which calls here do nothing.
void LoanSpreadPage::ChooseLoanSpreadCalculator(ui::Component& sender) {
  switch (state_.LoanSpreadMode) {
    case 0:
      BuildPaymentSpread(controls_, sender);
      break;
    case 1:
      BuildLoanAmountSpread(controls_, sender);
      break;
    case 2:
      BuildRateSpread(controls_, sender);
      break;
    case 3:
      BuildTermSpread(controls_, sender);
      break;
    default:
      break;
  }
}

void LoanSpreadPage::grdLSMouseMove(ui::Component&) {
  // By the selector, not LoanSpreadMode: they differ only while no item is selected.
  static constexpr std::array<const char*, 4> kHints{
      " Grid is displaying Payment Amounts", " Grid is displaying Loan Amounts",
      " Grid is displaying Interest Rates", " Grid is displaying Term in Months"};
  // With no item selected the grid keeps its last hint.
  const int item = controls_.rgCalculate->ItemIndex();
  if (item >= 0 && item < static_cast<int>(kHints.size())) controls_.grdLS->SetHint(kHints[item]);
}

// Puts the selection back on the user's own case wherever the click fell; no value is
// recalculated.
void LoanSpreadPage::grdLSClick(ui::Component&) {
  ui::StringGrid& grid = *controls_.grdLS;
  grid.SetSelectedFontColor(ui::Color::Red);
  grid.SelectCell(lsc::kCentreCol, lsc::kCentreRow);
  grid.SetColColor(lsc::kCentreCol, ui::Color::Yellow);
  grid.SetRowColor(lsc::kCentreRow, ui::Color::Yellow);
}

void LoanSpreadPage::ResetLS(ui::Component& sender) {
  // The values go in before the selector moves, because the click that move may cause builds from
  // the fields.
  SetValueSet(Fields(), state_.ValueSet != 0);
  // Runs rgCalculateClick only when the selector was on another item.
  rgCalculate().SetItemIndex(0);
  // With the zero set a build may stop early, and cells it did not reach would otherwise still
  // show the old case.
  if (state_.ValueSet == 0) CleanGrid();
  // Needed when the selector already stood on item 0 and no click ran; after a click it repeats
  // the build with the same values.
  ChooseLoanSpreadCalculator(sender);
  FocusIfShowing(edtLoan());
}

}  // namespace plenivar
