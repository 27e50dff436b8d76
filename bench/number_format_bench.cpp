// The currency text of one amount, as a long schedule writes thousands of
// them, next to the anchor: std::to_chars with two decimals plus the
// thousands separators and the symbol.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "platform/number_format.h"
#include "platform/regional_settings.h"

namespace plenivar {
namespace {

// Amounts of the kind a 30-year schedule shows: payments, interest,
// principal and balances.
const std::array<double, 8> kAmounts = {786.70043412345678, 729.16666666666663,
                                        57.533767456790,    99942.466232543211,
                                        1234567.891,        0.70,
                                        283211.56281444,    3.6821};

void BM_CurrencyText(benchmark::State& state) {
  const ui::RegionalSettings rs = ui::RegionalSettings::UnitedStates();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = ui::FormatCurrency(kAmounts[i++ % kAmounts.size()], 15, 2, rs);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_CurrencyText);

// The anchor: the standard library's two-decimal text, grouped, with the symbol.
std::string PlainCurrency(double amount, const ui::RegionalSettings& rs) {
  char digits[32];
  const char* end =
      std::to_chars(digits, digits + sizeof digits, amount, std::chars_format::fixed, 2).ptr;
  const char* begin = digits;
  std::string text;
  if (*begin == '-') {
    text += '-';
    ++begin;
  }
  text += rs.currencySymbol;
  const auto whole = static_cast<int>(end - begin) - 3;
  for (int i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) text += rs.thousandsSeparator;
    text += begin[i];
  }
  text += rs.decimalSeparator;
  text.append(end - 2, end);
  return text;
}

void BM_CurrencyTextAnchor(benchmark::State& state) {
  const ui::RegionalSettings rs = ui::RegionalSettings::UnitedStates();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = PlainCurrency(kAmounts[i++ % kAmounts.size()], rs);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_CurrencyTextAnchor);

}  // namespace
}  // namespace plenivar
