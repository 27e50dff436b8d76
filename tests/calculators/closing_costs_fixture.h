#pragma once
// The closing-cost page as start-up leaves it: all lock flags set, the INI
// defaults cached, the page showing; errors collected as the event loop
// would hand them on; a temporary program folder for PLVR.INI.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "calculators/closing_costs_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"
#include "support/ini_folder.h"

namespace plenivar::testing {

class ClosingCostsTest : public PageTest<ClosingCostsPage> {
 protected:
  ClosingCostsTest() {
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    state.HousingRatio = 28;
    state.DebtRatio = 36;
    state.PmiRateTable = {0.0032, 0.0052, 0.0078, 0.0090, 0.0019, 0.0023, 0.0056, 0.0079};
    state.EscrowMonthDefaults = {15, 3, 12, 2};
    state.Locks.LockAll();
    host.programFolder = ini.ProgramFolder();
    Make("ECC");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }

  ClosingCostsPage& ecc() { return *page; }

  void Calc() {
    Dispatch(form, [&] { ecc().CalcECC(form); });
  }
  void ResetTo(std::int32_t valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { ecc().ResetECC(form); });
  }

  // The worked example of the qualification case.
  void TypeWorkedExample(double percent, double rate = 7) {
    ecc().edtECCIncome().SetAsFloat(4000);
    ecc().edtECCDebt().SetAsFloat(450);
    ecc().edtEccInterest().SetAsFloat(rate);
    ecc().edtEccTerm().SetAsInteger(30);
    ecc().edtECCTax().SetAsFloat(1800);
    ecc().edtECCInsurance().SetAsFloat(360);
    ecc().edtECCAssociationFee().SetAsFloat(0);
    ecc().edtEccHousingRatio().SetAsFloat(28);
    ecc().edtEccDebtRatio().SetAsFloat(36);
    ecc().edtEccDownPaymentPercent().SetAsFloat(percent);
  }

  bool EscapedKind(std::size_t index, bool (*test)(const std::exception&)) {
    try {
      std::rethrow_exception(escaped.at(index));
    } catch (const std::exception& error) {
      return test(error);
    }
  }
  bool IsMathError(std::size_t index) {
    return EscapedKind(index, [](const std::exception& e) {
      return dynamic_cast<const MathError*>(&e) != nullptr;
    });
  }

  IniFolder ini;
  std::vector<std::exception_ptr> escaped;
};

}  // namespace plenivar::testing
