// What the user waits for around the whole window: a document saved and
// opened, and the amortization report laid out (in the kit, no window system).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.h"
#include "bare_page.h"
#include "calculators/amortization_page.h"
#include "reports/print_command.h"
#include "reports/report_forms.h"
#include "storage/document_commands.h"

namespace plenivar {
namespace {

// The whole program on quiet services, started and then filled with the sample values, so each
// benchmark begins from the same data. The services must outlive the application, and the
// application the program, which the member order ensures.
struct StartedProgram {
  StartedProgram() : app(services, "/opt/plenivar/plenivar"), program(app) {
    program.Start();
    main().resetMenu().mnuResetAllSamplesClick(main());
  }
  TfrmMain& main() { return program.MainWindow(); }
  bench::QuietServices services;
  ui::Application app;
  Program program;
};

std::string DocumentPath() {
  return (std::filesystem::temp_directory_path() / "plenivar-bench.plv").string();
}

void BM_DocumentSave(benchmark::State& state) {
  StartedProgram started;
  const std::string path = DocumentPath();
  // The path is set beforehand because the quiet services never choose a file. Each pass then
  // writes to this same path.
  started.main().SetCurrentFileName(path);
  for (auto _ : state) started.main().Documents().btnSaveClick(started.main());
  std::filesystem::remove(path);
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMicrosecond);

void BM_DocumentOpen(benchmark::State& state) {
  StartedProgram started;
  const std::string path = DocumentPath();
  started.main().SetCurrentFileName(path);
  // One untimed save puts the file in place for the loop to open.
  started.main().Documents().btnSaveClick(started.main());
  for (auto _ : state) started.main().Documents().MRUFileListMRUItemClick(started.main(), path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_DocumentOpen)->Unit(benchmark::kMicrosecond);

void BM_AmortizationReportLayout(benchmark::State& state) {
  StartedProgram started;
  TfrmMain& main = started.main();
  main.calculatorsMenu().gotoChosenCalculator(
      *main.Find("btnAmort"));  // the sample loan, 360 payments
  int pages = 0;
  // The hook receives the laid-out report in place of a preview and notes its page count. It holds
  // a reference to the local variable, so it must not be called after this function returns. A
  // count of 0 in the results would mean that it never ran.
  main.Reports().printer.previewHook = [&pages](const reports::ReportDocument& report) {
    pages = report.PageCount();
  };
  for (auto _ : state) main.Printing().PrintAmortizer();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_AmortizationReportLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenivar
