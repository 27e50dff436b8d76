// A panel: a frame, raised, lowered or none, with its caption centred.
#include "platform/basic_controls.h"
#include "qt/adapters/control_adapter.h"
#include "qt/control_widgets.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Joins a Qt frame shape and shadow into the single number that setFrameStyle expects. A bevel of
// None, or a value outside the enum, gives no frame.
int FrameStyleOf(ui::Bevel bevel) {
  switch (bevel) {
    case ui::Bevel::Raised:
      return QFrame::Panel | QFrame::Raised;
    case ui::Bevel::Lowered:
      return QFrame::Panel | QFrame::Sunken;
    case ui::Bevel::None:
      break;
  }
  return QFrame::NoFrame;
}

class PanelAdapter final : public ControlAdapter {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost&) const override {
    auto* panel = new PanelFrame(parent);
    // The bevel is read here, when the widget is made, whereas the caption is written by
    // SyncCaption.
    panel->setFrameStyle(FrameStyleOf(static_cast<ui::Panel&>(control).GetBevel()));
    return panel;
  }

  // A panel offers no accelerator, so the "&" marker is taken out before the caption is drawn:
  // "&Totals" appears as "Totals".
  void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost&) const override {
    static_cast<PanelFrame&>(widget).setCaption(WithoutMnemonic(ToQString(control.Caption())));
  }

  bool Named() const override { return false; }
};

}  // namespace

const ControlAdapter& ThePanelAdapter() {
  static const PanelAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
