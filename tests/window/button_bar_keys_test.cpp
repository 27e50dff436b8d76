// The button bar under a person's hands: F6 into it, the arrows along it,
// Enter to press a button or drop its menu, Escape back to the page; the keys
// go to whatever widget holds the focus.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "window_fixture.h"

namespace plenivar::testing {
namespace {

class ButtonBarKeysTest : public WindowTest {
 protected:
  static QString FocusName() { return Focus() ? Focus()->objectName() : QStringLiteral("(none)"); }
  // Right along the bar until the named button has the focus.
  static void RightTo(const char* name) {
    for (int i = 0; i < 12 && FocusName() != QLatin1String(name); ++i) Key(Qt::Key_Right);
    ASSERT_EQ(FocusName().toStdString(), name);
  }
  // While the menu that the next key drops down is open, these keys go to it.
  static void InDroppedMenu(std::vector<Qt::Key> keys, QString* droppedName) {
    QTimer::singleShot(50, [keys, droppedName] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      *droppedName = popup->objectName();
      for (Qt::Key key : keys) QTest::keyClick(popup, key);
    });
  }
  QString Text(const char* name) { return Widget<QLineEdit>(name)->text(); }
};

TEST_F(ButtonBarKeysTest, F6ReachesTheBarTheArrowsWalkItAndEscapeGoesBackToTheField) {
  ClickWidget("btnMQ");
  Key(Qt::Key_Tab, {}, 2);
  const QString field = FocusName();
  ASSERT_TRUE(field.startsWith("edt")) << field.toStdString();

  Key(Qt::Key_F6);
  EXPECT_EQ(FocusName().toStdString(), "btnOpen");
  EXPECT_EQ(main().ActiveControl()->Name(), "btnOpen");
  // A reader is told of the button, its name from its hint.
  QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(Focus());
  EXPECT_TRUE(focused->state().focused);
  EXPECT_TRUE(focused->state().focusable);
  EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), "Open ...");

  // Left from the first goes round to the last; a disabled Print is passed over.
  Key(Qt::Key_Left);
  EXPECT_EQ(FocusName().toStdString(), "btnExit");
  Key(Qt::Key_Right);
  Key(Qt::Key_Right, {}, 2);
  EXPECT_EQ(FocusName(), main().Get<ui::Button>("btnPrint").Enabled() ? "btnPrint" : "btnReset");
  RightTo("btnHelp");
  Key(Qt::Key_Escape);
  EXPECT_EQ(FocusName(), field);
  EXPECT_EQ(Widget("btnHelp")->focusPolicy(), Qt::NoFocus) << "no tab stop nor click focus";

  // F6 toggles; Tab in the bar goes back as well, and Tab never enters it.
  Key(Qt::Key_F6);
  Key(Qt::Key_F6);
  EXPECT_EQ(FocusName(), field);
  Key(Qt::Key_F6);
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), field);
  for (int i = 0; i < 40; ++i) {
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Focus()->parentWidget() == Widget("pnlButtonBar")) << FocusName().toStdString();
  }
}

TEST_F(ButtonBarKeysTest, EnterOnTheResetButtonDropsItsMenuAndItsItemsReset) {
  ClickWidget("btnMQ");
  Key(Qt::Key_F6);
  RightTo("btnReset");
  QString dropped;
  // The fourth entry, past the separator: sample values for this page.
  InDroppedMenu({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, &dropped);
  Key(Qt::Key_Return);  // returns when the menu closes
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dropped.isEmpty(); }, 1000));
  EXPECT_EQ(dropped, "mnuPopReset");
  EXPECT_EQ(Text("edtMQir1"), "7.5000%");
  EXPECT_EQ(Text("edtMQTerm2"), "20");

  Key(Qt::Key_F6);
  RightTo("btnReset");
  dropped.clear();
  InDroppedMenu({Qt::Key_Down, Qt::Key_Return}, &dropped);
  Key(Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dropped.isEmpty(); }, 1000));
  EXPECT_EQ(Text("edtMQTerm2"), "0") << "zero values";
  EXPECT_NE(FocusName(), "btnReset") << "the reset puts the focus on the page";
}

TEST_F(ButtonBarKeysTest, EnterOnThePopupCalculatorButtonOpensIt) {
  ClickWidget("btnQC");
  const QString before = FocusName();
  Key(Qt::Key_F6);
  RightTo("btnPopupCalculator");
  WhileShown(
      "dlgCalculator", [&] { Key(Qt::Key_Return); }, [](QWidget*) {});
  QApplication::setActiveWindow(window());
  QTest::qWait(5);
  EXPECT_EQ(FocusName().toStdString(), "btnPopupCalculator")
      << "back on the button it was opened from";
  Key(Qt::Key_Escape);
  EXPECT_EQ(FocusName(), before);
}

}  // namespace
}  // namespace plenivar::testing
