// The two line-item panels over the input column: the fees behind the closing
// costs (their defaults read from PLVR.INI on every opening) and the day and
// month counts behind the escrows (from the cached defaults). Each OK saves
// its panel's values to PLVR.INI.
#include <cstddef>
#include <exception>
#include <iterator>
#include <string>

#include "calculators/closing_costs_page.h"
#include "platform/ini_file.h"
#include "platform/regional_settings.h"
#include "settings/ini_keys.h"

namespace plenivar {

namespace {

constexpr ui::Rect kPanelBounds{4, 4, 290, 372};
constexpr int kFirstRowTop = 28;
constexpr int kCloseHelpContext = 70;

}  // namespace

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
  struct Row {
    ui::PictureField** field;
    const char* name;
    const char* caption;
    bool computed;
  };
  const Row rows[] = {
      {&edtOriginationFee_, "edtOriginationFee", "Loan Origination Fee", true},
      {&edtLOF_, "edtLOF", "Discount Points", true},
      {&edtAF_, "edtAF", "Appraisal Fee", false},
      {&edtCR_, "edtCR", "Credit Report", false},
      {&edtTSF_, "edtTSF", "Tax-related Service Fee", false},
      {&edtLPF_, "edtLPF", "Lender's Inspection Fee", false},
      {&edtTIF_, "edtTIF", "Title Insurance", false},
      {&edtTS_, "edtTS", "Title Search", false},
      {&edtSTT_, "edtSTT", "Escrow Closing Fee", false},
      {&edtRF_, "edtRF", "Recording Fee", false},
      {&edtClosingPMI_, "edtClosingPMI", "PMI", true},
      {&edtOF_, "edtOF", "Other Fees", false},
      {&edtSellerPaid_, "edtSellerPaid", "Seller Paid Costs", false},
  };
  int order = 0;
  int top = kFirstRowTop;
  for (const Row& row : rows) {
    auto& field = AddField(pnlClosing_, row.name, ui::FieldType::Double,
                           row.computed ? masks::kMoney10 : masks::kMoney11, {160, top, 92, 21},
                           row.caption, {8, top + 3, 150, 16});
    field.SetLockedLook(row.computed);
    field.SetTabOrder(order++);
    *row.field = &field;
    top += 23;
  }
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
  struct Row {
    ui::PictureField** amount;
    const char* amountName;
    ui::PictureField** count;
    const char* countName;
    const char* caption;
  };
  const Row rows[] = {
      {&edtII_, "edtII", &edtIIDays_, "edtIIDays", "Prepaid Interest / Days"},
      {&edtPTI_, "edtPTI", &edtPTIMonths_, "edtPTIMonths", "Real Estate Taxes / Months"},
      {&edtHOIP_, "edtHOIP", &edtHOIPMonths_, "edtHOIPMonths",
       "Homeowner's Insurance (First Year) / Months"},
      {&edtHOII_, "edtHOII", &edtHOIIMonths_, "edtHOIIMonths",
       "Homeowner's Insurance (Renewal) / Months"},
      {&edtPMII_, "edtPMII", &edtPMIIMonths_, "edtPMIIMonths", "PMI"},
  };
  int order = 0;
  int top = kFirstRowTop;
  for (const Row& row : rows) {
    auto& label = AddLabel(pnlEscrow_, std::string("lbl") + (row.amountName + 3), row.caption,
                           {8, top, 274, 16});
    auto& amount = AddField(pnlEscrow_, row.amountName, ui::FieldType::Double, masks::kMoney10,
                            {8, top + 17, 92, 21});
    auto& count = AddField(pnlEscrow_, row.countName, ui::FieldType::Int16, masks::kCount,
                           {108, top + 17, 56, 21});
    amount.SetLockedLook(true);
    count.SetLockedLook(false);
    amount.SetTabOrder(order++);
    count.SetTabOrder(order++);
    // The typed count is what the caption names for the keyboard.
    label.SetFocusControl(&count);
    *row.amount = &amount;
    *row.count = &count;
    top += 44;
  }
  // The PMI months are never shown: its caption names the amount.
  edtPMIIMonths_->Hide();
  Form().Get<ui::Label>("lblPMII").SetFocusControl(edtPMII_);

  edtPMIPercent_ = &AddField(pnlEscrow_, "edtPMIPercent", ui::FieldType::Double, masks::kPercent,
                             {8, top + 17, 80, 21}, "PMI Premium Rate", {8, top, 150, 16});
  edtPMIPercent_->SetLockedLook(true);
  edtPMIPercent_->SetTabOrder(order++);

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
  edtIP_ = &AddField(pnlEscrow_, "edtIP", ui::FieldType::Double, masks::kPercent,
                     {108, top + 17, 80, 21});
  edtIP_->SetTabOrder(order++);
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
