// The Loan Amortizations page as the user feels it: Calculate rebuilds the
// schedule and refills the grid, on a bare form in the kit (no window system).
#include <benchmark/benchmark.h>

#include "calculators/amortization_page.h"
#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/services.h"

namespace plenivar {
namespace {

class QuietServices : public ui::Services {
 public:
  ui::MessageResult ShowMessage(ui::MessageKind, const std::string&, const std::string&,
                                ui::MessageButtons) override {
    return ui::MessageResult::Ok;
  }
  std::optional<std::string> ChooseFileToOpen(const ui::FileDialogOptions&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFileToSave(const ui::FileDialogOptions&) override {
    return std::nullopt;
  }
  bool ShellOpen(const std::string&) override { return true; }
  void Help(const std::string&, ui::HelpCommand, int) override {}
  void Beep() override {}
  std::string TempFolder() override { return "/tmp/"; }
  void ShowModal(ui::Form&) override {}
  void Show(ui::Form&) override {}
  void ProcessMessages() override {}
  bool ClaimSingleInstance(const std::string&) override { return true; }
};

class BareHost : public PageHost {
 public:
  explicit BareHost(ui::Application& app) : app_(app) {}
  void AllowPrinting(ui::Component&) override {}
  void DisallowPrinting(ui::Component&) override {}
  void RepaintMainWindow() override {}
  ui::Application& App() override { return app_; }

 private:
  ui::Application& app_;
};

void BM_CalcAmortization(benchmark::State& state) {
  QuietServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmMain");
  auto& book = form.Add<ui::Notebook>(&form, "nbkMain");
  BareHost host(app);
  CalculatorState calculators;
  AmortizationPage page(book.AddPage("Amort"), host, calculators);
  calculators.ValueSet = 1;
  page.ResetAmort(form);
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
