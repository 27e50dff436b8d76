/*
 * Steers the form's focus through a bar of buttons by key. KeyDown handles F6 first, which enters
 * or leaves the bar, and lets other keys through unless the focus is already inside. Entering and
 * stepping ask Buttons afresh, so a button hidden or disabled in the meantime drops out. EnterBar
 * records the control to go back to, and LeaveBar uses that record up.
 */
#include "platform/button_bar_keys.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/form.h"

namespace plenivar::ui {

bool ButtonBarKeys::HoldsFocus() const {
  const Control* active = form_.ActiveControl();
  return active && active != &bar_ && active->IsInside(bar_);
}

std::vector<Button*> ButtonBarKeys::Buttons() const {
  std::vector<Button*> buttons;
  for (Control* child : bar_.Children())
    if (child->Kind() == ControlKind::Button && child->CanFocus())
      buttons.push_back(static_cast<Button*>(child));
  std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
    return a->Bounds().left < b->Bounds().left;
  });
  return buttons;
}

bool ButtonBarKeys::KeyDown(int key, bool ctrl, bool shift, bool alt) {
  (void)shift;  // Shift+F6 and Shift+Tab go the same ways
  if (ctrl || alt) return false;
  if (key == Key::F6) {
    if (!HoldsFocus()) return EnterBar();
    LeaveBar();
    return true;
  }
  if (!HoldsFocus()) return false;
  switch (key) {
    case Key::Left:
      Step(-1);
      return true;
    case Key::Right:
      Step(1);
      return true;
    case Key::Home:
    case Key::End: {
      const std::vector<Button*> buttons = Buttons();
      if (!buttons.empty()) form_.SetFocus(key == Key::Home ? *buttons.front() : *buttons.back());
      return true;
    }
    case Key::Enter:
    case Key::Space:
      // The cast relies on the focus inside the bar resting on a button; HoldsFocus has only shown
      // that it rests on something in there.
      Press(static_cast<Button&>(*form_.ActiveControl()));
      return true;
    case Key::Escape:
    case Key::Tab:
      LeaveBar();
      return true;
    default:
      return false;
  }
}

bool ButtonBarKeys::EnterBar() {
  const std::vector<Button*> buttons = Buttons();
  if (buttons.empty()) return false;
  returnTo_ = form_.ActiveControl();
  form_.SetFocus(*buttons.front());
  return true;
}

void ButtonBarKeys::LeaveBar() {
  Control* target = returnTo_;
  returnTo_ = nullptr;
  // A remembered control that can no longer take the focus gives way to the form's tab stop, and
  // failing that to the form itself.
  if (!target || target->IsInside(bar_) || !target->CanFocus()) target = form_.NextTabStop(nullptr);
  form_.SetFocus(target ? *target : form_);
}

void ButtonBarKeys::Step(int by) {
  const std::vector<Button*> buttons = Buttons();
  if (buttons.empty()) return;
  const auto n = static_cast<int>(buttons.size());
  const auto at = std::find(buttons.begin(), buttons.end(), form_.ActiveControl());
  const int from = at == buttons.end() ? 0 : static_cast<int>(at - buttons.begin());
  // Adding n keeps the index from going negative: with 4 buttons, Left from 0 gives (-1 % 4 + 4) %
  // 4 = 3, the last one.
  form_.SetFocus(*buttons[static_cast<std::size_t>(((from + by) % n + n) % n)]);
}

void ButtonBarKeys::Press(Button& button) {
  if (button.Style() == ButtonStyle::MenuDrop) {
    if (button.OnClick) button.Click();
    button.DropDown();
  } else {
    button.Click();
  }
}

}  // namespace plenivar::ui
