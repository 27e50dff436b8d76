/*
 * Holds the behaviour adapters inherit when their kind needs nothing special: plain properties are
 * copied from the control to its widget, input is left unused and no accelerator matches. Adapters
 * override single methods and pass the rest back here, as Sync does for properties they don't
 * know. UserAction runs the opposite way, from the user to the kit and then back to the widget.
 */
#include "qt/adapters/control_adapter.h"

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include "qt/palette_colors.h"

namespace plenivar::qt {

void AdapterHost::UserAction(ui::Control& control, const std::function<void()>& work,
                             ui::Property shown) {
  RunUserEvent(&control, work);
  // Tested after the work, since the user's action may have closed the form.
  if (!Detached()) Sync(control, shown);
}

bool ControlAdapter::HasWidget(const ui::Control&) const {
  return true;
}

void ControlAdapter::Link(ui::Control&, QWidget&, AdapterHost&) const {}

void ControlAdapter::Sync(ui::Control& control, QWidget& widget, ui::Property property,
                          AdapterHost&) const {
  switch (property) {
    case ui::Property::Visible:
      widget.setVisible(control.Visible());
      break;
    case ui::Property::Enabled:
      widget.setEnabled(control.Enabled());
      break;
    // Either colour applies both, as ApplyColors takes the whole control.
    case ui::Property::Color:
    case ui::Property::FontColor:
      ApplyColors(widget, control);
      break;
    case ui::Property::Font:
      widget.setFont(KitFont(control.GetFont()));
      break;
    case ui::Property::Repaint:
      // Paints at once, where update() would wait for the event loop.
      widget.repaint();
      break;
    // Properties such as Text or Items are ignored here; a kind that has them must handle them in
    // its own Sync.
    default:
      break;
  }
}

void ControlAdapter::SyncCaption(ui::Control&, QWidget&, AdapterHost&) const {}

void ControlAdapter::SyncGeometry(ui::Control& control, QWidget& widget) const {
  const ui::Rect& r = control.Bounds();
  widget.setGeometry(r.left, r.top, r.width, r.height);
}

void ControlAdapter::SyncFocusPolicy(ui::Control&, QWidget& widget) const {
  widget.setFocusPolicy(Qt::NoFocus);
}

QWidget* ControlAdapter::FocusWidget(ui::Control&, QWidget& widget) const {
  return &widget;
}

void ControlAdapter::AddTabStops(ui::Control&, QWidget& widget,
                                 std::vector<QWidget*>& chain) const {
  // Reads the policy already on the widget, so SyncFocusPolicy has to come first.
  if (widget.focusPolicy() != Qt::NoFocus) chain.push_back(&widget);
}

bool ControlAdapter::Named() const {
  return true;
}

bool ControlAdapter::SaysOwnCaption() const {
  return false;
}

void ControlAdapter::SetAccessible(ui::Control&, QWidget& widget, const QString& name,
                                   const QString& description) const {
  widget.setAccessibleName(name);
  widget.setAccessibleDescription(description);
}

bool ControlAdapter::MouseEvent(ui::Control&, QWidget&, const QMouseEvent&, AdapterHost&) const {
  return false;
}

bool ControlAdapter::KeyPress(ui::Control&, QWidget&, const QKeyEvent&, AdapterHost&) const {
  return false;
}

std::optional<int> ControlAdapter::AcceleratorItem(ui::Control&, const AcceleratorMatch&) const {
  return std::nullopt;
}

void ControlAdapter::RunAccelerator(ui::Control&, int, AdapterHost&) const {}

void ControlAdapter::Detach(QWidget&) const {}

Qt::KeyboardModifiers KeyModifiers(const QKeyEvent& key) {
  // Enter on the keypad carries KeypadModifier; left in, it would fail a test for no modifiers,
  // such as the button adapter's KeyPress.
  return key.modifiers() & ~Qt::KeypadModifier;
}

}  // namespace plenivar::qt
