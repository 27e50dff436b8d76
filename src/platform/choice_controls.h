#pragma once
// Check boxes, radio buttons, radio groups and combo boxes. Setting their state
// from code runs no handler, except that a radio group set to a different item
// runs its click handler, as a user's pick would.
#include <optional>
#include <string>
#include <utility>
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

// A drop-down list takes its text only from its items; a drop-down box can
// also be typed into and then holds any text.
enum class ComboStyle { DropDownList, DropDown };

class ComboBox : public Control {
 public:
  ComboBox(Form& form, Control* parent, std::string name, std::vector<std::string> items,
           ComboStyle style = ComboStyle::DropDownList);
  ComboStyle Style() const { return style_; }
  bool Editable() const { return style_ == ComboStyle::DropDown; }
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Text() const { return text_; }
  // From code: no handler runs, whatever the text; the box counts as unmodified.
  void SetText(std::string text);
  // Whether the user has typed or picked since the text was last set from code.
  bool Modified() const { return modified_; }
  // The item the text equals exactly, with case; -1 for any other text.
  int ItemIndex() const;
  // A pick from the list: the focus moves to the box, the text becomes the
  // item (OnChange runs when that changed it), then OnSelect runs.
  void UserSelect(int index);
  // Typing into a drop-down box: the focus moves to it, the text follows, OnChange runs.
  void UserEdit(std::string text);
  // While the text is none of the items the box shows it in `color` with
  // `hint`, so such a text never passes for one of them.
  void SetUnlistedLook(Color color, std::string hint);

  Event OnChange;  // the user changed the text
  Event OnSelect;  // the user picked an item

 private:
  void Replace(std::string text);
  void ApplyLook();

  std::vector<std::string> items_;
  ComboStyle style_;
  std::string text_;
  bool modified_ = false;
  std::optional<std::pair<Color, std::string>> unlistedLook_;
  // The look the box had before an unlisted text changed it.
  std::optional<std::pair<Color, std::string>> listedLook_;
};

}  // namespace plenivar::ui
