// The main window as a user meets it: its buttons, menus and status bar.
#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "app/main_window.h"
#include "qt/control_widgets.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

QAction* Action(QWidget* window, const char* name) {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

TEST_F(WindowTest, AMenuPageButtonShowsItsCalculator) {
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Plenivar, 1.0.06"));
  EXPECT_TRUE(Widget("btnPrint")->isEnabled()) << "start-up leaves printing on";
  EXPECT_FALSE(Widget("btnReset")->isEnabled());

  ClickWidget("btnAmort");
  EXPECT_EQ(Widget<qt::RotatedLabel>("lblCalculatorName")->text(),
            QStringLiteral("Loan Amortizations"));
  EXPECT_FALSE(Action(window(), "MnuCalculatorsAmort")->isEnabled());
  EXPECT_FALSE(Action(window(), "mnuPopCalcsAmort")->isEnabled());
  EXPECT_TRUE(Action(window(), "mnuCalculatorsMain")->isEnabled());
  EXPECT_TRUE(Widget("btnPrint")->isEnabled());
  EXPECT_TRUE(Action(window(), "MnuFilePrint")->isEnabled());
  EXPECT_TRUE(Widget("btnReset")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Widget("edtMortAmt"));

  Action(window(), "MnuCalculatorsQC")->trigger();
  QTest::qWait(1);
  EXPECT_EQ(Widget<qt::RotatedLabel>("lblCalculatorName")->text(),
            QStringLiteral("Quick Calculators"));
  EXPECT_FALSE(Widget("btnPrint")->isEnabled());
  EXPECT_FALSE(Action(window(), "MnuFilePrint")->isEnabled());
}

TEST_F(WindowTest, TheStatusBarShowsTheHintUnderThePointer) {
  auto* status = Widget<QLabel>("StatusBar1");
  EXPECT_EQ(status->text(), QStringLiteral(" Welcome to Plenivar by Quellstone Software, LLC!"));
  QWidget* open = Widget("btnOpen");
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), open->mapToGlobal(QPointF(3, 3)));
  QApplication::sendEvent(open, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Open ..."));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(open, &leave);
  EXPECT_EQ(status->text(), QString());
}

TEST_F(WindowTest, ScreenshotsOfTheWindowAndTheMenuPage) {
  QDir().mkpath(QStringLiteral(PLENIVAR_ARTIFACT_DIR));
  const QString windowShot = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/main_window.png");
  const QString menuShot = QStringLiteral(PLENIVAR_ARTIFACT_DIR "/menu_page.png");
  QPixmap whole = window()->grab();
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
  for (const char* page : {"QC", "MQ", "LSC", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"}) {
    QAction* way =
        window()->findChild<QAction*>(QStringLiteral("mnuPopCalcs") + QString::fromLatin1(page));
    ASSERT_NE(way, nullptr) << page;
    way->trigger();
    QTest::qWait(1);
    const QString file =
        QStringLiteral(PLENIVAR_ARTIFACT_DIR "/page_") + QString::fromLatin1(page) + ".png";
    EXPECT_TRUE(window()->grab().save(file)) << page;
  }
}

}  // namespace
}  // namespace plenivar::testing
