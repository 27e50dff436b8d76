#pragma once
// Menus: the window's main menu, its context menu and the drop-down menus of
// menu buttons. Items form a tree; an item captioned "-" is a separator.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace plenivar::ui {

class Form;

class MenuItem : public Component {
 public:
  MenuItem(Form& form, std::string name, std::string caption);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool IsSeparator() const { return caption_ == "-"; }
  const std::string& ShortCut() const { return shortCut_; }
  void SetShortCut(std::string shortCut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }

  MenuItem& Add(std::string name, std::string caption);
  MenuItem& AddSeparator(std::string name = {});
  // Places an item made elsewhere (the recently-used list) at a position.
  MenuItem& Insert(std::size_t index, std::string name, std::string caption);
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  MenuItem* Parent() const { return parent_; }

  // What a user's choice does; disabled or hidden items do nothing.
  void Click();

  Event OnClick;

 private:
  void Changed();
  Form& form_;
  MenuItem* parent_ = nullptr;
  std::string caption_;
  std::string shortCut_;
  std::string hint_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

enum class MenuKind { Main, Popup };

// A menu is the root item: its children are the bar's entries or the popup's lines.
class Menu : public MenuItem {
 public:
  Menu(Form& form, std::string name, MenuKind kind)
      : MenuItem(form, std::move(name), {}), kind_(kind) {}
  MenuKind Kind() const { return kind_; }
  // Whether a right click opens this popup by itself.
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }

 private:
  MenuKind kind_;
  bool autoPopup_ = true;
};

}  // namespace plenivar::ui
