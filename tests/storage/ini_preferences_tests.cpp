/*
 * Checks that preferences survive the trip between the INI file, the calculator state and the
 * preferences dialog. Loading tests write a file in a temporary folder, read it into the state and
 * compare fields; saving tests fill the dialog, save, and compare the file's exact text or load it
 * into a fresh state. Integer and decimal keys treat bad text differently: the former fall back to
 * a default, the latter stop the load with an exception. The last test walks the key table that
 * both directions depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "calculators/page_host.h"
#include "finance/errors.h"
#include "platform/application.h"
#include "settings/ini_keys.h"
#include "storage/ini_path.h"
#include "storage/ini_preferences.h"
#include "storage/preferences_dialog.h"
#include "support/ini_folder.h"
#include "support/recording_host.h"
#include "support/scripted_services.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;

// The two settings differ in their decimal sign, a point for kUs and a comma for kDe, which
// changes how decimals are written to the file and read back.
const ui::RegionalSettings kUs = ui::RegionalSettings::UnitedStates();
const ui::RegionalSettings kDe = ui::RegionalSettings::Germany();

class IniPreferencesTest : public ::testing::Test {
 protected:
  // The order of these members matters: programFolder_ is initialised from ini_, and path_ from
  // programFolder_.
  testing::IniFolder ini_;
  const std::string programFolder_ = ini_.ProgramFolder();
  const std::string path_ = IniPath(programFolder_);
  CalculatorState state_;
};

TEST_F(IniPreferencesTest, NoFileGivesEveryDefaultAndCreatesNothing) {
  // Set to something other than 0 first, so that the check below proves the load resets it.
  state_.LoanSpreadMode = 2;
  LoadIniDefaults(state_, path_, kUs);
  EXPECT_EQ(state_.LoanSpreadMode, 0);
  EXPECT_EQ(state_.ValueSet, 1);
  EXPECT_EQ(state_.PrefLoanAmount, 100000);
  EXPECT_EQ(state_.PrefInterestRate, 8.75);
  EXPECT_EQ(state_.PrefTermInMonths, 360);
  EXPECT_EQ(state_.PrefMonthlyPayment, 786.7);
  EXPECT_EQ(state_.PrefFederalTaxRate, 22);
  EXPECT_EQ(state_.PrefStateTaxRate, 2.5);
  EXPECT_EQ(state_.PrefDownpayment, 20000);
  EXPECT_EQ(state_.DefaultCalc, 0);
  EXPECT_EQ(state_.HousingRatio, 28);
  EXPECT_EQ(state_.DebtRatio, 36);
  EXPECT_EQ(state_.PmiRateTable, (std::array<double, 8>{0.0032, 0.0052, 0.0078, 0.0090, 0.0019,
                                                        0.0023, 0.0056, 0.0079}));
  EXPECT_EQ(state_.ClosingCostDefaults,
            (std::array<double, 10>{300, 42, 85, 0, 200, 100, 75, 50, 300, 0}));
  EXPECT_EQ(state_.EccInputDefaults, (std::array<double, 6>{1, 0, 20, 800, 580, 0}));
  EXPECT_EQ(state_.EscrowMonthDefaults, (std::array<std::int32_t, 4>{15, 3, 12, 2}));
  EXPECT_EQ(state_.Locks, ClosingCostLocks::AllLocked());
  // Loading must only read. Creating the file here would turn built-in defaults into stored
  // values.
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(IniPreferencesTest, EveryKeyReachesItsOwnField) {
  // Distinct values, some names in another case, so a key read into the wrong
  // field or under a misspelt name shows.
  ini_.Write(
      "[generalvalues]\r\n"
      "DefaultValueSet=0\r\nloan=250000\r\nInterest=6.5\r\nTERM=240\r\nPayment=1864.03\r\n"
      "Federal=28\r\nState=5.75\r\nDownpayment=50000\r\nDefaultCalc=7\r\n"
      "[ratios]\r\nhratio=30\r\nDRatio=41\r\n"
      "[PmiValues]\r\n"
      "Pmip308085=0.0101\r\nPmip308590=0.0102\r\nPmip309095=0.0103\r\nPmip309597=0.0104\r\n"
      "Pmip158085=0.0105\r\nPmip158590=0.0106\r\nPmip159095=0.0107\r\nPmip159597=0.0108\r\n"
      "[ClosingCosts]\r\n"
      "AppraisalFee=1\r\nCreditReport=2\r\nTaxServiceFee=3\r\nLendersInspectionFee=4\r\n"
      "TitleInsurance=5\r\nTitleSearch=6\r\nEscrowClosingFee=7\r\nRecordingFee=8\r\n"
      "OtherFees=9\r\nSellerPaid=10\r\nOriginationPoints=11\r\nDiscountPoints=12\r\n"
      "DownPaymentPercent=13\r\nRealEstateTax=14\r\nInsurance=15\r\nAssociationFee=16\r\n"
      "[Escrows]\r\n"
      "InterimInterestDays=21\r\nPropertyTaxMonths=22\r\nHomeownersFirstYear=23\r\n"
      "HomeownersRenewalMonths=24\r\n");
  LoadIniDefaults(state_, path_, kUs);
  EXPECT_EQ(state_.ValueSet, 0);
  EXPECT_EQ(state_.PrefLoanAmount, 250000);
  EXPECT_EQ(state_.PrefInterestRate, 6.5);
  EXPECT_EQ(state_.PrefTermInMonths, 240);
  EXPECT_EQ(state_.PrefMonthlyPayment, 1864.03);
  EXPECT_EQ(state_.PrefFederalTaxRate, 28);
  EXPECT_EQ(state_.PrefStateTaxRate, 5.75);
  EXPECT_EQ(state_.PrefDownpayment, 50000);
  EXPECT_EQ(state_.DefaultCalc, 7);
  EXPECT_EQ(state_.HousingRatio, 30);
  EXPECT_EQ(state_.DebtRatio, 41);
  EXPECT_EQ(state_.PmiRateTable, (std::array<double, 8>{0.0101, 0.0102, 0.0103, 0.0104, 0.0105,
                                                        0.0106, 0.0107, 0.0108}));
  // The sixteen ClosingCosts keys fill two arrays: the first ten, up to SellerPaid, go here, and
  // the six from OriginationPoints on go to EccInputDefaults, hence 11 to 16 there.
  EXPECT_EQ(state_.ClosingCostDefaults, (std::array<double, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(state_.EccInputDefaults, (std::array<double, 6>{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(state_.EscrowMonthDefaults, (std::array<std::int32_t, 4>{21, 22, 23, 24}));
}

// One set of lines with the two integers it must yield; a key that the lines leave out is expected
// at its default, 360 for Term and 1 for DefaultValueSet.
struct IntegerKeyCase {
  const char* lines;  // the GeneralValues section's lines
  std::int32_t term;
  std::int32_t valueSet;
};

class IniIntegerKeyTest : public IniPreferencesTest,
                          public ::testing::WithParamInterface<IntegerKeyCase> {};

TEST_P(IniIntegerKeyTest, NoNumberGivesTheDefault) {
  ini_.Write(std::string("[GeneralValues]\r\n") + GetParam().lines);
  LoadIniDefaults(state_, path_, kUs);
  EXPECT_EQ(state_.PrefTermInMonths, GetParam().term);
  EXPECT_EQ(state_.ValueSet, GetParam().valueSet);
}

// Text that is no number, an empty value and a missing key all end at the default. "0x10" is read
// as hexadecimal and gives 16, and a plain 0 must be kept as a value, not mistaken for a missing
// one.
INSTANTIATE_TEST_SUITE_P(
    Keys, IniIntegerKeyTest,
    ::testing::Values(IntegerKeyCase{"Term=abc\r\n", 360, 1}, IntegerKeyCase{"Term=\r\n", 360, 1},
                      IntegerKeyCase{"Other=1\r\n", 360, 1},
                      IntegerKeyCase{"Term=0x10\r\nDefaultValueSet=0\r\n", 16, 0},
                      IntegerKeyCase{"DefaultValueSet=zero\r\n", 360, 1}));

// A file with one unreadable decimal and the exact message expected, which quotes the offending
// text, even when that text is empty.
struct BadDecimalCase {
  const char* file;
  const char* message;
};

class IniBadDecimalTest : public IniPreferencesTest,
                          public ::testing::WithParamInterface<BadDecimalCase> {};

TEST_P(IniBadDecimalTest, StopsAtTheKeyAndKeepsWhatWasRead) {
  ini_.Write(GetParam().file);
  // Neither the files nor the defaults contain -1, so a field that still holds it was not assigned
  // by the load.
  constexpr double kUntouched = -1;
  state_.HousingRatio = state_.DebtRatio = kUntouched;
  state_.PmiRateTable.fill(kUntouched);
  try {
    LoadIniDefaults(state_, path_, kUs);
    FAIL() << "no conversion error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(state_.ValueSet, 1);  // read before the failure
  EXPECT_EQ(state_.PmiRateTable[0], kUntouched);
  EXPECT_EQ(state_.DebtRatio, kUntouched);
  // The locks are still as constructed, whereas a complete load leaves them all locked, so locking
  // must not happen ahead of a read that can fail.
  EXPECT_EQ(state_.Locks, ClosingCostLocks{});
}

// "Loan=" is an error although the integer key "Term=" quietly gives its default. In the second
// case Loan is fine and the load stops at HRatio, so DRatio and the PMI rates after it stay
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Values, IniBadDecimalTest,
    ::testing::Values(BadDecimalCase{"[GeneralValues]\r\nLoan=\r\n",
                                     "'' is not a valid floating point value"},
                      BadDecimalCase{"[GeneralValues]\r\nLoan=1\r\n[Ratios]\r\nHRatio=abc\r\n",
                                     "'abc' is not a valid floating point value"}));

TEST_F(IniPreferencesTest, StartUpShowsAConversionErrorAndGoesOn) {
  ini_.Write("[GeneralValues]\r\nLoan=120000\r\n[Ratios]\r\nHRatio=abc\r\n");
  testing::ScriptedServices services;
  // The start-up variant reports the failure in one message box and returns. Loan comes before the
  // bad HRatio, so its 120000 is kept: a failed load leaves a partly updated state.
  LoadIniDefaultsAtStartUp(state_, path_, services, kUs);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(services.messages[0].text, "'abc' is not a valid floating point value");
  EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::Ok);
  EXPECT_EQ(state_.PrefLoanAmount, 120000);

  // The file was closed and left alone: a good file is read at the next start.
  ini_.Write("[Ratios]\r\nHRatio=29\r\n");
  services.messages.clear();
  LoadIniDefaultsAtStartUp(state_, path_, services, kUs);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(state_.HousingRatio, 29);
}

// The save takes its values from the dialog's fields.
class SavePreferencesTest : public IniPreferencesTest {
 protected:
  // services_ is declared before app_, and app_ before host_, because each is passed to the next
  // one's constructor. The dialog comes last and is therefore destroyed first, while the host and
  // state it was given still exist.
  SavePreferencesTest() : app_(services_, "/opt/plenivar/plenivar"), host_(app_) {}
  void SetUp() override {
    host_.programFolder = programFolder_;
    dialog_ = std::make_unique<TfrmPrefs>(host_, state_);
    dialog_->edtP_LoanAmount().SetAsFloat(250000);
    dialog_->edtP_InterestRate().SetAsFloat(6.5);
    dialog_->edtP_MonthlyPayment().SetAsFloat(1580.17);
    dialog_->edtP_TermInMonths().SetAsInteger(300);
    dialog_->edtP_FederalTaxRate().SetAsFloat(28);
    dialog_->edtP_StateTaxRate().SetAsFloat(5.75);
    dialog_->edtP_Downpayment().SetAsFloat(40000);
    dialog_->edtP_Housing().SetAsFloat(30);
    dialog_->edtP_Debt().SetAsFloat(40);
    // Gives eight different rates, 0.0011 up to 0.0088, so two swapped fields would show in the
    // saved text.
    for (std::size_t i = 0; i < 8; ++i)
      dialog_->PmiFields()[i]->SetAsFloat(0.0011 * static_cast<double>(i + 1));
    dialog_->rgDefaultValueSet().SetItemIndex(1);
  }

  testing::ScriptedServices services_;
  ui::Application app_;
  testing::RecordingHost host_;
  std::unique_ptr<TfrmPrefs> dialog_;
};

TEST_F(SavePreferencesTest, WritesItsFourSectionsInOrder) {
  // DefaultCalc is the one GeneralValues entry set through the state here and not through a dialog
  // field; the save must pick it up from there.
  state_.DefaultCalc = 4;
  // The whole file is compared, so key order, line ends and the blank line between sections are
  // all fixed by this test. The MQ entries come out as 0 because nothing here gives them a value.
  SaveIniPreferences(*dialog_, state_, path_, kUs);
  EXPECT_EQ(ini_.Read(),
            "[GeneralValues]\r\nLoan=250000\r\nInterest=6.5\r\nTerm=300\r\nPayment=1580.17\r\n"
            "Federal=28\r\nState=5.75\r\nDownpayment=40000\r\nDefaultCalc=4\r\n"
            "DefaultValueSet=1\r\n"
            "\r\n[Ratios]\r\nHRatio=30\r\nDRatio=40\r\n"
            "\r\n[MQ]\r\nIncome1=0\r\nOIncome1=0\r\nNotes1=0\r\nAuto1=0\r\nCards1=0\r\n"
            "Income2=0\r\nOIncome2=0\r\nNotes2=0\r\nAuto2=0\r\nCards2=0\r\n"
            "mqInterest1=0\r\nmqInterest2=0\r\nmqInterest3=0\r\n"
            "mqTerm1=0\r\nmqTerm2=0\r\nmqTerm3=0\r\n"
            "\r\n[PmiValues]\r\nPmip308085=0.0011\r\nPmip308590=0.0022\r\nPmip309095=0.0033\r\n"
            "Pmip309597=0.0044\r\nPmip158085=0.0055\r\nPmip158590=0.0066\r\n"
            "Pmip159095=0.0077\r\nPmip159597=0.0088\r\n");
  // Saving also updates the state, so the running program uses the new preferences without reading
  // the file again.
  EXPECT_EQ(state_.PrefLoanAmount, 250000);
  EXPECT_EQ(state_.PrefTermInMonths, 300);
  EXPECT_EQ(state_.ValueSet, 1);
  EXPECT_EQ(state_.HousingRatio, 30);
  EXPECT_EQ(state_.PmiRateTable[7], 0.0088);
}

TEST_F(SavePreferencesTest, NextStartUpReadsWhatWasSavedAndTheOtherSectionsStay) {
  const std::string others =
      "[ClosingCosts]\r\nAppraisalFee=450\r\n\r\n[Escrows]\r\nPropertyTaxMonths=4\r\n"
      "\r\n[Mine]\r\nAnything = at all\r\n";
  ini_.Write(others);
  SaveIniPreferences(*dialog_, state_, path_, kDe);
  // The sections that the save does not own must remain byte for byte, including the unknown
  // [Mine] with its spaces around the equals sign. The saved sections are added behind them.
  EXPECT_EQ(ini_.Read().substr(0, others.size()), others);
  EXPECT_NE(ini_.Read().find("Interest=6,5\r\n"), std::string::npos);

  // A fresh state is loaded, so these values can only come from the file. It must be read with the
  // same regional settings it was saved with: "6,5" becomes 6.5 again under kDe.
  CalculatorState next;
  LoadIniDefaults(next, path_, kDe);
  EXPECT_EQ(next.PrefLoanAmount, 250000);
  EXPECT_EQ(next.PrefInterestRate, 6.5);
  EXPECT_EQ(next.PrefTermInMonths, 300);
  EXPECT_EQ(next.PrefMonthlyPayment, 1580.17);
  EXPECT_EQ(next.ValueSet, 1);
  EXPECT_EQ(next.DebtRatio, 40);
  EXPECT_EQ(next.PmiRateTable[4], 0.0055);
  EXPECT_EQ(next.ClosingCostDefaults[0], 450);
  EXPECT_EQ(next.EscrowMonthDefaults[1], 4);
}

TEST_F(SavePreferencesTest, ARefusedWriteLeavesTheFileWhole) {
  const std::string old = "[GeneralValues]\r\nLoan=90000\r\n";
  ini_.Write(old);
  // Only reading is permitted from here on. The save must then throw with the path in its message,
  // and must not have emptied or shortened the file by the time it fails.
  fs::permissions(path_, fs::perms::owner_read);
  try {
    SaveIniPreferences(*dialog_, state_, path_, kUs);
    FAIL() << "the write was not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Unable to write to " + path_);
  }
  EXPECT_EQ(ini_.Read(), old);
}

// The one table behind the file: a key copied under the wrong name or onto the
// wrong field would read or write another key's value.
TEST_F(SavePreferencesTest, EachKeyHasItsOwnNameItsOwnFieldAndItsDialogControl) {
  // A set's insert reports false for an element it already holds, which is how a duplicate name or
  // a shared field is found.
  std::set<std::string> names;
  std::set<const void*> fields;
  for (const ini::Key& key : ini::Keys()) {
    std::string name = std::string(key.section) + "/" + key.name;
    // Names are compared in lower case because the file's keys are matched without regard to case:
    // two that differ only in case would be the same key.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(names.insert(name).second) << name;
    // Text keys have no numeric field to check, so they leave the loop here, before the code below
    // asks for one.
    if (key.type == ini::KeyType::Text) {
      EXPECT_TRUE(key.textDefault && *key.textDefault) << name << " has its built-in value";
      EXPECT_FALSE(key.readAtStartUp) << name << " is read when it is needed";
      continue;
    }
    // A key that is not text has either a decimal or an integer field. Both are reduced to a plain
    // address within the same state_, so fields of different types can share one set.
    const void* field = key.decimalField ? static_cast<const void*>(&key.decimalField(state_))
                                         : &key.integerField(state_);
    EXPECT_TRUE(fields.insert(field).second) << name;
    // The control is named by a string that the compiler cannot check, so a renamed control would
    // show up only here. Keys without a control are passed over.
    if (key.owner == ini::KeyOwner::PreferencesDialog && key.control) {
      EXPECT_NE(dialog_->Find(key.control), nullptr) << key.control;
    }
  }
  EXPECT_STREQ(ini::ValueSetKey().name, "DefaultValueSet");
}

}  // namespace
}  // namespace plenivar
