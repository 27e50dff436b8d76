// The main window under a person's hands: real key events go to whatever
// widget holds the focus, and the program puts the focus where it wants it.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "platform/picture_field.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

class KeyboardTest : public WindowTest {
 protected:
  static QString FocusName() { return Focus() ? Focus()->objectName() : QStringLiteral("(none)"); }
  // Types each text and moves on with Tab.
  static void TypeAndTab(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
      Keys(text);
      Key(Qt::Key_Tab);
    }
  }
  // Tabs until the named widget has the focus, as a person looking at the screen would.
  static void TabTo(const char* name) {
    for (int i = 0; i < 40 && FocusName() != QLatin1String(name); ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName().toStdString(), name);
  }
  QString Text(const char* name) { return Widget<QLineEdit>(name)->text(); }
  QString Cell(const char* grid, int col, int row) {
    auto* view = Widget<QTableView>(grid);
    return view->model()->data(view->model()->index(row, col)).toString();
  }
  std::string KitFocus() const {
    return main().ActiveControl() ? main().ActiveControl()->Name() : "(none)";
  }
  // The window's focus is the kit's, and a field it lands in shows its text selected.
  void ExpectFocusOn(const char* name, const char* widget = nullptr) {
    EXPECT_EQ(KitFocus(), name);
    EXPECT_EQ(FocusName().toStdString(), widget ? widget : name);
    if (auto* edit = qobject_cast<QLineEdit*>(Focus())) {
      EXPECT_EQ(edit->selectedText(), edit->text()) << name << " is entered with its text selected";
    }
  }
  // The next modal form the program opens is shown as a real dialog while `use` runs.
  void OnDialog(std::function<void(ui::Form&)> use) {
    watchdog.expect = [](QWidget&) { return true; };
    services.onModal = [use](ui::Form& form) {
      qt::FormRenderer dialog(form, qt::FormRenderer::Mode::Dialog);
      dialog.Show();
      dialog.Window()->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
      use(form);
      if (!form.IsClosed()) form.Close();
    };
  }
  void Choose(const char* menuItem) {
    Widget<QAction>(menuItem)->trigger();
    QTest::qWait(1);
  }
};

// Wherever the program puts the focus in a field, typed digits replace its text.
TEST_F(KeyboardTest, TypingReplacesTheTextOfAFieldTheProgramFocused) {
  ClickWidget("btnQC");
  ClickWidget("btnCalcLA");
  ExpectFocusOn("edtIR");
  TypeAndTab({"8.75", "786.70", "360"});
  EXPECT_EQ(Text("edtIR"), QStringLiteral("8.7500%"));
  EXPECT_EQ(Text("edtPMT"), QStringLiteral("$786.70"));
  EXPECT_EQ(Text("edtN"), QStringLiteral("360"));
  ClickWidget("btnCalcQuickCalc");
  EXPECT_EQ(Text("edtLA"), QStringLiteral("$100,000.00"));

  main().Get<ui::PictureField>("edtLoan").SetAsFloat(99999.95);
  Choose("mnuCalculatorsLSC");
  ExpectFocusOn("edtLoan");
  TypeAndTab({"5000"});
  EXPECT_EQ(Text("edtLoan"), QStringLiteral("$5,000.00"));
  Choose("mnuResetSamples");
  ExpectFocusOn("edtLoan");
  Keys("7");
  Choose("mnuResetSamples");
  ExpectFocusOn("edtLoan");  // focused again while being typed in
  TypeAndTab({"7000"});
  EXPECT_EQ(Text("edtLoan"), QStringLiteral("$7,000.00"));

  Choose("MnuCalculatorsMQ");
  ExpectFocusOn("edtIncome1");
  Keys("4000");
  EXPECT_EQ(Text("edtIncome1"), QStringLiteral("4000"));

  Choose("MnuCalculatorsECC");
  ClickWidget("btnCalcClosing");
  ExpectFocusOn("edtAF");
  EXPECT_EQ(Text("edtAF"), QStringLiteral("$300.00"));
  TypeAndTab({"350"});
  EXPECT_EQ(Text("edtAF"), QStringLiteral("$350.00"));
  ExpectFocusOn("edtCR");

  // A mouse click places the caret instead.
  auto* fee = Widget<QLineEdit>("edtAF");
  QTest::mouseClick(fee, Qt::LeftButton, {}, QPoint(fee->width() - 6, fee->height() / 2));
  QTest::qWait(1);
  EXPECT_EQ(KitFocus(), "edtAF");
  EXPECT_FALSE(fee->hasSelectedText());
  Keys("5");
  EXPECT_EQ(Text("edtAF"), QStringLiteral("$350.00")) << "the caret is at the end: a third decimal";
}

// The Main Menu's button pressed without a mouse, then every value typed and
// left by Tab alone: each exit computes with the value just typed.
TEST_F(KeyboardTest, LoanSpreadEnteredWithoutAMouseComputesOnEveryTab) {
  enum class Way { Space, Enter, Accessibility };
  for (Way way : {Way::Space, Way::Enter, Way::Accessibility}) {
    SCOPED_TRACE(static_cast<int>(way));
    Choose("mnuCalculatorsMain");
    ExpectFocusOn("btnQC");
    main().Get<ui::PictureField>("edtLoan").SetAsFloat(99999.95);
    if (way == Way::Accessibility) {
      QAccessible::setActive(true);
      QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Widget("btnLSC"));
      ASSERT_NE(button, nullptr);
      ASSERT_NE(button->actionInterface(), nullptr);
      button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      EXPECT_TRUE(QTest::qWaitFor([this] { return KitFocus() == "edtLoan"; }, 2000));
      QTest::qWait(1);
    } else {
      Key(Qt::Key_Tab);
      Key(Qt::Key_Tab);
      ASSERT_EQ(FocusName(), QStringLiteral("btnLSC"));
      Key(way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
    }
    ExpectFocusOn("edtLoan");
    Keys("100000");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text("edtLoan"), QStringLiteral("$100,000.00")) << "formatted when it is left";
    ExpectFocusOn("edtInterest");
    TypeAndTab({"8.75", "360"});
    EXPECT_EQ(Text("edtPayment"), QStringLiteral("$786.70"));
    EXPECT_EQ(Cell("grdLS", 4, 6), QStringLiteral(" $786.70"));
    EXPECT_EQ(Text("edtInterestPaid"), QStringLiteral("$183,212.15"));
    QAccessible::setActive(false);
  }
}

TEST_F(KeyboardTest, AmortizationFilledByTabAndCalculatedByEnter) {
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), QStringLiteral("btnAmort"));
  Key(Qt::Key_Space);
  ExpectFocusOn("edtMortAmt");
  TypeAndTab({"100000", "8.75", "360"});
  TabTo("btnCalculate");
  Key(Qt::Key_Enter);
  EXPECT_EQ(Text("edtAmortPayment"), QStringLiteral("$786.70"));
}

// After a math error the kit puts the sample values in and focuses the loan,
// whichever field was being left and whatever the mode.
TEST_F(KeyboardTest, AfterAMathErrorTheFocusIsOnTheLoan) {
  ClickWidget("btnLSC");
  ExpectFocusOn("edtLoan");
  TypeAndTab({"100000", "-999", "400"});
  ASSERT_EQ(services.messages.size(), 1u) << "the payment overflows";
  EXPECT_EQ(Text("edtLoan"), QStringLiteral("$100,000.00"));
  EXPECT_EQ(Text("edtTerm"), QStringLiteral("360"));
  ExpectFocusOn("edtLoan");
  Keys("5000");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text("edtLoan"), QStringLiteral("$5,000.00"));

  TabTo("rgCalculate_0");
  Key(Qt::Key_Down);
  ExpectFocusOn("edtInterest");
  TypeAndTab({"30", "32767"});
  ASSERT_EQ(services.messages.size(), 2u) << "the loan amount overflows";
  ExpectFocusOn("edtLoan");
  EXPECT_TRUE(Widget<QLineEdit>("edtLoan")->isReadOnly()) << "still the loan-amount mode";
}

// Loan Spread's mode and steps: Tab reaches a group's checked item and the
// arrows pick its neighbours, each pick running the page's click handler.
TEST_F(KeyboardTest, LoanSpreadRadioGroupsByArrowKeys) {
  ClickWidget("btnLSC");
  TabTo("rgLoan_3");
  Key(Qt::Key_Down);
  EXPECT_EQ(Cell("grdLS", 0, 7), QStringLiteral(" $2,000")) << "rows step by $2000";
  ExpectFocusOn("edtLoan");
  TabTo("rgLoan_4");
  Key(Qt::Key_Left);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell("grdLS", 0, 7), QStringLiteral(" $1,000"))
      << "Space on the checked item changes nothing";

  TabTo("rgCalculate_0");
  Key(Qt::Key_Down);
  EXPECT_EQ(Widget<QLabel>("lblLeft")->text(), QStringLiteral("Increment Payments By"));
  EXPECT_TRUE(Widget<QLineEdit>("edtLoan")->isReadOnly());
  ExpectFocusOn("edtInterest");
  TabTo("rgCalculate_1");
  Key(Qt::Key_Right);
  EXPECT_EQ(Cell("grdLS", 0, 0), QStringLiteral(" Loan / Pmt"));
  EXPECT_TRUE(Widget<QLineEdit>("edtInterest")->isReadOnly());
  TabTo("rgCalculate_2");
  Key(Qt::Key_Down);
  EXPECT_TRUE(Widget<QLineEdit>("edtTerm")->isReadOnly());
  TabTo("rgCalculate_3");
  Key(Qt::Key_Down);
  EXPECT_EQ(Cell("grdLS", 0, 0), QStringLiteral(" Loan / Rate")) << "Down from the last item wraps";
  EXPECT_TRUE(Widget<QLineEdit>("edtPayment")->isReadOnly());
  TabTo("rgCalculate_0");
  Key(Qt::Key_Up);
  EXPECT_TRUE(Widget<QLineEdit>("edtTerm")->isReadOnly()) << "Up from the first item wraps";
}

// The Quick Calculators' tab row: reached by Tab, switched by the arrows,
// Ctrl+Tab and Ctrl+PgDn from anywhere on the tab page.
TEST_F(KeyboardTest, TheQuickCalculatorsTabRowByKeyboard) {
  ClickWidget("btnQC");
  auto* tabs = Widget<QTabBar>("nbkQuickCalcTabs");
  ExpectFocusOn("nbkQuickCalc", "nbkQuickCalcTabs");
  EXPECT_EQ(Focus(), tabs);
  Key(Qt::Key_Right);
  EXPECT_EQ(tabs->currentIndex(), 1);
  ExpectFocusOn("edtMPISalesPrice");
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 0);
  ExpectFocusOn("btnCalcLA");
  Key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 1);
  Key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 0);
  Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tabs->currentIndex(), 1);
  TabTo("nbkQuickCalcTabs");
  Key(Qt::Key_Left);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// On the showing page a control's accelerator wins over the menu bar's, and
// a hidden menu has none; where no control claims a key the menu bar has it.
TEST_F(KeyboardTest, AcceleratorsOfThePageBeforeTheMenuBar) {
  ClickWidget("btnQC");
  for (int press = 0; press < 2; ++press) {
    Key(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "press " << press;
    ExpectFocusOn("edtLA");
    EXPECT_FALSE(Widget("edtIR")->isEnabled()) << "Interest Rate chosen";
  }
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Widget("edtPMT")->isEnabled(); }, 1000))
      << "Payment chosen, not the hidden Preferences menu";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  Choose("mnuCalculatorsMain");
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the hidden Preferences menu";
  EXPECT_FALSE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 200));
  Key(Qt::Key_I, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the Internet menu";
  EXPECT_TRUE(popup->actions().size() > 1);
  popup->close();
}

// An accelerator presses its button at once: what is typed right after it goes
// into the field the button focuses, and nothing later wipes it.
TEST_F(KeyboardTest, TypingRightAfterAnAcceleratorLandsInTheFieldItFocuses) {
  struct Case {
    Qt::Key key;
    const char* focused;
  };
  const Case cases[] = {
      {Qt::Key_L, "edtIR"}, {Qt::Key_I, "edtLA"}, {Qt::Key_P, "edtLA"}, {Qt::Key_N, "edtLA"}};
  ClickWidget("btnQC");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    Key(c.key, Qt::AltModifier);
    Keys("12");
    QTest::qWait(150);  // longer than a button's pressed look
    EXPECT_EQ(KitFocus(), c.focused);
    EXPECT_EQ(FocusName().toStdString(), c.focused);
    EXPECT_EQ(Text(c.focused), QStringLiteral("12"));
  }
}

// The popup calculator takes the keys of its buttons.
TEST_F(KeyboardTest, ThePopupCalculatorByKeys) {
  struct Case {
    const char* keys;
    Qt::Key last;  // pressed after the keys; Key_unknown for none
    const char* display;
  };
  const Case cases[] = {
      {"12*3=", Qt::Key_unknown, "36"}, {"7/2", Qt::Key_Return, "3.5"},
      {"100-1", Qt::Key_Enter, "99"},   {"456", Qt::Key_Backspace, "45"},
      {"9+1", Qt::Key_Escape, "0"},     {"2.5+.5=", Qt::Key_unknown, "3"},
  };
  std::vector<std::string> shown;
  OnDialog([&](ui::Form& form) {
    for (const Case& c : cases) {
      Key(Qt::Key_Escape);
      Keys(c.keys);
      if (c.last != Qt::Key_unknown) Key(c.last);
      shown.push_back(form.Get<ui::Label>("lblCalculatorDisplay").Caption());
    }
    EXPECT_FALSE(form.IsClosed()) << "Escape clears, it does not close";
  });
  ClickWidget("btnPopupCalculator");
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], cases[i].display) << cases[i].keys;
}

// Enter on a dialog's focused push button presses it, as on the main window.
TEST_F(KeyboardTest, EnterClosesTheAboutBoxFromItsButton) {
  bool closed = false;
  OnDialog([&](ui::Form& form) {
    ASSERT_EQ(FocusName(), QStringLiteral("btnClose"));
    Key(Qt::Key_Return);
    closed = form.IsClosed();
  });
  Choose("MnuHelpAbout");
  EXPECT_TRUE(closed);
}

// The fee button beside the refinancing closing costs is a picture in the tab
// order; reached by Tab it opens its panel with either Enter key, as Space does.
TEST_F(KeyboardTest, EnterOpensTheFeePanelFromItsPictureButton) {
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter);
    Choose("MnuCalculatorsRC");
    TabTo("btnCalcFees");
    Key(enter);
    EXPECT_TRUE(Widget("pnlClosingCosts")->isVisible());
    ExpectFocusOn("edtDiscountPoints");
    TabTo("btnCloseClosingCosts");
    Key(enter);
    EXPECT_FALSE(Widget("pnlClosingCosts")->isVisible());
  }
}

// A field the page disables shows grey text, as its label does: choosing all
// payments leaves only the amount to type.
TEST_F(KeyboardTest, FieldsOfTheExtraPaymentPanelLookDisabledWhenTheyAre) {
  auto darkest = [this](const char* name) {
    const QImage image = Widget(name)->grab().toImage();
    int gray = 255;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) gray = std::min(gray, qGray(image.pixel(x, y)));
    return gray;
  };
  Choose("MnuCalculatorsAmort");
  TabTo("btnAddExtra");
  Key(Qt::Key_Return);
  ASSERT_TRUE(Widget("PnlAddExtra")->isVisible());
  TabTo("rbAllPmts");
  Key(Qt::Key_Space);
  ASSERT_FALSE(Widget("edtFromPmt")->isEnabled());
  ASSERT_FALSE(Widget("edtToPmt")->isEnabled());
  ASSERT_TRUE(Widget("edtExtraAmount")->isEnabled());
  for (const char* disabled : {"edtFromPmt", "edtToPmt"})
    EXPECT_GT(darkest(disabled), darkest("edtExtraAmount") + 60) << disabled << " drawn as enabled";
}

// When a panel closes or the Main Menu comes back, the focus is on a control:
// where no control is named for it, the page's first in tab order.
TEST_F(KeyboardTest, TheFocusIsNeverLost) {
  struct Panel {
    const char* page;
    const char* opener;
    const char* entered;
    const char* closer;
    const char* panel;
    const char* focusAfter;
  };
  const Panel panels[] = {
      {"MnuCalculatorsECC", "btnCalcClosing", "edtAF", "btnClosePnlClosing", "pnlClosing",
       "edtECCIncome"},
      {"MnuCalculatorsECC", "btnCalcEscrows", "edtIIDays", "btnClosePnlEscrow", "pnlEscrow",
       "edtECCIncome"},
      {"MnuCalculatorsAmort", "btnAddExtra", "btnAddExtra", "btnCancel", "PnlAddExtra",
       "edtMortAmt"},
      {"MnuCalculatorsRC", "btnCalcFees", "edtDiscountPoints", "btnCloseClosingCosts",
       "pnlClosingCosts", "edtMonthsUntilSell"},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.closer);
    Choose(p.page);
    ClickWidget(p.opener);
    ExpectFocusOn(p.entered);
    TabTo(p.closer);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Widget(p.panel)->isVisible());
    ExpectFocusOn(p.focusAfter);
  }
  Choose("mnuCalculatorsMain");
  ExpectFocusOn("btnQC");
}

// A field takes only what its mask can show.
TEST_F(KeyboardTest, TypingStopsAtTheMask) {
  ClickWidget("btnLSC");
  Key(Qt::Key_Tab);
  Keys("-1200");
  EXPECT_EQ(Text("edtInterest"), QStringLiteral("-120"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text("edtInterest"), QStringLiteral("-120.0000%"));
  Keys("3-6");
  EXPECT_EQ(Text("edtTerm"), QStringLiteral("36")) << "no sign after a digit";
}

// Voice control and screen readers set a field's value through the accessibility
// interface: the page hears of it as of typing, and the mask still holds.
TEST_F(KeyboardTest, AValueSetThroughAccessibilityReachesThePageWithinTheMask) {
  ClickWidget("btnLSC");
  for (const char* value : {"50000", "8.75", "360"}) {
    SCOPED_TRACE(value);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Focus());
    ASSERT_NE(field, nullptr);
    field->setText(QAccessible::Value, QString::fromLatin1(value));
    EXPECT_EQ(main().Get<ui::PictureField>(FocusName().toStdString()).Text(), value);
    Key(Qt::Key_Tab);
  }
  EXPECT_EQ(Text("edtLoan"), QStringLiteral("$50,000.00"));
  EXPECT_EQ(Text("edtPayment"), QStringLiteral("$393.35"));
  EXPECT_EQ(Cell("grdLS", 4, 6), QStringLiteral(" $393.35"));

  QAccessible::queryAccessibleInterface(Widget("edtInterest"))
      ->setText(QAccessible::Value, QStringLiteral("-1200"));
  EXPECT_EQ(Text("edtInterest"), QStringLiteral("8.7500%")) << "wider than the mask: put back";
  EXPECT_EQ(main().Get<ui::PictureField>("edtInterest").AsFloat(), 8.75);
}

}  // namespace
}  // namespace plenivar::testing
