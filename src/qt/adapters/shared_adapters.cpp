/*
 * Supplies the behaviour shared by adapters of focusable, captioned and two-state controls, with
 * two helpers for mouse and key events. For a two-state control, a click and an accelerator both
 * lead to RunAccelerator, which runs the derived adapter's Press as a user action on Checked. Sync
 * goes the other way and writes what the derived Checked reports to the button. The helpers change
 * nothing when an event is not theirs and say so in their result, so that the caller can pass it
 * on.
 */
#include "qt/adapters/shared_adapters.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

#include "qt/qt_text.h"

namespace plenivar::qt {

// A control that is no tab stop can still take the focus by a click.
void FocusableAdapter::SyncFocusPolicy(ui::Control& control, QWidget& widget) const {
  widget.setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void CaptionedButtonAdapter::SyncCaption(ui::Control& control, QWidget& widget,
                                         AdapterHost&) const {
  static_cast<QAbstractButton&>(widget).setText(ToQString(control.Caption()));
}

bool CaptionedButtonAdapter::SaysOwnCaption() const {
  return true;
}

// A button has no items, so -1 only says that the caption matched.
std::optional<int> CaptionedButtonAdapter::AcceleratorItem(ui::Control& control,
                                                           const AcceleratorMatch& matches) const {
  if (control.CanFocus() && matches(control.Caption())) return -1;
  return std::nullopt;
}

QWidget* TwoStateAdapter::Create(ui::Control& control, QWidget* parent, AdapterHost& host) const {
  QAbstractButton* button = MakeButton(parent);
  // clicked is not emitted by setChecked, so writing the state in Sync does not press the control
  // again. The lambda keeps the adapter and the control by address, and both must outlive the
  // connection.
  QObject::connect(button, &QAbstractButton::clicked, host.Receiver(),
                   [this, &host, &control] { RunAccelerator(control, -1, host); });
  return button;
}

TwoStateAdapter::TwoStateAdapter() : CaptionedButtonAdapter({ui::Property::Checked}) {}

void TwoStateAdapter::Sync(ui::Control& control, QWidget& widget, ui::Property property,
                           AdapterHost& host) const {
  if (property == ui::Property::Checked)
    static_cast<QAbstractButton&>(widget).setChecked(Checked(control));
  else
    CaptionedButtonAdapter::Sync(control, widget, property, host);
}

void TwoStateAdapter::RunAccelerator(ui::Control& control, int, AdapterHost& host) const {
  host.UserAction(
      control, [this, &control] { Press(control); }, ui::Property::Checked);
}

// Only the release of the left button counts, and only inside the widget, so dragging off before
// letting go cancels the click. False means that nothing was run; a disabled control or one
// without OnClick gives it too.
bool ClickOnRelease(ui::Control& control, QWidget& watched, const QMouseEvent& mouse,
                    AdapterHost& host) {
  if (mouse.type() != QEvent::MouseButtonRelease || mouse.button() != Qt::LeftButton) return false;
  if (!watched.rect().contains(mouse.position().toPoint()) || !control.Enabled() ||
      !control.OnClick)
    return false;
  host.RunUserEvent(&control, [&control] { control.OnClick(control); });
  return true;
}

// There are three outcomes: true for Down and Right, false for Up and Left, and empty for anything
// else or with a modifier held. Callers must test that a value is present before reading it, since
// false is a valid direction.
std::optional<bool> ArrowForward(const QKeyEvent& key) {
  if (KeyModifiers(key) != Qt::NoModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
      return false;
    default:
      return std::nullopt;
  }
}

}  // namespace plenivar::qt
