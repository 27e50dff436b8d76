#pragma once
// The values the program keeps from PLVR.INI: the value set, the preferences
// and the closing-cost defaults, each read into its field once.
#include <array>
#include <cstdint>

namespace plenivar {

struct PreferenceValues {
  // 0 chooses the zero set; any other value the sample set.
  std::int32_t ValueSet = 0;

  double PrefLoanAmount = 0;
  double PrefInterestRate = 0;
  std::int32_t PrefTermInMonths = 0;
  double PrefMonthlyPayment = 0;
  double PrefFederalTaxRate = 0;
  double PrefStateTaxRate = 0;
  double PrefDownpayment = 0;
  std::int32_t DefaultCalc = 0;

  double HousingRatio = 0;
  double DebtRatio = 0;
  std::array<double, 8> PmiRateTable{};
  std::array<double, 10> ClosingCostDefaults{};
  std::array<std::int32_t, 4> EscrowMonthDefaults{};
  std::array<double, 6> EccInputDefaults{};
  std::array<double, 10> MQIniValues{};
  std::array<double, 3> MQIniRates{};
  std::array<std::int32_t, 3> MQIniTerms{};
};

}  // namespace plenivar
