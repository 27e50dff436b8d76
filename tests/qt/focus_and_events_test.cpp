// The user's actions through real widgets: typing and leaving fields, buttons
// that do or do not take the focus, menus and message boxes that are not focus
// moves, code that changes the kit without running handlers.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "qt/qt_services.h"
#include "test_window.h"

namespace plenivar::testing {
namespace {

using Events = std::vector<std::string>;

// Each test starts from a freshly shown window. User actions go to the Qt widgets, and the tests
// then compare three things: the kit's state, the widgets' state and the `events` log that the
// handlers fill in order.
class FocusAndEvents : public TestWindow {
 protected:
  void SetUp() override { ShowWindow(); }
  // Gives null when the control's widget is not a line edit, so use it for fields only.
  QLineEdit* Edit(ui::Control& field) const { return qobject_cast<QLineEdit*>(Widget(field)); }
};

TEST_F(FocusAndEvents, TypingThenTabRunsTheExitOnceAndTheValueReachesTheKit) {
  ClickInto(*edtPrice);
  QTest::keyClicks(Edit(*edtPrice), "1234.5");
  EXPECT_DOUBLE_EQ(edtPrice->AsFloat(), 1234.5) << "the value follows the typing at once";
  EXPECT_TRUE(events.empty());

  QTest::keyClick(Edit(*edtPrice), Qt::Key_Tab);

  EXPECT_EQ(events, Events{"exit:edtPrice"});
  EXPECT_EQ(form.ActiveControl(), edtRate);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtRate));
  EXPECT_DOUBLE_EQ(edtPrice->AsFloat(), 1234.5);
  // The expected text is taken from the kit instead of being spelled out, so the test does not
  // depend on the number format.
  EXPECT_EQ(Edit(*edtPrice)->text().toStdString(), edtPrice->Text()) << "shown formatted once left";
}

TEST_F(FocusAndEvents, BacktabAndClickMoveTheFocusLikeTab) {
  ClickInto(*edtRate);
  // Clicking into edtRate takes the focus from another field and logs that exit, so the log is
  // emptied before the part under test.
  events.clear();
  QTest::keyClick(Edit(*edtRate), Qt::Key_Backtab);
  EXPECT_EQ(form.ActiveControl(), edtPrice);
  ClickInto(*edtYears);
  // One exit per move: Backtab leaves edtRate, then the click leaves edtPrice.
  EXPECT_EQ(events, (Events{"exit:edtRate", "exit:edtPrice"}));
  EXPECT_EQ(form.ActiveControl(), edtYears);
}

TEST_F(FocusAndEvents, APictureButtonDoesNotTakeTheFocus) {
  ClickInto(*edtPrice);
  QTest::keyClicks(Edit(*edtPrice), "77");

  QTest::mouseClick(Widget(*btnOpen), Qt::LeftButton);

  // The typed 77 is still being edited when the button runs, so the log must hold the click and no
  // exit.
  EXPECT_EQ(events, Events{"click:btnOpen"});
  EXPECT_EQ(form.ActiveControl(), edtPrice);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtPrice));
  EXPECT_EQ(Widget(*btnOpen)->focusPolicy(), Qt::NoFocus);
}

TEST_F(FocusAndEvents, APushButtonTakesTheFocusSoTheFieldsExitRunsBeforeItsClick) {
  ClickInto(*edtPrice);
  QTest::keyClicks(Edit(*edtPrice), "77");

  QTest::mouseClick(Widget(*btnCalc), Qt::LeftButton);

  // Qt moves the focus on the press and clicks on the release, so a click handler finds the field
  // already left.
  EXPECT_EQ(events, (Events{"exit:edtPrice", "click:btnCalc"}));
  EXPECT_EQ(form.ActiveControl(), btnCalc);
}

TEST_F(FocusAndEvents, MenusAndMessageBoxesAreNotFocusMoves) {
  ClickInto(*edtPrice);
  QTest::keyClicks(Edit(*edtPrice), "5");

  // Each menu is opened and closed again while the field is being edited; waiting for both states
  // lets Qt deliver the focus events a popup causes before the log is checked.
  for (QMenu* menu : {MenuOf(*mnuPopup), MenuOf(*mnuFile)}) {
    ASSERT_NE(menu, nullptr);
    menu->popup(Widget(*edtPrice)->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
  }
  qt::QtServices qtServices;
  bool boxSeen = false;
  // Set before ShowMessage, because the box is answered while that call is still running.
  // Returning false leaves a modal window that is not a message box unhandled.
  watchdog.expect = [&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (!box) return false;
    boxSeen = true;
    box->button(QMessageBox::Ok)->click();
    return true;
  };
  qtServices.ShowMessage(ui::MessageKind::Information, "Information", "A message",
                         ui::MessageButtons::Ok);
  EXPECT_TRUE(boxSeen);
  // The offscreen platform does not hand the activation back by itself.
  renderer->Window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(renderer->Window()));

  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_EQ(form.ActiveControl(), edtPrice);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtPrice));
}

TEST_F(FocusAndEvents, HidingOrDisablingTheFocusedFieldRunsItsExit) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*lose)(ui::PictureField&);
  };
  for (const Case& c : {Case{"hide", [](ui::PictureField& f) { f.Hide(); }},
                        Case{"disable", [](ui::PictureField& f) { f.SetEnabled(false); }}}) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case: a field still hidden or disabled could not take the click.
    edtPrice->Show();
    edtPrice->SetEnabled(true);
    ClickInto(*edtPrice);
    events.clear();

    c.lose(*edtPrice);

    EXPECT_EQ(events, Events{"exit:edtPrice"});
    // The kit leaves no control active; it does not pass the focus on to the next field.
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), Widget(*edtPrice));
    EXPECT_FALSE(Widget(*edtPrice)->isVisible() && Widget(*edtPrice)->isEnabled());
  }
}

TEST_F(FocusAndEvents, ValuesSetFromCodeShowAndRunNoHandler) {
  // Without this handler a wrongly run change would leave no trace in the log.
  edtRate->OnChange = [this](ui::Component&) { Record("change:edtRate"); };
  ClickInto(*edtPrice);
  events.clear();

  edtRate->SetAsFloat(7.25);
  edtYears->SetAsInteger(70000);
  chkRound->SetChecked(true);

  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Edit(*edtRate)->text().toStdString(), edtRate->Text());
  EXPECT_EQ(Edit(*edtYears)->text().toStdString(), edtYears->Text());
  // An integer field keeps 16 bits: 70000 - 65536 = 4464. The widget must show the kept value, not
  // the one passed in.
  EXPECT_EQ(edtYears->AsInteger(), 4464);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Widget(*chkRound))->isChecked());
  EXPECT_EQ(form.ActiveControl(), edtPrice);
}

TEST_F(FocusAndEvents, ARadioGroupSetFromCodeRunsItsClickOnceAndAUserPickMovesTheFocus) {
  // Each choice is a radio button of its own, found by the group's name and its index, such as
  // "rgMode_2".
  auto item = [this](int i) { return Find<QRadioButton>(("rgMode_" + std::to_string(i)).c_str()); };
  ASSERT_NE(item(2), nullptr);

  rgMode->SetItemIndex(1);
  // Setting the index it already has is no change, so the log below holds one click for the two
  // calls.
  rgMode->SetItemIndex(1);
  EXPECT_EQ(events, Events{"click:rgMode"});
  EXPECT_TRUE(item(1)->isChecked());
  EXPECT_FALSE(item(0)->isChecked());

  ClickInto(*edtPrice);
  events.clear();
  QTest::mouseClick(item(2), Qt::LeftButton);
  // A user's pick moves the focus to the group before its click runs; setting the index from code,
  // as above, logged a click and no exit.
  EXPECT_EQ(events, (Events{"exit:edtPrice", "click:rgMode"}));
  EXPECT_EQ(rgMode->ItemIndex(), 2);
  EXPECT_EQ(form.ActiveControl(), rgMode);
  EXPECT_TRUE(item(2)->isChecked());
  EXPECT_FALSE(item(1)->isChecked());

  // -1 means no choice, so the button that was checked must be cleared too, though a click could
  // not do that.
  rgMode->SetItemIndex(-1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->isChecked()) << i;
}

TEST_F(FocusAndEvents, ACheckBoxClickTogglesTheKitOnce) {
  QTest::mouseClick(Widget(*chkRound), Qt::LeftButton);
  EXPECT_TRUE(chkRound->Checked());
  // No ClickInto is needed first: the window opens with the focus in edtPrice, which is where this
  // exit comes from.
  EXPECT_EQ(events, (Events{"exit:edtPrice", "click:chkRound"})) << "it takes the focus first";
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Widget(*chkRound))->isChecked());
}

TEST_F(FocusAndEvents, AMenuButtonDropsItsMenuWithoutTakingTheFocus) {
  auto* button = qobject_cast<QToolButton*>(Widget(*btnReset));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->menu(), MenuOf(*mnuPopReset));
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
  ClickInto(*edtPrice);
  events.clear();
  QWidget* dropped = nullptr;
  QPoint droppedAt;
  // Must be started before the click, which blocks while the menu is open; the timer fires inside
  // the menu's own event loop and closes it. Without it the test would hang.
  QTimer::singleShot(50, [&] {
    dropped = QApplication::activePopupWidget();
    if (!dropped) return;
    droppedAt = dropped->geometry().topLeft();
    dropped->close();
  });
  QTest::mouseClick(button, Qt::LeftButton);  // returns when the menu closes
  // Lets the timer fire if the click came back early, while the locals it captures by reference
  // still exist.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dropped != nullptr; }, 1000));
  EXPECT_EQ(dropped, MenuOf(*mnuPopReset));
  EXPECT_EQ(droppedAt.y(), button->mapToGlobal(QPoint(0, button->height())).y())
      << "under the button";
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(form.ActiveControl(), edtPrice);
}

TEST_F(FocusAndEvents, AComboBoxPickReachesTheKitAndCodeDoesNotRunItsChange) {
  auto* combo = qobject_cast<QComboBox*>(Widget(*cmbTerm));
  ASSERT_NE(combo, nullptr);
  cmbTerm->SetText("30 years");
  // "30 years" is the second entry, so one Up key below moves to index 0, "15 years".
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_TRUE(events.empty());

  ClickInto(*edtPrice);
  // The focus is given from code because a mouse click would open the drop-down list. That logs
  // the exit of edtPrice, which the next line clears.
  form.SetFocus(*cmbTerm);
  events.clear();
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(cmbTerm->Text(), "15 years");
  EXPECT_EQ(events, Events{"change:cmbTerm"});
}

TEST_F(FocusAndEvents, TheKitsFocusRulesWinOverQts) {
  // An exit handler that sends the focus elsewhere: the kit applies it after the handler.
  edtPrice->OnExit = [this](ui::Component&) {
    Record("exit:edtPrice");
    form.SetFocus(*edtYears);
  };
  ClickInto(*edtPrice);
  QTest::keyClick(Edit(*edtPrice), Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Widget(*edtYears); }));
  EXPECT_EQ(form.ActiveControl(), edtYears);

  // A focus move from code follows in Qt and runs the exit of the field left.
  events.clear();
  form.SetFocus(*edtRate);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtRate));
  EXPECT_EQ(events, Events{"exit:edtYears"});
}

TEST_F(FocusAndEvents, TheNotebookFollowsTheKitAndItsTabsReachTheKit) {
  // The notebook is two widgets, a stack of pages and a tab row, and both must agree with the
  // kit's active page.
  auto* stack = qobject_cast<QStackedWidget*>(Widget(*nbk));
  auto* tabs = Find<QTabBar>("nbkTabs");
  ASSERT_NE(stack, nullptr);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  // The ampersand marks the shortcut letter in Qt and is part of the tab's text.
  EXPECT_EQ(tabs->tabText(1), "&Table");
  int tabClicks = 0;
  nbk->OnTabClick = [&](ui::Component&) { ++tabClicks; };

  ClickInto(*edtPrice);
  events.clear();
  nbk->SetActivePage("pgTable");
  EXPECT_EQ(stack->currentWidget(), Widget(*pgTable));
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(events, Events{"exit:edtPrice"}) << "the field's page went out of sight";
  // Changing the page from code runs the exit of the hidden field but not the tab click handler;
  // the user's click further down runs it once.
  EXPECT_EQ(tabClicks, 0);

  // Qt hands the focus to the first field of the page it shows; the kit rests it on the notebook.
  ClickInto(*edtOther);
  events.clear();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(nbk->ActivePage(), pgLoan);
  EXPECT_EQ(stack->currentWidget(), Widget(*pgLoan));
  EXPECT_EQ(tabClicks, 1);
  EXPECT_EQ(events, Events{"exit:edtOther"});
  EXPECT_EQ(form.ActiveControl(), nbk);
  // Qt may still have focus changes queued after the click; they must be delivered before the
  // focus widget is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), tabs) << "a focused notebook shows it on its tab row";
}

TEST_F(FocusAndEvents, AnErrorInAClickHandlerReachesTheExceptionHandler) {
  // An exception must not travel through Qt's event loop, so it has to be caught on the way from
  // the widget to the handler and passed on.
  btnCalc->OnClick = [](ui::Component&) { throw std::runtime_error("boom"); };
  QTest::mouseClick(Widget(*btnCalc), Qt::LeftButton);
  // The second click shows that the button still works after the first error.
  QTest::mouseClick(Widget(*btnCalc), Qt::LeftButton);
  EXPECT_EQ(errors, (Events{"boom", "boom"}));
  EXPECT_TRUE(renderer->Window()->isVisible());
}

TEST_F(FocusAndEvents, TheWindowsCloseBoxAsksTheForm) {
  bool allow = false;
  // `allow` is captured by reference, so the same handler refuses the first close and accepts the
  // second.
  form.OnCloseQuery = [&](ui::Form&, bool& canClose) {
    Record("closeQuery");
    canClose = allow;
  };
  QWidget* window = renderer->Window();
  // QWidget::close() returns false when the close event is refused, and the window then stays
  // open.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(form.IsClosed());

  allow = true;
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(form.IsClosed());
  EXPECT_TRUE(renderer->Detached());
  // One question per attempt: an accepted close must not ask again when the form itself closes.
  EXPECT_EQ(events, (Events{"closeQuery", "closeQuery"}));
}

TEST_F(FocusAndEvents, FormCloseFromCodeHidesTheWindow) {
  // A QPointer turns null when its object is deleted, so the test can watch the window go without
  // touching a dead pointer. The window is hidden at once and may be deleted later, from the event
  // loop.
  QPointer<QWidget> window = renderer->Window();
  form.Close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
  // The form lives on and changes reach nothing.
  edtPrice->SetAsFloat(3);
  EXPECT_EQ(form.Observer(), nullptr);
}

TEST_F(FocusAndEvents, F1RunsTheFormsHelpKey) {
  form.OnHelpKey = [this](ui::Component&) { Record("help"); };
  ClickInto(*edtRate);
  events.clear();
  // The key goes to the focused field, not the window, and helps without leaving it: the log has
  // no exit.
  QTest::keyClick(Widget(*edtRate), Qt::Key_F1);
  EXPECT_EQ(events, Events{"help"});
}

TEST_F(FocusAndEvents, ARightClickOpensTheContextMenuWhenItOpensByItself) {
  QMenu* popup = MenuOf(*mnuPopup);
  ASSERT_NE(popup, nullptr);
  auto rightClick = [this] {
    QWidget* target = Widget(*lblPrice);
    // The event is built by hand and sent straight to a label, with the same point given in the
    // label's and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
  };
  rightClick();
  // Checked right after the event returns, so the menu has to open without blocking the caller.
  EXPECT_TRUE(popup->isVisible());
  popup->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }));

  mnuPopup->SetAutoPopup(false);
  rightClick();
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(FocusAndEvents, AnEnabledTimerFiresAndAStoppedOneDoesNot) {
  int ticks = 0;
  tmrTick->OnTimer = [&](ui::Component&) { ++ticks; };
  tmrTick->SetInterval(5);
  tmrTick->SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
  tmrTick->SetEnabled(false);
  // The count is taken after stopping; at 5 ms a timer still running would add about six ticks in
  // the 30 ms wait.
  const int stopped = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(FocusAndEvents, TheBusyCursorIsTheApplicationsOverrideCursor) {
  app.SetCursor(ui::Cursor::HourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app.SetCursor(ui::Cursor::Default);
  // Qt keeps override cursors on a stack, so null here means that each one set has been taken off
  // again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace plenivar::testing
