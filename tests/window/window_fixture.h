#pragma once
// The program started as it starts for a user, its main window rendered by Qt
// on the offscreen platform; message boxes go to scripted services (or to the
// services a test names).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/program.h"
#include "modal_watchdog.h"
#include "platform/application.h"
#include "qt/form_renderer.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

template <class TestServices>
class WindowTestWith : public ::testing::Test {
 protected:
  WindowTestWith() : app(services, "/opt/plenivar/plenivar") {}
  void SetUp() override {
    program.Start();
    renderer = std::make_unique<qt::FormRenderer>(program.MainWindow());
    renderer->Show();
    window()->activateWindow();
    QApplication::setActiveWindow(window());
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

  ModalWatchdog watchdog;
  TestServices services;
  ui::Application app;
  Program program{app};
  std::unique_ptr<qt::FormRenderer> renderer;
};

using WindowTest = WindowTestWith<ScriptedServices>;

}  // namespace plenivar::testing
