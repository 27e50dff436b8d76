#pragma once
// The program started as it starts for a user, its main window rendered by Qt
// on the offscreen platform; message boxes go to scripted services (or to the
// services a test names).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "modal_watchdog.h"
#include "platform/application.h"
#include "platform/button.h"
#include "qt/form_renderer.h"
#include "storage/update_settings.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"

namespace plenivar::testing {

// Whether the window it watches has been activated.
struct ActivationSeen : QObject {
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) seen = true;
    return false;
  }
};

template <class TestServices>
class WindowTestWith : public ::testing::Test {
 protected:
  WindowTestWith() : app(services, "/opt/plenivar/plenivar") {}
  void SetUp() override {
    // On a desktop the pointer is somewhere: clear of the window, as offscreen.
    QCursor::setPos(0, 0);
    program.Start();
    renderer = std::make_unique<qt::FormRenderer>(program.MainWindow());
    renderer->Show();
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QTest::qWait(10);
  }
  void TearDown() override { EXPECT_EQ(watchdog.Unexpected(), 0); }

  QWidget* window() const { return renderer->Window(); }
  template <class W = QWidget>
  W* Widget(const char* name) const {
    W* widget = window()->template findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void ClickWidget(const char* name) {
    QWidget* widget = Widget(name);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::qWait(1);
  }
  TfrmMain& main() const { return program.MainWindow(); }
  // A menu entry chosen as a person chooses it.
  void Trigger(const QString& action) {
    QAction* item = window()->template findChild<QAction*>(action);
    ASSERT_NE(item, nullptr) << action.toStdString();
    item->trigger();
    QTest::qWait(1);
  }
  // A calculator page through the main window's popup menu.
  void Go(const char* page) { Trigger(QStringLiteral("mnuPopCalcs") + page); }

  // Every dialog the main window opens, and how a person opens it (the
  // preferences dialog, which nothing on screen opens, through its handler).
  // A plain one has no system buttons in its title bar.
  struct Dialog {
    const char* form;
    std::function<void()> open;
    bool plain;
  };
  std::vector<Dialog> Dialogs() {
    return {
        {"AboutBox", [this] { Trigger(QStringLiteral("MnuHelpAbout")); }, true},
        {"frmDisclaim", [this] { Trigger(QStringLiteral("MnuHelpDisclaimer")); }, true},
        {"dlgCalculator", [this] { ClickWidget("btnPopupCalculator"); }, false},
        {"frmUpdate", [this] { ClickWidget("btnUpdate"); }, true},
        {"frmPreview",
         [this] {
           Go("Amort");
           ClickWidget("btnPrint");
         },
         false},
        {"frmPrefs",
         [this] {
           auto& prefs = main().template Get<ui::Button>("btnPrefs");
           prefs.OnClick(prefs);
         },
         false},
    };
  }
  // Opens a modal form the way a person does (`open`) and, while it is up,
  // runs `check` on its window and on that of every modal form it opens in
  // turn (a wait window). The named form is then closed; another one is left
  // to `finishOther` (by default it is closed too).
  void WhileShown(const std::string& formName, const std::function<void()>& open,
                  const std::function<void(QWidget*)>& check) {
    bool seen = false;
    services.onModal = [&](ui::Form& form) {
      qt::FormRenderer shown(form);
      // Some windows start their work when they first become active, which on
      // a desktop waits for the window manager.
      ActivationSeen activation;
      shown.Window()->installEventFilter(&activation);
      shown.Show();
      if (!QTest::qWaitFor([&] { return activation.seen || form.IsClosed(); }, 5000))
        ADD_FAILURE() << form.Name() << " never became active";
      if (!form.IsClosed()) check(shown.Window());
      if (form.Name() == formName) {
        seen = true;
      } else if (finishOther) {
        finishOther(form);
      }
      if (!form.IsClosed()) form.Close();
    };
    open();
    services.onModal = nullptr;
    EXPECT_TRUE(seen) << formName;
  }
  std::function<void(ui::Form&)> finishOther;
  // The update page offers a newer version and a read-me; a wait window lasts
  // until what it waits for has come.
  void ServeNewerVersion() {
    web.pages[DefaultUpdateSettings().homeURL] = {
        200, "OK",
        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.07\">\r\n"
        "<META HTTP-EQUIV=\"date\" CONTENT=\"September 30, 2000\">\r\n"
        "<META HTTP-EQUIV=\"readme\" CONTENT=\"http://www.quellstone.example/readme.txt\">\r\n"};
    web.pages["http://www.quellstone.example/readme.txt"] = {200, "OK",
                                                             "What is new in 1.0.07.\r\n"};
    UseScriptedWeb();
  }
  // The update page cannot be asked for: every check fails at once.
  void RefuseUpdatePage() {
    web.pages[DefaultUpdateSettings().homeURL].refusedAddress = true;
    UseScriptedWeb();
  }
  void UseScriptedWeb() {
    services.httpFactory = [this] {
      auto client = std::make_unique<ScriptedHttpClient>(web);
      web.client = client.get();
      return client;
    };
    finishOther = [this](ui::Form&) {
      if (web.client) web.client->Complete();
    };
  }
  ScriptedWeb web;

  // Keys as a person presses them: to whatever widget holds the focus.
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ASSERT_NE(Focus(), nullptr) << "nothing to press the key on";
      QTest::keyClick(Focus(), key, mods);
      QTest::qWait(1);
    }
  }
  static void Keys(const char* text) {
    ASSERT_NE(Focus(), nullptr) << "nothing to type into";
    QTest::keyClicks(Focus(), QString::fromLatin1(text));
    QTest::qWait(1);
  }

  ModalWatchdog watchdog;
  TestServices services;
  ui::Application app;
  Program program{app};
  std::unique_ptr<qt::FormRenderer> renderer;
};

using WindowTest = WindowTestWith<ScriptedServices>;

}  // namespace plenivar::testing
