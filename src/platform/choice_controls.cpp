/*
 * Holds the state of the choice controls and keeps changes by the user apart from changes by code.
 * The User methods check CanFocus, move the focus, change the state and then see that the handlers
 * run. The setters store the value and report it through Changed, and a value already held is not
 * reported again. Combo box text from either side passes through Replace, which also brings the
 * look for unlisted texts up to date.
 */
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
  // Only checking spreads to the siblings: the nested calls pass false, so they go no deeper than
  // one level.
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
  // A click on the button already checked still moves the focus, but runs no handler.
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
  // An index out of range clears the choice instead of failing: with three items, 3 becomes -1.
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

ComboBox::ComboBox(Form& form, Control* parent, std::string name, std::vector<std::string> items,
                   ComboStyle style)
    : Control(form, parent, std::move(name), ControlKind::ComboBox),
      items_(std::move(items)),
      style_(style) {
  SetTabStop(true);
}

void ComboBox::SetText(std::string text) {
  // Cleared here and not in Replace, which user changes share and which returns early when the
  // text is the same.
  modified_ = false;
  Replace(std::move(text));
}

void ComboBox::Replace(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed(Property::Text);
  ApplyLook();
}

int ComboBox::ItemIndex() const {
  // Where two items are equal the first one counts, so picking the second reads back as the index
  // of the first.
  auto it = std::find(items_.begin(), items_.end(), text_);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::UserSelect(int index) {
  if (!CanFocus() || index < 0 || index >= static_cast<int>(items_.size())) return;
  if (OwnerForm().ActiveControl() != this) OwnerForm().SetFocus(*this);
  // Picking the item already shown still counts as a user's change and runs OnSelect, but not
  // OnChange.
  modified_ = true;
  if (items_[index] != text_) {
    Replace(items_[index]);
    if (OnChange) OnChange(*this);
  }
  if (OnSelect) OnSelect(*this);
}

void ComboBox::UserEdit(std::string text) {
  if (!Editable() || !CanFocus()) return;
  if (OwnerForm().ActiveControl() != this) OwnerForm().SetFocus(*this);
  if (text == text_) return;
  modified_ = true;
  Replace(std::move(text));
  if (OnChange) OnChange(*this);
}

void ComboBox::SetUnlistedLook(Color color, std::string hint) {
  unlistedLook_.emplace(color, std::move(hint));
  ApplyLook();
}

void ComboBox::ApplyLook() {
  if (!unlistedLook_) return;
  const bool unlisted = ItemIndex() < 0;
  // A filled listedLook_ marks that the unlisted look is on. Without that test a second unlisted
  // text in a row would save the unlisted colour and hint as the look to go back to.
  if (unlisted && !listedLook_) {
    listedLook_.emplace(FontColor(), Hint());
    SetFontColor(unlistedLook_->first);
    SetHint(unlistedLook_->second);
  } else if (!unlisted && listedLook_) {
    SetFontColor(listedLook_->first);
    SetHint(listedLook_->second);
    listedLook_.reset();
  }
}

}  // namespace plenivar::ui
