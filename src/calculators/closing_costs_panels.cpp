// The two line-item panels over the input column: the fees behind the closing
// costs (their defaults read from PLVR.INI on every opening) and the day and
// month counts behind the escrows (from the cached defaults). Each OK saves
// its panel's values to PLVR.INI.
#include <cstddef>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "calculators/closing_costs_page.h"
#include "platform/ini_file.h"
#include "platform/regional_settings.h"
#include "settings/ini_keys.h"

namespace plenivar {

namespace {

constexpr ui::Rect kPanelBounds{4, 4, 290, 372};
constexpr int kFirstRowTop = 28;
constexpr int kCloseHelpContext = 70;

constexpr FieldPlace Fee(int row) {
  const int top = kFirstRowTop + row * 23;
  return {{160, top, 92, 21}, {8, top + 3, 150, 16}};
}
// The escrow rows: a caption over an amount and its count of days or months.
constexpr int kEscrowPitch = 44;
constexpr FieldPlace EscrowAmount(int row) {
  return {{8, kFirstRowTop + row * kEscrowPitch + 17, 92, 21}};
}
constexpr FieldPlace EscrowCount(int row) {
  return {{108, kFirstRowTop + row * kEscrowPitch + 17, 56, 21}};
}
constexpr int kAfterEscrowRows = kFirstRowTop + 5 * kEscrowPitch;

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = ClosingCostsPage;

// The computed fees have the locked look; the closing-cost sum leaves out the seller's share.
const PageField<ClosingCostsPage> ClosingCostsPage::kFeeFields[] = {
    {&P::edtOriginationFee_,
     Fee(0),
     {"edtOriginationFee", "Loan Origination Fee", FieldType::Double, masks::kMoney10, Result, 0,
      kNotReset, kNotStored, "lblPQOriginationFee", Money}},
    {&P::edtLOF_,
     Fee(1),
     {"edtLOF", "Discount Points", FieldType::Double, masks::kMoney10, Result, 1, 0, 45,
      "lblPQDiscountPoints", Money}},
    {&P::edtAF_,
     Fee(2),
     {"edtAF", "Appraisal Fee", FieldType::Double, masks::kMoney11, Input, 2, 275, 46,
      "lblPQAppraisalFee", Money, nullptr, "Appraisal Fee"}},
    {&P::edtCR_,
     Fee(3),
     {"edtCR", "Credit Report", FieldType::Double, masks::kMoney11, Input, 3, 47, 47,
      "lblPQCreditReportFee", Money, nullptr, "Credit Report Fee"}},
    {&P::edtTSF_,
     Fee(4),
     {"edtTSF", "Tax-related Service Fee", FieldType::Double, masks::kMoney11, Input, 4, 275, 48,
      "lblPQUnderwritingFee", Money, nullptr, "Tax-related Service Fee"}},
    {&P::edtLPF_,
     Fee(5),
     {"edtLPF", "Lender's Inspection Fee", FieldType::Double, masks::kMoney11, Input, 5, 525, 49,
      "lblPQAttorneyFee", Money, nullptr, "Lender's Inspection Fee"}},
    {&P::edtTIF_,
     Fee(6),
     {"edtTIF", "Title Insurance", FieldType::Double, masks::kMoney11, Input, 6, 0, 52,
      "lblPQTitleInsurance", Money, nullptr, "Title Insurance"}},
    {&P::edtTS_,
     Fee(7),
     {"edtTS", "Title Search", FieldType::Double, masks::kMoney11, Input, 7, 55, 51,
      "lblPQMortgageRecordingFee", Money, nullptr, "Title Search"}},
    {&P::edtSTT_,
     Fee(8),
     {"edtSTT", "Escrow Closing Fee", FieldType::Double, masks::kMoney11, Input, 8, 0, 50,
      "lblPQTransferTax", Money, nullptr, "Escrow / Closing Fee"}},
    {&P::edtRF_,
     Fee(9),
     {"edtRF", "Recording Fee", FieldType::Double, masks::kMoney11, Input, 9, 125, 53,
      "lblPQCertifiedPlotPlan", Money, nullptr, "Recording Fee"}},
    {&P::edtClosingPMI_,
     Fee(10),
     {"edtClosingPMI", "PMI", FieldType::Double, masks::kMoney10, Result, 10, kNotReset}},
    {&P::edtOF_,
     Fee(11),
     {"edtOF", "Other Fees", FieldType::Double, masks::kMoney11, Input, 11, 25, 54, "lblPQOther",
      Money, nullptr, "Other Fees"}},
    {&P::edtSellerPaid_,
     Fee(12),
     {"edtSellerPaid", "Seller Paid Costs", FieldType::Double, masks::kMoney11, Input, 12,
      kNotReset, kNotStored, "lblSellerPaidCosts", Money, nullptr, "(Minus) Seller Paid Costs"}},
};

// Amount and count of each row, then the rate; the PMI months are never shown.
const PageField<ClosingCostsPage> ClosingCostsPage::kEscrowFields[] = {
    {&P::edtII_,
     EscrowAmount(0),
     {"edtII", "", FieldType::Double, masks::kMoney10, Result, 0, 391.23, 55,
      "lblPQPrepaidInterest", Money, nullptr, "Prepaid Interest"}},
    {&P::edtIIDays_,
     EscrowCount(0),
     {"edtIIDays", "", FieldType::Int16, masks::kCount, Input, 1, 15, 60}},
    {&P::edtPTI_,
     EscrowAmount(1),
     {"edtPTI", "", FieldType::Double, masks::kMoney10, Result, 2, 450, 59, "lblPQRealEstateTaxes",
      Money, nullptr, "Real Estate Taxes"}},
    {&P::edtPTIMonths_,
     EscrowCount(1),
     {"edtPTIMonths", "", FieldType::Int16, masks::kCount, Input, 3, 3, 65}},
    {&P::edtHOIP_,
     EscrowAmount(2),
     {"edtHOIP", "", FieldType::Double, masks::kMoney10, Result, 4, 360, 57,
      "lblPQHomeownersInsurance", Money, nullptr, "Homeowner's Insurance (First Year)"}},
    {&P::edtHOIPMonths_,
     EscrowCount(2),
     {"edtHOIPMonths", "", FieldType::Int16, masks::kCount, Input, 5, 12, 63}},
    {&P::edtHOII_,
     EscrowAmount(3),
     {"edtHOII", "", FieldType::Double, masks::kMoney10, Result, 6, 60, 58, "lblPQInsuranceRenewal",
      Money, nullptr, "Homeowner's Insurance (Renewal)"}},
    {&P::edtHOIIMonths_,
     EscrowCount(3),
     {"edtHOIIMonths", "", FieldType::Int16, masks::kCount, Input, 7, 2, 64}},
    {&P::edtPMII_,
     EscrowAmount(4),
     {"edtPMII", "", FieldType::Double, masks::kMoney10, Result, 8, 0, 56, "lblPQPMIRenewal", Money,
      nullptr, "PMI"}},
    {&P::edtPMIIMonths_,
     EscrowCount(4),
     {"edtPMIIMonths", "", FieldType::Int16, masks::kCount, Input, 9, 2, 62}},
    {&P::edtPMIPercent_,
     {{8, kAfterEscrowRows + 17, 80, 21}, {8, kAfterEscrowRows, 150, 16}},
     {"edtPMIPercent", "PMI Premium Rate", FieldType::Double, masks::kPercent, Result, 10, 0, 61}},
    {&P::edtIP_,
     {{108, kAfterEscrowRows + 17, 80, 21}},
     {"edtIP", "", FieldType::Double, masks::kPercent, Hidden, 13, kNotReset}},
};

std::vector<FieldDescription> ClosingCostsPage::PanelFields() {
  return FactsOf<ClosingCostsPage>({kFeeFields, kEscrowFields});
}

ui::Panel& ClosingCostsPage::AddPanel(const char* name, const char* title) {
  auto& panel = Form().Add<ui::Panel>(&GetPage(), name);
  panel.SetBounds(kPanelBounds);
  panel.SetBevel(ui::Bevel::Raised);
  // Opaque over the input column it covers.
  panel.SetColor(ui::Color::BtnFace);
  panel.Hide();
  auto& strip = Form().Add<ui::Panel>(&panel, std::string(name) + "Title");
  strip.SetBounds(2, 2, kPanelBounds.width - 4, 20);
  strip.SetCaption(title);
  strip.SetColor(ui::Color::ActiveCaption);
  strip.SetFontColor(ui::Color::CaptionText);
  strip.SetFont(kBold);
  return panel;
}

void ClosingCostsPage::BuildFeePanel() {
  pnlClosing_ = &AddPanel("pnlClosing", "Estimated Closing Costs");
  AddFields(pnlClosing_, kFeeFields);
  int order = static_cast<int>(std::size(kFeeFields));
  // The page's inputs have a Discount Points field as well.
  NameUnder(Form().Get<ui::Panel>("pnlClosingTitle"), {edtLOF_});

  btnClosePnlClosing_ = &AddButton(pnlClosing_, "btnClosePnlClosing", "OK", {108, 336, 75, 25});
  btnClosePnlClosing_->SetHint("Click to close Estimated Closing Costs");
  btnClosePnlClosing_->SetHelpContext(kCloseHelpContext);
  btnClosePnlClosing_->SetTabOrder(order++);
  btnClosePnlClosing_->OnClick = [this](ui::Component& s) { btnClosePnlClosingClick(s); };
  btnClosePnlClosing_->OnExit = [this](ui::Component& s) { btnClosePnlClosingExit(s); };

  // Never shown.
  cbClosingCostsDefaults_ =
      &Form().Add<ui::CheckBox>(pnlClosing_, "cbClosingCostsDefaults", "Defaults");
  cbClosingCostsDefaults_->SetBounds(8, 340, 80, 17);
  cbClosingCostsDefaults_->SetChecked(true);
  cbClosingCostsDefaults_->SetHint("Check here to save values as defaults");
  cbClosingCostsDefaults_->SetTabOrder(order++);
  cbClosingCostsDefaults_->Hide();
  const auto beside = [](const ui::PictureField& field) {
    const ui::Rect b = field.Bounds();
    return ui::Rect{b.left + b.width + 3, b.top - 1, 32, 22};
  };
  btnUnlockTitleInsurance_ =
      &AddLockButton(pnlClosing_, "btnUnlockTitleInsurance", "Click to unlock title insurance",
                     "unlock", beside(*edtTIF_), false);
  btnLockTitleInsurance_ =
      &AddLockButton(pnlClosing_, "btnLockTitleInsurance", "Click to lock title insurance", "lock",
                     beside(*edtTIF_), false);
  btnUnlockStateTransferTax_ =
      &AddLockButton(pnlClosing_, "btnUnlockStateTransferTax", "Click to unlock state transfer tax",
                     "unlock", beside(*edtSTT_), false);
  btnLockStateTransferTax_ =
      &AddLockButton(pnlClosing_, "btnLockStateTransferTax", "Click to lock state transfer tax",
                     "lock", beside(*edtSTT_), false);
  btnUnlockTitleInsurance_->OnClick = [this](ui::Component& s) { btnUnlockTitleInsuranceClick(s); };
  btnLockTitleInsurance_->OnClick = [this](ui::Component& s) { btnLockTitleInsuranceClick(s); };
  btnUnlockStateTransferTax_->OnClick = [this](ui::Component& s) {
    btnUnlockStateTransferTaxClick(s);
  };
  btnLockStateTransferTax_->OnClick = [this](ui::Component& s) { btnLockStateTransferTaxClick(s); };
}

void ClosingCostsPage::BuildEscrowPanel() {
  pnlEscrow_ = &AddPanel("pnlEscrow", "Estimated Prepaids && Reserves");
  const char* captions[] = {"Prepaid Interest / Days", "Real Estate Taxes / Months",
                            "Homeowner's Insurance (First Year) / Months",
                            "Homeowner's Insurance (Renewal) / Months", "PMI"};
  const PageField<ClosingCostsPage>* next = kEscrowFields;
  int top = kFirstRowTop;
  for (const char* caption : captions) {
    auto& label = AddLabel(pnlEscrow_, "lbl" + std::string(next->facts.name).substr(3), caption,
                           {8, top, 274, 16});
    AddField(pnlEscrow_, *next++);
    ui::PictureField& count = AddField(pnlEscrow_, *next++);
    // The typed count is what the caption names for the keyboard.
    label.SetFocusControl(&count);
    top += kEscrowPitch;
  }
  // The PMI months are never shown: its caption names the amount.
  edtPMIIMonths_->Hide();
  Form().Get<ui::Label>("lblPMII").SetFocusControl(edtPMII_);

  AddField(pnlEscrow_, *next++);
  int order = 11;  // after the described rows and the rate

  btnClosePnlEscrow_ = &AddButton(pnlEscrow_, "btnClosePnlEscrow", "OK", {108, top + 52, 75, 25});
  btnClosePnlEscrow_->SetHint("Click to close Estimated Prepaids & Reserves");
  btnClosePnlEscrow_->SetHelpContext(kCloseHelpContext);
  btnClosePnlEscrow_->SetTabOrder(order++);
  btnClosePnlEscrow_->OnClick = [this](ui::Component& s) { btnClosePnlEscrowClick(s); };
  btnClosePnlEscrow_->OnExit = [this](ui::Component& s) { btnClosePnlEscrowExit(s); };

  // Never shown.
  cbEscrowDefaults_ = &Form().Add<ui::CheckBox>(pnlEscrow_, "cbEscrowDefaults", "Defaults");
  cbEscrowDefaults_->SetBounds(8, top + 56, 80, 17);
  cbEscrowDefaults_->SetChecked(true);
  cbEscrowDefaults_->SetHint("Check here to save values as defaults");
  cbEscrowDefaults_->SetTabOrder(order++);
  cbEscrowDefaults_->Hide();
  AddField(pnlEscrow_, *next);
  edtIP_->Hide();
  const ui::Rect besidePmi{172, edtPMII_->Bounds().top - 1, 32, 22};
  btnUnlockPMI_ =
      &AddLockButton(pnlEscrow_, "btnUnlockPMI", "Click to unlock PMI", "unlock", besidePmi, false);
  btnLockPMI_ =
      &AddLockButton(pnlEscrow_, "btnLockPMI", "Click to lock PMI", "lock", besidePmi, false);
  btnUnlockPMI_->OnClick = [this](ui::Component& s) { btnUnlockPMIClick(s); };
  btnLockPMI_->OnClick = [this](ui::Component& s) { btnLockPMIClick(s); };
}

void ClosingCostsPage::btnCalcClosingClick(ui::Component&) {
  btnCalcClosing_->SetEnabled(false);
  btnCalcEscrows_->SetEnabled(false);
  pnlClosing_->Show();
  // Each entry is kept as soon as it is read; a bad one stops here and the
  // fields keep what they held.
  ini::ReadOwnedKeys(ini::KeyOwner::FeePanel, ui::IniFile(IniPath()), state_,
                     ui::CurrentRegionalSettings());
  ini::ShowOwnedKeys(ini::KeyOwner::FeePanel, Form(), state_);
  FocusIfShowing(*edtAF_);
}

void ClosingCostsPage::btnClosePnlClosingClick(ui::Component&) {
  const double total = ClosingCostsTotal();
  // A save that fails still closes the panel: OK is its only way out, and a
  // panel that cannot close would cover the inputs for the rest of the run.
  const std::exception_ptr failure = SavePanelKeys(ini::KeyOwner::FeePanel);
  edtEccCClosingCosts_->SetAsFloat(total);
  btnCalcClosing_->SetEnabled(true);
  btnCalcEscrows_->SetEnabled(true);
  HidePanel(*pnlClosing_);
  if (failure) std::rethrow_exception(failure);
}

void ClosingCostsPage::btnCalcEscrowsClick(ui::Component&) {
  btnCalcClosing_->SetEnabled(false);
  btnCalcEscrows_->SetEnabled(false);
  pnlEscrow_->Show();
  ini::ShowOwnedKeys(ini::KeyOwner::EscrowPanel, Form(), state_);
  FocusIfShowing(*edtIIDays_);
}

void ClosingCostsPage::btnClosePnlEscrowClick(ui::Component&) {
  const double total = EscrowsTotal();
  // As with the fees, a failed save still closes the panel; the counts stay
  // the defaults of this run all the same.
  const std::exception_ptr failure = SavePanelKeys(ini::KeyOwner::EscrowPanel);
  btnCalcClosing_->SetEnabled(true);
  btnCalcEscrows_->SetEnabled(true);
  HidePanel(*pnlEscrow_);
  edtEccCEscrows_->SetAsFloat(total);
  if (failure) std::rethrow_exception(failure);
}

std::exception_ptr ClosingCostsPage::SavePanelKeys(ini::KeyOwner panel) {
  ini::TakeOwnedKeys(panel, Form(), state_);
  try {
    ui::IniFile file(IniPath());
    ini::WriteOwnedKeys(panel, file, state_, ui::CurrentRegionalSettings());
    file.Flush();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void ClosingCostsPage::HidePanel(ui::Panel& panel) {
  // The kit runs the exit of the focused OK button before the panel counts as
  // hidden; that exit must not pull the focus back into the closing panel.
  hidingPanel_ = &panel;
  panel.Hide();
  hidingPanel_ = nullptr;
}

void ClosingCostsPage::btnClosePnlClosingExit(ui::Component&) {
  if (pnlClosing_->Visible() && hidingPanel_ != pnlClosing_) FocusIfShowing(*edtAF_);
}

void ClosingCostsPage::btnClosePnlEscrowExit(ui::Component&) {
  if (pnlEscrow_->Visible() && hidingPanel_ != pnlEscrow_) FocusIfShowing(*edtIIDays_);
}

}  // namespace plenivar
