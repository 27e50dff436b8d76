/*
 * Turns a press on a button into a focus move and a handler call, or into a request to the form's
 * observer to drop a menu.
 */
#include "platform/button.h"

#include "platform/form.h"

namespace plenivar::ui {

Button::Button(Form& form, Control* parent, std::string name, std::string caption,
               ButtonStyle style)
    : Control(form, parent, std::move(name), ControlKind::Button), style_(style) {
  SetCaption(std::move(caption));
  SetTakesFocus(style == ButtonStyle::Push);
  SetTabStop(style == ButtonStyle::Push);
}

void Button::Click() {
  if (!CanFocus()) return;
  if (TakesFocus()) OwnerForm().SetFocus(*this);
  if (!CanFocus()) return;  // the exit of the field left may have disabled it
  if (OnClick) OnClick(*this);
}

void Button::DropDown() {
  if (!CanFocus() || !dropDown_) return;
  // With no observer attached the request ends here without effect.
  if (FormObserver* observer = OwnerForm().Observer()) observer->DropDownMenu(*this);
}

}  // namespace plenivar::ui
