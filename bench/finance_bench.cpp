/*
 * Times the loan arithmetic alone, without page or form: a rate worked out from a payment, a full
 * schedule built, and extra payments set on a schedule that already exists.
 */
#include <benchmark/benchmark.h>

#include "finance/loan_routines.h"
#include "finance/mortgage.h"

namespace plenivar {
namespace {

void BM_LoanRate360(benchmark::State& state) {
  double payment = 786.70;
  for (auto _ : state) {
    // Makes the compiler assume payment may have changed, so the call cannot be computed once and
    // reused.
    benchmark::DoNotOptimize(payment);
    benchmark::DoNotOptimize(LoanRate(360, 100000, 0, payment));
  }
}
BENCHMARK(BM_LoanRate360);

// The schedule object is reused, as the calculators reuse theirs.
void BM_MortgageInitialize(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  TMortgage mortgage;
  for (auto _ : state) {
    mortgage.Initialize(n, 100000, 0.0875, 12);
    benchmark::DoNotOptimize(mortgage.Payments.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MortgageInitialize)->Arg(360)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_SetExtraPaymentRange(benchmark::State& state) {
  TMortgage mortgage;
  mortgage.Initialize(360, 100000, 0.0875, 12);
  for (auto _ : state) {
    // The schedule is built before the loop, so only this call is timed. Every pass sets the same
    // range and amount.
    mortgage.SetExtraPaymentRange(1, 360, 100);
    benchmark::DoNotOptimize(mortgage.Payments.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetExtraPaymentRange);

}  // namespace
}  // namespace plenivar
