// The Qt services: message boxes, filters, help without Windows Help, modal
// and non-modal forms, and the single-instance channel.
#include "qt/qt_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "modal_watchdog.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/picture_field.h"
#include "qt/accessible_widgets.h"
#include "qt/form_renderer.h"
#include "qt/single_instance.h"
#include "scoped_env.h"

namespace plenivar::testing {
namespace {

TEST(QtServiceTexts, KitFiltersBecomeQtFilters) {
  struct Case {
    const char* kit;
    const char* qt;
  };
  // The kit's string alternates labels and patterns. A label that already names its pattern is
  // kept as it is; "Text" has none, so its patterns are added in brackets, with spaces in place of
  // semicolons.
  const Case cases[] = {
      {"Plenivar files (*.plv)|*.plv|All files (*.*)|*.*",
       "Plenivar files (*.plv);;All files (*.*)"},
      {"Text|*.txt;*.log", "Text (*.txt *.log)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qt::QtFileFilter(c.kit), c.qt) << c.kit;
}

TEST(QtServiceTexts, TheKitsLineBreaksShowAsLineBreaks) {
  // The pair "\n\r" counts as one break, so two pairs in a row leave one empty line.
  EXPECT_EQ(qt::MessageText("First line\n\rSecond line\n\r\n\rLast"),
            "First line\nSecond line\n\nLast");
}

TEST(QtServiceTexts, ShellTargetsAreAddressesOrLocalFiles) {
  EXPECT_EQ(qt::ShellTarget("https://example.com/a?b=1"), QUrl("https://example.com/a?b=1"));
  EXPECT_EQ(qt::ShellTarget("mailto:help@example.com"), QUrl("mailto:help@example.com"));
  EXPECT_EQ(qt::ShellTarget("/tmp/read me.txt"), QUrl::fromLocalFile("/tmp/read me.txt"));
  EXPECT_EQ(qt::ShellTarget("www.example.com/page.htm"), QUrl("http://www.example.com/page.htm"));
}

TEST(QtServicePaper, WithoutAPrinterReportsGoOnTheLocalesUsualPaper) {
  struct Case {
    const char* locale;
    ui::PaperSize paper;
  };
  const Case cases[] = {
      {"en_US", ui::kLetterPaper},
      {"de_DE", ui::kA4Paper},
      {"en_GB", ui::kA4Paper},  // imperial measures, A4 paper
      {"C", ui::kA4Paper},
  };
  for (const Case& c : cases) EXPECT_EQ(qt::LocalePaper(QLocale(c.locale)), c.paper) << c.locale;

  // The locale's answer is checked above on any machine; from here on a default printer would
  // decide the paper instead. Skipping now leaves the default locale untouched.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "the default printer decides";
  const QLocale before;
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    // A new object for each case, because the paper is kept once the printer exists.
    qt::QtServices services;
    EXPECT_EQ(services.PrinterPaper(), c.paper) << c.locale;
    // The paper stays once the printer exists, until another is chosen.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // For the German case this must still be A4, although the default locale now says Letter.
    EXPECT_EQ(services.PrinterPaper(), c.paper) << c.locale;
    services.Printer().setPageSize(QPageSize(QPageSize::A5));
    EXPECT_EQ(services.PrinterPaper(), (ui::PaperSize{148, 210})) << c.locale;
  }
  QLocale::setDefault(before);
}

// Runs the services with real modal windows while the watchdog's timer ticks inside their event
// loops. A window that the current `expect` doesn't claim fails the test and is closed, so the
// blocking call can return.
class QtServicesTest : public ::testing::Test {
 protected:
  // Answers the next message box with `answer`, keeping what it showed.
  void Answer(QMessageBox::StandardButton answer) {
    // `answer` is captured by value because the function outlives this call. It stays in place for
    // later boxes until another one is set.
    watchdog.expect = [this, answer](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      if (!box) return false;
      shown.push_back({box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
      // The click is queued so that it comes after this function has returned true and the
      // watchdog has noted the box as expected.
      QMetaObject::invokeMethod(box->button(answer), &QAbstractButton::click, Qt::QueuedConnection);
      return true;
    };
  }
  // Copies of what the box showed, to be read after the box has closed.
  struct Shown {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
  };
  ModalWatchdog watchdog;
  qt::QtServices services;
  std::vector<Shown> shown;
};

TEST_F(QtServicesTest, MessageBoxesShowTheKindTitleTextAndButtons) {
  using MB = QMessageBox;
  struct Case {
    ui::MessageKind kind;
    ui::MessageButtons buttons;
    MB::Icon icon;
    MB::StandardButtons shownButtons;
    MB::StandardButton click;
    ui::MessageResult result;
  };
  // The button pressed varies as well, so a result that ignored the click would fail: Cancel, Yes
  // and No are each pressed once.
  const Case cases[] = {
      {ui::MessageKind::Information, ui::MessageButtons::Ok, MB::Information, MB::Ok, MB::Ok,
       ui::MessageResult::Ok},
      {ui::MessageKind::Warning, ui::MessageButtons::OkCancel, MB::Warning, MB::Ok | MB::Cancel,
       MB::Cancel, ui::MessageResult::Cancel},
      {ui::MessageKind::Error, ui::MessageButtons::Ok, MB::Critical, MB::Ok, MB::Ok,
       ui::MessageResult::Ok},
      {ui::MessageKind::Confirmation, ui::MessageButtons::YesNo, MB::Question, MB::Yes | MB::No,
       MB::Yes, ui::MessageResult::Yes},
      {ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel, MB::Question,
       MB::Yes | MB::No | MB::Cancel, MB::No, ui::MessageResult::No},
      {ui::MessageKind::Plain, ui::MessageButtons::Ok, MB::NoIcon, MB::Ok, MB::Ok,
       ui::MessageResult::Ok},
  };
  for (const Case& c : cases) {
    shown.clear();
    Answer(c.click);
    // The title is the same for each kind, so the icon has to come from the kind and not from the
    // title.
    EXPECT_EQ(services.ShowMessage(c.kind, "Information", "Line one\n\rLine two", c.buttons),
              c.result);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, c.icon);
    EXPECT_EQ(shown[0].title, "Information");
    EXPECT_EQ(shown[0].text, "Line one\nLine two");
    EXPECT_EQ(shown[0].buttons, c.shownButtons);
  }
}

// A screen reader hears the focus on the button a message box holds it with,
// not on the row of buttons around it as well.
TEST_F(QtServicesTest, InAMessageBoxOnlyTheFocusedButtonSaysItHasTheFocus) {
  // Installed before the box exists, so that the box's accessible objects can come from this
  // factory.
  qt::InstallAccessibleFactory();
  QStringList claims;
  QString focusedButton;
  // A std::function, because a plain lambda can't call itself by name. It walks the whole tree and
  // notes the name of each object that claims the focus.
  std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* iface) {
    if (!iface) return;
    if (iface->state().focused) claims << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i) collect(iface->child(i));
  };
  watchdog.expect = [&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (!box) return false;
    // The delay gives the box time to open and take the focus. With the box as its context, the
    // timer is dropped if the box goes first.
    QTimer::singleShot(50, box, [&, box] {
      auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
      // The name is kept only if the focus is on one of the box's own buttons; otherwise it stays
      // empty and the test stops below.
      if (focused && box->buttons().contains(focused))
        focusedButton = QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
      collect(QAccessible::queryAccessibleInterface(box));
      box->button(QMessageBox::No)->click();
    });
    return true;
  };
  EXPECT_EQ(services.ShowMessage(ui::MessageKind::Confirmation, "Confirm", "Save the changes?",
                                 ui::MessageButtons::YesNo),
            ui::MessageResult::No);
  ASSERT_FALSE(focusedButton.isEmpty()) << "the box holds the focus on one of its buttons";
  // Exactly one claim with the button's name: a second one from the row of buttons would make the
  // list longer.
  EXPECT_EQ(claims, QStringList{focusedButton});
}

class HelpTest : public QtServicesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // Replaces the opening of addresses with a list and reports success, so that no browser
    // starts.
    services.openUrl = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
  }
  // This names a file that the tests don't create; they may put an HTML file beside it.
  std::string HelpFile() const { return QDir(folder.path()).filePath("PLVR.hlp").toStdString(); }
  void WriteFile(const QString& name) {
    QFile file(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
  }
  QTemporaryDir folder;
  std::vector<QUrl> opened;
};

TEST_F(HelpTest, WithoutAHelpFileTheUserIsToldNoHelpIsInstalled) {
  // The message is modal, so it needs an answer set in advance.
  Answer(QMessageBox::Ok);
  services.Help(HelpFile(), ui::HelpCommand::Context, 120);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Plenivar");
  EXPECT_EQ(shown[0].text, "No help is installed for Plenivar.");
  EXPECT_EQ(shown[0].icon, QMessageBox::Information);
  EXPECT_TRUE(opened.empty());
  // The request is recorded although there was nothing to show, and noHelpShown tells the two
  // outcomes apart.
  ASSERT_TRUE(services.LastHelpRequest().has_value());
  EXPECT_EQ(services.LastHelpRequest()->command, ui::HelpCommand::Context);
  EXPECT_EQ(services.LastHelpRequest()->context, 120);
  EXPECT_TRUE(services.LastHelpRequest()->noHelpShown);
}

TEST_F(HelpTest, AnHtmlHelpFileBesideTheRequestedOneOpensAtTheContext) {
  WriteFile("PLVR.html");
  const QUrl page = QUrl::fromLocalFile(QDir(folder.path()).filePath("PLVR.html"));
  services.Help(HelpFile(), ui::HelpCommand::Context, 42);
  services.Help(HelpFile(), ui::HelpCommand::Contents, 0);
  services.Help(HelpFile(), ui::HelpCommand::Quit, 0);
  ASSERT_EQ(opened.size(), 2u) << "quitting opens nothing";
  // The context number becomes the address's fragment. It is removed before the next comparison,
  // which checks the file itself; the contents request has no fragment.
  EXPECT_EQ(opened[0].fragment(), "42");
  EXPECT_EQ(opened[0].adjusted(QUrl::RemoveFragment), page);
  EXPECT_EQ(opened[1], page);
  // Quit is still recorded as the last request, although it opened nothing.
  EXPECT_EQ(services.LastHelpRequest()->command, ui::HelpCommand::Quit);
  EXPECT_TRUE(shown.empty());
}

TEST_F(QtServicesTest, FileDialogsShowTheKitsOptionsAndReturnTheChoice) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // In order: title, filters, default extension, starting folder and proposed name.
  ui::FileDialogOptions options{"Save As", "Plenivar files (*.plv)|*.plv|All files (*.*)|*.*",
                                "plv", folder.path().toStdString(), "house"};
  QStringList filters;
  QString suffix;
  QString title;
  watchdog.expect = [&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) return false;
    filters = dialog->nameFilters();
    suffix = dialog->defaultSuffix();
    title = dialog->windowTitle();
    // Queued like the clicks, so the dialog is accepted after the watchdog has noted it as
    // expected.
    QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    return true;
  };
  std::optional<std::string> chosen = services.ChooseFileToSave(options);
  EXPECT_EQ(title, "Save As");
  EXPECT_EQ(filters, (QStringList{"Plenivar files (*.plv)", "All files (*.*)"}));
  EXPECT_EQ(suffix, "plv");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QDir(folder.path()).filePath("house.plv").toStdString())
      << "the default suffix added";

  watchdog.expect = [&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) return false;
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    return true;
  };
  // A rejected dialog gives an empty result rather than an empty path.
  EXPECT_FALSE(services.ChooseFileToOpen(options).has_value()) << "cancelled";
}

// A name typed into the open dialog is handed on whether or not a file has it,
// with the default extension; the dialog shows no box of its own about it.
TEST_F(QtServicesTest, TheOpenDialogTakesANameThatNamesNoFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ui::FileDialogOptions options{"", "Plenivar File (*.plv)|*.plv", "plv",
                                folder.path().toStdString(), ""};
  int dialogs = 0;
  watchdog.expect = [&](QWidget& modal) {
    if (!qobject_cast<QFileDialog*>(&modal)) return false;
    // Just the first dialog is typed into; the count at the end shows that no second one followed.
    if (++dialogs == 1)
      QTimer::singleShot(0, &modal, [&modal] {
        // As a person waits on a desktop: the window manager has activated the
        // dialog and a field of it holds the focus.
        const bool ready = QTest::qWaitFor([&modal] {
          QWidget* focus = QApplication::focusWidget();
          return modal.isActiveWindow() && focus && modal.isAncestorOf(focus);
        });
        if (!ready) {
          ADD_FAILURE() << "the dialog was never active with a field focused";
          // Without this the dialog would stay open and the call that shows it would not return.
          static_cast<QDialog&>(modal).reject();
          return;
        }
        QTest::keyClicks(QApplication::focusWidget(), "missing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
    return true;
  };
  std::optional<std::string> chosen = services.ChooseFileToOpen(options);
  ASSERT_TRUE(chosen.has_value());
  // The extension was not typed, so it comes from the options.
  EXPECT_EQ(*chosen, QDir(folder.path()).filePath("missing.plv").toStdString());
  EXPECT_EQ(dialogs, 1);
}

TEST_F(QtServicesTest, TheSaveTargetTellsWhichTypeWasChosen) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const ui::FileDialogOptions options{
      "Save Update As", "Application (*.EXE)|*.EXE|Zipped File|*.ZIP|All Files (*.*)|*.*", "",
      folder.path().toStdString(), "plvr107.exe"};
  QStringList filters;
  QString proposed;
  watchdog.expect = [&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) return false;
    // The filters, and the proposed name below, are read before the keys change or close the
    // dialog.
    filters = dialog->nameFilters();
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Returning false hands the dialog to the watchdog, which closes it, so the test fails instead
    // of hanging.
    if (!types || !name) {
      ADD_FAILURE() << "the dialog has no type list or name field";
      return false;
    }
    proposed = name->text();
    // As a user picks the second type and types a name without an extension.
    QTest::keyClick(types, Qt::Key_Down);
    // Selects the proposed name, so that the typed one replaces it instead of being added to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("update"));
    QTest::keyClick(name, Qt::Key_Return);
    return true;
  };
  const std::optional<ui::SaveChoice> choice = services.ChooseSaveTarget(options);
  EXPECT_EQ(filters,
            (QStringList{"Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*.*)"}));
  EXPECT_EQ(proposed, "plvr107.exe");
  ASSERT_TRUE(choice.has_value());
  // Counted from one: the second type gives 2.
  EXPECT_EQ(choice->filterIndex, 2);
  // The options have no default extension, so the name stays bare although the ZIP type was
  // chosen.
  EXPECT_EQ(choice->path, QDir(folder.path()).filePath("update").toStdString());
}

TEST_F(QtServicesTest, TheTemporaryFolderEndsWithASeparator) {
  const std::string temp = services.TempFolder();
  ASSERT_FALSE(temp.empty());
  // With the separator at the end, a file name can be added to it directly.
  EXPECT_EQ(temp.back(), '/');
  EXPECT_TRUE(QDir(QString::fromStdString(temp)).exists());
}

// The desktop's data folder is XDG_DATA_HOME, or ~/.local/share without it.
TEST_F(QtServicesTest, TheFreedesktopDataFolderIsTheUsersDataHome) {
  // Taken before the variable is changed, to be put back at the end. If it was empty or not set,
  // it is left unset.
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
  EXPECT_EQ(services.FreedesktopDataFolder(), folder.path().toStdString());
  qunsetenv("XDG_DATA_HOME");
  // The same object gives both answers, so the variable is read at each call and not kept from the
  // first.
  EXPECT_EQ(services.FreedesktopDataFolder(), QDir::homePath().toStdString() + "/.local/share");
  if (!saved.isEmpty()) qputenv("XDG_DATA_HOME", saved);
}

// Adds a small dialog form whose OK button closes it. The services belong to the base class, so
// they exist before the application built on them and outlive it and the form.
class FormsShownTest : public QtServicesTest {
 protected:
  FormsShownTest() {
    form.SetBounds(0, 0, 200, 100);
    form.SetCaption("About");
    form.SetBorder(ui::FormBorder::Dialog);
    ok.SetBounds(60, 60, 80, 25);
    ok.OnClick = [this](ui::Component&) { form.Close(); };
  }
  ui::Application app{services, "/tmp/plenivar"};
  ui::Form form{app, "frmAbout"};
  ui::Button& ok = form.Add<ui::Button>(nullptr, "btnOK", "OK");
};

TEST_F(FormsShownTest, ShowModalReturnsWhenTheFormClosesAndLeavesNoWidgets) {
  QString title;
  watchdog.expect = [&](QWidget& modal) {
    // The window carries the form's name as its object name; any other modal window is left to the
    // watchdog as unexpected.
    if (modal.objectName() != "frmAbout") return false;
    title = modal.windowTitle();
    auto* button = modal.findChild<QPushButton*>("btnOK");
    if (!button) return false;
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
  };
  services.ShowModal(form);
  EXPECT_EQ(title, "About");
  EXPECT_TRUE(form.IsClosed());
  QCoreApplication::processEvents();
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_NE(widget->objectName(), "frmAbout");

  // Shown again after closing: a new dialog.
  int seen = 0;
  watchdog.expect = [&](QWidget& modal) {
    if (modal.objectName() != "frmAbout") return false;
    ++seen;
    QMetaObject::invokeMethod(modal.findChild<QPushButton*>("btnOK"), &QAbstractButton::click,
                              Qt::QueuedConnection);
    return true;
  };
  // The form was closed by the first round, so this shows that it can be opened and closed again.
  services.ShowModal(form);
  EXPECT_EQ(seen, 1);
}

TEST_F(FormsShownTest, EscapeAsksTheFormToClose) {
  bool allow = false;
  form.OnCloseQuery = [&](ui::Form&, bool& canClose) { canClose = allow; };
  int escapes = 0;
  watchdog.expect = [&](QWidget& modal) {
    if (modal.objectName() != "frmAbout") return false;
    // Both keys are sent from the dialog's own event loop. Had the first one closed the form,
    // `allow` would still be false, so the refusal is what keeps the window for the second.
    QTimer::singleShot(0, &modal, [&, target = &modal] {
      QTest::keyClick(target, Qt::Key_Escape);  // refused: stays open
      ++escapes;
      allow = true;
      QTest::keyClick(target, Qt::Key_Escape);
      ++escapes;
    });
    return true;
  };
  services.ShowModal(form);
  // Both keys were sent, so the form was closed by the second one, after closing was allowed.
  EXPECT_EQ(escapes, 2);
  EXPECT_TRUE(form.IsClosed());
}

TEST_F(FormsShownTest, ShowKeepsAWindowUntilTheFormCloses) {
  form.SetBorder(ui::FormBorder::None);
  form.SetStayOnTop(true);
  services.Show(form);
  qt::FormRenderer* renderer = services.RendererOf(form);
  ASSERT_NE(renderer, nullptr);
  // A QPointer turns null when its widget is destroyed, which makes the end of the window visible
  // to the test.
  QPointer<QWidget> window = renderer->Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  form.Close();
  // The services forget the form at once, while the window itself may go a little later; hence the
  // wait below.
  EXPECT_EQ(services.RendererOf(form), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

// A form freed while its window shows (the splash of a second start, which
// ends at once) takes its widgets with it; the services, destroyed later,
// touch nothing of it (the sanitizer build checks that).
TEST_F(FormsShownTest, AFormDestroyedWhileShownTakesItsWindowWithIt) {
  auto splash = std::make_unique<ui::Form>(app, "frmSplash");
  splash->SetBounds(0, 0, 120, 80);
  auto& field = splash->Add<ui::PictureField>(nullptr, "edtField", ui::FieldType::Double, "###.##");
  field.SetBounds(4, 4, 80, 21);
  services.Show(*splash);
  qt::FormRenderer* renderer = services.RendererOf(*splash);
  ASSERT_NE(renderer, nullptr);
  QPointer<QWidget> window = renderer->Window();
  ASSERT_TRUE(window && window->isVisible());
  splash.reset();
  // Checked without running the event loop: the window has to be gone by the time the form's
  // destructor returns.
  EXPECT_TRUE(window.isNull());
  // The renderer outlives the form and knows that it has nothing left to draw.
  EXPECT_TRUE(renderer->Detached());
  // Showing another form afterwards makes the services work on with the detached renderer behind
  // them.
  services.Show(form);
  EXPECT_NE(services.RendererOf(form), nullptr);
  QTest::qWait(1);
}

// The splash closes on its timer while a start-up box may be open: the box is
// owned by no window, so it stays up (and the start-up goes on) when the
// window that was active as it opened goes; it opens above the splash.
TEST_F(FormsShownTest, AMessageBoxOutlivesTheWindowThatWasActiveWhenItOpened) {
  ui::Form splash(app, "frmSplash");
  splash.SetBounds(0, 0, 120, 80);
  splash.SetStayOnTop(true);
  services.Show(splash);
  QPointer<QWidget> window = services.RendererOf(splash)->Window();
  window->activateWindow();
  // The test means something only if the splash really is the active window when the box opens.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  bool stayed = false;
  bool onTop = false;
  watchdog.expect = [&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (!box) return false;
    onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, box, [&, box] {
      splash.Close();
      // Runs the pending deletions now. Left to the event loop, they could come after the check
      // below, with the splash's window still there.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      stayed = window.isNull() && box->isVisible();
      // Clicked whether or not the check held, so that ShowMessage() returns and the test can
      // report.
      box->button(QMessageBox::Ok)->click();
    });
    return true;
  };
  EXPECT_EQ(
      services.ShowMessage(ui::MessageKind::Error, "Error", "Not a number", ui::MessageButtons::Ok),
      ui::MessageResult::Ok);
  EXPECT_TRUE(stayed) << "the box was still up once the splash had gone";
  EXPECT_TRUE(onTop) << "not hidden behind the splash, which stays on top";
}

// A window manager may minimise a modal window although it asks for no such
// box: activating the window it blocks brings it back.
TEST_F(FormsShownTest, AMinimisedModalWindowComesBackWhenTheWindowItBlocksIsActivated) {
  ui::Form main(app, "frmMain");
  main.SetBounds(0, 0, 300, 200);
  services.Show(main);
  QWidget* mainWindow = services.RendererOf(main)->Window();
  bool minimised = false;
  bool back = false;
  watchdog.expect = [&](QWidget& modal) {
    if (modal.objectName() != "frmAbout") return false;
    QTimer::singleShot(0, &modal, [&, target = &modal] {
      target->showMinimized();
      minimised = target->isMinimized();
      // Activates the blocked window, as a user's click on it would.
      QApplication::setActiveWindow(mainWindow);
      back = !target->isMinimized() && target->isVisible() && QTest::qWaitForWindowActive(target);
      // Pressed whatever the outcome, because ShowModal() returns only once the form is closed.
      QTest::mouseClick(target->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    return true;
  };
  services.ShowModal(form);
  EXPECT_TRUE(minimised);
  EXPECT_TRUE(back) << "restored and active again";
  main.Close();
}

// Gives each test a private runtime folder and a channel name of its own. The environment variable
// is built from the folder's path, so it has to stay declared after the folder.
class SingleInstanceTest : public ::testing::Test {
 protected:
  // A runtime folder as the system makes one: this user's alone.
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  // Unique to this run, so that parallel tests and a running program do not meet.
  std::string name = "PlenivarTest" + std::to_string(QCoreApplication::applicationPid()) + "x" +
                     std::to_string(reinterpret_cast<std::uintptr_t>(this));
  QTemporaryDir runtime;
  ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
};

// The channel is the user's own: in the private runtime folder, named by the
// user's id whatever the environment says the user is called; the shared
// temporary folder only when there is no such runtime folder.
TEST_F(SingleInstanceTest, TheChannelLivesInTheUsersRuntimeFolderNamedByTheUserId) {
  const QString uid = QString::number(::getuid());
  QTemporaryDir open;
  ASSERT_TRUE(open.isValid());
  // Others may read and enter this folder, which is enough for it to be passed over as not
  // private.
  ASSERT_TRUE(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
  struct Case {
    QByteArray runtimeDir;  // null: unset
    QString folder;
  };
  // Just the private folder that exists under an absolute path is used. Unset, empty, open to
  // others, relative and missing each lead to the temporary folder.
  const Case cases[] = {
      {runtime.path().toLocal8Bit(), runtime.path()},
      {QByteArray(), QDir::tempPath()},
      {QByteArray(""), QDir::tempPath()},
      {open.path().toLocal8Bit(), QDir::tempPath()},  // others may enter it
      {QByteArray("relative/run"), QDir::tempPath()},
      {(runtime.path() + "/missing").toLocal8Bit(), QDir::tempPath()},
  };
  for (const Case& c : cases) {
    // Overrides the fixture's value for one pass; the checks after the loop rely on the fixture's
    // folder again.
    ScopedEnv env("XDG_RUNTIME_DIR", c.runtimeDir);
    // A false user name, which must not show up in the channel's name.
    ScopedEnv user("USER", "someone else");
    EXPECT_EQ(qt::SingleInstance::ServerName("Plenivar"),
              c.folder + QStringLiteral("/Plenivar-") + uid)
        << "XDG_RUNTIME_DIR=" << c.runtimeDir.toStdString();
  }
  // The space and the slash become underscores, so the name stays a single file in the folder.
  EXPECT_EQ(qt::SingleInstance::ServerName("Plen ivar/1"),
            runtime.path() + QStringLiteral("/Plen_ivar_1-") + uid);

  qt::SingleInstance first;
  ASSERT_TRUE(first.Claim(name));
  const QFileInfo socket(qt::SingleInstance::ServerName(name));
  EXPECT_EQ(socket.absolutePath(), runtime.path());
  EXPECT_TRUE(socket.exists());
  EXPECT_EQ(socket.ownerId(), ::getuid());
  // Neither the group nor others may read or write the socket.
  EXPECT_FALSE(socket.permissions() &
               (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST_F(SingleInstanceTest, ASecondClaimAsksTheFirstToComeForward) {
  // Two service objects in one process act as two running instances.
  qt::QtServices first;
  qt::QtServices second;
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  second.onActivateRequest = [] { ADD_FAILURE() << "the second instance was asked"; };

  EXPECT_TRUE(first.ClaimSingleInstance(name));
  EXPECT_FALSE(second.ClaimSingleInstance(name));
  // The request reaches the first one through the event loop, so it has to be waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
  // Leaves time for a second request to arrive, which would raise the count to 2.
  QTest::qWait(50);
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, AnythingButTheActivateRequestIsIgnored) {
  qt::SingleInstance first;
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  ASSERT_TRUE(first.Claim(name));
  // Another word, the right word with more after it, the wrong case, and 200 bytes without a line
  // end.
  for (QByteArray request : {QByteArray("hello\n"), QByteArray("activate now\n"),
                             QByteArray("ACTIVATE\n"), QByteArray(200, 'a')}) {
    QLocalSocket socket;
    socket.connectToServer(qt::SingleInstance::ServerName(name));
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write(request);
    socket.flush();
    // The listener must end each of these connections itself, even the one whose line is never
    // finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
        << "the listener hangs up on " << request.left(20).toStdString();
  }
  QTest::qWait(20);
  EXPECT_EQ(activations, 0);
}

}  // namespace
}  // namespace plenivar::testing
