// The closing month of Home Seller's Proceeds typed, picked from its list and
// read from a document, with real keys sent to whatever widget has the focus.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "platform/choice_controls.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

class ClosingMonthTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ClickWidget("btnHSP");
    box = Widget<QComboBox>("cbHSPClosingMonth");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEditable());
  }
  QString Shown(const char* field) { return Widget<QLineEdit>(field)->text(); }
  QString TaxesPaid() { return Shown("edtHSPPropertyTaxesPaid"); }
  bool InTheBox() const { return Focus() == box || (Focus() && Focus()->parentWidget() == box); }
  QString Description() const {
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
  }
  bool ShownAsNoMonth() const { return box->palette().color(QPalette::Text) == QColor(Qt::red); }
  ui::ComboBox& month() const { return main().HomeSellersProceeds().cbHSPClosingMonth(); }

  QComboBox* box = nullptr;
};

TEST_F(ClosingMonthTest, ATypedMonthIsKeptAndLeavingTheBoxTurnsANonMonthIntoJanuary) {
  ASSERT_EQ(Focus(), Widget("edtHSPHouseSalesPrice"));
  Key(Qt::Key_Tab, {}, 5);
  ASSERT_EQ(Focus(), Widget("edtHSPPropertyTaxes"));
  Keys("1200");
  Key(Qt::Key_Tab);
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$100.00")) << "January, one twelfth";

  // Back into the box: the typing replaces its text and is kept as typed.
  Key(Qt::Key_Backtab, Qt::ShiftModifier, 2);
  ASSERT_TRUE(InTheBox());
  Keys("Sept");
  EXPECT_EQ(box->currentText(), QStringLiteral("Sept"));
  EXPECT_EQ(month().Text(), "Sept");
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$0.00")) << "no month yet";
  EXPECT_TRUE(ShownAsNoMonth());
  Keys("ember");
  EXPECT_EQ(box->currentText(), QStringLiteral("September"));
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$900.00"));
  EXPECT_FALSE(ShownAsNoMonth());
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), Widget("edtHSPPropertyTaxes"))
      << Focus()->objectName().toStdString() << " kit "
      << (main().ActiveControl() ? main().ActiveControl()->Name() : "none");
  EXPECT_EQ(box->currentText(), QStringLiteral("September"));
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$900.00"));

  // "dec" is no full month name with its case: January once the box is left.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(InTheBox());
  Keys("dec");
  EXPECT_EQ(box->currentText(), QStringLiteral("dec"));
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$0.00"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(box->currentText(), QStringLiteral("January"));
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(month().Text(), "January");
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$100.00"));
  EXPECT_FALSE(ShownAsNoMonth());
  EXPECT_EQ(Shown("edtHSPNetGain"), QStringLiteral("-$100.00"));
}

TEST_F(ClosingMonthTest, AMonthPickedFromTheListByKeyboardIsCharged) {
  Key(Qt::Key_Tab, {}, 5);
  Keys("1200");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(InTheBox());
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }));
  Key(Qt::Key_Down, {}, 2);
  Key(Qt::Key_Return);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(box->currentText(), QStringLiteral("March"));
  EXPECT_EQ(month().Text(), "March");
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$300.00"));
  EXPECT_TRUE(InTheBox());
}

// Voice control and screen readers set the value through the accessibility
// interface: the page gets it as it gets typing.
TEST_F(ClosingMonthTest, AValueSetThroughAccessibilityReachesThePage) {
  Key(Qt::Key_Tab, {}, 5);
  Keys("1200");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(InTheBox());
  QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, QStringLiteral("June"));
  QTest::qWait(1);
  EXPECT_EQ(box->currentText(), QStringLiteral("June"));
  EXPECT_EQ(month().Text(), "June");
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$600.00"));
}

// A document may hold any text for the month ("july" here): the box shows it
// as it is, marked as no month, and keeps it until the user edits the box.
TEST_F(ClosingMonthTest, ADocumentsNonMonthTextIsShownAsItIsUntilTheUserEditsIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("month.plv"));
  QByteArrayList lines(184, "0");
  lines[145] = "1200";  // the annual property taxes
  lines[147] = "july";
  lines[152] = "100";  // property taxes paid as saved
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(lines.join("\r\n"));
  file.close();
  services.openAnswers.push_back(path.toStdString());
  ClickWidget("btnOpen");

  EXPECT_EQ(box->currentText(), QStringLiteral("july"));
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_TRUE(ShownAsNoMonth());
  const QString noMonth = QStringLiteral("Not a month name: no property taxes are charged for it");
  EXPECT_EQ(box->toolTip(), noMonth);
  EXPECT_EQ(Description(), noMonth) << "a screen reader says so too";
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$100.00")) << "as the document holds it";

  // Through every field and the box by Tab: each exit recalculates, none edits the month.
  ASSERT_EQ(Focus(), Widget("edtHSPHouseSalesPrice"));
  Key(Qt::Key_Tab, {}, 4);
  ASSERT_TRUE(InTheBox());
  Key(Qt::Key_Tab);
  EXPECT_EQ(box->currentText(), QStringLiteral("july"));
  EXPECT_EQ(month().Text(), "july");
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$0.00")) << "no month, no months charged";

  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(InTheBox());
  Keys("July");
  Key(Qt::Key_Tab);
  EXPECT_EQ(box->currentText(), QStringLiteral("July"));
  EXPECT_EQ(box->currentIndex(), 6);
  EXPECT_EQ(TaxesPaid(), QStringLiteral("$700.00"));
  EXPECT_FALSE(ShownAsNoMonth());
  EXPECT_EQ(box->toolTip(), QString());
  EXPECT_EQ(Description(), QString());
}

}  // namespace
}  // namespace plenivar::testing
