// The Loan Spread table as the user feels it: one full build of a mode's
// 77 cells, 18 headings, computed field and totals after a field exit, on a
// bare form in the kit (no window system).
#include <benchmark/benchmark.h>

#include <array>

#include "bare_page.h"
#include "calculators/loan_spread_page.h"

namespace plenivar {
namespace {

// Arg: the mode. The row quantity alternates between two values, so every
// cell text changes, as after a user's edit.
void BM_LoanSpreadBuild(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  bench::BarePage<LoanSpreadPage> bare("LS");
  LoanSpreadPage& page = *bare.page;
  ui::Form& form = bare.form;
  bare.state.ValueSet = 1;
  page.ResetLS(form);
  page.rgCalculate().SetItemIndex(mode);

  ui::PictureField& rowField = mode == 1 ? page.edtPayment() : page.edtLoan();
  const std::array<double, 2> rowValues =
      mode == 1 ? std::array<double, 2>{786.7, 800} : std::array<double, 2>{100000, 120000};
  std::size_t flip = 0;
  for (auto _ : state) {
    rowField.SetAsFloat(rowValues[flip ^= 1]);
    page.ChooseLoanSpreadCalculator(form);
    benchmark::DoNotOptimize(page.grdLS().Cell(7, 11).data());
  }
  state.SetLabel(std::array<const char*, 4>{"payments", "loan amounts", "rates", "terms"}[mode]);
}
BENCHMARK(BM_LoanSpreadBuild)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plenivar
