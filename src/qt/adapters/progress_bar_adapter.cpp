// A progress bar, its range and position the kit's.
#include <QProgressBar>

#include "platform/progress_bar.h"
#include "qt/adapters/control_adapter.h"

namespace plenivar::qt {

namespace {

class ProgressBarAdapter final : public ControlAdapter {
 public:
  // Text is the property that stands for a change of range or position here; there is no separate
  // one for each.
  ProgressBarAdapter() : ControlAdapter({ui::Property::Text}) {}

  QWidget* Create(ui::Control&, QWidget* parent, AdapterHost&) const override {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(true);
    return bar;
  }

  // Range and position are pushed together on each Text sync, so a change of one cannot leave the
  // other stale.
  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    if (property != ui::Property::Text)
      return ControlAdapter::Sync(control, widget, property, host);
    auto& bar = static_cast<ui::ProgressBar&>(control);
    auto& shown = static_cast<QProgressBar&>(widget);
    // The range must come first, because QProgressBar ignores a value outside its current range.
    // Going from 0..100 to 0..500 with position 300, the value would be lost if it were set before
    // the range.
    shown.setRange(bar.Min(), bar.Max());
    shown.setValue(bar.Position());
  }

  bool SaysOwnCaption() const override { return true; }
};

}  // namespace

const ControlAdapter& TheProgressBarAdapter() {
  static const ProgressBarAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
