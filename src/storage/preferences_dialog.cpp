#include "storage/preferences_dialog.h"

#include <cstdint>

#include "calculators/calculator_page.h"
#include "calculators/calculator_table.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/ini_file.h"
#include "platform/notebook.h"
#include "platform/regional_settings.h"
#include "settings/ini_keys.h"
#include "settings/preference_controls.h"
#include "storage/ini_path.h"
#include "storage/ini_preferences.h"

namespace plenivar {

namespace {

// Each field's type comes from the INI key it shows.
struct GeneralField {
  const char* name;
  const char* caption;
  const char* mask;
};

constexpr GeneralField kGeneralFields[] = {
    {ini::controls::kLoanAmount, "Loan Amount", masks::kMoney13},
    {ini::controls::kInterestRate, "Interest Rate", masks::kPercent},
    {ini::controls::kMonthlyPayment, "Monthly Payment", masks::kMoney13},
    {ini::controls::kTermInMonths, "Term in Months", masks::kCount},
    {ini::controls::kFederalTaxRate, "Federal Tax Rate", masks::kPercent},
    {ini::controls::kStateTaxRate, "State Tax Rate", masks::kPercent},
    {ini::controls::kDownpayment, "Downpayment", masks::kMoney13},
};

// The loan-to-value bands: the row captions and the name endings of their labels.
constexpr const char* kPmiRows[] = {"80 to 85", "85 to 90", "90 to 95", "95 to 97"};
constexpr const char* kPmiBands[] = {"8085", "8590", "9095", "9597"};

}  // namespace

TfrmPrefs::TfrmPrefs(PageHost& host, CalculatorState& state)
    : ui::Form(host.App(), "frmPrefs"),
      host_(host),
      state_(state),
      iniPath_(IniPath(host.ProgramFolder())) {
  SetCaption("Preferences");
  SetBorder(ui::FormBorder::Dialog);
  SetBounds(0, 0, 464, 348);
  BuildControls();
}

void TfrmPrefs::BuildControls() {
  int tabOrder = 0;
  auto field = [&](ui::Control* parent, const std::string& name, const char* mask, ui::Rect bounds,
                   ui::Label* caption) -> ui::PictureField& {
    auto& f = Add<ui::PictureField>(parent, name, ini::FieldTypeOf(ini::KeyShownBy(name)), mask);
    f.SetBounds(bounds);
    f.SetLockedLook(false);
    f.SetTabOrder(tabOrder++);
    if (caption) caption->SetFocusControl(&f);
    return f;
  };
  auto label = [&](ui::Control* parent, const std::string& name, const std::string& caption,
                   ui::Rect bounds) -> ui::Label& {
    auto& l = Add<ui::Label>(parent, name, caption);
    l.SetBounds(bounds);
    return l;
  };

  auto& book = Add<ui::Notebook>(this, "pcPreferences", true);
  book.SetBounds(8, 8, 448, 296);
  auto& page = book.AddPage("tsGeneralValues", "General Values");

  auto& general = Add<ui::Panel>(&page, "gbGeneralValues");
  general.SetCaption(" General Global Variables: ");
  general.SetBounds(8, 8, 208, 198);
  ui::PictureField** generalFields[] = {
      &edtP_LoanAmount_,     &edtP_InterestRate_, &edtP_MonthlyPayment_, &edtP_TermInMonths_,
      &edtP_FederalTaxRate_, &edtP_StateTaxRate_, &edtP_Downpayment_};
  for (int i = 0; i < 7; ++i) {
    const GeneralField& entry = kGeneralFields[i];
    const int top = 22 + 24 * i;
    auto& caption =
        label(&general, std::string("lbl") + (entry.name + 3), entry.caption, {8, top + 3, 96, 16});
    *generalFields[i] = &field(&general, entry.name, entry.mask, {106, top, 94, 21}, &caption);
  }

  auto& ratios = Add<ui::Panel>(&page, "gbRatios");
  ratios.SetCaption(" Qualification Ratios: ");
  ratios.SetBounds(224, 8, 208, 52);
  edtP_Housing_ = &field(&ratios, ini::controls::kHousingRatio, masks::kTwoDigits, {64, 22, 32, 21},
                         &label(&ratios, "lblP_Housing", "Housing", {8, 25, 54, 16}));
  edtP_Debt_ = &field(&ratios, ini::controls::kDebtRatio, masks::kTwoDigits, {160, 22, 32, 21},
                      &label(&ratios, "lblP_Debt", "Debt", {112, 25, 46, 16}));

  auto& pmi = Add<ui::Panel>(&page, "gbPmiPremiums");
  pmi.SetCaption(" PMI Premiums: ");
  pmi.SetBounds(224, 66, 208, 140);
  label(&pmi, "lblP_LTV", "LTV", {8, 20, 54, 16});
  ui::Label* terms[] = {&label(&pmi, "lblP_30YearTerm", "30 Year Term", {64, 20, 66, 16}),
                        &label(&pmi, "lblP_15YearTerm", "15 Year Term", {136, 20, 66, 16})};
  ui::Label* rows[4];
  for (int row = 0; row < 4; ++row)
    rows[row] = &label(&pmi, std::string("lblP_") + kPmiBands[row], kPmiRows[row],
                       {8, 41 + 24 * row, 54, 16});
  // Down each column: the 30-year rates are entries 0 to 3, the 15-year ones 4 to 7.
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 4; ++row) {
      const std::size_t index = static_cast<std::size_t>(column * 4 + row);
      auto& rate =
          field(&pmi, ini::controls::kPmiRates[index], masks::kRatio,
                {64 + 72 * column, 38 + 24 * row, 60, 21}, column == 0 ? rows[row] : nullptr);
      // A rate is read with its row and its column.
      rate.SetLabelledBy({rows[row], terms[column]});
      pmiFields_[index] = &rate;
    }
  }

  rgDefaultValueSet_ = &Add<ui::RadioGroup>(
      &page, ini::controls::kDefaultValueSet, " Select the Startup Values you wish: ",
      std::vector<std::string>{"Zero Values", "Application Defaults"}, 2);
  rgDefaultValueSet_->SetBounds(8, 214, 424, 46);
  rgDefaultValueSet_->SetTabOrder(tabOrder++);
  rgDefaultValueSet_->SetItemIndex(0);

  auto& cancel = Add<ui::Button>(this, "btnCancel", " &Close Preferences Without Saving");
  cancel.SetBounds(8, 312, 220, 27);
  cancel.SetHint(" Click to cancel");
  cancel.SetTabOrder(tabOrder++);
  cancel.OnClick = [this](ui::Component& s) { btnCancelClick(s); };
  auto& save = Add<ui::Button>(this, "btnSave", " &Save Preferred Values and Close");
  save.SetBounds(236, 312, 220, 27);
  save.SetHint(" Click to save new values and close Preferences");
  save.SetTabOrder(tabOrder++);
  save.OnClick = [this](ui::Component& s) { btnSaveClick(s); };
}

void TfrmPrefs::FormShow(ui::Component&) {
  // The file's values, not the cached ones; the value set shows as its start-up rule reads it.
  const ui::IniFile file(iniPath_);
  const ui::RegionalSettings& rs = ui::CurrentRegionalSettings();
  for (const ini::Key& key : ini::Keys())
    if (key.owner == ini::KeyOwner::PreferencesDialog && key.control)
      ini::ShowInControl(key, *this, ini::ReadValue(file, key, rs));
  SetFocus(*edtP_LoanAmount_);
}

void TfrmPrefs::btnSaveClick(ui::Component&) {
  // A refused write raises before the dialog closes, so the user can still cancel.
  SaveIniPreferences(*this, state_, iniPath_);
  host_.RepaintMainWindow();
  Close();
}

void TfrmPrefs::btnCancelClick(ui::Component&) {
  host_.RepaintMainWindow();
  Close();
}

void ShowPreferencesDialog(PageHost& host, CalculatorState& state,
                           const ui::Rect& mainWindowBounds) {
  host.RepaintMainWindow();
  TfrmPrefs dialog(host, state);
  const ui::Rect size = dialog.Bounds();
  dialog.SetBounds(mainWindowBounds.left + (mainWindowBounds.width - size.width) / 2,
                   mainWindowBounds.top + (mainWindowBounds.height - size.height) / 2, size.width,
                   size.height);
  dialog.FormShow(dialog);
  host.Services().ShowModal(dialog);
}

void AddDefaultCalculatorItems(ui::MenuItem& parent, const ui::Event& onClick) {
  for (const CalculatorRow& row : CalculatorTable()) {
    // The menu's own access key: "Main Men&u" against the calculator menus' "Main Menu".
    auto& item = parent.Add(row.defaultCalcItem, row.IsMainMenu() ? "Main Men&u" : row.menuCaption);
    item.SetChecked(row.IsMainMenu());
    item.OnClick = onClick;
  }
}

void UncheckDefaultCalculators(const ui::Form& form) {
  for (const CalculatorRow& row : CalculatorTable())
    if (ui::MenuItem* item = form.FindMenuItem(row.defaultCalcItem)) item->SetChecked(false);
}

void SetDefaultCalculator(ui::Component& sender, const ui::Form& form, CalculatorState& state) {
  const auto rows = CalculatorTable();
  for (std::size_t number = 0; number < rows.size(); ++number) {
    ui::MenuItem* item = form.FindMenuItem(rows[number].defaultCalcItem);
    if (item != &sender) continue;
    UncheckDefaultCalculators(form);
    item->SetChecked(true);
    state.DefaultCalc = static_cast<std::int32_t>(number);
    return;
  }
}

}  // namespace plenivar
