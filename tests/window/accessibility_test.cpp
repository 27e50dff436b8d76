// What a screen reader is told about every window the program shows, read
// through Qt's accessibility interface of the real widgets.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTableView>

#include "app/main_window.h"
#include "qt/form_renderer.h"
#include "update/web_dl_progress.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

bool MattersToAReader(QAccessibleInterface& iface) {
  switch (iface.role()) {
    case QAccessible::ScrollBar:
      return false;  // part of its view, which carries the name
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::ProgressBar:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
      return true;
    default:
      return iface.state().focusable || iface.valueInterface();
  }
}

// The visible controls a person can reach or read that have no name.
QStringList Nameless(QWidget* window) {
  QStringList found;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || widget->isWindow()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !MattersToAReader(*iface)) continue;
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
      found << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    if (qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->text(QAccessible::Name).trimmed().isEmpty())
          found << widget->objectName() + " tab " + QString::number(i);
  }
  return found;
}

// The names that more than one visible control a person can reach or read
// carries, each with the controls that share it.
QStringList SharedNames(QWidget* window) {
  QMap<QString, QStringList> byName;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || widget->isWindow()) continue;
    // The text part of an editable combo box is the box itself to a reader.
    if (qobject_cast<QComboBox*>(widget->parentWidget())) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !MattersToAReader(*iface)) continue;
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (!name.isEmpty()) byName[name] << widget->objectName();
  }
  QStringList shared;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    if (it.value().size() > 1) shared << "\"" + it.key() + "\": " + it.value().join(" ");
  return shared;
}

// Every object of the window's accessible tree that says it has the focus.
void CollectFocusClaims(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& claims) {
  if (!iface) return;
  if (iface->state().focused) claims.push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i) CollectFocusClaims(iface->child(i), claims);
}

QString Describe(QAccessibleInterface* iface) {
  return (iface->object() ? iface->object()->objectName() : QString()) + "/" +
         iface->text(QAccessible::Name);
}

// Names, each of its own, and that only the focused control (and its current item, a tab of a
// focused tab row) says it has the focus.
void ExpectReadable(QWidget* window, const QString& where) {
  EXPECT_EQ(Nameless(window).join(", ").toStdString(), "") << where.toStdString();
  EXPECT_EQ(SharedNames(window).join("; ").toStdString(), "") << where.toStdString();
  std::vector<QAccessibleInterface*> claims;
  CollectFocusClaims(QAccessible::queryAccessibleInterface(window), claims);
  QAccessibleInterface* focus =
      QApplication::focusWidget()
          ? QAccessible::queryAccessibleInterface(QApplication::focusWidget())
          : nullptr;
  for (QAccessibleInterface* claim : claims) {
    QAccessibleInterface* up = claim;
    while (up && up != focus) up = up->parent();
    EXPECT_TRUE(focus && up == focus)
        << where.toStdString() << ": " << Describe(claim).toStdString() << " says it has the focus";
  }
}

class AccessibilityTest : public WindowTest {
 protected:
  QAccessibleInterface* Iface(const char* name) const {
    return QAccessible::queryAccessibleInterface(Widget(name));
  }
  void ClickTab(const char* bar, int index) {
    auto* tabs = Widget<QTabBar>(bar);
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QTest::qWait(1);
  }
  // The popup calculator's keys with a sign say what they do.
  static void ExpectKeysSayWhatTheyDo(QWidget* calculator) {
    const std::pair<const char*, const char*> keys[] = {
        {"btnKey0", "7"},        {"btnKey3", "Divide"},    {"btnKey4", "Clear"},
        {"btnKey8", "Multiply"}, {"btnKey9", "Backspace"}, {"btnKey16", "Decimal point"}};
    for (const auto& [name, spoken] : keys) {
      auto* button = calculator->findChild<QWidget*>(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(
          QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).toStdString(),
          spoken);
    }
  }
};

TEST_F(AccessibilityTest, EveryPageAndPanelOfTheMainWindowNamesItsControls) {
  ExpectReadable(window(), "Menu");
  for (const char* page : {"QC", "MQ", "LSC", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"}) {
    Go(page);
    ExpectReadable(window(), page);
  }
  Go("QC");
  ClickTab("nbkQuickCalcTabs", 1);
  ExpectReadable(window(), "QC, second tab");
  ClickTab("nbkQuickCalcTabs", 0);
  ClickWidget("btnCalcLA");
  ExpectReadable(window(), "QC solving for the loan amount");

  Go("LSC");
  for (int mode = 1; mode < 4; ++mode) {
    ClickWidget(("rgCalculate_" + std::to_string(mode)).c_str());
    ExpectReadable(window(), "LS mode " + QString::number(mode));
  }
  Go("ECC");
  for (const char* opener : {"btnCalcClosing", "btnCalcEscrows"}) {
    ClickWidget(opener);
    ExpectReadable(window(), opener);
  }
  Go("RC");
  ClickWidget("btnCalcFees");
  ExpectReadable(window(), "RC closing costs");
  Go("Amort");
  window()->findChild<QAction*>("mnuResetSamples")->trigger();
  QTest::qWait(1);
  ClickWidget("btnAddExtra");
  ASSERT_TRUE(Widget("PnlAddExtra")->isVisible());
  ExpectReadable(window(), "Amort extra principal");
}

// The page that shows is named by the title strip beside it, which reads as
// the text it shows. (That a change of calculator reaches a reader as a new
// name of the page is heard on the real accessibility bus: the offscreen
// platform raises no accessibility events.)
TEST_F(AccessibilityTest, TheShowingCalculatorIsNamedByItsTitle) {
  for (const char* page : {"QC", "MQ", "LSC", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"}) {
    Go(page);
    const std::string title = main().lblCalculatorName().Caption();
    QAccessibleInterface* pane = Iface(main().nbkMain().ActivePage()->Name().c_str());
    ASSERT_NE(pane, nullptr) << page;
    EXPECT_EQ(pane->role(), QAccessible::Pane) << page;
    EXPECT_EQ(pane->text(QAccessible::Name).toStdString(), title) << page;
    QAccessibleInterface* strip = Iface("lblCalculatorName");
    EXPECT_EQ(strip->role(), QAccessible::StaticText);
    EXPECT_EQ(strip->text(QAccessible::Name).toStdString(), title);
  }
}

// A click on a cell of a grid that takes no focus leaves the focus, and the
// only claim to it, in the field that had it.
TEST_F(AccessibilityTest, AClickedGridCellDoesNotClaimTheFocus) {
  for (auto [page, grid] : {std::pair{"LSC", "grdLS"}, std::pair{"Amort", "grdAmortization"}}) {
    Go(page);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << page;
    auto* view = Widget<QTableView>(grid);
    ASSERT_NE(view, nullptr) << grid;
    const QModelIndex cell = view->model()->index(1, 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::qWait(1);
    EXPECT_EQ(QApplication::focusWidget(), focus) << grid;
    ExpectReadable(window(), QString::fromLatin1(grid) + " clicked");
  }
}

TEST_F(AccessibilityTest, ControlsSayTheirLabelRoleAndValue) {
  struct Named {
    const char* page;
    const char* control;
    const char* name;
    const char* description;
  };
  const Named cases[] = {
      {"QC", "edtLA", "Loan Amount", ""},
      {"QC", "edtIR", "Interest Rate", ""},
      {"QC", "edtPMT", "Payment (P&I)", ""},
      {"QC", "edtN", "Number Payments", ""},
      {"QC", "btnCalcLA", "Loan Amount, calculate", "Click to calculate loan amount"},
      {"QC", "btnCalcQuickCalc", "Calculate", "Click to calculate results ..."},
      {"QC", "btnOpen", "Open ...", "Open ..."},
      {"QC", "btnPrint", "Display Print Preview ...", "Display Print Preview ..."},
      {"QC", "btnReset", "Reset values", "Reset values"},
      {"QC", "btnCalculators", "Calculator Menu", "Display Calculator Menu ..."},
      {"MQ", "edtIncome1", "Borrower Monthly Income", ""},
      {"MQ", "edtIncome2", "Co-Borrower Monthly Income", ""},
      {"MQ", "edtCalculatedDebtRatio", "Your Ratios Debt", ""},
      {"MQ", "edtMQLoan3", "Loan Amount, row 3", ""},
      {"MQ", "edtMQir1", "Interest Rate, row 1", ""},
      {"LSC", "edtLoan", "Loan", ""},
      {"LSC", "edtTotalPaid", "Total Amount Paid", ""},
      {"LSC", "grdLS", "Loan spread table", ""},
      {"LSC", "rgCalculate", "Calculate:", ""},
      {"LSC", "rgLoan", "Loan Amount Increment:", ""},
      {"LSC", "rgInterest", "Interest Rate Increment:", ""},
      {"Amort", "grdAmortization", "Amortization schedule", ""},
      {"ECC", "edtEccCClosingCosts", "Estimated Closing Costs", ""},
      {"RC", "btnCalcFees", "Closing Costs", ""},
      {"RC", "edtOldPayment", "Current Loan Payment", ""},
      {"RC", "edtNewPayment", "New Loan Payment", ""},
      {"RC", "edtClosingFees", "Closing Costs, total", ""},
      {"BW", "edtMortgageTotalPaid", "Standard Payments Total Paid", ""},
      {"BW", "edtMortgageHalfTotalPaid", "Biweekly Payments Total Paid", ""},
      {"PPC", "edtPPCTotalInterestAndPrincipalWithPrepayments",
       "Prepayment Results Total Interest and Principal", ""},
      {"ECC", "edtECCTax", "Real Estate Taxes (Annual Estimate)", ""},
      {"ECC", "edtEccCMonthlyTax", "Real Estate Taxes", ""},
      {"ECC", "btnCalcClosing", "Estimated Closing Costs, line items", "View line items"},
      {"ECC", "edtLOF", "Estimated Closing Costs Discount Points", ""},
      {"HSP", "cbHSPClosingMonth", "Estimated Closing Month", ""},
  };
  for (const Named& c : cases) {
    Go(c.page);
    QAccessibleInterface* iface = Iface(c.control);
    ASSERT_NE(iface, nullptr) << c.control;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name) << c.control;
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.description) << c.control;
  }

  // The month box is named by its label and reads out the month as its value.
  QAccessibleInterface* month = Iface("cbHSPClosingMonth");
  EXPECT_EQ(month->role(), QAccessible::ComboBox);
  EXPECT_EQ(month->text(QAccessible::Value).toStdString(), "January");

  // A mode switch renames the step group that moves under the left heading.
  Go("LSC");
  ClickWidget("rgCalculate_1");
  EXPECT_EQ(Iface("rgPayments")->text(QAccessible::Name).toStdString(), "Increment Payments By");
  EXPECT_EQ(Iface("rgInterest")->text(QAccessible::Name).toStdString(),
            "Increment Interest Rates By");
  EXPECT_EQ(Iface("edtLoan")->text(QAccessible::Description).toStdString(),
            "Calculated Loan Amount");

  // Radio items are radio buttons, checked or not, whatever keeps them exclusive.
  QAccessibleInterface* picked = Iface("rgCalculate_1");
  QAccessibleInterface* other = Iface("rgCalculate_0");
  EXPECT_EQ(picked->role(), QAccessible::RadioButton);
  EXPECT_EQ(other->role(), QAccessible::RadioButton);
  EXPECT_TRUE(picked->state().checked);
  EXPECT_FALSE(other->state().checked);
  EXPECT_EQ(picked->text(QAccessible::Name).toStdString(), "Loan Amount");
  // Items of a group named by a heading beside it say the heading too.
  EXPECT_EQ(Iface("rgPayments_4")->text(QAccessible::Name).toStdString(),
            "$100, Increment Payments By");
  Go("PPC");
  EXPECT_EQ(Iface("rbtnOnePmt")->role(), QAccessible::RadioButton);
}

TEST_F(AccessibilityTest, ATabSaysItIsFocusedOnlyWhileItsRowHasTheFocus) {
  Go("QC");
  QAccessibleInterface* row = Iface("nbkQuickCalcTabs");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->childCount(), 2);
  QAccessibleInterface* first = row->child(0);
  EXPECT_EQ(first->role(), QAccessible::PageTab);
  EXPECT_EQ(first->text(QAccessible::Name).toStdString(), "Missing Loan Variables");
  EXPECT_EQ(row->child(1)->text(QAccessible::Name).toStdString(), "Monthly Payment (P&I)");
  EXPECT_EQ(row->text(QAccessible::Name).toStdString(), "Quick Calculators");
  EXPECT_TRUE(first->state().selected);
  EXPECT_EQ(row->indexOfChild(row->child(1)), 1);
  // Entering the page puts the focus on the tab row: its current tab says so.
  ASSERT_EQ(QApplication::focusWidget(), Widget("nbkQuickCalcTabs"));
  EXPECT_TRUE(first->state().focused);
  EXPECT_FALSE(row->child(1)->state().focused);
  // Once the focus moves on, no tab claims it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), Widget("nbkQuickCalcTabs"));
  EXPECT_FALSE(first->state().focused);
  EXPECT_TRUE(first->state().selected);
  // Nor does the tab of a page that is not shown.
  Go("MQ");
  EXPECT_FALSE(first->state().focused);
  Go("QC");
  // Pressing the second tab through the interface turns the page.
  row->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(1);
  EXPECT_TRUE(row->child(1)->state().selected);
  EXPECT_TRUE(Widget("edtMPISalesPrice")->isVisible());
}

TEST_F(AccessibilityTest, EveryDialogNamesItsControls) {
  // The wizard as a check leaves it that found a newer version, and the
  // read-me its Retrieve button offers first.
  ServeNewerVersion();
  bool retrieveShown = false;
  bool readMeShown = false;
  for (const Dialog& dialog : Dialogs()) {
    WhileShown(dialog.form, dialog.open, [&](QWidget* shown) {
      ExpectReadable(shown, shown->objectName());
      readMeShown = readMeShown || shown->objectName() == "frmReadMe";
      if (shown->objectName() == "dlgCalculator") ExpectKeysSayWhatTheyDo(shown);
      auto* retrieve = shown->findChild<QAbstractButton*>("btnRetrieveUpdate");
      if (!retrieve || !retrieve->isVisible()) return;
      retrieveShown = true;
      // Yes to the read-me, then no to the download.
      services.messageAnswers = {ui::MessageResult::Yes, ui::MessageResult::No};
      QTest::mouseClick(retrieve, Qt::LeftButton);
    });
  }
  EXPECT_TRUE(readMeShown);
  EXPECT_TRUE(retrieveShown) << "the check found the newer version";

  // The download window exists only while an update downloads.
  TWebDlProgress progress(app);
  progress.lblDownloading.SetCaption("Downloading plvr107.exe");
  qt::FormRenderer shown(progress);
  shown.Show();
  QTest::qWait(5);
  ExpectReadable(shown.Window(), "download progress");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(shown.Window()->findChild<QWidget*>("pbarProgress"))
          ->text(QAccessible::Name)
          .toStdString(),
      "Downloading plvr107.exe");
  progress.Close();
}

}  // namespace
}  // namespace plenivar::testing
