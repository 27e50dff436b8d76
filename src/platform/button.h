#pragma once
#include <string>

#include "platform/control.h"

namespace plenivar::ui {

class Menu;

enum class ButtonStyle {
  Push,     // an ordinary button: takes the focus when clicked
  Picture,  // a button-bar button: never takes the focus
  MenuDrop  // drops its menu down under itself; never takes the focus
};

class Button : public Control {
 public:
  Button(Form& form, Control* parent, std::string name, std::string caption = {},
         ButtonStyle style = ButtonStyle::Push);
  ButtonStyle Style() const { return style_; }
  // The picture drawn on a picture button (a name the renderer knows).
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  Menu* DropDownMenu() const { return dropDown_; }
  void SetDropDownMenu(Menu* menu) { dropDown_ = menu; }

  // A user's click: moves the focus first when the button takes it (so the
  // field left runs its exit), then runs OnClick. Disabled buttons do nothing.
  void Click();
  // A menu button pressed from the keyboard: its menu drops down under it.
  void DropDown();

 private:
  ButtonStyle style_;
  std::string picture_;
  Menu* dropDown_ = nullptr;
};

}  // namespace plenivar::ui
