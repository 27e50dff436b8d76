/*
 * Builds the page's controls from tables that hold each field's place, texts, type, tab order and
 * reset values, and holds the reset and the page entry, which set fields and then recalculate. The
 * constructor makes the inputs, the results and the two panels first, then looks the fields up by
 * name to hang CalcECC on their exits. From then on the fields themselves carry the data: reset
 * and entry write them, CalcECC reads them back. The lock flags in the shared CalculatorState
 * decide which amounts it computes.
 */
#include "calculators/closing_costs_page.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace plenivar {

namespace {

constexpr int kFieldHeight = 21;

// Inputs: labels, then fields, in the left column.
constexpr int kInputLabelLeft = 8;
// Labels run from 8 to 150, 2 short of the fields at 152.
constexpr int kInputLabelWidth = 142;
constexpr int kInputLeft = 152;
constexpr int kMoneyWidth = 110;
constexpr int kPercentWidth = 80;
constexpr int kCountWidth = 60;
constexpr int kRatioWidth = 30;

// Results: label, lock buttons, field, in the right column.
constexpr int kResultLabelLeft = 300;
constexpr int kLockedLabelWidth = 148;  // leaves room for the lock buttons
constexpr int kResultLabelWidth = 184;
// A label of width 148 ends at 448, the 32-wide buttons run from 452 to 484 and the field starts
// at 488. Each gap is 4, so moving one of these means moving the others.
constexpr int kLockLeft = 452;
constexpr int kResultLeft = 488;
constexpr int kResultWidth = 92;
constexpr int kResultTop = 8;
// Fields 21 high leave 4 between rows.
constexpr int kResultPitch = 25;

constexpr int kLockHelpContext = 70;

// Puts a caption that has no field of its own where InputRow would put one.
ui::Rect LabelBeside(int top) {
  return {kInputLabelLeft, top + 3, kInputLabelWidth, 16};
}

// Starting the label 3 lower centres its 16 in the field's 21 to within half a unit.
constexpr FieldPlace InputRow(int top, int width) {
  return {{kInputLeft, top, width, kFieldHeight}, {kInputLabelLeft, top + 3, kInputLabelWidth, 16}};
}
// A caption in two lines stands centred beside its field.
constexpr FieldPlace TwoLineInput(int top, int width) {
  // Two lines of 16 from top - 6 reach top + 26, around the field's own middle. Only the first
  // line is placed here; BuildInputs adds the second.
  return {{kInputLeft, top, width, kFieldHeight}, {kInputLabelLeft, top - 6, kInputLabelWidth, 16}};
}
// The two ratios side by side under their own captions, below the inputs.
constexpr int kRatioTop = 292;

// Row 0 is at 8, row 3 at 8 + 3 * 25 = 83. kResultFields gives the row numbers by hand, so
// inserting a result means renumbering those below it.
constexpr FieldPlace ResultRow(int row, int labelWidth = kResultLabelWidth,
                               int width = kResultWidth) {
  const int top = kResultTop + row * kResultPitch;
  return {{kResultLeft, top, width, kFieldHeight}, {kResultLabelLeft, top + 3, labelWidth, 16}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = ClosingCostsPage;

// Tab order: the inputs in table order, then whichever of price, down
// payment and loan amount is typed (the computed look takes the others out).
const PageField<ClosingCostsPage> ClosingCostsPage::kInputFields[] = {
    {&P::edtECCIncome_,
     InputRow(8, kMoneyWidth),
     {"edtECCIncome", "Monthly Income", FieldType::Double, masks::kMoney17, Input, 0, 4000, 20,
      "lblPQIncome", Money, nullptr, "Monthly Income"}},
    {&P::edtECCDebt_,
     InputRow(32, kMoneyWidth),
     {"edtECCDebt", "Monthly Debt", FieldType::Double, masks::kMoney17, Input, 1, 450, 21,
      "lblPQMonthlyDebt", Money, nullptr, "Other Monthly Debt"}},
    {&P::edtEccInterest_,
     InputRow(56, kPercentWidth),
     {"edtEccInterest", "Interest Rate", FieldType::Double, masks::kPercent, Input, 2, 7, 22,
      "lblPQInterest", Percent5, nullptr, "Interest Rate"}},
    {&P::edtEccOriginationPoints_,
     InputRow(80, kPercentWidth),
     {"edtEccOriginationPoints", "Origination Points", FieldType::Double, masks::kDecimal, Input, 3,
      0, 23}},
    {&P::edtEccDiscountPoints_,
     InputRow(104, kPercentWidth),
     {"edtEccDiscountPoints", "Discount Points", FieldType::Double, masks::kDecimal, Input, 4, 0,
      24}},
    {&P::edtEccTerm_,
     InputRow(128, kCountWidth),
     {"edtEccTerm", "Term (Years)", FieldType::Int16, masks::kCount, Input, 5, 30, 25, "lblPQTerm",
      Integer, nullptr, "Term"}},
    {&P::edtEccDownPaymentPercent_,
     InputRow(152, kPercentWidth),
     {"edtEccDownPaymentPercent", "Down Payment Percent", FieldType::Double, masks::kPercent, Input,
      6, 20, 26, "lblPQDownPaymentPercent", Percent3}},
    {&P::edtECCTax_,
     TwoLineInput(180, kMoneyWidth),
     {"edtECCTax", "Real Estate Taxes", FieldType::Double, masks::kMoney17, Input, 7, 1800, 27}},
    {&P::edtECCInsurance_,
     TwoLineInput(212, kMoneyWidth),
     {"edtECCInsurance", "Homeowner's Insurance", FieldType::Double, masks::kMoney17, Input, 8, 360,
      28}},
    {&P::edtECCAssociationFee_,
     TwoLineInput(244, kMoneyWidth),
     {"edtECCAssociationFee", "Association Fee", FieldType::Double, masks::kMoney17, Input, 9, 0,
      29, "lblPQAssociationFee", Money, nullptr, "Assocation Fee"}},
};

// The debt ratio sits 56 to the right of the housing ratio, each caption 16 above its field. The
// values 28 and 40 match those btnLockRatiosClick writes.
const PageField<ClosingCostsPage> ClosingCostsPage::kRatioFields[] = {
    {&P::edtEccHousingRatio_,
     {{kInputLeft, kRatioTop, kRatioWidth, 21}, {kInputLeft, kRatioTop - 16, 48, 16}},
     {"edtEccHousingRatio", "Housing", FieldType::Double, masks::kTwoDigits, Input, 10, 28, 30}},
    {&P::edtEccDebtRatio_,
     {{kInputLeft + 56, kRatioTop, kRatioWidth, 21}, {kInputLeft + 56, kRatioTop - 16, 40, 16}},
     {"edtEccDebtRatio", "Debt", FieldType::Double, masks::kTwoDigits, Input, 11, 40, 31}},
};

// Never shown, never written.
const PageField<ClosingCostsPage> ClosingCostsPage::kHiddenFields[] = {
    {&P::edtHiddenOriginationPoints_,
     {{kInputLeft, 356, kPercentWidth, kFieldHeight}},
     {"edtHiddenOriginationPoints", "", FieldType::Double, masks::kGroupedDecimal, Hidden, 25,
      kNotReset}},
    {&P::edtHiddenDiscountPoints_,
     {{kInputLeft + kPercentWidth + 8, 356, kPercentWidth, kFieldHeight}},
     {"edtHiddenDiscountPoints", "", FieldType::Double, masks::kGroupedDecimal, Hidden, 26,
      kNotReset}},
};

// Results are 0 until CalcECC; the first three are typed or computed.
const PageField<ClosingCostsPage> ClosingCostsPage::kResultFields[] = {
    {&P::edtEccCPurchasePrice_,
     ResultRow(0, kLockedLabelWidth),
     {"edtEccCPurchasePrice", "Purchase Price", FieldType::Double, masks::kMoney17, Result, 12, 0,
      32, "lblPQPurchasePrice", Money, nullptr, "PURCHASE PRICE"}},
    {&P::edtEccCDownPayment_,
     ResultRow(1, kLockedLabelWidth),
     {"edtEccCDownPayment", "Down Payment Amount", FieldType::Double, masks::kMoney17, Result, 13,
      0, 33, "lblPQDownPayment", Money, "lblPQDP", "Down Payment"}},
    {&P::edtEccCLoanAmount_,
     ResultRow(2, kLockedLabelWidth),
     {"edtEccCLoanAmount", "Loan Amount", FieldType::Double, masks::kMoney17, Result, 14, 0, 34,
      "lblPQLoanAmount", Money, nullptr, "LOAN AMOUNT"}},
    {&P::edtEccCPandI_,
     ResultRow(3),
     {"edtEccCPandI", "Principal && Interest", FieldType::Double, masks::kMoney17, Result, 15, 0,
      35, "lblPQPandI", Money, nullptr, "Principal & Interest"}},
    {&P::edtEccCMonthlyTax_,
     ResultRow(4),
     {"edtEccCMonthlyTax", "Real Estate Taxes", FieldType::Double, masks::kMoney17, Result, 16, 0,
      36, "lblPQMonthlyTax", Money, nullptr, "Real Estate Taxes"}},
    {&P::edtEccCMonthlyInsurance_,
     ResultRow(5),
     {"edtEccCMonthlyInsurance", "Homeowner's Insurance", FieldType::Double, masks::kMoney17,
      Result, 17, 0, 37, "lblPQMonthlyInsurance", Money, nullptr, "Homeowner's Insurance"}},
    {&P::edtEccCpmi_,
     ResultRow(6),
     {"edtEccCpmi", "Private Mortgage Insurance", FieldType::Double, masks::kMoney17, Result, 18, 0,
      38, "lblPQPmi", Money, "lblPQPMIFirstMonth", "PMI (Private Mortgage Insurance)"}},
    {&P::edtEccCMonthlyPayment_,
     ResultRow(7),
     {"edtEccCMonthlyPayment", "Total Monthly Payment", FieldType::Double, masks::kMoney17, Result,
      19, 0, 39, "lblPQMonthlyPayment", Money, nullptr, "MONTHLY PAYMENT"}},
    {&P::edtEccCClosingCosts_,
     ResultRow(8),
     {"edtEccCClosingCosts", "", FieldType::Double, masks::kMoney17, Result, 20, 0, 41,
      "lblPQClosingCosts", Money, "lblPQCC", "ESTIMATED CLOSING COSTS"}},
    {&P::edtEccCEscrows_,
     ResultRow(9),
     {"edtEccCEscrows", "", FieldType::Double, masks::kMoney17, Result, 21, 0, 40,
      "lblPQEstimatedEscrows", Money, "lblPQEE", "ESTIMATED ESCROWS"}},
    {&P::edtEccCHousingRatio_,
     ResultRow(10, kResultLabelWidth, kRatioWidth),
     {"edtEccCHousingRatio", "Your Actual Housing Ratio", FieldType::Double, masks::kTwoDigits,
      Result, 22, 0, 43, "lblPQHousingRatio", Percent3}},
    {&P::edtEccCDebtRatio_,
     ResultRow(11, kResultLabelWidth, kRatioWidth),
     {"edtEccCDebtRatio", "Your Actual Debt Ratio", FieldType::Double, masks::kTwoDigits, Result,
      23, 0, 44, "lblPQDebtRatio", Percent3}},
    {&P::edtEccCCashRequiredToClose_,
     ResultRow(12),
     {"edtEccCCashRequiredToClose", "Cash Required at Closing", FieldType::Double, masks::kMoney17,
      Result, 24, 0, 42}},
};

// Needs no page: the descriptions come from static tables, joined once on the first call and kept
// from then on. The panels' fields follow the page's own, and that order carries through to
// ValueFields.
FieldDescriptions ClosingCostsPage::Fields() {
  static const std::vector<FieldDescription> fields = [] {
    std::vector<FieldDescription> all =
        FactsOf<ClosingCostsPage>({kInputFields, kRatioFields, kHiddenFields, kResultFields});
    const std::vector<FieldDescription> panels = PanelFields();
    all.insert(all.end(), panels.begin(), panels.end());
    return all;
  }();
  return fields;
}

// All controls have to exist before the exits are set, since Form().Get finds each field by name,
// and the panels before they get a tab order. The loop reaches the panels' fields as well, because
// Fields() includes them.
ClosingCostsPage::ClosingCostsPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  BuildInputs();
  BuildResults();
  BuildFeePanel();
  BuildEscrowPanel();

  // After the described fields.
  pnlClosing_->SetTabOrder(27);
  // The described page fields take 0 to 26, the last two being the hidden ones.
  pnlEscrow_->SetTabOrder(28);

  // Leaving any field but the two hidden points recomputes the page.
  for (const FieldDescription& field : Fields())
    if (std::none_of(std::begin(kHiddenFields), std::end(kHiddenFields),
                     [&](const auto& hidden) { return hidden.facts.name == field.name; }))
      Form().Get<ui::PictureField>(field.name).OnExit = [this](ui::Component& s) { CalcECC(s); };
}

// Works down the left column from the tables. AddField and AddFields fill the member that each
// table row names, so those pointers can be used only after the call.
void ClosingCostsPage::BuildInputs() {
  // The second lines of the captions in two lines; each is part of its caption.
  const std::pair<ui::PictureField * ClosingCostsPage::*, const char*> secondLines[] = {
      {&P::edtECCTax_, "(Annual Estimate)"},
      {&P::edtECCInsurance_, "(Annual Estimate)"},
      {&P::edtECCAssociationFee_, "(MonthlyEstimate)"},
  };
  for (const auto& input : kInputFields) {
    ui::PictureField& field = AddField(nullptr, input);
    for (const auto& [member, text] : secondLines) {
      // Rows are told apart by the member they fill; seven of the ten inputs have no second line.
      if (member != input.member) continue;
      ui::Rect bounds = input.place.labelBounds;
      // For the taxes the field is at 180, the first line at 174 and this one at 190.
      bounds.top += 16;
      // The name edtECCTax becomes lblECCTax2; the swap relies on a prefix of three letters.
      auto& second =
          AddLabel(nullptr, std::string(input.facts.name).replace(0, 3, "lbl") + "2", text, bounds);
      // The first line is passed again with the second, so that the field is labelled by both.
      field.SetLabelledBy({field.LabelledBy().front(), &second});
    }
  }

  AddLabel(nullptr, "lblEccQualifyingRatios", "Qualifying Ratios", LabelBeside(kRatioTop));
  AddFields(nullptr, kRatioFields);

  // Runs from 8 to 292, clear of the result column at 300, and ends at 352, above the hidden
  // fields at 356.
  auto& note =
      AddLabel(nullptr, "lblEccKeyNote", "Clicking on a key allows you to modify default values.",
               {kInputLabelLeft, kRatioTop + 30, 284, 30});
  note.SetWordWrap(true);
  note.SetFontColor(ui::Color::Navy);

  AddFields(nullptr, kHiddenFields);
  edtHiddenOriginationPoints_->Hide();
  edtHiddenDiscountPoints_->Hide();

  // The ratio pair is never shown; its buttons sit beside the ratios.
  const ui::Rect beside{kInputLeft + 104, kRatioTop - 1, 32, 22};
  // Both buttons share one spot and start invisible. Their left edge, 256, lies beyond the debt
  // ratio, which ends at 238.
  btnUnlockRatios_ =
      &AddLockButton(nullptr, "btnUnlockRatios", "Click to unlock Ratios", "unlock", beside, false);
  btnLockRatios_ =
      &AddLockButton(nullptr, "btnLockRatios", "Click to lock Ratios", "lock", beside, false);
  btnUnlockRatios_->OnClick = [this](ui::Component& s) { btnUnlockRatiosClick(s); };
  btnLockRatios_->OnClick = [this](ui::Component& s) { btnLockRatiosClick(s); };
}

// Walks kResultFields with one cursor, so the calls below follow the table's order. The 13
// result() calls match its 13 rows: a new row needs its own call in the right place, and a call
// too many would read past the table.
void ClosingCostsPage::BuildResults() {
  const PageField<ClosingCostsPage>* next = kResultFields;
  // Steps on after adding, so next - 1 is the row just built and next the row to come.
  auto result = [&] { AddField(nullptr, *next++); };
  // Holds the addresses of the button members, because lockPair fills them.
  struct LockPair {
    ui::Button** unlock;
    const char* unlockName;
    const char* unlockHint;
    ui::Button** lock;
    const char* lockName;
    const char* lockHint;
  };
  auto lockPair = [&](const LockPair& pair) {
    // Takes the row just built, so lockPair must follow its result(). One unit higher, the 22-high
    // button lines up with the 21-high field: 7 for the price at 8. Both buttons take the same
    // place, and Unlock starts as the visible one, the look of a computed amount.
    const ui::Rect bounds{kLockLeft, (next - 1)->place.bounds.top - 1, 32, 22};
    *pair.unlock =
        &AddLockButton(nullptr, pair.unlockName, pair.unlockHint, "unlock", bounds, true);
    *pair.lock = &AddLockButton(nullptr, pair.lockName, pair.lockHint, "lock", bounds, false);
  };

  result();
  lockPair({&btnUnlockPurchasePrice_, "btnUnlockPurchasePrice", "Click to unlock purchase price",
            &btnLockPurchasePrice_, "btnLockPurchasePrice", "Click to lock purchase price"});
  result();
  lockPair({&btnUnlockDownPayment_, "btnUnlockDownPayment", "Click to unlock down payment amount",
            &btnLockDownPayment_, "btnLockDownPayment", "Click to lock down payment amount"});
  result();
  lockPair({&btnUnlockLoanAmount_, "btnUnlockLoanAmount", "Click to unlock loan amount",
            &btnLockLoanAmount_, "btnLockLoanAmount", "Click to lock loan amount"});
  btnUnlockPurchasePrice_->OnClick = [this](ui::Component& s) { btnUnlockPurchasePriceClick(s); };
  btnLockPurchasePrice_->OnClick = [this](ui::Component& s) { btnLockPurchasePriceClick(s); };
  btnUnlockDownPayment_->OnClick = [this](ui::Component& s) { btnUnlockDownPaymentClick(s); };
  btnLockDownPayment_->OnClick = [this](ui::Component& s) { btnLockDownPaymentClick(s); };
  btnUnlockLoanAmount_->OnClick = [this](ui::Component& s) { btnUnlockLoanAmountClick(s); };
  btnLockLoanAmount_->OnClick = [this](ui::Component& s) { btnLockLoanAmountClick(s); };

  // The kit reads "&" as a mnemonic mark: "&&" shows one.
  result();
  result();
  result();
  result();
  result();

  // The two totals are captioned by the buttons that open their line items;
  // like the menu page's buttons their captions turn red under the mouse.
  auto opener = [&](ui::Button*& out, const char* name, const char* caption) {
    out = &Form().Add<ui::Button>(&GetPage(), name, caption, ui::ButtonStyle::Picture);
    // Uses next, not next - 1: the opener is made before the total it stands beside, at 208 for
    // row 8.
    out->SetBounds(kResultLabelLeft, next->place.bounds.top, kResultLabelWidth, 22);
    out->SetHint("View line items");
    // Its caption also names the total beside it.
    out->SetNameQualifier("line items");
    out->SetFontColor(ui::Color::Black);
    // The sender is this button, hence the cast to ui::Control.
    out->OnMouseEnter = [](ui::Component& s) {
      static_cast<ui::Control&>(s).SetFontColor(ui::Color::Red);
    };
    out->OnMouseLeave = [](ui::Component& s) {
      static_cast<ui::Control&>(s).SetFontColor(ui::Color::Black);
    };
  };
  opener(btnCalcClosing_, "btnCalcClosing", "Estimated Closing Costs");
  btnCalcClosing_->OnClick = [this](ui::Component& s) { btnCalcClosingClick(s); };
  result();
  opener(btnCalcEscrows_, "btnCalcEscrows", "Estimated Escrows");
  btnCalcEscrows_->OnClick = [this](ui::Component& s) { btnCalcEscrowsClick(s); };
  result();
  // Both totals have an empty caption in their table, so the button beside each serves as its
  // label. This has to wait until button and field exist.
  edtEccCClosingCosts_->SetLabelledBy({btnCalcClosing_});
  edtEccCEscrows_->SetLabelledBy({btnCalcEscrows_});

  result();
  result();
  result();
}

// A null parent puts the button on the page itself. It has a picture and no text, so the hint is
// what spells out its action.
ui::Button& ClosingCostsPage::AddLockButton(ui::Control* parent, const char* name, const char* hint,
                                            const char* picture, ui::Rect bounds, bool visible) {
  auto& button = Form().Add<ui::Button>(parent ? parent : &GetPage(), name, std::string{},
                                        ui::ButtonStyle::Picture);
  button.SetBounds(bounds);
  button.SetPicture(picture);
  button.SetHint(hint);
  button.SetHelpContext(kLockHelpContext);
  button.SetVisible(visible);
  return button;
}

// Picks the descriptions that carry a sample and finds their controls by name, anew on each call.
// Reordering a table therefore reorders the result.
std::vector<ui::PictureField*> ClosingCostsPage::ValueFields() const {
  std::vector<ui::PictureField*> fields;
  for (const FieldDescription& field : Fields())
    if (field.sample) fields.push_back(&Form().Get<ui::PictureField>(field.name));
  return fields;
}

// Covers the panels' fields too. The results are brought into line by CalcECC, which ResetECC runs
// afterwards.
void ClosingCostsPage::SetValues(bool samples) {
  SetValueSet(Fields(), samples);
}

// Unlike AfterLock, this leaves the tab stops alone and moves no focus.
void ClosingCostsPage::EnableIncomeAndDebt() {
  for (ui::PictureField* field : {edtECCIncome_, edtECCDebt_}) {
    field->SetEnabled(true);
    field->SetFontColor(ui::Color::WindowText);
  }
}

// Each click ends in AfterLock, so only the last one needed finds all three amounts computed and
// enables income and debt. With no Lock button visible nothing happens here, AfterLock included.
void ClosingCostsPage::LockComputedFields(ui::Component& sender) {
  // The button's own visibility: the page itself may be hidden.
  if (btnLockDownPayment_->Visible()) btnLockDownPaymentClick(sender);
  // At most one of these two runs, since unlocking either amount locks the other.
  if (btnLockLoanAmount_->Visible()) btnLockLoanAmountClick(sender);
  if (btnLockPurchasePrice_->Visible()) btnLockPurchasePriceClick(sender);
}

// The order matters: locking first makes CalcECC take its all-computed case on the new values, and
// printing goes off last because CalcECC turns it on.
void ClosingCostsPage::ResetECC(ui::Component& sender) {
  EnableIncomeAndDebt();
  LockComputedFields(sender);
  const bool samples = state_.ValueSet != 0;
  // The samples include income 4000, debt 450, ratios 28 and 40, and yearly taxes of 1800 and
  // insurance of 360. CalcECC then allows the smaller of 1120 and 1150, takes off 150 + 30 and has
  // 940 a month to size the loan; at 20 percent down the mortgage insurance rate is 0.
  SetValues(samples);
  if (samples) FocusIfShowing(*edtECCIncome_);
  CalcECC(sender);
  host_.DisallowPrinting(sender);
}

void ClosingCostsPage::EnterPage(ui::Component& sender) {
  // Written before the focus moves, because leaving a field runs CalcECC, which takes both ratios
  // from their fields and not from the state.
  edtEccHousingRatio_->SetAsFloat(state_.HousingRatio);
  edtEccDebtRatio_->SetAsFloat(state_.DebtRatio);
  const bool qualifying = state_.Locks.PriceDownPaymentAndLoanLocked();
  // Outside the all-computed case the lock handlers keep income disabled, so the focus goes to the
  // interest rate instead.
  FocusIfShowing(qualifying ? *edtECCIncome_ : *edtEccInterest_);
  // Still needed after the focus call, which recomputes only if it makes a field lose the focus.
  CalcECC(sender);
}

// The name is appended without a separator, so the folder has to end with one.
std::string ClosingCostsPage::IniPath() const {
  return host_.ProgramFolder() + "PLVR.INI";
}

}  // namespace plenivar
