#include "platform/choice_controls.h"

#include <algorithm>

#include "platform/form.h"

namespace plenivar::ui {

CheckBox::CheckBox(Form& form, Control* parent, std::string name, std::string caption)
    : Control(form, parent, std::move(name), ControlKind::CheckBox) {
  SetCaption(std::move(caption));
  SetTabStop(true);
}

void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed(Property::Checked);
}

void CheckBox::UserToggle() {
  if (!CanFocus()) return;
  OwnerForm().SetFocus(*this);
  SetChecked(!checked_);
  if (OnClick) OnClick(*this);
}

RadioButton::RadioButton(Form& form, Control* parent, std::string name, std::string caption)
    : Control(form, parent, std::move(name), ControlKind::RadioButton) {
  SetCaption(std::move(caption));
  SetTabStop(true);
}

void RadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  if (checked && Parent()) {
    for (Control* sibling : Parent()->Children())
      if (sibling != this && sibling->Kind() == ControlKind::RadioButton)
        static_cast<RadioButton*>(sibling)->SetChecked(false);
  }
  Changed(Property::Checked);
}

void RadioButton::UserClick() {
  if (!CanFocus()) return;
  OwnerForm().SetFocus(*this);
  if (checked_) return;
  SetChecked(true);
  if (OnClick) OnClick(*this);
}

RadioGroup::RadioGroup(Form& form, Control* parent, std::string name, std::string caption,
                       std::vector<std::string> items, int columns)
    : Control(form, parent, std::move(name), ControlKind::RadioGroup),
      items_(std::move(items)),
      columns_(columns) {
  SetCaption(std::move(caption));
  SetTabStop(true);
}

void RadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(Property::ItemIndex);
  // Clearing the choice checks no item, so nothing is clicked.
  if (index >= 0 && OnClick) OnClick(*this);
}

void RadioGroup::UserSelect(int index) {
  if (!CanFocus()) return;
  OwnerForm().SetFocus(*this);
  SetItemIndex(index);
}

ComboBox::ComboBox(Form& form, Control* parent, std::string name, std::vector<std::string> items)
    : Control(form, parent, std::move(name), ControlKind::ComboBox), items_(std::move(items)) {
  SetTabStop(true);
}

void ComboBox::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed(Property::Text);
}

int ComboBox::ItemIndex() const {
  auto it = std::find(items_.begin(), items_.end(), text_);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::UserSelect(int index) {
  if (!CanFocus() || index < 0 || index >= static_cast<int>(items_.size())) return;
  OwnerForm().SetFocus(*this);
  if (items_[index] == text_) return;
  SetText(items_[index]);
  if (OnChange) OnChange(*this);
}

}  // namespace plenivar::ui
