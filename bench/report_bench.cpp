// The amortization report as the user waits for it, in the real window
// (offscreen), each next to an anchor timed in the same iteration: Print to
// the preview's first page painted, against a bare window of the preview's
// size painting one page of the same texts at the preview's scale; the report written to a PDF
// file, against a bare QPdfWriter drawing the same texts on the same pages.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/program.h"
#include "bare_report.h"
#include "calculators/amortization_page.h"
#include "paired.h"
#include "platform/application.h"
#include "qt/page_preview_widget.h"
#include "qt/qt_services.h"
#include "qt/report_painter.h"
#include "reports/print_command.h"
#include "reports/report_forms.h"
#include "support/memory_registry.h"

namespace plenivar {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// Closes a window once its first frame is drawn.
class CloseAfterFirstFrame : public QObject {
 public:
  CloseAfterFirstFrame(QString windowName, std::function<void(QWidget&)> close)
      : windowName_(std::move(windowName)), close_(std::move(close)) {
    qApp->installEventFilter(this);
  }
  ~CloseAfterFirstFrame() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_ || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window()->objectName() != windowName_) return false;
    done_ = true;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    QTimer::singleShot(0, [this, window] { close_(*window); });
    return false;
  }

 private:
  QString windowName_;
  std::function<void(QWidget&)> close_;
  bool done_ = false;
};

// The program's own services; a modal window closes once it has been drawn.
// Kept: the heap in use while the preview is up, the preview's size and the
// scale of its page.
class PreviewServices : public qt::QtServices {
 public:
  void ShowModal(ui::Form& form) override {
    heapWhileShown = HeapBytes();
    CloseAfterFirstFrame closer(QString::fromStdString(form.Name()),
                                [this, &form](QWidget& window) {
                                  windowSize = window.size();
                                  if (auto* page = window.findChild<qt::PagePreviewView*>())
                                    pageDotsPerMm = page->DotsPerMm();
                                  form.Close();
                                });
    qt::QtServices::ShowModal(form);
  }
  ui::Registry& GetRegistry() override { return registry_; }
  double heapWhileShown = 0;
  QSize windowSize{800, 600};
  double pageDotsPerMm = 0;

 private:
  testing::MemoryRegistry registry_;
};

struct AmortizationReport {
  explicit AmortizationReport(int payments)
      : app(services, "/opt/plenivar/plenivar"), program(app) {
    program.Start();
    TfrmMain& main = program.MainWindow();
    main.resetMenu().mnuResetAllSamplesClick(main);
    main.calculatorsMenu().gotoChosenCalculator(*main.Find("btnAmort"));
    AmortizationPage& page = main.Amortization();
    page.edtNumPmts().SetAsInteger(payments);
    page.edtIRate().SetAsFloat(payments > 1000 ? 0.5 : 8.75);
    page.CalcAmortization(page.btnCalculate());
    // The pages as the preview gets them.
    reports::ReportPrinter& printer = main.Reports().printer;
    auto preview = printer.previewHook;
    printer.previewHook = [this](const reports::ReportDocument& laidOut) { document = laidOut; };
    main.Printing().PrintAmortizer();
    printer.previewHook = preview;
  }
  void Print() { program.MainWindow().Printing().PrintAmortizer(); }
  PreviewServices services;
  ui::Application app;
  Program program;
  reports::ReportDocument document;
};

// A bare top-level window of the preview's size painting the first page.
class BarePageWindow : public QWidget {
 public:
  BarePageWindow(const reports::ReportPage& page, double dotsPerMm)
      : page_(page), dotsPerMm_(dotsPerMm) {
    setObjectName(QStringLiteral("barePage"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bench::BarePageDrawer(dotsPerMm_).Draw(painter, page_);
  }

 private:
  const reports::ReportPage& page_;
  double dotsPerMm_;
};

void BM_PreviewOpen(benchmark::State& state) {
  const auto payments = static_cast<int>(state.range(0));
  AmortizationReport report(payments);
  // The bare window has the preview's size and draws the page at its scale.
  report.Print();
  const QSize size = report.services.windowSize;
  const double dotsPerMm = report.services.pageDotsPerMm > 0
                               ? report.services.pageDotsPerMm
                               : size.height() / report.document.pageHeight;
  bench::Paired paired(state);
  std::vector<double> heap;
  for (auto _ : state) {
    double before = 0;
    paired.Time(
        [&] {
          before = HeapBytes();
          report.Print();
          Settle();
        },
        [&] {
          BarePageWindow window(report.document.pages.front(), dotsPerMm);
          window.resize(size);
          CloseAfterFirstFrame closer(window.objectName(), [](QWidget& shown) { shown.close(); });
          window.show();
          while (window.isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    heap.push_back(report.services.heapWhileShown - before);
  }
  paired.Report(1e-3, "ms");
  state.counters["preview_MB"] = bench::Median(heap) / 1e6;
  state.counters["preview_bytes_per_payment"] = bench::Median(heap) / payments;
  state.counters["pages"] = report.document.PageCount();
  state.counters["window_width"] = size.width();
  state.counters["page_dots_per_mm"] = dotsPerMm;
}
BENCHMARK(BM_PreviewOpen)->Arg(360)->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state) {
  const auto payments = static_cast<int>(state.range(0));
  AmortizationReport report(payments);
  const reports::ReportDocument& document = report.document;
  const std::string path =
      (std::filesystem::temp_directory_path() / "plenivar-bench-report.pdf").string();
  const QString qpath = QString::fromStdString(path);
  bench::Paired paired(state);
  for (auto _ : state) {
    paired.Time([&] { qt::WriteReportPdf(document, qpath); },
                [&] {
                  QPdfWriter writer(qpath);
                  writer.setResolution(300);
                  writer.setPageSize(QPageSize(QSizeF(document.pageWidth, document.pageHeight),
                                               QPageSize::Millimeter));
                  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                  QPainter painter(&writer);
                  bench::BarePageDrawer drawer(300 / 25.4);
                  for (std::size_t i = 0; i < document.pages.size(); ++i) {
                    if (i > 0) writer.newPage();
                    drawer.Draw(painter, document.pages[i]);
                  }
                });
  }
  std::filesystem::remove(path);
  paired.Report(1e-3, "ms");
  state.counters["pages"] = document.PageCount();
}
BENCHMARK(BM_PrintToPdf)
    ->Arg(360)
    ->Arg(32767)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenivar
