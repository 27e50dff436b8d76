// What the user waits for in the real window (offscreen), each next to an
// anchor timed in the same iteration: the main window's creation; a Tab out
// of a Loan Spread field to the rebuilt and repainted table, against one paint
// of a bare QTableView of the same 96 cells; Calculate on Loan Amortizations
// to the schedule shown, against a bare QTableView over a model that formats
// each amount it shows when the view asks for it (and, beside it, one that
// turns every amount into its text up front).
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <vector>

#include "app/program.h"
#include "bare_page.h"
#include "calculators/amortization_page.h"
#include "calculators/loan_spread_page.h"
#include "finance/mortgage.h"
#include "paired.h"
#include "plain_format.h"
#include "qt/form_renderer.h"
#include "support/paint_counter.h"

namespace plenivar {
namespace {

using testing::PaintCounter;

// Until every posted change and the paints it asks for are done.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void PressKey(int key) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(QApplication::focusWidget(), &release);
}

struct ShownProgram {
  ShownProgram() : app(services, "/opt/plenivar/plenivar"), program(app) {
    program.Start();
    window = std::make_unique<qt::FormRenderer>(program.MainWindow());
    window->Show();
    Activate();
  }
  // The window the keys go to (again, after an anchor's window was shown).
  void Activate() {
    window->Window()->activateWindow();
    QApplication::setActiveWindow(window->Window());
    Settle();
  }
  TfrmMain& main() { return program.MainWindow(); }
  template <class W>
  W* Find(const char* name) {
    return window->Window()->findChild<W*>(QString::fromLatin1(name));
  }
  bench::QuietServices services;
  ui::Application app;
  Program program;
  std::unique_ptr<qt::FormRenderer> window;
};

// A bare top-level table laid out as `like`: its size, font, column widths
// and row height, so that it shows the same cells.
void ShowBare(QTableView& view, QAbstractItemModel& model, QTableView& like) {
  view.setModel(&model);
  view.setFont(like.font());
  view.resize(like.size());
  view.horizontalHeader()->hide();
  view.verticalHeader()->hide();
  view.verticalHeader()->setMinimumSectionSize(1);
  view.verticalHeader()->setDefaultSectionSize(like.verticalHeader()->defaultSectionSize());
  for (int c = 0; c < model.columnCount(); ++c) view.setColumnWidth(c, like.columnWidth(c));
  view.show();
  Settle();
}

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

void BM_LoanSpreadTabToRepaintedTable(benchmark::State& state) {
  ShownProgram shown;
  TfrmMain& main = shown.main();
  main.calculatorsMenu().gotoChosenCalculator(*main.Find("btnLSC"));
  Settle();
  LoanSpreadPage& page = main.LoanSpread();
  auto* grid = shown.Find<QTableView>("grdLS");

  QStandardItemModel cells(page.grdLS().RowCount(), page.grdLS().ColCount());
  for (int r = 0; r < cells.rowCount(); ++r)
    for (int c = 0; c < cells.columnCount(); ++c)
      cells.setItem(r, c, new QStandardItem(QString::fromStdString(page.grdLS().Cell(c, r))));
  QTableView bare;
  ShowBare(bare, cells, *grid);
  shown.Activate();

  PaintCounter paints(grid->viewport());
  std::vector<double> paintCounts;  // of the grid in each timed change
  bench::Paired paired(state);
  bool other = false;
  for (auto _ : state) {
    // The field has the focus and a new amount, as the user's typing leaves it.
    main.SetFocus(page.edtLoan());
    Settle();
    if (!QApplication::focusWidget()) {
      state.SkipWithError("no field has the focus");
      break;
    }
    page.edtLoan().SetAsFloat(other ? 120000 : 100000);
    other = !other;
    Settle();
    paints.paints = 0;
    paired.Time(
        [&] {
          PressKey(Qt::Key_Tab);
          Settle();
        },
        [&] { bare.viewport()->repaint(); });
    paintCounts.push_back(paints.paints);
  }
  paired.Report(1e-3, "ms");
  state.counters["paints"] = bench::Median(paintCounts);
}
BENCHMARK(BM_LoanSpreadTabToRepaintedTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// The anchor's model: each amount of the schedule written when the view asks for it.
class LazyScheduleModel : public QAbstractTableModel {
 public:
  static constexpr int kColumns = 7;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !mortgage_ ? 0 : static_cast<int>(mortgage_->Payments.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const TPayment& p = mortgage_->Payments[static_cast<std::size_t>(index.row())];
    const double amounts[] = {
        0,        p.Principal, p.Interest, p.PrincipalToDate, p.InterestToDate, p.ExtraPrincipal,
        p.Balance};
    if (index.column() == 0) return QString::number(p.Number);
    return QString::fromStdString(
        bench::PlainCurrency(amounts[index.column()], ui::CurrentRegionalSettings()));
  }
  void Show(const TMortgage& mortgage) {
    beginResetModel();
    mortgage_ = &mortgage;
    endResetModel();
  }

 private:
  const TMortgage* mortgage_ = nullptr;
};

// The older anchor's model: the schedule's texts in one flat list, swapped in by a reset.
class ScheduleModel : public QAbstractTableModel {
 public:
  static constexpr int kColumns = 7;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(cells_.size() / kColumns);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return cells_[static_cast<std::size_t>(index.row()) * kColumns + index.column()];
  }
  void Fill(const TMortgage& mortgage) {
    const ui::RegionalSettings& rs = ui::CurrentRegionalSettings();
    auto money = [&rs](double amount) {
      return QString::fromStdString(bench::PlainCurrency(amount, rs));
    };
    beginResetModel();
    cells_.clear();
    for (const TPayment& p : mortgage.Payments) {
      cells_.push_back(QString::number(p.Number));
      for (double amount : {p.Principal, p.Interest, p.PrincipalToDate, p.InterestToDate,
                            p.ExtraPrincipal, p.Balance})
        cells_.push_back(money(amount));
    }
    endResetModel();
  }

 private:
  std::vector<QString> cells_;
};

void BM_CalculateToShown(benchmark::State& state) {
  const auto payments = static_cast<std::int32_t>(state.range(0));
  const double rate = payments > 1000 ? 0.5 : 8.75;
  ShownProgram shown;
  TfrmMain& main = shown.main();
  main.calculatorsMenu().gotoChosenCalculator(*main.Find("btnAmort"));
  Settle();
  AmortizationPage& page = main.Amortization();
  auto* grid = shown.Find<QTableView>("grdAmortization");
  page.edtNumPmts().SetAsInteger(payments);
  page.edtIRate().SetAsFloat(rate);

  LazyScheduleModel lazy;
  TMortgage lazyMortgage;
  QTableView bare;
  ShowBare(bare, lazy, *grid);
  ScheduleModel schedule;
  TMortgage mortgage;
  QTableView allTexts;
  ShowBare(allTexts, schedule, *grid);
  shown.Activate();
  std::vector<double> allTextsTimes;

  PaintCounter paints(grid->viewport());
  std::vector<double> paintCounts;  // of the grid in each timed change
  bench::Paired paired(state);
  bool other = false;

  for (auto _ : state) {
    const double amount = other ? 100001 : 100000;
    other = !other;
    page.edtMortAmt().SetAsFloat(amount);
    paints.paints = 0;
    paired.Time(
        [&] {
          page.CalcAmortization(page.btnCalculate());
          Settle();
        },
        [&] {
          lazyMortgage.Initialize(payments, amount, rate / 100, 12);
          lazy.Show(lazyMortgage);
          Settle();
        });
    paintCounts.push_back(paints.paints);
    allTextsTimes.push_back(bench::Paired::Seconds([&] {
      mortgage.Initialize(payments, amount, rate / 100, 12);
      schedule.Fill(mortgage);
      Settle();
    }));
  }
  if (grid->model()->rowCount() != payments + 1) state.SkipWithError("rows missing from the view");
  paired.Report(1e-3, "ms");
  state.counters["paints"] = bench::Median(paintCounts);
  state.counters["anchor_all_texts_ms"] = bench::Median(allTextsTimes) / 1e-3;
  state.counters["ratio_all_texts"] =
      state.counters["ours_ms"] / state.counters["anchor_all_texts_ms"];
}
BENCHMARK(BM_CalculateToShown)
    ->Arg(360)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
