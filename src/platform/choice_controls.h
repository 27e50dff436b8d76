#pragma once
// Check boxes, radio buttons, radio groups and combo boxes. Setting their state
// from code runs no handler, except that a radio group set to a different item
// runs its click handler, as a user's pick would.
#include <string>
#include <vector>

#include "platform/control.h"

namespace plenivar::ui {

class CheckBox : public Control {
 public:
  CheckBox(Form& form, Control* parent, std::string name, std::string caption = {});
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void UserToggle();

 private:
  bool checked_ = false;
};

// Radio buttons with the same parent form one group.
class RadioButton : public Control {
 public:
  RadioButton(Form& form, Control* parent, std::string name, std::string caption = {});
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // A user's click: focus, check it (unchecking its siblings), then OnClick.
  void UserClick();

 private:
  bool checked_ = false;
};

class RadioGroup : public Control {
 public:
  RadioGroup(Form& form, Control* parent, std::string name, std::string caption,
             std::vector<std::string> items, int columns = 1);
  const std::vector<std::string>& Items() const { return items_; }
  int Columns() const { return columns_; }
  int ItemIndex() const { return itemIndex_; }
  // From code: a different item runs OnClick; the same item, or none (-1), runs nothing.
  void SetItemIndex(int index);
  // A user's pick of an item (the focus moves to the group first).
  void UserSelect(int index);

 private:
  std::vector<std::string> items_;
  int columns_;
  int itemIndex_ = -1;
};

class ComboBox : public Control {
 public:
  ComboBox(Form& form, Control* parent, std::string name, std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  int ItemIndex() const;
  void UserSelect(int index);

  Event OnChange;

 private:
  std::vector<std::string> items_;
  std::string text_;
};

}  // namespace plenivar::ui
