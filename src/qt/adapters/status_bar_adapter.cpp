// A status bar: a sunken line of text.
#include <QLabel>

#include "qt/adapters/control_adapter.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// The instance keeps no state, so one serves all status bars.
class StatusBarAdapter final : public ControlAdapter {
 public:
  QWidget* Create(ui::Control&, QWidget* parent, AdapterHost&) const override {
    auto* bar = new QLabel(parent);
    // Plain text keeps markup in a caption from being interpreted: "<b>" shows as those three
    // characters.
    bar->setTextFormat(Qt::PlainText);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setIndent(2);
    return bar;
  }

  void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost&) const override {
    // The cast holds because Create makes a QLabel.
    static_cast<QLabel&>(widget).setText(ToQString(control.Caption()));
  }
};

}  // namespace

const ControlAdapter& TheStatusBarAdapter() {
  static const StatusBarAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
