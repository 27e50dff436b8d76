// The Loan Amortizations page as the user feels it: Calculate rebuilds the
// schedule and refills the grid, on a bare form in the kit (no window system).
#include <benchmark/benchmark.h>

#include "bare_page.h"
#include "calculators/amortization_page.h"

namespace plenivar {
namespace {

void BM_CalcAmortization(benchmark::State& state) {
  bench::BarePage<AmortizationPage> bare("Amort");
  AmortizationPage& page = *bare.page;
  bare.state.ValueSet = 1;
  page.ResetAmort(bare.form);
  page.edtNumPmts().SetAsInteger(state.range(0));
  // A long loan at a low rate keeps every one of its rows in the grid.
  page.edtIRate().SetAsFloat(state.range(0) > 1000 ? 0.5 : 8.75);
  // Two loans in turn, so that every cell of the grid changes.
  bool other = false;
  for (auto _ : state) {
    page.edtMortAmt().SetAsFloat(other ? 100001 : 100000);
    other = !other;
    page.CalcAmortization(page.btnCalculate());
    benchmark::DoNotOptimize(page.grdAmortization().RowCount());
  }
  if (page.grdAmortization().RowCount() != state.range(0) + 1)
    state.SkipWithError("rows missing from the grid");
}
BENCHMARK(BM_CalcAmortization)->Arg(360)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plenivar
