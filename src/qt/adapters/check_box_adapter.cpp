// A check box: a click anywhere on it toggles the kit's state.
#include "platform/choice_controls.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/control_widgets.h"

namespace plenivar::qt {

namespace {

class CheckBoxAdapter final : public TwoStateAdapter {
 protected:
  QAbstractButton* MakeButton(QWidget* parent) const override { return new KitCheckBox(parent); }
  bool Checked(const ui::Control& control) const override {
    return static_cast<const ui::CheckBox&>(control).Checked();
  }
  void Press(ui::Control& control) const override {
    static_cast<ui::CheckBox&>(control).UserToggle();
  }
};

}  // namespace

const ControlAdapter& TheCheckBoxAdapter() {
  static const CheckBoxAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
