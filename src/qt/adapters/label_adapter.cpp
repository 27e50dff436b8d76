// A label: plain, rotated or a link. It captions the field it focuses (its
// buddy), whose accelerator it carries, and a click on it runs its OnClick.
#include <QLabel>

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/control_widgets.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Gives the horizontal part only. The plain label adds AlignTop to it, while the rotated one takes
// it as it is.
Qt::Alignment AlignmentOf(ui::Alignment alignment) {
  switch (alignment) {
    case ui::Alignment::Center:
      return Qt::AlignHCenter;
    case ui::Alignment::Right:
      return Qt::AlignRight;
    case ui::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

class LabelAdapter final : public ControlAdapter {
 public:
  // Picks the widget class by style; the caption comes later through SyncCaption. Plain text
  // format is set because QLabel otherwise guesses the format, and a caption such as "<b>Net</b>"
  // would lose its tags and turn bold.
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost&) const override {
    switch (static_cast<ui::Label&>(control).Style()) {
      case ui::LabelStyle::Rotated:
        return new RotatedLabel(parent);
      case ui::LabelStyle::Link: {
        auto* link = new LinkLabel(parent);
        link->setTextFormat(Qt::PlainText);
        return link;
      }
      case ui::LabelStyle::Plain:
        break;
    }
    auto* plain = new QLabel(parent);
    plain->setTextFormat(Qt::PlainText);
    return plain;
  }

  // Needs the field's widget, so it asks the host to make it if it must. The buddy is preferably
  // the part of the field that takes the focus: for a notebook with tabs that is the tab row, for
  // a radio group its checked item. A label without a focus control, or a widget that is not a
  // QLabel, is left alone.
  void Link(ui::Control& control, QWidget& widget, AdapterHost& host) const override {
    auto& label = static_cast<ui::Label&>(control);
    auto* text = qobject_cast<QLabel*>(&widget);
    if (!text || !label.FocusControl()) return;
    if (QWidget* buddy = host.EnsureWidget(*label.FocusControl())) {
      QWidget* focus = host.FocusWidgetOf(*label.FocusControl());
      text->setBuddy(focus ? focus : buddy);
    }
    // Written again once the buddy is set, because QLabel's reading of the "&" depends on it.
    SyncCaption(label, widget, host);
  }

  void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost&) const override {
    auto& label = static_cast<ui::Label&>(control);
    const QString caption = ToQString(label.Caption());
    // The rotated case has to be settled first, since the code below casts to QLabel without a
    // check.
    if (auto* rotated = dynamic_cast<RotatedLabel*>(&widget)) {
      rotated->setText(WithoutMnemonic(caption));
      rotated->setAlignment(AlignmentOf(label.TextAlignment()));
      return;
    }
    auto& text = static_cast<QLabel&>(widget);
    // With a buddy QLabel shows the mnemonic; without one it would show the "&".
    text.setText(label.FocusControl() ? caption : WithoutMnemonic(caption));
    text.setAlignment(AlignmentOf(label.TextAlignment()) | Qt::AlignTop);
    text.setWordWrap(label.WordWrap());
  }

  bool Named() const override { return false; }

  bool MouseEvent(ui::Control& control, QWidget& watched, const QMouseEvent& mouse,
                  AdapterHost& host) const override {
    return ClickOnRelease(control, watched, mouse, host);
  }

  // The label must be showing, but it is the target that must be able to take the focus. The
  // result -1 means "matched, no particular item"; RunAccelerator ignores the number.
  std::optional<int> AcceleratorItem(ui::Control& control,
                                     const AcceleratorMatch& matches) const override {
    ui::Control* target = static_cast<ui::Label&>(control).FocusControl();
    if (target && control.IsShowing() && target->CanFocus() && matches(control.Caption()))
      return -1;
    return std::nullopt;
  }

  // Dereferences the target without a test, so it may be called only after AcceleratorItem has
  // found a match, which requires a focus control. The user event is run for the label, not for
  // the field that gets the focus.
  void RunAccelerator(ui::Control& control, int, AdapterHost& host) const override {
    ui::Control* target = static_cast<ui::Label&>(control).FocusControl();
    host.RunUserEvent(&control, [&host, target] { host.GetForm().SetFocus(*target); });
  }
};

}  // namespace

const ControlAdapter& TheLabelAdapter() {
  static const LabelAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
