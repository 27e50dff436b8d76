#pragma once
// The keyboard's way into a bar of buttons that take no focus when clicked, as
// desktop toolbars have: F6 moves the focus into the bar and F6 again back,
// Left and Right (Home and End) move along its buttons, Space or Enter presses
// one (a menu button drops its menu down), Escape or Tab go back to the
// control that had the focus. No page's tab order changes: Tab never enters
// the bar.
#include <vector>

namespace plenivar::ui {

class Button;
class Control;
class Form;

class ButtonBarKeys {
 public:
  ButtonBarKeys(Form& form, Control& bar) : form_(form), bar_(bar) {}

  // A key pressed anywhere in the window (a Key value); true when it was used.
  bool KeyDown(int key, bool ctrl, bool shift, bool alt);
  bool HoldsFocus() const;

 private:
  // The bar's buttons a person can press now, left to right.
  std::vector<Button*> Buttons() const;
  bool EnterBar();
  void LeaveBar();
  void Step(int by);
  void Press(Button& button);

  Form& form_;
  Control& bar_;
  Control* returnTo_ = nullptr;
};

}  // namespace plenivar::ui
