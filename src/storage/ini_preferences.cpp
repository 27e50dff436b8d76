#include "storage/ini_preferences.h"

#include <stdexcept>

#include "platform/ini_file.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

namespace {

constexpr const char* kErrorTitle = "Error";

double Read(const ui::IniFile& file, const char* section, const ini::Key<double>& key,
            const ui::RegionalSettings& rs) {
  return file.ReadDecimal(section, key.name, key.defaultValue, rs);
}

std::int32_t Read(const ui::IniFile& file, const char* section, const ini::Key<std::int32_t>& key) {
  return file.ReadInteger(section, key.name, key.defaultValue);
}

}  // namespace

void LoadIniDefaults(CalculatorState& state, const std::string& iniPath,
                     const ui::RegionalSettings& rs) {
  state.LoanSpreadMode = 0;
  state.ValueSet = 0;
  // Each field takes its value as soon as it is read, so a failed read keeps
  // the ones before it.
  const ui::IniFile file(iniPath);
  using namespace ini;
  state.ValueSet = Read(file, kGeneralValues, kDefaultValueSet);
  state.PrefLoanAmount = Read(file, kGeneralValues, kLoan, rs);
  state.PrefInterestRate = Read(file, kGeneralValues, kInterest, rs);
  state.PrefTermInMonths = Read(file, kGeneralValues, kTerm);
  state.PrefMonthlyPayment = Read(file, kGeneralValues, kPayment, rs);
  state.PrefFederalTaxRate = Read(file, kGeneralValues, kFederal, rs);
  state.PrefStateTaxRate = Read(file, kGeneralValues, kState, rs);
  state.PrefDownpayment = Read(file, kGeneralValues, kDownpayment, rs);
  state.DefaultCalc = Read(file, kGeneralValues, kDefaultCalc);
  state.HousingRatio = Read(file, kRatios, kHRatio, rs);
  state.DebtRatio = Read(file, kRatios, kDRatio, rs);
  for (std::size_t i = 0; i < kPmiKeys.size(); ++i)
    state.PmiRateTable[i] = Read(file, kPmiValues, kPmiKeys[i], rs);
  for (std::size_t i = 0; i < kClosingCostKeys.size(); ++i)
    state.ClosingCostDefaults[i] = Read(file, kClosingCosts, kClosingCostKeys[i], rs);
  for (std::size_t i = 0; i < kEccInputKeys.size(); ++i)
    state.EccInputDefaults[i] = Read(file, kClosingCosts, kEccInputKeys[i], rs);
  for (std::size_t i = 0; i < kEscrowKeys.size(); ++i)
    state.EscrowMonthDefaults[i] = Read(file, kEscrows, kEscrowKeys[i]);

  state.RatiosLocked = 1;
  state.PurchasePriceLocked = 1;
  state.DownPaymentLocked = 1;
  state.LoanAmountLocked = 1;
  state.TitleInsuranceLocked = 1;
  state.SpareLockFlag = 1;
  state.StateTransferTaxLocked = 1;
  state.PmiReserveLocked = 1;
}

void LoadIniDefaultsAtStartUp(CalculatorState& state, const std::string& iniPath,
                              ui::Services& services, const ui::RegionalSettings& rs) {
  try {
    LoadIniDefaults(state, iniPath, rs);
  } catch (const std::runtime_error& error) {
    // A bad preferences file must not keep the program from starting.
    services.ShowMessage(ui::MessageKind::Error, kErrorTitle, error.what(), ui::MessageButtons::Ok);
  }
}

void SaveIniPreferences(const TfrmPrefs& prefs, CalculatorState& state, const std::string& iniPath,
                        const ui::RegionalSettings& rs) {
  state.PrefLoanAmount = prefs.edtP_LoanAmount().AsFloat();
  state.PrefTermInMonths = prefs.edtP_TermInMonths().AsInteger();
  state.PrefInterestRate = prefs.edtP_InterestRate().AsFloat();
  state.PrefMonthlyPayment = prefs.edtP_MonthlyPayment().AsFloat();
  state.PrefFederalTaxRate = prefs.edtP_FederalTaxRate().AsFloat();
  state.PrefStateTaxRate = prefs.edtP_StateTaxRate().AsFloat();
  state.PrefDownpayment = prefs.edtP_Downpayment().AsFloat();
  state.ValueSet = prefs.rgDefaultValueSet().ItemIndex();
  for (std::size_t i = 0; i < state.PmiRateTable.size(); ++i)
    state.PmiRateTable[i] = prefs.PmiFields()[i]->AsFloat();
  state.HousingRatio = prefs.edtP_Housing().AsFloat();
  state.DebtRatio = prefs.edtP_Debt().AsFloat();

  using namespace ini;
  // Read first, so that every section and key the dialog does not own stays.
  ui::IniFile file(iniPath);
  file.WriteDecimal(kGeneralValues, kLoan.name, state.PrefLoanAmount, rs);
  file.WriteDecimal(kGeneralValues, kInterest.name, state.PrefInterestRate, rs);
  file.WriteInteger(kGeneralValues, kTerm.name, state.PrefTermInMonths);
  file.WriteDecimal(kGeneralValues, kPayment.name, state.PrefMonthlyPayment, rs);
  file.WriteDecimal(kGeneralValues, kFederal.name, state.PrefFederalTaxRate, rs);
  file.WriteDecimal(kGeneralValues, kState.name, state.PrefStateTaxRate, rs);
  file.WriteDecimal(kGeneralValues, kDownpayment.name, state.PrefDownpayment, rs);
  file.WriteInteger(kGeneralValues, kDefaultCalc.name, state.DefaultCalc);
  file.WriteInteger(kGeneralValues, kDefaultValueSet.name, state.ValueSet);
  file.WriteDecimal(kRatios, kHRatio.name, state.HousingRatio, rs);
  file.WriteDecimal(kRatios, kDRatio.name, state.DebtRatio, rs);
  for (std::size_t i = 0; i < kMQValueKeys.size(); ++i)
    file.WriteDecimal(kMQ, kMQValueKeys[i], state.MQIniValues[i], rs);
  for (std::size_t i = 0; i < kMQRateKeys.size(); ++i)
    file.WriteDecimal(kMQ, kMQRateKeys[i], state.MQIniRates[i], rs);
  for (std::size_t i = 0; i < kMQTermKeys.size(); ++i)
    file.WriteInteger(kMQ, kMQTermKeys[i], state.MQIniTerms[i]);
  for (std::size_t i = 0; i < kPmiKeys.size(); ++i)
    file.WriteDecimal(kPmiValues, kPmiKeys[i].name, state.PmiRateTable[i], rs);
  file.Flush();
}

}  // namespace plenivar
