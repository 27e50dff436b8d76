// What the window shows: its frame and geometry, captions and buddies, hints,
// and the kit's menus as Qt menus.
#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <initializer_list>

#include "test_window.h"

namespace plenivar::testing {
namespace {

// Every test starts with the form already rendered and active, so a change made in a test body has
// to reach widgets that exist. The exception is the second page, whose widgets are made when it is
// first shown.
class WindowAndMenus : public TestWindow {
 protected:
  void SetUp() override { ShowWindow(); }
  QAction* Action(const ui::MenuItem& item) const { return ActionOf(item); }
};

TEST_F(WindowAndMenus, TheWindowIsFixedAroundTheFormsClientArea) {
  QWidget* window = renderer->Window();
  EXPECT_EQ(window->windowTitle(), "Plenivar test window");
  EXPECT_EQ(window->objectName(), "frmTest");
  EXPECT_EQ(renderer->Client()->size(), QSize(611, 433));
  ASSERT_NE(renderer->MenuBar(), nullptr);
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
  // The form's 433 pixels are all client area; the menu bar's height is added on top of them.
  EXPECT_EQ(window->height(), 433 + renderer->MenuBar()->height());
  EXPECT_EQ(Widget(*edtPrice)->geometry(), QRect(100, 10, 120, 21)) << "relative to its page";
  EXPECT_EQ(Widget(*btnCalc)->parentWidget(), Widget(*pnlBar));
  EXPECT_EQ(Widget(*edtPrice)->font().family(), "Liberation Sans");
  EXPECT_EQ(Widget(*edtPrice)->font().pixelSize(), 11);

  // A change of bounds on the kit's side moves the widget at once, without a turn of the event
  // loop.
  edtPrice->SetBounds(110, 12, 100, 22);
  EXPECT_EQ(Widget(*edtPrice)->geometry(), QRect(110, 12, 100, 22));
}

TEST_F(WindowAndMenus, EveryWidgetIsNamedAfterItsControl) {
  // Each page has to be active once, since its widgets don't exist before that and the lookup
  // below would give null.
  for (ui::Page* page : nbk->Pages()) nbk->SetActivePage(page->Name());
  for (const auto& control : form.Controls()) {
    QWidget* widget = Widget(*control);
    ASSERT_NE(widget, nullptr) << control->Name();
    EXPECT_EQ(widget->objectName().toStdString(), control->Name());
    EXPECT_EQ(Find<QWidget>(control->Name().c_str()), widget) << control->Name();
  }
}

TEST_F(WindowAndMenus, APageIsBuiltWhenFirstShownWithWhatChangedMeanwhile) {
  // The second page hasn't been shown yet, so its controls exist in the kit but have no widgets.
  EXPECT_EQ(Find<QWidget>("edtOther"), nullptr);
  EXPECT_EQ(Find<QWidget>("grdSchedule"), nullptr);
  edtOther->SetAsFloat(1234.5);
  edtOther->SetLockedLook(true);
  edtOther->SetHint("Other|Another field");
  // The kit takes the column first, Qt's model the row: cell (2, 7) here is index(7, 2) below.
  grdSchedule->SetCell(2, 7, "meanwhile");

  // The user opens the page by its tab.
  auto* tabs = Find<QTabBar>("nbkTabs");
  ASSERT_NE(tabs, nullptr);
  // Opening the page by a real click on its tab also checks that the choice gets back to the kit's
  // ActivePage.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  ASSERT_EQ(nbk->ActivePage(), pgTable);
  auto* other = Find<QLineEdit>("edtOther");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other, Widget(*edtOther));
  EXPECT_TRUE(other->isVisible());
  EXPECT_EQ(other->text(), QString::fromStdString(edtOther->Text()));
  EXPECT_TRUE(other->isReadOnly());
  EXPECT_EQ(other->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(other->toolTip(), "Other");
  EXPECT_EQ(other->geometry(), QRect(10, 4, 100, 21));
  auto* grid = Find<QTableView>("grdSchedule");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->index(7, 2).data().toString(), "meanwhile");

  // The page is built once: back and forth keeps its widgets.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(Find<QLineEdit>("edtOther"), other);
  // Counting the matches shows that no second copy was built, which a lookup of the first match
  // would miss.
  EXPECT_EQ(renderer->Window()->findChildren<QLineEdit*>("edtOther").size(), 1);
}

TEST_F(WindowAndMenus, AFieldTheProgramFocusesOnAPageNotYetShownTakesTheFocus) {
  // The page is shown and the focus set in the same turn, with no events processed in between, so
  // the widget must exist as soon as SetActivePage returns.
  nbk->SetActivePage("pgTable");
  form.SetFocus(*edtOther);
  ASSERT_NE(Widget(*edtOther), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtOther));
  // Tab goes on from it in the kit's order, past the notebook to the button
  // bar, and back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The picture button stands before btnCalc on the bar, yet Tab passes over it.
  EXPECT_EQ(form.ActiveControl(), btnCalc);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(form.ActiveControl(), edtOther);
}

TEST_F(WindowAndMenus, ALabelsBuddyIsTheFieldItCaptions) {
  auto* label = qobject_cast<QLabel*>(Widget(*lblPrice));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->buddy(), Widget(*edtPrice));
  EXPECT_EQ(label->text(), "Pr&ice:");
  QTest::keyClick(renderer->Window(), Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Widget(*edtPrice)) << "the mnemonic reaches the buddy";
}

TEST_F(WindowAndMenus, CaptionsAndColoursFollowTheKit) {
  statusBar->SetSimpleText(" Ready");
  EXPECT_EQ(qobject_cast<QLabel*>(Widget(*statusBar))->text(), " Ready");
  // The locked look changes three things together: editing, colours and the way the field takes
  // the focus. Switching it off has to restore all three, and the background is therefore compared
  // with the default palette.
  edtRate->SetLockedLook(true);
  QLineEdit* rate = qobject_cast<QLineEdit*>(Widget(*edtRate));
  EXPECT_TRUE(rate->isReadOnly());
  EXPECT_EQ(rate->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(rate->palette().color(QPalette::Text), QColor(Qt::black));
  // ClickFocus leaves Tab out but still lets the mouse put the focus into the field.
  EXPECT_EQ(rate->focusPolicy(), Qt::ClickFocus) << "no tab stop";
  edtRate->SetLockedLook(false);
  EXPECT_FALSE(rate->isReadOnly());
  EXPECT_EQ(rate->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
  EXPECT_EQ(rate->focusPolicy(), Qt::StrongFocus);
}

TEST_F(WindowAndMenus, HintsReachTheApplicationOnEnterAndTooltipsShowTheShortPart) {
  // Both handlers log the hint as they find it when they run, which fixes the order: it is set
  // before the enter handler and cleared only after the leave handler.
  btnOpen->OnMouseEnter = [this](ui::Component&) { Record("enter:" + app.CurrentHint()); };
  btnOpen->OnMouseLeave = [this](ui::Component&) { Record("leave:" + app.CurrentHint()); };
  QWidget* button = Widget(*btnOpen);
  EXPECT_EQ(button->toolTip(), "Open");
  // The event is sent directly, so the result doesn't depend on where the real pointer is.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(button, &enter);
  // The application gets the whole hint, while the tooltip shows just the part before the bar.
  EXPECT_EQ(app.CurrentHint(), "Open|Open a document");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_EQ(app.CurrentHint(), "");
  EXPECT_EQ(events,
            (std::vector<std::string>{"enter:Open|Open a document", "leave:Open|Open a document"}));

  btnOpen->SetShowHint(false);
  btnOpen->SetHint("Open ...");
  // With hints switched off, a new hint text must not bring the tooltip back.
  EXPECT_EQ(button->toolTip(), "");

  emit Action(*mnuFileOpen)->hovered();
  // A hint without a bar is used whole.
  EXPECT_EQ(app.CurrentHint(), "Open a document");
}

TEST_F(WindowAndMenus, APictureButtonSaysItsHintsShortPartAndDescribesItWithTheLongPart) {
  QAccessibleInterface* open = QAccessible::queryAccessibleInterface(Widget(*btnOpen));
  EXPECT_EQ(open->text(QAccessible::Name).toStdString(), "Open");
  EXPECT_EQ(open->text(QAccessible::Description).toStdString(), "Open a document");
  btnOpen->SetHint("Save|Save the document");
  // The interface was fetched before the hint changed, so the name must be read afresh at each
  // call and not stored when the button was made.
  EXPECT_EQ(open->text(QAccessible::Name).toStdString(), "Save");
  // A label renamed renames the field it captions.
  lblPrice->SetCaption("&Cost:");
  // The field's name comes from its label without the mnemonic mark: "&Cost:" is read as "Cost:".
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(*edtPrice))
                ->text(QAccessible::Name)
                .toStdString(),
            "Cost:");
}

TEST_F(WindowAndMenus, TooltipsWaitForTheHintPause) {
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), app.HintPause());
  app.SetHintPause(900);
  // The delay is read from the application's style, where Qt itself looks it up, so this shows
  // that a change of the pause takes effect while the window is open.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 900);
  app.SetHintPause(500);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

// Away from the focus a value too wide for its box shows its first digits.
TEST_F(WindowAndMenus, AValueTooWideForItsBoxShowsItsLeadingPartUnlessFocused) {
  // Narrowed to 60 pixels so that the value set below can't fit; the ASSERT_GT further down makes
  // sure of it.
  edtPrice->SetBounds(100, 10, 60, 21);
  auto* price = qobject_cast<QLineEdit*>(Widget(*edtPrice));
  // Where the caret is drawn, once the line edit has scrolled its text.
  auto caretLeft = [price] {
    // A line edit works out its scroll position when it paints, so it is drawn once before the
    // caret is asked for.
    QTest::qWait(10);
    price->grab();
    return price->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  };
  // The focus has to be elsewhere before the value is set, since the rule tested is for a field
  // without focus.
  QTest::mouseClick(Widget(*edtRate), Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), Widget(*edtRate));
  edtPrice->SetAsFloat(123456789.5);
  ASSERT_GT(price->fontMetrics().horizontalAdvance(price->text()), price->width());
  EXPECT_EQ(price->cursorPosition(), 0);
  EXPECT_LT(caretLeft(), 8) << "the leading digits are in view";

  // The user goes into the field, to its end, and leaves by Tab.
  QTest::mouseClick(price, Qt::LeftButton);
  // With the caret at the end the text scrolls left, so the caret is drawn far from the left edge.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  EXPECT_GT(caretLeft(), 30) << "while typing the caret's end is in view";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), price);
  // Leaving the field puts the caret back at the start, which brings the leading digits into view
  // again.
  EXPECT_EQ(price->cursorPosition(), 0);
  EXPECT_LT(caretLeft(), 8);
}

// The bounding box of the pixels that differ from the top-left corner's colour.
QRect InkOf(const QImage& image) {
  // Works only if nothing is drawn in the top-left corner. An image of a single colour gives an
  // empty rectangle, which the caller has to check.
  const QRgb background = image.pixel(0, 0);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST_F(WindowAndMenus, TheRotatedTitleReadsFromBottomToTop) {
  QWidget* title = Widget(*lblTitle);
  // The strip is 25 pixels wide and 380 high. Text drawn upwards gives a tall, narrow box whose
  // lower edge, at the first letter, lies below 360.
  QRect ink = InkOf(title->grab().toImage());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.height(), 3 * ink.width()) << "the text runs up the strip";
  EXPECT_GT(ink.bottom(), title->height() - 20) << "left-aligned text starts at the bottom";
  // The width the caption would have when drawn flat must match the height of the ink, give or
  // take 6 pixels, so a caption cut short would fail.
  const int length = QFontMetrics(title->font()).horizontalAdvance("Main Menu");
  EXPECT_NEAR(ink.height(), length, 6) << "the whole caption, upright along the strip";

  lblTitle->SetCaption("QC");
  QRect shorter = InkOf(title->grab().toImage());
  EXPECT_LT(shorter.height(), ink.height());
  // A shorter caption ends further down but still starts at the bottom, so it isn't centred.
  EXPECT_GT(shorter.bottom(), title->height() - 20);
}

TEST_F(WindowAndMenus, ALinkTurnsRedUnderTheMouse) {
  QWidget* link = Widget(*lblLink);
  auto redPixels = [link] {
    QImage image = link->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QColor c = image.pixelColor(x, y);
        // The comparison adds 1 for a clearly red pixel and 0 otherwise; the pale edges of
        // smoothed letters don't count.
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    return red;
  };
  EXPECT_EQ(redPixels(), 0);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(link, &enter);
  EXPECT_GT(redPixels(), 10);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(link, &leave);
  // Leaving must bring back the normal colour, not merely stop further changes.
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(WindowAndMenus, ClickingALinkOrAPictureRunsItsClick) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{lblLink, imgProgram}) {
    // Each round starts from an empty log, so the single entry checked is this control's own.
    events.clear();
    QTest::mouseClick(Widget(*control), Qt::LeftButton);
    EXPECT_EQ(events, std::vector<std::string>{"click:" + control->Name()});
    control->SetEnabled(false);
    QTest::mouseClick(Widget(*control), Qt::LeftButton);
    // The count stays at the one click logged while the control was enabled.
    EXPECT_EQ(events.size(), 1u) << control->Name() << " disabled";
  }
  EXPECT_EQ(form.ActiveControl(), edtPrice) << "neither takes the focus";
}

TEST_F(WindowAndMenus, TheTabOrderIsTheKits) {
  // Negative orders place both fields ahead of the rest: edtYears at -2, edtRate at -1, then
  // edtPrice, the reverse of how they were created.
  edtYears->SetTabOrder(-2);
  edtRate->SetTabOrder(-1);
  QCoreApplication::processEvents();  // the chain is rebuilt once per turn
  ClickInto(*edtYears);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), edtRate);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), edtPrice);
}

TEST_F(WindowAndMenus, MenuStatesFollowTheKit) {
  ASSERT_NE(Action(*mnuFileOpen), nullptr);
  EXPECT_EQ(Action(*mnuFileOpen)->objectName(), "MnuFileOpen");
  EXPECT_EQ(Action(*mnuFileOpen)->text(), "&Open");
  EXPECT_EQ(Action(*mnuFileOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_TRUE(Action(*mnuFileOpen)->isEnabled());
  EXPECT_FALSE(Action(*mnuFilePrint)->isEnabled());
  EXPECT_FALSE(Action(*mnuFileHidden)->isVisible());
  // The fixture keeps no pointer to the separator, so it is looked up by name in the form.
  EXPECT_TRUE(Action(*form.FindMenuItem("MnuFileSep"))->isSeparator());
  EXPECT_EQ(renderer->MenuBar()->actions().front(), MenuOf(*mnuFile)->menuAction());

  // The same three states are now changed after rendering; the actions must follow without being
  // made anew.
  mnuFilePrint->SetEnabled(true);
  mnuFileHidden->SetVisible(true);
  mnuFileOpen->SetChecked(true);
  EXPECT_TRUE(Action(*mnuFilePrint)->isEnabled());
  EXPECT_TRUE(Action(*mnuFileHidden)->isVisible());
  EXPECT_TRUE(Action(*mnuFileOpen)->isChecked());
}

TEST_F(WindowAndMenus, ChoosingAMenuItemRunsItsClickUnlessItIsDisabled) {
  Action(*mnuFileOpen)->trigger();
  // Triggering a disabled action does nothing in Qt, so the handler attached to Print stays silent
  // and only Open is logged.
  Action(*mnuFilePrint)->trigger();
  EXPECT_EQ(events, std::vector<std::string>{"click:MnuFileOpen"});
  // The shortcut adds a second entry to the one from the trigger, as the log isn't cleared in
  // between.
  QTest::keyClick(renderer->Window(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(events, (std::vector<std::string>{"click:MnuFileOpen", "click:MnuFileOpen"}))
      << "its shortcut";
}

TEST_F(WindowAndMenus, ItemsInsertedLaterShowInPlace) {
  // The recently-used list: a submenu placed before the exit separator.
  ui::MenuItem& reopen = mnuFile->Insert(3, "mnuReopen", "&Reopen");
  ui::MenuItem& recent = reopen.Add("mnuRecent1", "&1 house.plv");
  // The handler is set after the item has been added to a rendered menu, so the action must look
  // it up when it is chosen.
  recent.OnClick = [this](ui::Component& sender) { Record("click:" + sender.Name()); };
  QMenu* file = MenuOf(*mnuFile);
  QMenu* submenu = MenuOf(reopen);
  ASSERT_NE(submenu, nullptr);
  // The hidden Page Setup item has an action too, so positions in the kit and in Qt agree: Open 0,
  // Print 1, Page Setup 2, the new submenu 3, and the separator moves to 4.
  EXPECT_EQ(file->actions().indexOf(submenu->menuAction()), 3);
  ASSERT_NE(Action(recent), nullptr);
  Action(recent)->trigger();
  EXPECT_EQ(events, std::vector<std::string>{"click:mnuRecent1"});

  // Adds to a submenu that already has its Qt menu; the new item must appear in that same menu.
  reopen.Add("mnuRecent2", "&2 flat.plv");
  EXPECT_EQ(submenu->actions().size(), 2);
}

}  // namespace
}  // namespace plenivar::testing
