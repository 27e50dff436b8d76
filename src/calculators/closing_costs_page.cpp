#include "calculators/closing_costs_page.h"

#include <initializer_list>
#include <iterator>
#include <string>

namespace plenivar {

namespace {

constexpr int kFieldHeight = 21;

// Inputs: labels, then fields, in the left column.
constexpr int kInputLabelLeft = 8;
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
constexpr int kLockLeft = 452;
constexpr int kResultLeft = 488;
constexpr int kResultWidth = 92;
constexpr int kResultTop = 8;
constexpr int kResultPitch = 25;

constexpr int kLockHelpContext = 70;

ui::Rect LabelBeside(int top) {
  return {kInputLabelLeft, top + 3, kInputLabelWidth, 16};
}

}  // namespace

ClosingCostsPage::ClosingCostsPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  BuildInputs();
  BuildResults();
  BuildFeePanel();
  BuildEscrowPanel();

  // Tab order: the inputs in table order, then whichever of price, down
  // payment and loan amount is typed (the computed look takes the others out).
  int order = 0;
  for (ui::PictureField* field : InputsAndResults()) field->SetTabOrder(order++);
  for (ui::PictureField* field : {edtHiddenOriginationPoints_, edtHiddenDiscountPoints_})
    field->SetTabOrder(order++);
  pnlClosing_->SetTabOrder(order++);
  pnlEscrow_->SetTabOrder(order++);

  for (ui::PictureField* field : ValueFields())
    field->OnExit = [this](ui::Component& s) { CalcECC(s); };
  for (ui::PictureField* field : {edtOriginationFee_, edtSellerPaid_, edtClosingPMI_, edtIP_})
    field->OnExit = [this](ui::Component& s) { CalcECC(s); };
}

void ClosingCostsPage::BuildInputs() {
  using ui::FieldType;
  int top = 8;
  // A caption in two lines (second line given) stands centred beside its field.
  auto input = [&](ui::PictureField*& out, const char* name, FieldType type, const char* mask,
                   int width, const char* caption, int pitch = 24,
                   const char* secondLine = nullptr) {
    const int labelTop = secondLine ? top - 6 : top + 3;
    out = &AddField(nullptr, name, type, mask, {kInputLeft, top, width, kFieldHeight}, caption,
                    {kInputLabelLeft, labelTop, kInputLabelWidth, 16});
    out->SetLockedLook(false);
    if (secondLine) {
      // The second line is part of the caption ("(Annual Estimate)").
      auto& second = AddLabel(nullptr, std::string(name).replace(0, 3, "lbl") + "2", secondLine,
                              {kInputLabelLeft, labelTop + 16, kInputLabelWidth, 16});
      out->SetLabelledBy({out->LabelledBy().front(), &second});
    }
    top += pitch;
  };
  input(edtECCIncome_, "edtECCIncome", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Monthly Income");
  input(edtECCDebt_, "edtECCDebt", FieldType::Double, masks::kMoney17, kMoneyWidth, "Monthly Debt");
  input(edtEccInterest_, "edtEccInterest", FieldType::Double, masks::kPercent, kPercentWidth,
        "Interest Rate");
  input(edtEccOriginationPoints_, "edtEccOriginationPoints", FieldType::Double, masks::kDecimal,
        kPercentWidth, "Origination Points");
  input(edtEccDiscountPoints_, "edtEccDiscountPoints", FieldType::Double, masks::kDecimal,
        kPercentWidth, "Discount Points");
  input(edtEccTerm_, "edtEccTerm", FieldType::Int16, masks::kCount, kCountWidth, "Term (Years)");
  input(edtEccDownPaymentPercent_, "edtEccDownPaymentPercent", FieldType::Double, masks::kPercent,
        kPercentWidth, "Down Payment Percent", 28);
  input(edtECCTax_, "edtECCTax", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Real Estate Taxes", 32, "(Annual Estimate)");
  input(edtECCInsurance_, "edtECCInsurance", FieldType::Double, masks::kMoney17, kMoneyWidth,
        "Homeowner's Insurance", 32, "(Annual Estimate)");
  input(edtECCAssociationFee_, "edtECCAssociationFee", FieldType::Double, masks::kMoney17,
        kMoneyWidth, "Association Fee", 32, "(MonthlyEstimate)");

  // The two ratios side by side under their own captions.
  const int ratioTop = top + 16;
  AddLabel(nullptr, "lblEccQualifyingRatios", "Qualifying Ratios", LabelBeside(ratioTop));
  edtEccHousingRatio_ = &AddField(nullptr, "edtEccHousingRatio", FieldType::Double,
                                  masks::kTwoDigits, {kInputLeft, ratioTop, kRatioWidth, 21},
                                  "Housing", {kInputLeft, ratioTop - 16, 48, 16});
  edtEccDebtRatio_ = &AddField(nullptr, "edtEccDebtRatio", FieldType::Double, masks::kTwoDigits,
                               {kInputLeft + 56, ratioTop, kRatioWidth, 21}, "Debt",
                               {kInputLeft + 56, ratioTop - 16, 40, 16});
  edtEccHousingRatio_->SetLockedLook(false);
  edtEccDebtRatio_->SetLockedLook(false);

  auto& note =
      AddLabel(nullptr, "lblEccKeyNote", "Clicking on a key allows you to modify default values.",
               {kInputLabelLeft, ratioTop + 30, 284, 30});
  note.SetWordWrap(true);
  note.SetFontColor(ui::Color::Navy);

  // Never shown, never written.
  edtHiddenOriginationPoints_ =
      &AddField(nullptr, "edtHiddenOriginationPoints", FieldType::Double, masks::kGroupedDecimal,
                {kInputLeft, 356, kPercentWidth, kFieldHeight});
  edtHiddenDiscountPoints_ =
      &AddField(nullptr, "edtHiddenDiscountPoints", FieldType::Double, masks::kGroupedDecimal,
                {kInputLeft + kPercentWidth + 8, 356, kPercentWidth, kFieldHeight});
  edtHiddenOriginationPoints_->Hide();
  edtHiddenDiscountPoints_->Hide();

  // The ratio pair is never shown; its buttons sit beside the ratios.
  const ui::Rect beside{kInputLeft + 104, ratioTop - 1, 32, 22};
  btnUnlockRatios_ =
      &AddLockButton(nullptr, "btnUnlockRatios", "Click to unlock Ratios", "unlock", beside, false);
  btnLockRatios_ =
      &AddLockButton(nullptr, "btnLockRatios", "Click to lock Ratios", "lock", beside, false);
  btnUnlockRatios_->OnClick = [this](ui::Component& s) { btnUnlockRatiosClick(s); };
  btnLockRatios_->OnClick = [this](ui::Component& s) { btnLockRatiosClick(s); };
}

void ClosingCostsPage::BuildResults() {
  using ui::FieldType;
  int top = kResultTop;
  auto result = [&](ui::PictureField*& out, const char* name, const char* mask, int width,
                    const char* caption, int labelWidth) {
    out = &AddField(nullptr, name, FieldType::Double, mask, {kResultLeft, top, width, kFieldHeight},
                    caption ? caption : "", {kResultLabelLeft, top + 3, labelWidth, 16});
    out->SetLockedLook(true);
    top += kResultPitch;
  };
  struct LockPair {
    ui::Button** unlock;
    const char* unlockName;
    const char* unlockHint;
    ui::Button** lock;
    const char* lockName;
    const char* lockHint;
  };
  auto lockPair = [&](const LockPair& pair) {
    const ui::Rect bounds{kLockLeft, top - kResultPitch - 1, 32, 22};
    *pair.unlock =
        &AddLockButton(nullptr, pair.unlockName, pair.unlockHint, "unlock", bounds, true);
    *pair.lock = &AddLockButton(nullptr, pair.lockName, pair.lockHint, "lock", bounds, false);
  };

  result(edtEccCPurchasePrice_, "edtEccCPurchasePrice", masks::kMoney17, kResultWidth,
         "Purchase Price", kLockedLabelWidth);
  lockPair({&btnUnlockPurchasePrice_, "btnUnlockPurchasePrice", "Click to unlock purchase price",
            &btnLockPurchasePrice_, "btnLockPurchasePrice", "Click to lock purchase price"});
  result(edtEccCDownPayment_, "edtEccCDownPayment", masks::kMoney17, kResultWidth,
         "Down Payment Amount", kLockedLabelWidth);
  lockPair({&btnUnlockDownPayment_, "btnUnlockDownPayment", "Click to unlock down payment amount",
            &btnLockDownPayment_, "btnLockDownPayment", "Click to lock down payment amount"});
  result(edtEccCLoanAmount_, "edtEccCLoanAmount", masks::kMoney17, kResultWidth, "Loan Amount",
         kLockedLabelWidth);
  lockPair({&btnUnlockLoanAmount_, "btnUnlockLoanAmount", "Click to unlock loan amount",
            &btnLockLoanAmount_, "btnLockLoanAmount", "Click to lock loan amount"});
  btnUnlockPurchasePrice_->OnClick = [this](ui::Component& s) { btnUnlockPurchasePriceClick(s); };
  btnLockPurchasePrice_->OnClick = [this](ui::Component& s) { btnLockPurchasePriceClick(s); };
  btnUnlockDownPayment_->OnClick = [this](ui::Component& s) { btnUnlockDownPaymentClick(s); };
  btnLockDownPayment_->OnClick = [this](ui::Component& s) { btnLockDownPaymentClick(s); };
  btnUnlockLoanAmount_->OnClick = [this](ui::Component& s) { btnUnlockLoanAmountClick(s); };
  btnLockLoanAmount_->OnClick = [this](ui::Component& s) { btnLockLoanAmountClick(s); };

  // The kit reads "&" as a mnemonic mark: "&&" shows one.
  result(edtEccCPandI_, "edtEccCPandI", masks::kMoney17, kResultWidth, "Principal && Interest",
         kResultLabelWidth);
  result(edtEccCMonthlyTax_, "edtEccCMonthlyTax", masks::kMoney17, kResultWidth,
         "Real Estate Taxes", kResultLabelWidth);
  result(edtEccCMonthlyInsurance_, "edtEccCMonthlyInsurance", masks::kMoney17, kResultWidth,
         "Homeowner's Insurance", kResultLabelWidth);
  result(edtEccCpmi_, "edtEccCpmi", masks::kMoney17, kResultWidth, "Private Mortgage Insurance",
         kResultLabelWidth);
  result(edtEccCMonthlyPayment_, "edtEccCMonthlyPayment", masks::kMoney17, kResultWidth,
         "Total Monthly Payment", kResultLabelWidth);

  // The two totals are captioned by the buttons that open their line items;
  // like the menu page's buttons their captions turn red under the mouse.
  auto opener = [&](ui::Button*& out, const char* name, const char* caption) {
    out = &Form().Add<ui::Button>(&GetPage(), name, caption, ui::ButtonStyle::Picture);
    out->SetBounds(kResultLabelLeft, top, kResultLabelWidth, 22);
    out->SetHint("View line items");
    // Its caption also names the total beside it.
    out->SetNameQualifier("line items");
    out->SetFontColor(ui::Color::Black);
    out->OnMouseEnter = [](ui::Component& s) {
      static_cast<ui::Control&>(s).SetFontColor(ui::Color::Red);
    };
    out->OnMouseLeave = [](ui::Component& s) {
      static_cast<ui::Control&>(s).SetFontColor(ui::Color::Black);
    };
  };
  opener(btnCalcClosing_, "btnCalcClosing", "Estimated Closing Costs");
  btnCalcClosing_->OnClick = [this](ui::Component& s) { btnCalcClosingClick(s); };
  result(edtEccCClosingCosts_, "edtEccCClosingCosts", masks::kMoney17, kResultWidth, nullptr,
         kResultLabelWidth);
  opener(btnCalcEscrows_, "btnCalcEscrows", "Estimated Escrows");
  btnCalcEscrows_->OnClick = [this](ui::Component& s) { btnCalcEscrowsClick(s); };
  result(edtEccCEscrows_, "edtEccCEscrows", masks::kMoney17, kResultWidth, nullptr,
         kResultLabelWidth);
  edtEccCClosingCosts_->SetLabelledBy({btnCalcClosing_});
  edtEccCEscrows_->SetLabelledBy({btnCalcEscrows_});

  result(edtEccCHousingRatio_, "edtEccCHousingRatio", masks::kTwoDigits, kRatioWidth,
         "Your Actual Housing Ratio", kResultLabelWidth);
  result(edtEccCDebtRatio_, "edtEccCDebtRatio", masks::kTwoDigits, kRatioWidth,
         "Your Actual Debt Ratio", kResultLabelWidth);
  result(edtEccCCashRequiredToClose_, "edtEccCCashRequiredToClose", masks::kMoney17, kResultWidth,
         "Cash Required at Closing", kResultLabelWidth);
}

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

std::vector<ui::PictureField*> ClosingCostsPage::InputsAndResults() const {
  return {edtECCIncome_,
          edtECCDebt_,
          edtEccInterest_,
          edtEccOriginationPoints_,
          edtEccDiscountPoints_,
          edtEccTerm_,
          edtEccDownPaymentPercent_,
          edtECCTax_,
          edtECCInsurance_,
          edtECCAssociationFee_,
          edtEccHousingRatio_,
          edtEccDebtRatio_,
          edtEccCPurchasePrice_,
          edtEccCDownPayment_,
          edtEccCLoanAmount_,
          edtEccCPandI_,
          edtEccCMonthlyTax_,
          edtEccCMonthlyInsurance_,
          edtEccCpmi_,
          edtEccCMonthlyPayment_,
          edtEccCClosingCosts_,
          edtEccCEscrows_,
          edtEccCHousingRatio_,
          edtEccCDebtRatio_,
          edtEccCCashRequiredToClose_};
}

std::vector<ui::PictureField*> ClosingCostsPage::ValueFields() const {
  std::vector<ui::PictureField*> fields = InputsAndResults();
  fields.insert(
      fields.end(),
      {edtLOF_,        edtAF_,         edtCR_,       edtTSF_,    edtLPF_,        edtSTT_,
       edtTS_,         edtTIF_,        edtRF_,       edtOF_,     edtII_,         edtPMII_,
       edtHOIP_,       edtHOII_,       edtPTI_,      edtIIDays_, edtPMIPercent_, edtPMIIMonths_,
       edtHOIPMonths_, edtHOIIMonths_, edtPTIMonths_});
  return fields;
}

void ClosingCostsPage::SetValues(bool samples) {
  // The sample set, in the order of ValueFields(); results are 0 until CalcECC.
  // clang-format off
  static constexpr double kSamples[] = {
      4000, 450, 7, 0, 0, 30, 20, 1800, 360, 0, 28, 40,    // inputs
      0,    0,   0, 0, 0, 0,  0,  0,    0,   0, 0,  0, 0,  // results
      0,    275, 47, 275, 525, 0, 55, 0, 125, 25,          // fees
      391.23, 0, 360, 60, 450,                             // escrow amounts
      15,   0,   2, 12, 2, 3};                             // counts and the rate
  // clang-format on
  const std::vector<ui::PictureField*> fields = ValueFields();
  static_assert(std::size(kSamples) == 46);
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetAsFloat(samples ? kSamples[i] : 0);
}

void ClosingCostsPage::EnableIncomeAndDebt() {
  for (ui::PictureField* field : {edtECCIncome_, edtECCDebt_}) {
    field->SetEnabled(true);
    field->SetFontColor(ui::Color::WindowText);
  }
}

void ClosingCostsPage::LockComputedFields(ui::Component& sender) {
  // The button's own visibility: the page itself may be hidden.
  if (btnLockDownPayment_->Visible()) btnLockDownPaymentClick(sender);
  if (btnLockLoanAmount_->Visible()) btnLockLoanAmountClick(sender);
  if (btnLockPurchasePrice_->Visible()) btnLockPurchasePriceClick(sender);
}

void ClosingCostsPage::ResetECC(ui::Component& sender) {
  EnableIncomeAndDebt();
  LockComputedFields(sender);
  const bool samples = state_.ValueSet != 0;
  SetValues(samples);
  if (samples) FocusIfShowing(*edtECCIncome_);
  CalcECC(sender);
  host_.DisallowPrinting(sender);
}

void ClosingCostsPage::EnterPage(ui::Component& sender) {
  edtEccHousingRatio_->SetAsFloat(state_.HousingRatio);
  edtEccDebtRatio_->SetAsFloat(state_.DebtRatio);
  const bool qualifying = state_.Locks.PriceDownPaymentAndLoanLocked();
  FocusIfShowing(qualifying ? *edtECCIncome_ : *edtEccInterest_);
  CalcECC(sender);
}

std::string ClosingCostsPage::IniPath() const {
  return host_.ProgramFolder() + "PLVR.INI";
}

}  // namespace plenivar
