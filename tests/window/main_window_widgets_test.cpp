// The main window as a user meets it: its buttons, menus and status bar.
#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QToolButton>

#include "app/main_window.h"
#include "platform/program_version.h"
#include "qt/control_widgets.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

// Searches all descendants of the window by object name; a miss is reported with the name that was
// asked for.
QAction* Action(QWidget* window, const char* name) {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

TEST_F(WindowTest, AMenuPageButtonShowsItsCalculator) {
  EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(kProgramTitle));
  EXPECT_TRUE(Widget("btnPrint")->isEnabled()) << "start-up leaves printing on";
  EXPECT_FALSE(Widget("btnReset")->isEnabled());

  ClickWidget("btnAmort");
  EXPECT_EQ(Widget<qt::RotatedLabel>("lblCalculatorName")->text(),
            QStringLiteral("Loan Amortizations"));
  // The item of the page being shown is disabled in both the menu bar and the popup menu, while
  // the way back to the main page stays enabled.
  EXPECT_FALSE(Action(window(), "MnuCalculatorsAmort")->isEnabled());
  EXPECT_FALSE(Action(window(), "mnuPopCalcsAmort")->isEnabled());
  EXPECT_TRUE(Action(window(), "mnuCalculatorsMain")->isEnabled());
  EXPECT_TRUE(Widget("btnPrint")->isEnabled());
  EXPECT_TRUE(Action(window(), "MnuFilePrint")->isEnabled());
  EXPECT_TRUE(Widget("btnReset")->isEnabled());
  // Opening the page also moves the keyboard focus into this entry field, so typing can begin at
  // once.
  EXPECT_EQ(QApplication::focusWidget(), Widget("edtMortAmt"));

  // Goes from one calculator straight to another, without passing through the menu page.
  Action(window(), "MnuCalculatorsQC")->trigger();
  QTest::qWait(1);
  EXPECT_EQ(Widget<qt::RotatedLabel>("lblCalculatorName")->text(),
            QStringLiteral("Quick Calculators"));
  // Quick Calculators offers no printing, so the button and the menu item must go off together.
  EXPECT_FALSE(Widget("btnPrint")->isEnabled());
  EXPECT_FALSE(Action(window(), "MnuFilePrint")->isEnabled());
}

TEST_F(WindowTest, TheStatusBarShowsTheHintUnderThePointer) {
  auto* status = Widget<QLabel>("StatusBar1");
  EXPECT_EQ(status->text(), QStringLiteral(" Welcome to Plenivar by Quellstone Software, LLC!"));
  QWidget* open = Widget("btnOpen");
  // A made-up enter event stands in for the mouse. sendEvent delivers it before returning, so the
  // status text can be read on the next line without waiting.
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), open->mapToGlobal(QPointF(3, 3)));
  QApplication::sendEvent(open, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Open ..."));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(open, &leave);
  // Leaving clears the bar; the welcome text does not come back.
  EXPECT_EQ(status->text(), QString());
}

TEST_F(WindowTest, EveryBarButtonIsAFlatPictureOf25By25) {
  for (const char* name : {"btnOpen", "btnSave", "btnPrint", "btnReset", "btnPopupCalculator",
                           "btnUpdate", "btnHelp", "btnExit"}) {
    auto* button = Widget<QToolButton>(name);
    // Stops here when a button is missing, since the checks below dereference it.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(25, 25)) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
    // autoRaise draws the frame only while the pointer is over the button, which is what makes it
    // look flat.
    EXPECT_TRUE(button->autoRaise()) << name;
  }
  // The reset button still drops its menu down.
  auto* reset = Widget<QToolButton>("btnReset");
  // InstantPopup opens the menu on a plain press, with no delay and no separate arrow to hit.
  EXPECT_EQ(reset->popupMode(), QToolButton::InstantPopup);
  EXPECT_NE(reset->menu(), nullptr);
}

// The menu bar's overflow arrow, read only when it is needed, is the style's own.
TEST_F(WindowTest, TheMenuBarsOverflowArrowIsTheStylesOwn) {
  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // This is the object name Qt itself gives to the button that appears when a menu bar is too
  // narrow for its items.
  auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(arrow, nullptr);
  // The application runs under a proxy style; baseStyle() reaches the style it wraps, so the
  // expected icon is taken without the proxy's influence.
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  const QImage expected = style->baseStyle()
                              ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                              .pixmap(16)
                              .toImage();
  // Two null images compare equal, so without this check a missing icon on both sides would pass.
  ASSERT_FALSE(expected.isNull());
  EXPECT_FALSE(arrow->icon().isNull());
  EXPECT_EQ(arrow->icon().pixmap(16).toImage(), expected);
  // Asks for far more than 16 pixels, so an arrow that offers other sizes than the style's icon is
  // noticed even if the small picture matches.
  EXPECT_EQ(arrow->icon().actualSize(QSize(64, 64)),
            style->baseStyle()
                ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                .actualSize(QSize(64, 64)));
}

TEST_F(WindowTest, AboutDisclaimerAndTheUpdateWizardHaveNoSystemButtons) {
  RefuseUpdatePage();
  // Both start as invalid colours, so the comparisons at the end also fail if no dialog had the
  // label.
  QColor developer, serverVersion;
  for (const Dialog& way : Dialogs()) {
    if (!way.plain) continue;
    WhileShown(way.form, way.open, [&](QWidget* shown) {
      const Qt::WindowFlags flags = shown->windowFlags();
      EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << way.form;
      EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint)) << way.form;
      EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << way.form;
      // The colours are copied out because the dialog's labels are only looked up while it is
      // shown.
      if (auto* label = shown->findChild<QLabel*>("lblDeveloper"))
        developer = label->palette().color(QPalette::WindowText);
      if (auto* label = shown->findChild<QLabel*>("lblVersion"))
        serverVersion = label->palette().color(QPalette::WindowText);
    });
  }
  // The wizard's own values are blue, the server's not yet known ones silver.
  EXPECT_EQ(developer, QColor(0, 0, 255));
  EXPECT_EQ(serverVersion, QColor(192, 192, 192));
}

// The small windows as they open, for a person to look at.
TEST_F(WindowTest, ScreenshotsOfTheDialogs) {
  // mkpath creates missing parent folders too and succeeds when the folder already exists.
  QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
  RefuseUpdatePage();
  for (const Dialog& dialog : Dialogs()) {
    if (!dialog.plain) continue;
    const QString file = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/") + dialog.form + ".png";
    WhileShown(dialog.form, dialog.open,
               [&](QWidget* shown) { EXPECT_TRUE(shown->grab().save(file)); });
    // The size of a file that does not exist is 0, so this catches a picture that was never
    // written as well as one that is nearly empty.
    EXPECT_GT(QFileInfo(file).size(), 1000) << dialog.form;
  }
}

TEST_F(WindowTest, ScreenshotsOfTheWindowAndTheMenuPage) {
  QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
  const QString windowShot = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/main_window.png");
  const QString menuShot = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/menu_page.png");
  QPixmap whole = window()->grab();
  // Counted in device pixels: on a screen scaled by 2 the picture is twice as wide as the window,
  // so this is a lower limit and not an exact size.
  EXPECT_GE(whole.width(), 611);
  EXPECT_TRUE(whole.save(windowShot));
  EXPECT_TRUE(Widget("Menu")->grab().save(menuShot));
  EXPECT_GT(QFileInfo(windowShot).size(), 1000);
  EXPECT_GT(QFileInfo(menuShot).size(), 1000);
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

// Every calculator page as the window shows it, for a person to look at.
TEST_F(WindowTest, ScreenshotsOfEveryCalculatorPage) {
  QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
  // Null at first, so QC always differs from it; each later page is compared with the one shown
  // just before.
  QImage previous;
  for (const char* page : {"QC", "MQ", "LSC", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"}) {
    Go(page);
    QWidget* shown = Widget(main().nbkMain().ActivePageName().c_str());
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible()) << page;
    const QImage whole = window()->grab().toImage();
    // Inside the notebook's frame, the window's picture is the page's own, and
    // no two pages look alike.
    const QImage own = shown->grab().toImage().convertToFormat(whole.format());
    // Cuts one pixel off each side to leave out the frame: a picture of 600 by 400 is compared
    // over 598 by 398.
    const QRect inside = own.rect().adjusted(1, 1, -1, -1);
    // mapTo answers in logical pixels but the pictures are in device pixels: a page at (10, 40) on
    // a screen scaled by 2 starts at (20, 80) in the window's picture.
    const QPoint at = shown->mapTo(window(), QPoint(0, 0)) * whole.devicePixelRatio();
    // QImage equality also requires the same pixel format, which is why the page's picture was
    // converted to the window's format first.
    EXPECT_EQ(whole.copy(inside.translated(at)), own.copy(inside))
        << page << " is not what the window shows";
    EXPECT_NE(whole, previous) << page << " looks like the page before it";
    previous = whole;
    const QString file =
        QStringLiteral(PLENIVAR_ARTIFACT_DIR "/page_") + QString::fromLatin1(page) + ".png";
    EXPECT_TRUE(whole.save(file)) << page;
  }
}

}  // namespace
}  // namespace plenivar::testing
