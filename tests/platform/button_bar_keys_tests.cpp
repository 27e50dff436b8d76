// The keyboard's way into a button bar: F6 in and out, the arrows along it,
// Enter or Space to press, Escape back to the field that had the focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/button_bar_keys.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "support/scripted_services.h"

namespace plenivar::ui {
namespace {

// Records the menus the kit asks to drop down.
class DropRecorder : public FormObserver {
 public:
  void ControlChanged(Control&, Property) override {}
  void MenuChanged(MenuItem&) override {}
  void TimerChanged(Timer&) override {}
  void FormClosed() override {}
  // Notes the button's name instead of showing a menu, so a test can see that a drop was requested
  // and for which button.
  void DropDownMenu(Button& button) override { dropped.push_back(button.Name()); }
  std::vector<std::string> dropped;
};

class ButtonBarKeysTest : public ::testing::Test {
 protected:
  // app takes services and form takes app, so the three must stay declared in that order: members
  // are initialised in declaration order, whatever this list says.
  ButtonBarKeysTest() : app(services, "/opt/plenivar/plenivar"), form(app, "frmTest") {
    bar = &form.Add<Panel>(&form, "pnlBar");
    // Created out of their left-to-right order.
    save = &AddBarButton("btnSave", 29);
    // From left to right the bar reads Open 4, Save 29, Reset 54, Hidden 70, Exit 581, so arrows
    // that followed creation order would fail.
    open = &AddBarButton("btnOpen", 4);
    reset = &form.Add<Button>(bar, "btnReset", "", ButtonStyle::MenuDrop);
    reset->SetBounds(54, 4, 25, 25);
    menu = &form.AddMenu("mnuPopReset", MenuKind::Popup);
    reset->SetDropDownMenu(menu);
    hidden = &AddBarButton("btnHidden", 70);
    // Sits between Reset and Exit, where a step to the right must jump over it.
    hidden->SetVisible(false);
    exitButton = &AddBarButton("btnExit", 581);
    book = &form.Add<Notebook>(&form, "nbkPages");
    page = &book->AddPage("First");
    a = &AddField("edtA", 0);
    b = &AddField("edtB", 1);
    form.SetObserver(&recorder);
    // Built last, once the form and the bar hold their controls, and as the last member it is
    // destroyed before them.
    keysOwner = std::make_unique<ButtonBarKeys>(form, *bar);
  }

  Button& AddBarButton(const std::string& name, int left) {
    auto& button = form.Add<Button>(bar, name, "", ButtonStyle::Picture);
    button.SetBounds(left, 4, 25, 25);
    // name is captured by value, because the parameter refers to a string that may end with the
    // call.
    button.OnClick = [this, name](Component&) { log.push_back("click " + name); };
    return button;
  }
  PictureField& AddField(const std::string& name, int order) {
    auto& field = form.Add<PictureField>(page, name, FieldType::Double, "$#,###,###.##");
    field.SetTabOrder(order);
    field.OnExit = [this, name](Component&) { log.push_back("exit " + name); };
    field.OnEnter = [this, name](Component&) { log.push_back("enter " + name); };
    return field;
  }
  // Ctrl and Alt are passed as not pressed; the result tells whether the key was taken.
  bool Press(int key, bool shift = false) { return keysOwner->KeyDown(key, false, shift, false); }
  std::string Focused() const {
    return form.ActiveControl() ? form.ActiveControl()->Name() : "(none)";
  }

  testing::ScriptedServices services;
  Application app;
  DropRecorder recorder;  // outlives the form, which tells it of its end
  Form form;
  Panel* bar;
  Button* open;
  Button* save;
  Button* reset;
  Button* hidden;
  Button* exitButton;
  Menu* menu;
  Notebook* book;
  Page* page;
  PictureField* a;
  PictureField* b;
  std::vector<std::string> log;
  std::unique_ptr<ButtonBarKeys> keysOwner;
};

TEST_F(ButtonBarKeysTest, F6EntersAtTheFirstButtonAndTheArrowsGoAlongItAndRoundItsEnds) {
  form.SetFocus(*b);
  // Drops the entry logged when b got the focus, so that only the effect of F6 remains.
  log.clear();
  EXPECT_TRUE(Press(Key::F6));
  EXPECT_EQ(Focused(), "btnOpen");
  EXPECT_TRUE(keysOwner->HoldsFocus());
  EXPECT_EQ(log, std::vector<std::string>{"exit edtB"}) << "the field left runs its exit";
  // Each step starts from the button the previous one reached, beginning at btnOpen; the fourth
  // and fifth wrap round the right and left ends.
  const std::pair<int, const char*> steps[] = {
      {Key::Right, "btnSave"}, {Key::Right, "btnReset"}, {Key::Right, "btnExit"},  // hidden skipped
      {Key::Right, "btnOpen"}, {Key::Left, "btnExit"},   {Key::Home, "btnOpen"},
      {Key::End, "btnExit"},
  };
  for (auto [key, expected] : steps) {
    EXPECT_TRUE(Press(key));
    EXPECT_EQ(Focused(), expected);
  }
  // Disabled buttons are passed over as well.
  save->SetEnabled(false);
  Press(Key::Home);
  Press(Key::Right);
  EXPECT_EQ(Focused(), "btnReset");
}

TEST_F(ButtonBarKeysTest, EscapeF6AndTabGoBackToTheFieldThatHadTheFocus) {
  for (int key : {Key::Escape, Key::F6, Key::Tab}) {
    SCOPED_TRACE(key);
    form.SetFocus(*b);
    Press(Key::F6);
    // Moves off the first button, so that the way back is tested from elsewhere in the bar.
    Press(Key::Right);
    log.clear();
    EXPECT_TRUE(Press(key));
    EXPECT_EQ(Focused(), "edtB");
    EXPECT_FALSE(keysOwner->HoldsFocus());
    EXPECT_EQ(log, std::vector<std::string>{"enter edtB"});
  }
  // A field no longer there to go back to: the window's first tab stop.
  form.SetFocus(*b);
  Press(Key::F6);
  // The remembered field disappears while the focus is in the bar, so Escape falls back to edtA,
  // which has tab order 0.
  b->SetVisible(false);
  Press(Key::Escape);
  EXPECT_EQ(Focused(), "edtA");
}

TEST_F(ButtonBarKeysTest, EnterOrSpacePressesTheButtonAndAMenuButtonDropsItsMenu) {
  form.SetFocus(*a);
  Press(Key::F6);
  log.clear();
  EXPECT_TRUE(Press(Key::Enter));
  Press(Key::Right);
  EXPECT_TRUE(Press(Key::Space));
  EXPECT_EQ(log, (std::vector<std::string>{"click btnOpen", "click btnSave"}));
  EXPECT_EQ(Focused(), "btnSave") << "a picture button keeps the focus it was given";
  // btnReset has the MenuDrop style: Enter asks the form's observer to drop its menu.
  Press(Key::Right);
  EXPECT_TRUE(Press(Key::Enter));
  EXPECT_EQ(recorder.dropped, std::vector<std::string>{"btnReset"});
  EXPECT_EQ(log.size(), 2u) << "no click of its own";
}

TEST_F(ButtonBarKeysTest, OutsideTheBarOnlyF6IsTakenAndNeverWithCtrlOrAlt) {
  form.SetFocus(*a);
  // Returning false leaves these keys to the field that has the focus.
  for (int key : {Key::Left, Key::Right, Key::Enter, Key::Space, Key::Escape, Key::Tab, Key::Home})
    EXPECT_FALSE(Press(key)) << key;
  EXPECT_FALSE(keysOwner->KeyDown(Key::F6, true, false, false));
  EXPECT_FALSE(keysOwner->KeyDown(Key::F6, false, false, true));
  EXPECT_EQ(Focused(), "edtA");
  EXPECT_TRUE(Press(Key::F6, true)) << "Shift+F6 as well";
  EXPECT_EQ(Focused(), "btnOpen");
  // A bar with nothing to press leaves F6 alone.
  Press(Key::Escape);
  // The buttons' own enabled flags are not touched, so F6 has to take the disabled panel into
  // account.
  bar->SetEnabled(false);
  EXPECT_FALSE(Press(Key::F6));
  EXPECT_EQ(Focused(), "edtA");
}

}  // namespace
}  // namespace plenivar::ui
