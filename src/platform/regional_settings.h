#pragma once
// The user's regional number settings, read from the system by the Qt layer
// and fixed in tests.
#include <string>

namespace plenivar::ui {

enum class CurrencyPosition { Before, After, BeforeWithSpace, AfterWithSpace };
enum class NegativeCurrency {
  MinusBefore,  // -$1.00, -1.00 €
  Parentheses,  // ($1.00), (1.00 €)
  MinusAfter    // $1.00-, 1.00 €-
};

struct RegionalSettings {
  char decimalSeparator = '.';
  std::string thousandsSeparator = ",";  // may be empty or a multi-byte space
  std::string currencySymbol = "$";
  CurrencyPosition currencyPosition = CurrencyPosition::Before;
  NegativeCurrency negativeCurrency = NegativeCurrency::MinusBefore;

  static RegionalSettings UnitedStates() { return {}; }
  // Comma decimals, dot thousands, the symbol after the number: 1.234,56 €
  static RegionalSettings Germany() {
    return {',', ".", "\xE2\x82\xAC", CurrencyPosition::AfterWithSpace,
            NegativeCurrency::MinusBefore};
  }
};

// The settings in force; the Qt layer sets them from the system at start-up.
const RegionalSettings& CurrentRegionalSettings();
void SetCurrentRegionalSettings(const RegionalSettings& settings);

}  // namespace plenivar::ui
