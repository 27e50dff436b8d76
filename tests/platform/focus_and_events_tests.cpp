// The kit's rules that the calculators rely on: which actions run handlers,
// and how the focus moves between fields.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "finance/errors.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "support/scripted_services.h"

namespace plenivar::ui {
namespace {

// One form holds a two-page notebook: edtA, edtB and btnPush have tab orders 0, 1 and 2 on the
// first page, and edtC sits alone on the second. btnPicture is a child of the form itself, so no
// page change hides it. Exits and clicks go into one log, which lets a test check their order as
// well as their number.
class KitTest : public ::testing::Test {
 protected:
  KitTest() : app(services, "/opt/plenivar/plenivar"), form(app, "frmTest") {
    book = &form.Add<Notebook>(&form, "nbkPages");
    first = &book->AddPage("First");
    second = &book->AddPage("Second");
    a = &AddField(first, "edtA", 0);
    b = &AddField(first, "edtB", 1);
    c = &AddField(second, "edtC", 0);
    picture = &form.Add<Button>(&form, "btnPicture", "", ButtonStyle::Picture);
    push = &form.Add<Button>(first, "btnPush", "Calculate");
    push->SetTabOrder(2);
    picture->OnClick = [this](Component&) { log.push_back("picture"); };
    push->OnClick = [this](Component&) { log.push_back("push"); };
  }

  // Tab orders count within one page, so edtA and edtC both take 0. Every field made here shows
  // two decimals and logs its exit; a test that sets OnExit again replaces that entry.
  PictureField& AddField(Control* parent, const std::string& name, int order) {
    auto& field = form.Add<PictureField>(parent, name, FieldType::Double, "$#,###,###.##");
    field.SetTabOrder(order);
    // The name is captured by copy because the handler runs long after the caller's string is
    // gone.
    field.OnExit = [this, name](Component&) { log.push_back("exit " + name); };
    return field;
  }

  // Members are built in the order they are declared: app takes services and form takes app, so
  // neither may move above what it is built from.
  testing::ScriptedServices services;
  Application app;
  Form form;
  // These pointers own nothing; they keep the addresses of controls that the form and the notebook
  // handed out by reference, and are valid only while form lives.
  Notebook* book;
  Page* first;
  Page* second;
  PictureField* a;
  PictureField* b;
  PictureField* c;
  Button* picture;
  Button* push;
  std::vector<std::string> log;
};

// The field has both a handler and the focus here, so the count of zero shows that setters are
// silent, not that nobody was listening. The locked look then blocks UserEdit as well, until it is
// taken off.
TEST_F(KitTest, SettingValuesFromCodeRunsNoHandler) {
  int changes = 0;
  a->OnChange = [&](Component&) { ++changes; };
  form.SetFocus(*a);
  a->SetAsFloat(12.5);
  a->SetLockedLook(true);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(log.empty());
  a->UserEdit("13");  // a result field takes no typing
  EXPECT_EQ(changes, 0);
  a->SetLockedLook(false);
  a->UserEdit("13");
  EXPECT_EQ(changes, 1);
}

// Typed text is parsed and put through the picture on leaving: "1,234.567" becomes 1234.57, shown
// as "$1,234.57".
TEST_F(KitTest, LeavingAFieldRunsItsExitOnce) {
  form.SetFocus(*a);
  a->UserEdit("1,234.567");
  form.SelectNext();
  EXPECT_EQ(form.ActiveControl(), b);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edtA"}));
  EXPECT_DOUBLE_EQ(a->AsFloat(), 1234.57);
  EXPECT_EQ(a->Text(), "$1,234.57");  // formatted again once left
  // edtB already has the focus, so this request runs no exit and the log stays at one entry.
  form.SetFocus(*b);
  EXPECT_EQ(log.size(), 1u);
}

// The order in the log matters: edtA's exit comes before the push button's handler, so a
// calculation started by the button finds the field already left and formatted. The picture button
// leaves edtA active with its exit still to come.
TEST_F(KitTest, PushButtonTakesTheFocusBeforeItsClickPictureButtonDoesNot) {
  form.SetFocus(*a);
  picture->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"picture"}));
  EXPECT_EQ(form.ActiveControl(), a);
  push->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"picture", "exit edtA", "push"}));
}

TEST_F(KitTest, HidingOrDisablingTheFocusedFieldRunsItsExit) {
  // The first pass leaves the field hidden, so each pass makes it visible and enabled again before
  // it asks for the focus, which a hidden field would not get.
  for (bool hide : {true, false}) {
    log.clear();
    a->SetVisible(true);
    a->SetEnabled(true);
    form.SetFocus(*a);
    if (hide)
      a->Hide();
    else
      a->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"exit edtA"})) << (hide ? "hide" : "disable");
    EXPECT_EQ(form.ActiveControl(), nullptr);
  }
}

TEST_F(KitTest, FocusMovesOnlyToControlsOfTheShowingPage) {
  // edtC's page is not showing, so the request is dropped rather than kept for later: the focus is
  // still nowhere afterwards.
  form.SetFocus(*c);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  form.SetFocus(*a);
  book->SetActivePage("Second");  // the focused field's page is hidden: its exit runs
  EXPECT_EQ(log, (std::vector<std::string>{"exit edtA"}));
  form.SetFocus(*c);
  EXPECT_EQ(form.ActiveControl(), c);
}

TEST_F(KitTest, FocusAskedForInsideAnExitIsAppliedAfterIt) {
  // This handler takes the place of the logging one from AddField. While it runs, edtB is already
  // the active control, and its own request for btnPush waits until it has returned.
  a->OnExit = [this](Component&) {
    form.SetFocus(*push);
    log.push_back("exit edtA, active " +
                  (form.ActiveControl() ? form.ActiveControl()->Name() : ""));
  };
  form.SetFocus(*a);
  form.SetFocus(*b);
  // edtB was active only in passing: its own exit handler is still set, yet "exit edtB" does not
  // appear in the log.
  EXPECT_EQ(log, (std::vector<std::string>{"exit edtA, active edtB"}));
  EXPECT_EQ(form.ActiveControl(), push);
}

// The exit runs before the move is settled, so the target has to be looked at again afterwards. A
// disabled edtB must not keep the focus, and edtA has already been left, so no control is active.
TEST_F(KitTest, AnExitThatDisablesTheNextControlLeavesTheFocusOnTheForm) {
  a->OnExit = [this](Component&) { b->SetEnabled(false); };
  form.SetFocus(*a);
  form.SetFocus(*b);
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

// The focus never rests on nothing or on a bare page: the first tab stop of
// the showing page takes it; a control that holds it keeps it.
TEST_F(KitTest, EnsureFocusPutsTheFocusOnTheShowingPagesFirstTabStop) {
  form.EnsureFocus();
  EXPECT_EQ(form.ActiveControl(), a);
  form.SetFocus(*push);
  form.EnsureFocus();
  EXPECT_EQ(form.ActiveControl(), push);
  // Here the focused control disappears along with its page, and the focus falls to the notebook
  // around it. EnsureFocus then moves it on to edtC, the first tab stop of the page now showing.
  book->SetActivePage("Second");
  EXPECT_EQ(form.ActiveControl(), book) << "the page went out of sight";
  form.EnsureFocus();
  EXPECT_EQ(form.ActiveControl(), c);
  c->Hide();
  form.EnsureFocus();
  EXPECT_EQ(form.ActiveControl(), nullptr) << "no tab stop left to take it";
  // btnPush lost the focus too but has no OnExit, so only the two fields appear.
  EXPECT_EQ(log, (std::vector<std::string>{"exit edtA", "exit edtC"}));
}

// Focusing the focused control again from code tells the window, which shows
// it as entered afresh; no exit runs.
TEST_F(KitTest, FocusingTheFocusedControlAgainTellsTheWindow) {
  // Keeps the name of the control for each focus notice and ignores other properties, so repeated
  // notices for one control show up as repeated names.
  struct FocusRecorder : FormObserver {
    std::vector<std::string> focused;
    void ControlChanged(Control& control, Property property) override {
      if (property == Property::Focus) focused.push_back(control.Name());
    }
    void MenuChanged(MenuItem&) override {}
    void TimerChanged(Timer&) override {}
    void FormClosed() override {}
  } recorder;
  form.SetObserver(&recorder);
  form.SetFocus(*a);
  form.SetFocus(*a);
  // The recorder is a local and form is a fixture member that outlives it, so it is detached
  // before it goes out of scope.
  form.SetObserver(nullptr);
  EXPECT_EQ(recorder.focused, (std::vector<std::string>{"edtA", "edtA"}));
  EXPECT_TRUE(log.empty());
}

// ExitActiveControl uses up the pending exit while the focus stays where it is. A second call
// finds nothing to run, and neither does the later move to edtB.
TEST_F(KitTest, ExitActiveControlRunsThePendingExitOnce) {
  form.SetFocus(*a);
  form.ExitActiveControl();
  form.ExitActiveControl();
  EXPECT_EQ(log, (std::vector<std::string>{"exit edtA"}));
  form.SetFocus(*b);
  EXPECT_EQ(log.size(), 1u);
}

// OnClick follows a change to a real item. The calls 0, 0, 2 give two clicks, as the repeated 0
// changes nothing; clearing with -1 gives none; going from -1 back to 2 gives the third.
// UserSelect(2) picks the item already set, so it adds no click but still moves the focus to the
// group.
TEST_F(KitTest, RadioGroupRunsItsClickOnlyWhenCodeChangesTheItem) {
  auto& group =
      form.Add<RadioGroup>(first, "rgMode", "Calculate:", std::vector<std::string>{"A", "B", "C"});
  int clicks = 0;
  group.OnClick = [&](Component&) { ++clicks; };
  group.SetItemIndex(0);
  group.SetItemIndex(0);
  group.SetItemIndex(2);
  EXPECT_EQ(clicks, 2);
  group.SetItemIndex(-1);
  EXPECT_EQ(clicks, 2);
  group.SetItemIndex(2);
  EXPECT_EQ(clicks, 3);
  group.UserSelect(2);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(form.ActiveControl(), &group);
}

// A drop-down list takes only its items; a drop-down box also takes typing.
// Either way the user's action focuses the box first, then OnChange runs for
// a changed text and OnSelect for every pick; code runs neither.
TEST_F(KitTest, ComboBoxesRunChangeForANewTextAndSelectForAPick) {
  const std::vector<std::string> items{"15 years", "30 years"};
  auto& list = form.Add<ComboBox>(first, "cbList", items);
  auto& box = form.Add<ComboBox>(first, "cbBox", items, ComboStyle::DropDown);
  for (ComboBox* combo : {&list, &box}) {
    // The pointer is captured by value because the loop variable is gone by the time a handler
    // runs; by reference, both handlers would be left dangling.
    combo->OnChange = [&, combo](Component&) {
      log.push_back(combo->Name() + " change " + combo->Text() +
                    (form.ActiveControl() == combo ? " focused" : ""));
    };
    combo->OnSelect = [&, combo](Component&) { log.push_back(combo->Name() + " select"); };
  }
  list.SetText("30 years");
  box.SetText("anything");
  list.UserEdit("25 years");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(list.Text(), "30 years");
  // The text "anything" matches no item, so there is no index, and text set from code does not
  // count as modified.
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_FALSE(box.Modified());

  // The second "15" equals the text already there and runs nothing. The first pick changes "15" to
  // "15 years", so both handlers run; the second pick leaves the text alone and runs OnSelect
  // only. Index 5 is beyond the two items and is ignored.
  box.UserEdit("15");
  box.UserEdit("15");
  EXPECT_TRUE(box.Modified());
  box.UserSelect(0);
  box.UserSelect(0);
  list.UserSelect(5);
  EXPECT_EQ(log,
            (std::vector<std::string>{"cbBox change 15 focused", "cbBox change 15 years focused",
                                      "cbBox select", "cbBox select"}));
  EXPECT_EQ(box.ItemIndex(), 0);
  // Setting the text from code clears the modified mark and looks the text up among the items: "30
  // years" gives index 1.
  box.SetText("30 years");
  EXPECT_FALSE(box.Modified());
  EXPECT_EQ(box.ItemIndex(), 1);
}

// Checking from code moves the mark without a click. rbOne is then clicked first so that the
// user's click on rbTwo is a real change, and that one is counted.
TEST_F(KitTest, RadioButtonsOfOneParentExcludeEachOther) {
  auto& one = form.Add<RadioButton>(first, "rbOne", "One");
  auto& two = form.Add<RadioButton>(first, "rbTwo", "Two");
  int clicks = 0;
  two.OnClick = [&](Component&) { ++clicks; };
  one.SetChecked(true);
  two.SetChecked(true);
  EXPECT_FALSE(one.Checked());
  EXPECT_EQ(clicks, 0);
  one.UserClick();
  two.UserClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(one.Checked());
}

TEST_F(KitTest, Int16FieldKeepsTheLowSixteenBits) {
  auto& count = form.Add<PictureField>(first, "edtN", FieldType::Int16, "iiiiii");
  struct Case {
    std::int64_t given;
    int kept;
  };
  // Values outside the 16-bit range wrap by 65536 instead of being clamped or refused: 70000 -
  // 65536 = 4464, 32768 - 65536 = -32768 and -32769 + 65536 = 32767.
  for (auto [given, kept] : {Case{70000, 4464}, Case{32767, 32767}, Case{32768, -32768},
                             Case{-32769, 32767}, Case{-5, -5}}) {
    count.SetAsInteger(given);
    EXPECT_EQ(count.AsInteger(), kept) << given;
  }
  // Halves go to the even neighbour: 359.5 becomes 360 and 358.5 becomes 358, where rounding
  // halves up would give 359.
  count.SetAsFloat(359.5);
  EXPECT_EQ(count.AsInteger(), 360);
  count.SetAsFloat(358.5);
  EXPECT_EQ(count.AsInteger(), 358);
}

// The picture's decimals limit the value as well as the text: four places turn 8.74999123 into
// 8.75, and two places turn 99999.954 into 99999.95. A calculation therefore uses the number the
// user sees.
TEST_F(KitTest, ReadingAFieldGivesTheValueAsShown) {
  auto& rate = form.Add<PictureField>(first, "edtRate", FieldType::Double, "###.####%");
  rate.SetAsFloat(8.74999123);
  EXPECT_DOUBLE_EQ(rate.AsFloat(), 8.75);
  EXPECT_EQ(rate.Text(), "8.7500%");
  a->SetAsFloat(99999.954);
  EXPECT_DOUBLE_EQ(a->AsFloat(), 99999.95);
}

TEST_F(KitTest, DispatcherHandsEscapingErrorsToTheHandler) {
  std::vector<std::string> caught;
  // The error arrives as an exception_ptr, so the handler rethrows it to find out its type.
  // MathError is caught by its own clause before the catch-all.
  app.SetExceptionHandler([&](Component* sender, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const MathError&) {
      caught.push_back("math from " + sender->Name());
    } catch (...) {
      caught.push_back("other");
    }
  });
  push->OnClick = [](Component&) { throw MathError(MathErrorKind::ZeroDivide); };
  app.Dispatch(push, [&] { push->Click(); });
  // The action throws without any click; the first argument alone decides which component is named
  // as the sender.
  app.Dispatch(push, [] { throw std::runtime_error("x"); });
  EXPECT_EQ(caught, (std::vector<std::string>{"math from btnPush", "other"}));
}

// Dispatch must not let an error out even when the handler itself throws. In that case the first
// line keeps the original error and the second tells what went wrong in the handler.
TEST_F(KitTest, AnErrorNoHandlerTakesLeavesATrace) {
  struct Case {
    const char* what;
    ExceptionHandler handler;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no handler", nullptr, {"plenivar: an error in btnPush reached no handler: lost"}},
      {"a failing handler",
       [](Component*, std::exception_ptr) { throw std::logic_error("handler broke"); },
       {"plenivar: an error in btnPush: lost",
        "plenivar: the exception handler failed on it: handler broke"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.SetExceptionHandler(c.handler);
    ::testing::internal::CaptureStderr();
    app.Dispatch(push, [] { throw std::runtime_error("lost"); });
    std::string text = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    // Takes one line off the front on each turn; text after the last line break would not reach
    // the list.
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
      lines.push_back(text.substr(0, end));
    EXPECT_EQ(lines, c.lines);
  }
}

// The first bar divides the two parts, so "a|b|c" has the long part "b|c". Without a bar the whole
// text serves as the long hint.
TEST(HintTest, LongAndShortParts) {
  EXPECT_EQ(Application::LongHint("Open|Open a document"), "Open a document");
  EXPECT_EQ(Application::ShortHint("Open|Open a document"), "Open");
  EXPECT_EQ(Application::LongHint("Open ..."), "Open ...");
  EXPECT_EQ(Application::LongHint("a|b|c"), "b|c");
  EXPECT_EQ(Application::LongHint(""), "");
}

// The search starts at the focused control and goes outwards, taking the first context that is
// set. edtA and its page have none, so the notebook's 30 applies; edtC finds 100 on its page until
// it gets its own 45. With no focus the form's 5 is used.
TEST_F(KitTest, HelpContextComesFromTheNearestContainer) {
  form.SetHelpContext(5);
  book->SetHelpContext(30);
  second->SetHelpContext(100);
  EXPECT_EQ(form.ActiveHelpContext(), 5);
  form.SetFocus(*a);
  EXPECT_EQ(form.ActiveHelpContext(), 30);
  book->SetActivePage("Second");
  form.SetFocus(*c);
  EXPECT_EQ(form.ActiveHelpContext(), 100);
  c->SetHelpContext(45);
  EXPECT_EQ(form.ActiveHelpContext(), 45);
}

// What names a control for a screen reader: the label pointed at it, until
// the label names another control; a naming set by the page itself stays.
TEST_F(KitTest, ALabelNamesTheControlItIsPointedAt) {
  auto& heading = form.Add<Label>(first, "lblHeading", "Increment By");
  auto& row = form.Add<Label>(first, "lblRow", "Borrower");
  heading.SetFocusControl(a);
  EXPECT_EQ(a->LabelledBy(), (std::vector<Control*>{&heading}));
  heading.SetFocusControl(b);
  EXPECT_TRUE(a->LabelledBy().empty()) << "the heading moved on";
  EXPECT_EQ(b->LabelledBy(), (std::vector<Control*>{&heading}));

  // An explicit list replaces the link the heading made and keeps the order given. Pointing the
  // heading at edtC then adds it there without removing it from edtB, unlike the move from edtA
  // above.
  b->SetLabelledBy({&row, &heading});
  heading.SetFocusControl(c);
  EXPECT_EQ(b->LabelledBy(), (std::vector<Control*>{&row, &heading}));
  EXPECT_EQ(c->LabelledBy(), (std::vector<Control*>{&heading}));
}

}  // namespace
}  // namespace plenivar::ui
