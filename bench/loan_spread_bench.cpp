// The Loan Spread table as the user feels it: one full build of a mode's
// 77 cells, 18 headings, computed field and totals after a field exit, on a
// bare form in the kit (no window system).
#include <benchmark/benchmark.h>

#include <array>

#include "calculators/calculator_state.h"
#include "calculators/loan_spread_page.h"
#include "calculators/page_host.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/services.h"

namespace plenivar {
namespace {

class SilentServices : public ui::Services {
 public:
  ui::MessageResult ShowMessage(ui::MessageKind, const std::string&, const std::string&,
                                ui::MessageButtons) override {
    return ui::MessageResult::Ok;
  }
  std::optional<std::string> ChooseFileToOpen(const ui::FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const ui::FileDialogOptions&) override { return {}; }
  bool ShellOpen(const std::string&) override { return true; }
  void Help(const std::string&, ui::HelpCommand, int) override {}
  void Beep() override {}
  std::string TempFolder() override { return "/tmp/"; }
  void ShowModal(ui::Form&) override {}
  void Show(ui::Form&) override {}
  void ProcessMessages() override {}
  bool ClaimSingleInstance(const std::string&) override { return true; }
};

class PrintSwitchOnly : public PageHost {
 public:
  explicit PrintSwitchOnly(ui::Application& app) : app_(app) {}
  void AllowPrinting(ui::Component&) override {}
  void DisallowPrinting(ui::Component&) override {}
  void RepaintMainWindow() override {}
  ui::Application& App() override { return app_; }

 private:
  ui::Application& app_;
};

// Arg: the mode. The row quantity alternates between two values, so every
// cell text changes, as after a user's edit.
void BM_LoanSpreadBuild(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  SilentServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmMain");
  auto& book = form.Add<ui::Notebook>(&form, "nbkMain");
  PrintSwitchOnly host(app);
  CalculatorState calculators;
  calculators.ValueSet = 1;
  LoanSpreadPage page(book.AddPage("LS"), host, calculators);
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
