// A radio button on its own: the kit unchecks its siblings, and the arrows
// step through the siblings in tab order.
#include <QKeyEvent>
#include <algorithm>

#include "platform/choice_controls.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/control_widgets.h"

namespace plenivar::qt {

namespace {

// Needs a control that has a parent. The radio itself is in the list if it can take the focus. The
// sort is stable, so radios with equal tab orders keep their order among the children.
std::vector<ui::Control*> FocusableSiblings(ui::Control& radio) {
  std::vector<ui::Control*> siblings;
  for (ui::Control* c : radio.Parent()->Children())
    if (c->Kind() == ui::ControlKind::RadioButton && c->CanFocus()) siblings.push_back(c);
  std::stable_sort(
      siblings.begin(), siblings.end(),
      [](const ui::Control* a, const ui::Control* b) { return a->TabOrder() < b->TabOrder(); });
  return siblings;
}

class RadioButtonAdapter final : public TwoStateAdapter {
 public:
  // The step wraps round. Going back adds n - 1 instead of subtracting 1, since the index is
  // unsigned: with 3 siblings, Up from index 0 gives (0 + 2) % 3 = 2, and Down from 2 gives 3 % 3
  // = 0. With fewer than two siblings, or when this radio is not among them, the key is left
  // unhandled.
  bool KeyPress(ui::Control& control, QWidget&, const QKeyEvent& key,
                AdapterHost& host) const override {
    const std::optional<bool> forward = ArrowForward(key);
    if (!forward) return false;
    const std::vector<ui::Control*> siblings = FocusableSiblings(control);
    auto at = std::find(siblings.begin(), siblings.end(), &control);
    if (siblings.size() < 2 || at == siblings.end()) return false;
    const std::size_t n = siblings.size();
    const std::size_t index = static_cast<std::size_t>(at - siblings.begin());
    auto& next = static_cast<ui::RadioButton&>(*siblings[(index + (*forward ? 1 : n - 1)) % n]);
    // The event belongs to the sibling being chosen, not to the radio that received the key.
    host.RunUserEvent(&next, [&next] { next.UserClick(); });
    // The click may have run code that detached the host, so this is tested before the siblings
    // are touched again. The whole list is synced because choosing one radio unchecks another.
    if (!host.Detached())
      for (ui::Control* sibling : siblings) host.Sync(*sibling, ui::Property::Checked);
    return true;
  }

 protected:
  QAbstractButton* MakeButton(QWidget* parent) const override {
    auto* button = new KitRadioButton(QString(), parent);
    button->setAutoExclusive(false);  // the kit unchecks the siblings
    return button;
  }
  bool Checked(const ui::Control& control) const override {
    return static_cast<const ui::RadioButton&>(control).Checked();
  }
  // A mouse click and an accelerator both arrive here by way of TwoStateAdapter::RunAccelerator;
  // the arrow keys call UserClick directly.
  void Press(ui::Control& control) const override {
    static_cast<ui::RadioButton&>(control).UserClick();
  }
};

}  // namespace

const ControlAdapter& TheRadioButtonAdapter() {
  static const RadioButtonAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
