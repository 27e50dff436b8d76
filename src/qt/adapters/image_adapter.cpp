// A picture; a click on it runs its OnClick.
#include "platform/basic_controls.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/control_widgets.h"

namespace plenivar::qt {

namespace {

class ImageAdapter final : public ControlAdapter {
 public:
  // The cast to ui::Image is unchecked, so this adapter must be given image controls only.
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost&) const override {
    return new PictureWidget(static_cast<ui::Image&>(control).Picture(), parent);
  }

  // Leaves the decision to ClickOnRelease: a left release inside the picture counts when the
  // control is enabled and has an OnClick. Otherwise the result is false.
  bool MouseEvent(ui::Control& control, QWidget& watched, const QMouseEvent& mouse,
                  AdapterHost& host) const override {
    return ClickOnRelease(control, watched, mouse, host);
  }
};

}  // namespace

const ControlAdapter& TheImageAdapter() {
  static const ImageAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
