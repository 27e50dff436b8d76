#include "platform/menu.h"

#include <algorithm>

#include "platform/form.h"

namespace plenivar::ui {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : Component(std::move(name)), form_(form), caption_(std::move(caption)) {}

void MenuItem::Changed() {
  form_.NotifyMenuChanged(*this);
}

void MenuItem::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

void MenuItem::SetShortCut(std::string shortCut) {
  shortCut_ = std::move(shortCut);
  Changed();
}

void MenuItem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void MenuItem::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

void MenuItem::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
}

MenuItem& MenuItem::Add(std::string name, std::string caption) {
  return Insert(items_.size(), std::move(name), std::move(caption));
}

MenuItem& MenuItem::AddSeparator(std::string name) {
  return Add(std::move(name), "-");
}

MenuItem& MenuItem::Insert(std::size_t index, std::string name, std::string caption) {
  auto item = std::make_unique<MenuItem>(form_, std::move(name), std::move(caption));
  item->parent_ = this;
  MenuItem& ref = *item;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                std::move(item));
  Changed();
  return ref;
}

void MenuItem::Click() {
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->enabled_ || !m->visible_) return;
  if (OnClick) OnClick(*this);
}

}  // namespace plenivar::ui
