// The currency text of one amount, as a long schedule writes thousands of
// them, next to the anchor: std::to_chars with two decimals plus the
// thousands separators and the symbol.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "paired.h"
#include "plain_format.h"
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

// A thousand texts of each in every iteration; the counters are per text.
void BM_CurrencyText(benchmark::State& state) {
  constexpr int kTexts = 1000;
  const ui::RegionalSettings rs = ui::RegionalSettings::UnitedStates();
  bench::Paired paired(state);
  for (auto _ : state) {
    paired.Time(
        [&] {
          for (int i = 0; i < kTexts; ++i) {
            std::string text = ui::FormatCurrency(kAmounts[i % kAmounts.size()], 15, 2, rs);
            benchmark::DoNotOptimize(text.data());
          }
        },
        [&] {
          for (int i = 0; i < kTexts; ++i) {
            std::string text = bench::PlainCurrency(kAmounts[i % kAmounts.size()], rs);
            benchmark::DoNotOptimize(text.data());
          }
        });
  }
  paired.Report(1e-9 * kTexts, "ns");
}
BENCHMARK(BM_CurrencyText)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plenivar
