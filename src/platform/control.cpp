/*
 * Keeps the tree of controls and their properties, and passes changes on to the form. The setters
 * here share one pattern: an equal value returns at once, otherwise the field is stored and
 * Changed calls the form's NotifyChanged. Visibility, enabling and a notebook's active page are
 * not copied down to the children; IsShowing and CanFocus work them out by walking up the parents
 * at each call.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/notebook.h"

namespace plenivar::ui {

Control::Control(Form& form, Control* parent, std::string name, ControlKind kind)
    : Component(std::move(name)), form_(form), parent_(parent), kind_(kind) {
  // The parent holds a plain pointer and does not own the child; Children lists them in the order
  // they were constructed.
  if (parent_) parent_->children_.push_back(this);
}

Control::~Control() = default;

bool Control::IsInside(const Control& ancestor) const {
  // The walk starts at the control itself, so a control counts as inside itself;
  // ButtonBarKeys::HoldsFocus rules the bar out separately for that reason.
  for (const Control* c = this; c; c = c->parent_)
    if (c == &ancestor) return true;
  return false;
}

void Control::Changed(Property property) {
  form_.NotifyChanged(*this, property);
}

void Control::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed(Property::Caption);
}

void Control::SetLabelledBy(std::vector<Control*> labels) {
  if (labelledBy_ == labels) return;
  labelledBy_ = std::move(labels);
  Changed(Property::Caption);
}

void Control::SetNameQualifier(std::string qualifier) {
  if (nameQualifier_ == qualifier) return;
  nameQualifier_ = std::move(qualifier);
  Changed(Property::Caption);
}

void Control::SetHint(std::string hint) {
  if (hint_ == hint) return;
  hint_ = std::move(hint);
  Changed(Property::Hint);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // The form is told before the flag drops, while this control and those within it can still pass
  // CanFocus.
  if (!visible) form_.ControlLosingFocusability(*this);
  visible_ = visible;
  Changed(Property::Visible);
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  if (!enabled) form_.ControlLosingFocusability(*this);
  enabled_ = enabled;
  Changed(Property::Enabled);
}

bool Control::IsShowing() const {
  for (const Control* c = this; c; c = c->parent_) {
    // The visible flag of a form is passed over, so controls on a hidden form can still count as
    // showing.
    if (!c->visible_ && c->kind_ != ControlKind::Form) return false;
    // A page behind another one fails here even though its own visible_ is true.
    if (c->kind_ == ControlKind::Page && c->parent_ && c->parent_->kind_ == ControlKind::Notebook) {
      auto* book = static_cast<const Notebook*>(c->parent_);
      if (book->ActivePage() != c) return false;
    }
  }
  return true;
}

bool Control::CanFocus() const {
  if (!IsShowing()) return false;
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  // TabStop and TakesFocus play no part, so a picture button passes, which ButtonBarKeys needs to
  // list it.
  return kind_ != ControlKind::Label && kind_ != ControlKind::Image &&
         kind_ != ControlKind::StatusBar && kind_ != ControlKind::Memo;
}

void Control::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Changed(Property::Color);
}

void Control::SetFontColor(Color color) {
  if (fontColor_ == color) return;
  fontColor_ = color;
  Changed(Property::FontColor);
}

void Control::SetFont(ui::Font font) {
  if (font_ == font) return;
  font_ = font;
  Changed(Property::Font);
}

void Control::SetTabStop(bool tabStop) {
  if (tabStop_ == tabStop) return;
  tabStop_ = tabStop;
  Changed(Property::TabStop);
}

void Control::SetTabOrder(int order) {
  if (tabOrder_ == order) return;
  tabOrder_ = order;
  Changed(Property::TabOrder);
}

void Control::SetBounds(Rect bounds) {
  if (bounds_ == bounds) return;
  bounds_ = bounds;
  Changed(Property::Bounds);
}

void Control::SetLeft(int left) {
  SetBounds(Rect{left, bounds_.top, bounds_.width, bounds_.height});
}
void Control::SetTop(int top) {
  SetBounds(Rect{bounds_.left, top, bounds_.width, bounds_.height});
}

void Control::Repaint() {
  Changed(Property::Repaint);
}

}  // namespace plenivar::ui
