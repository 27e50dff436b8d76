// Calculator pages filled and read through the real widgets.
#include <QColor>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <functional>
#include <utility>
#include <vector>

#include "platform/program_version.h"
#include "qt/report_painter.h"
#include "reports/report_forms.h"
#include "support/paint_counter.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

// Drives the amortization, loan spread and quick calculator pages with simulated keys and clicks,
// then checks the formatted text and table cells that the widgets show. Tests open a page by its
// button, enter values through Type and read tables through Cell and Background, so formatting and
// recalculation run as they do for a user. Two tests count the paints of a table, and two follow
// the Print button, into a PDF and into the preview window. The same loan of 100000 at 8.75 over
// 360 months recurs, so its payment of $786.70 links the expected values.
class PagesTest : public WindowTest {
 protected:
  // As a person types: Tab to the field, type over its text, leave by Tab.
  void Type(const char* field, const char* text) {
    auto focusName = [] {
      QWidget* focus = QApplication::focusWidget();
      return focus ? focus->objectName() : QString();
    };
    // No Tab is sent if the field already has the focus. The bound of 40 makes a field that Tab
    // can't reach fail the check below instead of looping forever.
    for (int i = 0; i < 40 && focusName() != QLatin1String(field); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::qWait(1);
    }
    // A failed ASSERT here returns from Type alone; the calling test carries on.
    ASSERT_EQ(focusName().toStdString(), field);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    // Leaving the field matters as much as the typing: pages such as the loan spread recalculate
    // on the exit, with no button pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(1);
  }
  QString Cell(QTableView* view, int col, int row) {
    // Callers pass the column first, while the model's index takes the row first.
    return view->model()->data(view->model()->index(row, col)).toString();
  }
  // Kept under the build folder for a person to look at.
  void Screenshot(const char* file) {
    QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
    EXPECT_TRUE(window()->grab().save(QStringLiteral(PLENIVAR_ARTIFACT_DIR "/") +
                                      QString::fromLatin1(file)));
  }
  QColor Background(QTableView* view, int col, int row) {
    return view->model()->data(view->model()->index(row, col), Qt::BackgroundRole).value<QColor>();
  }
};

TEST_F(PagesTest, AmortizationScheduleThroughTheWidgets) {
  ClickWidget("btnAmort");
  Type("edtMortAmt", "100000");
  Type("edtIRate", "8.75");
  Type("edtNumPmts", "360");
  ClickWidget("btnCalculate");
  EXPECT_EQ(Widget<QLineEdit>("edtAmortPayment")->text(), QStringLiteral("$786.70"));
  auto* grid = Widget<QTableView>("grdAmortization");
  ASSERT_NE(grid, nullptr);
  // 360 payments plus the heading texts, which the model holds as row 0; payment n is therefore in
  // row n.
  EXPECT_EQ(grid->model()->rowCount(), 361);
  EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("PMT"));
  EXPECT_EQ(Cell(grid, 0, 1), QStringLiteral("    1"));
  // The first month's interest: 100000 * 0.0875 / 12 = 729.17.
  EXPECT_EQ(Cell(grid, 2, 1), QStringLiteral("$729.17"));
  // Column 6 is the balance, and it does not end at zero: $0.97 is left after payment 360.
  EXPECT_EQ(Cell(grid, 6, 360), QStringLiteral("$0.97"));
  // The headings stay in view while the schedule scrolls.
  EXPECT_TRUE(grid->isRowHidden(0));
  EXPECT_TRUE(grid->horizontalHeader()->isVisible());
  EXPECT_EQ(grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Balance"));
  Screenshot("amortization_page.png");
}

TEST_F(PagesTest, LoanSpreadModesThroughTheRadioGroup) {
  ClickWidget("btnLSC");
  Type("edtLoan", "100000");
  Type("edtInterest", "8.75");
  Type("edtTerm", "360");
  auto* grid = Widget<QTableView>("grdLS");
  ASSERT_NE(grid, nullptr);
  // Column 4, row 6 stands for the values as typed, so it must agree with the loan's own payment.
  EXPECT_EQ(Cell(grid, 4, 6), QStringLiteral(" $786.70"));
  EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral(" Loan / Rate"));

  auto* rates = Widget<QRadioButton>("rgCalculate_2");
  ASSERT_NE(rates, nullptr);
  // The click goes near the left edge, on the round indicator, because a radio button ignores
  // clicks beyond its indicator and caption.
  QTest::mouseClick(rates, Qt::LeftButton, {}, QPoint(6, rates->height() / 2));
  QTest::qWait(1);
  EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral(" Loan / Pmt"));
  // The table now solves for the rate, and the typed loan and its payment give back the 8.75
  // entered above.
  EXPECT_EQ(Cell(grid, 4, 6), QStringLiteral(" 8.750%"));
  // Payments head the columns in steps of $75: column 1 is three left of column 4, so 786.70 - 3 *
  // 75 = 561.70.
  EXPECT_EQ(Cell(grid, 1, 0), QStringLiteral("  $561.70"));
  const QColor yellow(Qt::yellow);
  // Yellow marks the column and the row that cross at the typed values; a cell off both, such as
  // column 1, row 1, is not yellow.
  EXPECT_EQ(Background(grid, 4, 1), yellow);
  EXPECT_EQ(Background(grid, 1, 6), yellow);
  EXPECT_NE(Background(grid, 1, 1), yellow);
  // The rate is now a result, so its field can't be typed in.
  EXPECT_TRUE(Widget<QLineEdit>("edtInterest")->isReadOnly());
  Screenshot("loan_spread_page.png");
}

TEST_F(PagesTest, EveryRebuildOfTheLoanSpreadIsPaintedOnce) {
  ClickWidget("btnLSC");
  Type("edtLoan", "100000");
  Type("edtInterest", "8.75");
  Type("edtTerm", "360");
  auto* spread = Widget<QTableView>("grdLS");
  ASSERT_NE(spread, nullptr);
  // A table view draws its cells on its viewport, so the paints are counted there and not on the
  // view.
  PaintCounter spreadPaints(spread->viewport());
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // The steps build on one another: the new rate applies to the loan of 120000, and the other
  // table is chosen with both in place.
  const Step steps[] = {
      {"a new loan amount, left by Tab", [&] { Type("edtLoan", "120000"); }},
      {"a new rate, left by Tab", [&] { Type("edtInterest", "7.5"); }},
      {"another table chosen",
       [&] {
         auto* rates = Widget<QRadioButton>("rgCalculate_2");
         ASSERT_NE(rates, nullptr);
         QTest::mouseClick(rates, Qt::LeftButton, {}, QPoint(6, rates->height() / 2));
       }},
  };
  for (const Step& step : steps) {
    SettlePaints();
    // Reset after settling, so that paints left over from the step before are not charged to this
    // one.
    spreadPaints.paints = 0;
    step.act();
    SettlePaints();
    // Zero would mean the table was never redrawn, two or more that one change redrew it
    // repeatedly.
    EXPECT_EQ(spreadPaints.paints, 1) << step.what;
  }
}

TEST_F(PagesTest, EveryScheduleIsPaintedOnce) {
  ClickWidget("btnAmort");
  auto* schedule = Widget<QTableView>("grdAmortization");
  ASSERT_NE(schedule, nullptr);
  PaintCounter schedulePaints(schedule->viewport());
  // The first schedule, and one after a new term cleared the last, bring the
  // scroll bar; a new amount keeps it.
  using Entry = std::pair<const char*, const char*>;
  // Values not listed in a step carry over from earlier ones: the last step computes 150000 at
  // 8.75 over 240 months.
  const std::vector<Entry> steps[] = {
      {{"edtMortAmt", "100000"}, {"edtIRate", "8.75"}, {"edtNumPmts", "360"}},
      {{"edtMortAmt", "150000"}},
      {{"edtNumPmts", "240"}},
  };
  for (const auto& entries : steps) {
    for (const auto& [field, value] : entries) Type(field, value);
    SettlePaints();
    // Reset after the typing, so that just the paints caused by Calculate are counted.
    schedulePaints.paints = 0;
    ClickWidget("btnCalculate");
    SettlePaints();
    EXPECT_EQ(schedulePaints.paints, 1) << "Calculate after " << entries.front().first;
    EXPECT_TRUE(schedule->verticalScrollBar()->isVisible()) << entries.front().first;
  }
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

TEST_F(PagesTest, QuickCalculatorTabsAreShownAndSwitchPages) {
  ClickWidget("btnQC");
  auto* tabs = Widget<QTabBar>("nbkQuickCalcTabs");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_GT(tabs->height(), 10);
  EXPECT_TRUE(tabs->isVisible());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QTest::qWait(1);
  // Switching the tab has already put the focus here, so the first Type below needs no Tab to
  // reach its field.
  EXPECT_EQ(QApplication::focusWidget(), Widget("edtMPISalesPrice"));
  Type("edtMPISalesPrice", "125000");
  Type("edtMPIDownPaymentSum", "25000");
  Type("edtMPIInterestRate", "8.75");
  Type("edtMPITermInMonths", "360");
  // The loan amount is derived: 125000 - 25000 = 100000, hence the familiar payment on the next
  // line.
  EXPECT_EQ(Widget<QLineEdit>("edtMPILoanAmount")->text(), QStringLiteral("$100,000.00"));
  EXPECT_EQ(Widget<QLineEdit>("edtMPIPayment")->text(), QStringLiteral("$786.70"));
  Screenshot("quick_calculators_page.png");
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

// The amortization report drawn to a real PDF and read back as text.
TEST_F(PagesTest, TheAmortizationReportPrintsToAPdf) {
  ClickWidget("btnAmort");
  Type("edtMortAmt", "100000");
  Type("edtIRate", "8.75");
  Type("edtNumPmts", "360");
  ClickWidget("btnCalculate");
  QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
  const QString pdf = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/amortization_report.pdf");
  int pages = 0;
  // The hook receives the finished report while the Print click is being handled, so the PDF
  // exists and pages is set before the checks below.
  main().Reports().printer.previewHook = [&](const reports::ReportDocument& report) {
    pages = report.PageCount();
    EXPECT_TRUE(qt::WriteReportPdf(report, pdf));
  };
  ClickWidget("btnPrint");
  // Also fails if the hook never ran, as pages would still be 0.
  ASSERT_GT(pages, 1);
  QProcess reader;
  // Needs pdftotext on the path; the final "-" sends the text to standard output, where it is read
  // below.
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(30000));
  const QString text = QString::fromUtf8(reader.readAllStandardOutput());
  // pdftotext ends a page with a form feed, so their number is the page count.
  EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
  // $99,942.47 is the balance after the first payment: 786.70 - 729.17 = 57.53 of principal, taken
  // from 100000.
  for (const char* expected : {kProgramTitle, "$786.70", "$99,942.47", "$0.97"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

// Print opens the program's own preview window on the report's first page.
TEST_F(PagesTest, PrintShowsThePreviewWindow) {
  ClickWidget("btnAmort");
  QString indicator;
  QString title;
  bool painted = false;
  // Runs when Print opens its modal form. The texts are copied out to the locals because the
  // preview's widgets last no longer than this call.
  services.onModal = [&](ui::Form& form) {
    qt::FormRenderer preview(form);
    preview.Show();
    QTest::qWait(5);
    title = preview.Window()->windowTitle();
    // Without the label the indicator stays empty and the "Page 1 of" check fails.
    if (auto* label = preview.Window()->findChild<QLabel*>(QStringLiteral("Label1")))
      indicator = label->text();
    const QImage shot = preview.Window()->grab().toImage();
    painted = !shot.isNull();
    QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
    shot.save(QStringLiteral(PLENIVAR_ARTIFACT_DIR "/print_preview.png"));
    // No user is there to dismiss the preview, so the hook closes it itself.
    form.Close();
  };
  ClickWidget("btnPrint");
  EXPECT_EQ(title, QStringLiteral("Print Preview - ") + QString::fromUtf8(kProgramTitle));
  EXPECT_TRUE(indicator.startsWith(QStringLiteral("Page 1 of "))) << indicator.toStdString();
  EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace plenivar::testing
