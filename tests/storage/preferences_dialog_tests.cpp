/*
 * Checks the preferences dialog and the menu that picks the default calculator. The dialog tests
 * fill an INI file, then either call FormShow directly or open the dialog through
 * ShowPreferencesDialog, with scripted services running a callback in place of the user. They
 * compare the controls, the cached state and the file afterwards, since opening must change
 * neither of the latter two and only a successful save may. The menu tests build a small form and
 * click its items, watching the check marks and the stored number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calculators/calculator_table.h"
#include "calculators/page_host.h"
#include "finance/errors.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/regional_settings.h"
#include "storage/ini_path.h"
#include "storage/preferences_dialog.h"
#include "support/ini_folder.h"
#include "support/recording_host.h"
#include "support/scripted_services.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;

class PreferencesDialogTest : public ::testing::Test {
 protected:
  PreferencesDialogTest() : app_(services_, "/opt/plenivar/plenivar"), host_(app_) {}
  void SetUp() override {
    // The current regional settings are shared by the whole process, and opening the dialog takes
    // none as an argument. Setting them here keeps the decimal point in these files valid whatever
    // ran before.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    host_.programFolder = ini_.ProgramFolder();
  }
  // Runs `work` on the dialog while it is shown modally.
  void WhileShown(std::function<void(TfrmPrefs&)> work) {
    // The callback runs inside the modal call, so it must be set before the dialog is opened, and
    // variables it captures by reference must outlive that call. The cast holds only while the
    // form shown is a TfrmPrefs.
    services_.onModal = [work](ui::Form& form) { work(static_cast<TfrmPrefs&>(form)); };
  }

  testing::ScriptedServices services_;
  ui::Application app_;
  testing::RecordingHost host_;
  CalculatorState state_;
  testing::IniFolder ini_;
  const std::string path_ = IniPath(ini_.ProgramFolder());
};

TEST_F(PreferencesDialogTest, ShowsTheFilesValuesNotTheCache) {
  ini_.Write(
      "[GeneralValues]\r\nLoan=150000\r\nInterest=7.25\r\nTerm=180\r\nPayment=1369.29\r\n"
      "Federal=31\r\nState=4\r\nDownpayment=30000\r\nDefaultValueSet=0\r\n"
      "[Ratios]\r\nHRatio=29\r\nDRatio=38\r\n"
      "[PmiValues]\r\nPmip308085=0.0041\r\nPmip159597=0.0048\r\n");
  // A value that differs from the file's 150000 tells the two sources apart. It must still be 99
  // at the end, because showing the dialog does not refresh the cache.
  state_.PrefLoanAmount = 99;
  TfrmPrefs dialog(host_, state_);
  dialog.FormShow(dialog);
  EXPECT_EQ(dialog.edtP_LoanAmount().AsFloat(), 150000);
  EXPECT_EQ(dialog.edtP_InterestRate().AsFloat(), 7.25);
  EXPECT_EQ(dialog.edtP_TermInMonths().AsInteger(), 180);
  EXPECT_EQ(dialog.edtP_MonthlyPayment().AsFloat(), 1369.29);
  EXPECT_EQ(dialog.edtP_FederalTaxRate().AsFloat(), 31);
  EXPECT_EQ(dialog.edtP_StateTaxRate().AsFloat(), 4);
  EXPECT_EQ(dialog.edtP_Downpayment().AsFloat(), 30000);
  EXPECT_EQ(dialog.rgDefaultValueSet().ItemIndex(), 0);
  EXPECT_EQ(dialog.edtP_Housing().AsFloat(), 29);
  EXPECT_EQ(dialog.edtP_Debt().AsFloat(), 38);
  // Ties the order of PmiFields to the control names at both ends, index 0 and index 7, since the
  // checks below go by index alone.
  EXPECT_EQ(&dialog.Get<ui::PictureField>("edtP_308085"), dialog.PmiFields()[0]);
  EXPECT_EQ(&dialog.Get<ui::PictureField>("edtP_159597"), dialog.PmiFields()[7]);
  EXPECT_EQ(dialog.PmiFields()[0]->AsFloat(), 0.0041);
  EXPECT_EQ(dialog.PmiFields()[1]->AsFloat(), 0.0052);  // missing: its default
  EXPECT_EQ(dialog.PmiFields()[7]->AsFloat(), 0.0048);
  EXPECT_EQ(dialog.ActiveControl(), &dialog.edtP_LoanAmount());
  EXPECT_EQ(state_.PrefLoanAmount, 99);
}

struct ValueSetCase {
  const char* file;
  int item;
};

class DialogValueSetTest : public PreferencesDialogTest,
                           public ::testing::WithParamInterface<ValueSetCase> {};

// The dialog follows the start-up read: missing is 1, anything but 0 is the sample set.
TEST_P(DialogValueSetTest, SelectsTheStartUpsChoice) {
  ini_.Write(GetParam().file);
  TfrmPrefs dialog(host_, state_);
  dialog.FormShow(dialog);
  EXPECT_EQ(dialog.rgDefaultValueSet().ItemIndex(), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DialogValueSetTest,
    ::testing::Values(ValueSetCase{"", 1}, ValueSetCase{"[GeneralValues]\r\nDefaultValueSet=0", 0},
                      ValueSetCase{"[GeneralValues]\r\nDefaultValueSet=1", 1},
                      ValueSetCase{"[GeneralValues]\r\nDefaultValueSet=5", 1}));

TEST_F(PreferencesDialogTest, OpensCentredOverTheMainWindowAndSaves) {
  // Filled in by the callback, because the dialog's position is of interest while it is open.
  ui::Rect shownAt;
  WhileShown([&](TfrmPrefs& dialog) {
    shownAt = dialog.Bounds();
    EXPECT_EQ(dialog.edtP_Debt().AsFloat(), 36);  // filled before it shows
    dialog.edtP_LoanAmount().SetAsFloat(275000);
    dialog.rgDefaultValueSet().SetItemIndex(0);
    dialog.Get<ui::Button>("btnSave").Click();
    EXPECT_TRUE(dialog.IsClosed());
  });
  // Odd, negative differences: half of -63 is -31, toward zero.
  ShowPreferencesDialog(host_, state_, ui::Rect{100, 50, 401, 600});
  EXPECT_EQ(services_.modalForms, (std::vector<std::string>{"frmPrefs"}));
  EXPECT_EQ(services_.modalCaptions, (std::vector<std::string>{"Preferences"}));
  // Across, 401 - 464 is -63, half of it is -31, and 100 - 31 gives 69. Down, 600 - 348 is 252,
  // and 50 + 126 gives 176. A dialog wider than the main window thus starts to the left of it.
  EXPECT_EQ(shownAt, (ui::Rect{69, 176, 464, 348}));
  EXPECT_EQ(host_.repaints, 2);  // on opening and on saving
  EXPECT_EQ(state_.PrefLoanAmount, 275000);
  EXPECT_EQ(state_.ValueSet, 0);
  EXPECT_NE(ini_.Read().find("Loan=275000\r\n"), std::string::npos);
  EXPECT_NE(ini_.Read().find("DefaultValueSet=0\r\n"), std::string::npos);
}

TEST_F(PreferencesDialogTest, CancelStoresNothing) {
  WhileShown([](TfrmPrefs& dialog) {
    dialog.edtP_LoanAmount().SetAsFloat(1);
    dialog.Get<ui::Button>("btnCancel").Click();
    EXPECT_TRUE(dialog.IsClosed());
  });
  ShowPreferencesDialog(host_, state_, ui::Rect{0, 0, 800, 600});
  EXPECT_EQ(host_.repaints, 2);
  // The edit to 1 stayed in the dialog. The cache keeps its initial 0, not the default loan
  // amount, and neither opening nor cancelling creates the file.
  EXPECT_EQ(state_.PrefLoanAmount, 0);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(PreferencesDialogTest, ABadValueKeepsTheDialogFromOpening) {
  // A lone point is no number. The fields are filled before the dialog is shown, so the exception
  // reaches the caller and no modal form is recorded.
  ini_.Write("[PmiValues]\r\nPmip309095=.\r\n");
  try {
    ShowPreferencesDialog(host_, state_, ui::Rect{0, 0, 800, 600});
    FAIL() << "no conversion error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'.' is not a valid floating point value");
  }
  EXPECT_TRUE(services_.modalForms.empty());
}

TEST_F(PreferencesDialogTest, ARefusedSaveKeepsTheDialogOpenAndTheFileWhole) {
  const std::string old = "[Ratios]\r\nHRatio=28\r\n";
  ini_.Write(old);
  fs::permissions(path_, fs::perms::owner_read);
  bool refused = false;
  WhileShown([&](TfrmPrefs& dialog) {
    // The exception comes out of Click and is caught inside the callback, so the dialog's state
    // can be examined while it is still up. Cancel then closes it.
    try {
      dialog.Get<ui::Button>("btnSave").Click();
    } catch (const std::runtime_error& e) {
      refused = e.what() == "Unable to write to " + path_;
    }
    EXPECT_FALSE(dialog.IsClosed());
    dialog.Get<ui::Button>("btnCancel").Click();
  });
  ShowPreferencesDialog(host_, state_, ui::Rect{0, 0, 800, 600});
  EXPECT_TRUE(refused);
  EXPECT_EQ(ini_.Read(), old);
}

class DefaultCalculatorTest : public ::testing::Test {
 protected:
  DefaultCalculatorTest() : app_(services_, "/opt/plenivar/plenivar"), form_(app_, "frmMain") {
    auto& menu = form_.AddMenu("MnuMain", ui::MenuKind::Main);
    auto& prefs = menu.Add("mnuPreferences", "&Preferences");
    prefs.Add("mnuPreferencesSetValues", "&Configure Preferred Values ...");
    auto& defaultCalc = prefs.Add("mnuPreferencesDefaultCalc", "Set Default &Calculator");
    // The items share one handler, which tells them apart by the sender. It captures this, so it
    // uses the fixture's own form_ and state_.
    AddDefaultCalculatorItems(defaultCalc, [this](ui::Component& sender) {
      SetDefaultCalculator(sender, form_, state_);
    });
  }
  // Lists the checked items in table order. Every row of the table must have its menu item on the
  // form, as the result of the lookup is used directly.
  std::vector<std::string> Checked() const {
    std::vector<std::string> names;
    for (const CalculatorRow& row : CalculatorTable())
      if (form_.FindMenuItem(row.defaultCalcItem)->Checked()) names.push_back(row.defaultCalcItem);
    return names;
  }

  testing::ScriptedServices services_;
  ui::Application app_;
  ui::Form form_;
  CalculatorState state_;
};

// An item's position, counted from 0, is the number stored for it: "Loan &Amortizations" stands at
// 4 and "&Biweekly Payments" at 8. Reordering the items would change the meaning of numbers
// already saved as DefaultCalc.
TEST_F(DefaultCalculatorTest, ElevenItemsInDefaultCalcOrder) {
  std::vector<std::string> captions;
  for (const auto& item : form_.FindMenuItem("mnuPreferencesDefaultCalc")->Items())
    captions.push_back(item->Caption());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Main Men&u", "&Quick Calculators", "&Mortgage Qualifier",
                                      "Loan &Spread Calculator", "Loan &Amortizations",
                                      "&Estimated Closing Costs", "&Refinancing Calculator",
                                      "Rent &vs Buy Calculator", "&Biweekly Payments",
                                      "&Prepayment Calculator", "&Home Seller's Proceeds"}));
  form_.FindMenuItem("mnuPrefLA")->Click();
  EXPECT_EQ(state_.DefaultCalc, 4);
  form_.FindMenuItem("mnuPrefBP")->Click();
  EXPECT_EQ(state_.DefaultCalc, 8);
}

TEST_F(DefaultCalculatorTest, EachItemChecksItselfAloneAndSetsItsNumber) {
  // The main menu item is checked before any click, in line with the initial number 0.
  EXPECT_EQ(Checked(), (std::vector<std::string>{"mnuPrefMM"}));
  // The clicks jump up and down the list, so a check mark left behind on either side would make
  // Checked return two names.
  for (const char* name : {"mnuPrefHSP", "mnuPrefLSC", "mnuPrefMM", "mnuPrefRVB"}) {
    form_.FindMenuItem(name)->Click();
    EXPECT_EQ(Checked(), (std::vector<std::string>{name}));
  }
  EXPECT_EQ(state_.DefaultCalc, 7);
  form_.FindMenuItem("mnuPrefHSP")->Click();
  EXPECT_EQ(state_.DefaultCalc, 10);
}

TEST_F(DefaultCalculatorTest, AnotherSenderChangesNothing) {
  form_.FindMenuItem("mnuPrefBP")->Click();
  // Calls the handler's function with a menu item that stands for no calculator. The earlier
  // choice must survive whole, both the check mark and the number 8.
  SetDefaultCalculator(*form_.FindMenuItem("mnuPreferencesSetValues"), form_, state_);
  EXPECT_EQ(Checked(), (std::vector<std::string>{"mnuPrefBP"}));
  EXPECT_EQ(state_.DefaultCalc, 8);
}

}  // namespace
}  // namespace plenivar
