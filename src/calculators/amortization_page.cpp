/*
 * Builds the loan page and shows the schedule held in state_.AmortMortgage. Calculate reads the
 * loan fields into that schedule, while Re-Calculate and Remove Extra change only its extra
 * payments; all three then go through FillAmortizationGrid, which hands the rows to the grid as
 * numbers that become text when a cell is read. The schedule lives in the shared state and is
 * given this page as its MortgageHost. A reset replaces it, so a reference from Mortgage() must
 * not be kept across ResetAmort.
 */
#include "calculators/amortization_page.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "calculators/amortization_grid_text.h"
#include "platform/busy_cursor.h"
#include "platform/number_format.h"
#include "platform/regional_settings.h"

namespace plenivar {

namespace {

constexpr int kColumns = 7;
// One width per heading, 559 in all; the grid is 587 wide and its last column stretches over what
// is left.
constexpr int kColumnWidths[kColumns] = {44, 80, 80, 90, 90, 85, 90};
constexpr const char* kHeadings[kColumns] = {
    "PMT",    "Principal", "Interest", "Principal To Date", "Interest To Date", "Extra Principal",
    "Balance"};

constexpr int kPageWidth = 587;
constexpr int kPageHeight = 380;
// Leaves room for the extra-payment panel, which starts at 56 and is 94 high, so it ends at 150.
// The grid gets the remaining 380 - 156 = 224.
constexpr int kGridTop = 156;

// The hourglass and the grid's batched update last exactly as long as the fill,
// also when it fails.
class FillScope {
 public:
  FillScope(ui::Application& app, ui::StringGrid& grid) : busy_(app), grid_(grid) {
    grid_.BeginUpdate();
  }
  // The body runs before busy_ is destroyed, so the hourglass still covers whatever work EndUpdate
  // does.
  ~FillScope() { grid_.EndUpdate(); }
  FillScope(const FillScope&) = delete;
  FillScope& operator=(const FillScope&) = delete;

 private:
  ui::BusyCursor busy_;
  ui::StringGrid& grid_;
};

// A caption over its field.
constexpr FieldPlace Above(int left, int width) {
  // Above(8, 110) puts the field at top 26 and its caption at top 8, both at left 8 and 110 wide;
  // the caption ends at 24, two above the field.
  return {{left, 26, width, 21}, {left, 8, width, 16}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = AmortizationPage;

// The report's page header shows them as the fields do.
const PageField<AmortizationPage> AmortizationPage::kLoanFields[] = {
    {&P::edtMortAmt_,
     Above(8, 110),
     {"edtMortAmt", "Loan Amount", FieldType::Double, masks::kMoney13, Input, 0, 100000, 121,
      "lblMortgageAmt", AsShown, nullptr, "Loan Amount:"}},
    {&P::edtIRate_,
     Above(126, 80),
     {"edtIRate", "Interest Rate", FieldType::Double, masks::kPercent, Input, 1, 8.75, 122,
      "lblIRate", AsShown, nullptr, "Interest Rate:"}},
    {&P::edtNumPmts_,
     Above(214, 80),
     {"edtNumPmts", "Term in Months", FieldType::Int16, masks::kCount, Input, 2, 360, 123,
      "lblNumPmts", AsShown, nullptr, "Number of Payments:"}},
    {&P::edtAmortPayment_,
     Above(302, 110),
     {"edtAmortPayment", "Monthly Payment", FieldType::Double, masks::kMoney13, Result, 3, 786.7,
      124, "lblPaymentAmt", AsShown, nullptr, "Payment Amount:"}},
};

// The payment numbers' labels are created after their fields.
const PageField<AmortizationPage> AmortizationPage::kExtraFields[] = {
    {&P::edtFromPmt_,
     {{260, 8, 70, 21}},
     {"edtFromPmt", "", FieldType::Int16, masks::kCount, Input, 3, kNotReset}},
    {&P::edtToPmt_,
     {{260, 36, 70, 21}},
     {"edtToPmt", "", FieldType::Int16, masks::kCount, Input, 4, kNotReset}},
    {&P::edtExtraAmount_,
     {{260, 64, 110, 21}, {150, 67, 106, 16}},
     {"edtExtraAmount", "Amount", FieldType::Double, masks::kMoney17, Input, 5, kNotReset}},
};

// The list is built on the first call and kept for later ones, the loan fields ahead of the
// extra-payment fields.
FieldDescriptions AmortizationPage::Fields() {
  static const std::vector<FieldDescription> fields =
      FactsOf<AmortizationPage>({kLoanFields, kExtraFields});
  return fields;
}

AmortizationPage::AmortizationPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  AddFields(nullptr, kLoanFields);

  btnCalculate_ = &AddButton(nullptr, "btnCalculate", "Calculate", {420, 24, 75, 25});
  btnCalculate_->OnClick = [this](ui::Component& s) { CalcAmortization(s); };
  btnAddExtra_ = &AddButton(nullptr, "btnAddExtra", "Add Extra", {503, 24, 75, 25});
  btnAddExtra_->OnClick = [this](ui::Component& s) { btnExtraClick(s); };

  // Comes before the tab order loop below, which needs PnlAddExtra_ to exist.
  BuildExtraPanel();

  // Bottom-aligned: it spans the page's width and ends at its foot.
  grdAmortization_ = &Form().Add<ui::StringGrid>(&GetPage(), "grdAmortization", kColumns, 2);
  grdAmortization_->SetBounds(0, kGridTop, kPageWidth, kPageHeight - kGridTop);
  grdAmortization_->SetCaption("Amortization schedule");
  grdAmortization_->SetFixedRows(1);
  grdAmortization_->SetFixedCols(0);
  grdAmortization_->SetDefaultRowHeight(16);
  grdAmortization_->SetShowSelection(false);
  grdAmortization_->SetStretchLastColumn(true);
  grdAmortization_->SetTabStop(false);
  SetColumns();

  int order = 4;  // after the described fields
  for (ui::Control* control : std::initializer_list<ui::Control*>{btnCalculate_, btnAddExtra_,
                                                                  PnlAddExtra_, grdAmortization_})
    control->SetTabOrder(order++);
}

// The panel starts hidden and is opened by btnExtraClick. Its children are created from the
// outside in, since each one needs its parent panel.
void AmortizationPage::BuildExtraPanel() {
  PnlAddExtra_ = &Form().Add<ui::Panel>(&GetPage(), "PnlAddExtra");
  PnlAddExtra_->SetBounds(8, 56, 571, 94);
  PnlAddExtra_->SetBevel(ui::Bevel::Raised);
  PnlAddExtra_->Hide();

  AddLabel(PnlAddExtra_, "lblAddTo", "Add To", {8, 4, 120, 16});
  auto radio = [this](const char* name, const char* caption, int top,
                      void (AmortizationPage::*click)(ui::Component&)) {
    auto& button = Form().Add<ui::RadioButton>(PnlAddExtra_, name, caption);
    button.SetBounds(8, top, 130, 20);
    // Captures the member pointer by value, because the handler outlives this lambda's parameters.
    button.OnClick = [this, click](ui::Component& s) { (this->*click)(s); };
    return &button;
  };
  rbOnePmt_ = radio("rbOnePmt", "&Single Payment", 22, &AmortizationPage::rbOnePmtClick);
  rbRangePmts_ =
      radio("rbRangePmts", "&Range of Payments", 44, &AmortizationPage::rbRangePmtsClick);
  rbAllPmts_ = radio("rbAllPmts", "&All Payments", 66, &AmortizationPage::rbAllPmtsClick);
  rbRangePmts_->SetChecked(true);

  AddField(PnlAddExtra_, kExtraFields[0]);
  LblFromPmt_ = &AddLabel(PnlAddExtra_, "LblFromPmt", "From Payment #", {150, 11, 106, 16});
  LblFromPmt_->SetFocusControl(edtFromPmt_);
  AddField(PnlAddExtra_, kExtraFields[1]);
  LblToPmt_ = &AddLabel(PnlAddExtra_, "LblToPmt", "To Payment #", {150, 39, 106, 16});
  LblToPmt_->SetFocusControl(edtToPmt_);
  AddField(PnlAddExtra_, kExtraFields[2]);

  PnlRemoveExtra_ = &Form().Add<ui::Panel>(PnlAddExtra_, "PnlRemoveExtra");
  PnlRemoveExtra_->SetBounds(380, 4, 183, 86);
  PnlRemoveExtra_->SetColor(ui::Color::White);
  PnlRemoveExtra_->SetBevel(ui::Bevel::Lowered);
  PnlRemoveExtra_->SetHelpContext(45);  // the extra-payment topic
  btnRecalcExtra_ = &AddButton(PnlRemoveExtra_, "btnRecalcExtra", "Re-Calculate", {8, 4, 167, 24});
  btnRecalcExtra_->OnClick = [this](ui::Component& s) { btnRecalcExtraClick(s); };
  btnRemove_ = &AddButton(PnlRemoveExtra_, "btnRemove", "Remove Extra", {8, 31, 167, 24});
  btnRemove_->OnClick = [this](ui::Component& s) { btnRemoveClick(s); };
  btnCancel_ = &AddButton(PnlRemoveExtra_, "btnCancel", "Cancel", {8, 58, 167, 24});
  btnCancel_->OnClick = [this](ui::Component& s) { btnCancelClick(s); };

  // The radio buttons take 0 to 2 and the described fields 3 to 5, which leaves 6 for the inner
  // panel. The buttons inside that panel count from 0 again.
  int order = 0;
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{rbOnePmt_, rbRangePmts_, rbAllPmts_})
    control->SetTabOrder(order++);
  PnlRemoveExtra_->SetTabOrder(6);  // after the described fields
  order = 0;
  for (ui::Button* button : {btnRecalcExtra_, btnRemove_, btnCancel_}) button->SetTabOrder(order++);

  // Mode 1 matches the range button checked above. This call comes last because it uses both
  // payment number fields and their labels, which must exist by then.
  SetExtraPaymentMode(1);
}

void AmortizationPage::SetColumns() {
  for (int col = 0; col < kColumns; ++col) {
    grdAmortization_->SetColWidth(col, kColumnWidths[col]);
    grdAmortization_->SetCell(col, 0, kHeadings[col]);
  }
}

// Creates the schedule on first use, so callers need no null check. The state owns it; the page
// only passes itself along as host.
TMortgage& AmortizationPage::Mortgage() {
  if (!state_.AmortMortgage) state_.AmortMortgage = std::make_unique<TMortgage>(this);
  return *state_.AmortMortgage;
}

void AmortizationPage::CalcAmortization(ui::Component& sender) {
  btnAddExtra_->SetEnabled(true);
  host_.AllowPrinting(sender);
  host_.RepaintMainWindow();
  AmortAmount = edtMortAmt_->AsFloat();
  // The field holds a percentage and the schedule takes a fraction: 8.75 becomes 0.0875.
  AmortRate = edtIRate_->AsFloat() / 100.0;
  AmortNumPayments = edtNumPmts_->AsInteger();
  Mortgage().Initialize(AmortNumPayments, AmortAmount, AmortRate, 12);
  FillAmortizationGrid();
}

// Shows the schedule without recalculating it, so callers change the schedule first. Two rules end
// the grid early: a payment with neither principal nor balance stops the loop, and a balance below
// zero stops the count of visible rows.
void AmortizationPage::FillAmortizationGrid() {
  ui::StringGrid& grid = *grdAmortization_;
  const TMortgage& mortgage = Mortgage();
  FillScope scope(host_.App(), grid);
  edtAmortPayment_->SetAsFloat(mortgage.Payment);
  SetColumns();
  // One more than the payments, for the heading row.
  grid.SetRowCount(static_cast<int>(mortgage.Payments.size()) + 1);

  auto texts =
      std::make_unique<ScheduleGridText>(ui::CurrentRegionalSettings(), mortgage.Payments.size());
  // Counts grid rows with the heading included, so 1 means that no payment counts.
  int shown = 1;
  bool counting = true;
  for (const TPayment& payment : mortgage.Payments) {
    // Both tests use amounts rounded to cents, so a leftover balance of -0.004 is zero and not a
    // negative balance.
    const double principal = ScheduleCents(payment.Principal);
    const double balance = ScheduleCents(payment.Balance);
    if (balance < 0) counting = false;
    // A loan paid off early ends the grid at its last real payment.
    if (principal == 0 && balance == 0) break;
    texts->Add({payment.Number,
                {payment.Principal, payment.Interest, payment.PrincipalToDate,
                 payment.InterestToDate, payment.ExtraPrincipal, payment.Balance}});
    // Once the balance has gone negative, that row and the later ones are still added but no
    // longer counted. Balances of 200, 100 and -50 add three rows and leave shown at 3: the
    // headings and two payments.
    if (counting) ++shown;
  }
  // Read before the move below, which leaves texts null.
  const int written = texts->Rows();
  grid.SetTextSource(std::move(texts), 1, 1 + written);
  // Also true when the very first balance is below zero, since that row is added but not counted.
  if (shown == 1) {
    // No row written: one row of blanks under the headings.
    grid.SetRowCount(2);
    for (int col = 0; col < kColumns; ++col) grid.SetCell(col, 1, " ");
    // Keeps the blank row through the final SetRowCount.
    shown = 2;
  }
  // Rows written after the balance went below zero are cut off.
  grid.SetRowCount(shown);
  grid.Show();
}

// The order matters: the new schedule replaces the old one, then the fields get their values, and
// only then may CalcAmortization read them. Without calculate the new schedule stays uncomputed.
void AmortizationPage::ResetAmort(ui::Component& sender, bool calculate) {
  grdAmortization_->SetSelection({-1, -1, -1, -1});
  // The old schedule goes with its rows.
  state_.AmortMortgage = std::make_unique<TMortgage>(this);
  // Any ValueSet other than 0 selects the samples.
  const bool samples = state_.ValueSet != 0;
  SetValueSet(Fields(), samples);
  SetColumns();
  if (calculate) CalcAmortization(sender);
  FocusIfShowing(*edtMortAmt_);
}

void AmortizationPage::btnExtraClick(ui::Component&) {
  // An empty schedule holds a blank there, which counts as a row.
  if (!grdAmortization_->Cell(0, 1).empty()) PnlAddExtra_->Show();
}

// Mode 0 uses only the first number, mode 1 both and mode 2 neither. Mode 2 leaves the caption of
// the previous mode on the disabled label.
void AmortizationPage::SetExtraPaymentMode(int mode) {
  if (mode == 0) LblFromPmt_->SetCaption("          Payment #");
  if (mode == 1) LblFromPmt_->SetCaption("From Payment #");
  LblFromPmt_->SetEnabled(mode != 2);
  edtFromPmt_->SetEnabled(mode != 2);
  LblToPmt_->SetEnabled(mode == 1);
  edtToPmt_->SetEnabled(mode == 1);
}

// Turns the checked button into a mode, then applies the amount to the existing schedule. The loan
// fields are not read here, so edits to them wait for the next Calculate.
void AmortizationPage::btnRecalcExtraClick(ui::Component&) {
  if (rbOnePmt_->Checked()) {
    ExtraMode = 0;
    ExtraFromPmt = edtFromPmt_->AsInteger();
  } else if (rbRangePmts_->Checked()) {
    ExtraMode = 1;
    ExtraFromPmt = edtFromPmt_->AsInteger();
    ExtraToPmt = edtToPmt_->AsInteger();
  } else {
    // The payment numbers are not read in this mode and keep their earlier values; the extra is
    // applied from payment 1.
    ExtraMode = 2;
  }
  ExtraAmount = edtExtraAmount_->AsFloat();
  // The schedule checks the payment numbers itself.
  TMortgage& mortgage = Mortgage();
  if (ExtraMode == 0)
    mortgage.SetExtraPayment(ExtraFromPmt, ExtraAmount);
  else if (ExtraMode == 1)
    mortgage.SetExtraPaymentRange(ExtraFromPmt, ExtraToPmt, ExtraAmount);
  else
    mortgage.SetExtraPaymentsFrom(1, ExtraAmount);
  FillAmortizationGrid();
}

// Only hides the panel; extra payments already applied stay in the schedule.
void AmortizationPage::btnCancelClick(ui::Component&) {
  PnlAddExtra_->Hide();
}

// Takes the extras out of the schedule and refills the grid; the panel stays open with its
// entries.
void AmortizationPage::btnRemoveClick(ui::Component&) {
  Mortgage().ClearExtraPayments();
  FillAmortizationGrid();
}

// Part of MortgageHost: the schedule has no window of its own and shows its messages through the
// page.
void AmortizationPage::ShowExtraPaymentMessage(const std::string& text) {
  host_.Services().ShowMessage(ui::MessageKind::Information, "Information", text,
                               ui::MessageButtons::Ok);
}

void AmortizationPage::RepaintRemoveExtraPanelIfVisible() {
  if (PnlRemoveExtra_->IsShowing()) PnlRemoveExtra_->Repaint();
}

}  // namespace plenivar
