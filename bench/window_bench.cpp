// What the user waits for in the real window (offscreen): the main window's
// creation, and a long schedule shown in the amortization grid, first paint
// included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QWidget>

#include "app/program.h"
#include "bare_page.h"
#include "calculators/amortization_page.h"
#include "qt/form_renderer.h"

namespace plenivar {
namespace {

void BM_MainWindowCreation(benchmark::State& state) {
  for (auto _ : state) {
    bench::QuietServices services;
    ui::Application app(services, "/opt/plenivar/plenivar");
    Program program(app);
    program.Start();
    qt::FormRenderer window(program.MainWindow());
    window.Show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Window());
  }
}
BENCHMARK(BM_MainWindowCreation)->Unit(benchmark::kMillisecond);

void BM_AmortizationShownInWindow(benchmark::State& state) {
  bench::QuietServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  Program program(app);
  program.Start();
  TfrmMain& main = program.MainWindow();
  qt::FormRenderer window(main);
  window.Show();
  main.gotoChosenCalculator(*main.Find("btnAmort"));
  QApplication::processEvents();
  AmortizationPage& page = main.Amortization();
  auto* grid = window.Window()->findChild<QTableView*>(QStringLiteral("grdAmortization"));
  page.edtNumPmts().SetAsInteger(state.range(0));
  page.edtIRate().SetAsFloat(state.range(0) > 1000 ? 0.5 : 8.75);
  bool other = false;
  for (auto _ : state) {
    page.edtMortAmt().SetAsFloat(other ? 100001 : 100000);
    other = !other;
    page.CalcAmortization(page.btnCalculate());
    QApplication::processEvents();
    grid->viewport()->repaint();
  }
  if (grid->model()->rowCount() != state.range(0) + 1)
    state.SkipWithError("rows missing from the view");
}
BENCHMARK(BM_AmortizationShownInWindow)->Arg(360)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenivar

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
