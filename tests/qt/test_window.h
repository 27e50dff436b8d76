#pragma once
// A small kit form like the program's windows, rendered for real: a button
// bar with a picture button, a push button, a page notebook with two pages
// (entry fields with exit handlers that record their calls, a radio group, a
// check box, a 32,768-row grid), a main menu with a disabled and a hidden
// item, a context menu, a menu button, rotated and link labels, a picture and
// a status bar.
//
// Waiting for the event loop uses QTest::qWaitFor with EXPECT_TRUE: Qt's QTRY
// macros report to QTest's own runner, which gtest never hears from.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "modal_watchdog.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "platform/string_grid.h"
#include "qt/form_renderer.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

inline constexpr int kGridRows = 32768;
inline constexpr int kGridCols = 7;

class TestWindow : public ::testing::Test {
 protected:
  TestWindow();
  ~TestWindow() override;

  // Renders the form (controls made before this call), shows it and waits
  // until it is the active window, so that focus events flow as for a user.
  void ShowWindow();
  // Focuses a field as a user's click would and selects its text.
  void ClickInto(ui::Control& field);

  QWidget* Widget(const ui::Control& control) const { return renderer->WidgetOf(control); }
  template <class W>
  W* Find(const char* name) const {
    return renderer->Window()->findChild<W*>(QString::fromLatin1(name));
  }
  // The Qt menu or action made for a kit menu item, found by the item's name.
  QMenu* MenuOf(const ui::MenuItem& item) const { return Find<QMenu>(item.Name().c_str()); }
  QAction* ActionOf(const ui::MenuItem& item) const { return Find<QAction>(item.Name().c_str()); }
  void Record(std::string event) { events.push_back(std::move(event)); }

  ModalWatchdog watchdog;
  ScriptedServices services;
  ui::Application app{services, "/tmp/plenivar-qt-tests/plenivar"};
  ui::Form form{app, "frmTest"};
  std::vector<std::string> events;  // "exit:edtPrice", "click:btnCalc", ...
  std::vector<std::string> errors;  // what reached the application's exception handler

  ui::Panel* pnlBar;
  ui::Button* btnOpen;  // picture button
  ui::Button* btnCalc;  // push button
  ui::Notebook* nbk;
  ui::Page* pgLoan;
  ui::Page* pgTable;
  ui::Label* lblPrice;
  ui::PictureField* edtPrice;
  ui::PictureField* edtRate;
  ui::PictureField* edtYears;
  ui::RadioGroup* rgMode;
  ui::CheckBox* chkRound;
  ui::StringGrid* grdSchedule;
  ui::PictureField* edtOther;  // on the second page
  ui::ComboBox* cmbTerm;
  ui::Button* btnReset;  // drops its menu down
  ui::Menu* mnuPopReset;
  ui::Label* lblTitle;  // rotated
  ui::Label* lblLink;   // a link
  ui::Image* imgProgram;
  ui::StatusBar* statusBar;
  ui::Menu* mnuMain;
  ui::MenuItem* mnuFile;
  ui::MenuItem* mnuFileOpen;
  ui::MenuItem* mnuFilePrint;   // disabled
  ui::MenuItem* mnuFileHidden;  // hidden
  ui::Menu* mnuPopup;
  ui::Timer* tmrTick;

  std::unique_ptr<qt::FormRenderer> renderer;
};

}  // namespace plenivar::testing
