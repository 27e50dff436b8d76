// The form itself: its widget is the window's client area.
#include <QWidget>
#include <algorithm>

#include "platform/form.h"
#include "qt/adapters/control_adapter.h"
#include "qt/palette_colors.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Holds no state of its own: the form and the host come in with each call, so the one static
// instance can serve more than one form.
class FormAdapter final : public ControlAdapter {
 public:
  // Returns the widget the host already has for the form instead of making one, which is why the
  // parent goes unused.
  QWidget* Create(ui::Control& control, QWidget*, AdapterHost& host) const override {
    return host.WidgetOf(control);
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    switch (property) {
      case ui::Property::Visible:
        // Visibility goes to the window, not to the client widget, and only once the host counts
        // as shown and has a window. Before that a change of Visible does nothing here.
        if (host.Shown() && host.Window()) host.Window()->setVisible(control.Visible());
        break;
      case ui::Property::Font:
        host.Window()->setFont(KitFont(control.GetFont()));
        break;
      case ui::Property::Repaint:
        host.PaintWindowNow();
        break;
      case ui::Property::WindowState:
        host.SyncWindowState();
        break;
      default:
        ControlAdapter::Sync(control, widget, property, host);
    }
  }

  void SyncCaption(ui::Control& control, QWidget&, AdapterHost& host) const override {
    host.Window()->setWindowTitle(ToQString(control.Caption()));
  }

  // A sizeable or maximized form gets only a minimum of 1 by 1, which leaves its size open. Any
  // other form is held at its bounds, with zero or negative sizes raised to 1: bounds of 0 by 300
  // give 1 by 300. The position in the bounds is not used.
  void SyncGeometry(ui::Control& control, QWidget& client) const override {
    const auto& form = static_cast<const ui::Form&>(control);
    if (form.Border() == ui::FormBorder::Sizeable || form.State() == ui::WindowState::Maximized)
      client.setMinimumSize(1, 1);
    else
      client.setFixedSize(std::max(1, form.Bounds().width), std::max(1, form.Bounds().height));
  }
};

}  // namespace

const ControlAdapter& TheFormAdapter() {
  static const FormAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
