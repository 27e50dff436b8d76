// A radio group: a box of items in columns. The kit decides which item is
// checked; Tab enters the group at that item and the arrows step through them.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/choice_controls.h"
#include "platform/form.h"
#include "qt/accessible_widgets.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/control_widgets.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Works only on a box made by Create, which gives it the button group as a direct child. On any
// other widget the search finds nothing and the dereference fails.
QButtonGroup& ItemsOf(QWidget& box) {
  return *box.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

QGridLayout* ItemGrid(QGroupBox* box) {
  auto* grid = new QGridLayout(box);
  // Windows-sized groups hold three columns of short items in 160 pixels.
  grid->setContentsMargins(4, 2, 2, 2);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  box->setStyleSheet(QStringLiteral(
      "QRadioButton { spacing: 2px; } QRadioButton::indicator { width: 12px; height: 12px; }"));
  return grid;
}

class RadioGroupAdapter final : public ControlAdapter {
 public:
  RadioGroupAdapter() : ControlAdapter({ui::Property::ItemIndex}) {}

  // Makes one button for each item present at this moment. A button's id is its item's index, and
  // Sync, FocusWidget, SetAccessible and the click handler rely on that.
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& group = static_cast<ui::RadioGroup&>(control);
    auto* box = new QGroupBox(parent);
    auto* buttons = new QButtonGroup(box);
    buttons->setExclusive(false);  // the kit decides, and -1 shows no item
    QGridLayout* grid = ItemGrid(box);
    const int count = static_cast<int>(group.Items().size());
    // Items fill the columns from the top down, with the count per column rounded up: 7 items in 3
    // columns give (7 + 2) / 3 = 3, so item 5 lands in row 2, column 1, both counted from 0. The
    // lower bound of 1 keeps a column count of 0 or an empty group from causing a division by
    // zero.
    const int columns = std::max(1, group.Columns());
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
      auto* item = new KitRadioButton(ToQString(group.Items()[i]), box);
      item->setObjectName(ToQString(group.Name() + "_" + std::to_string(i)));
      item->setAutoExclusive(false);
      buttons->addButton(item, i);
      grid->addWidget(item, i % perColumn, i / perColumn);
      host.Track(item, group);
    }
    // idClicked reports clicks and not setChecked, so a sync does not come back through this
    // connection.
    QObject::connect(buttons, &QButtonGroup::idClicked, host.Receiver(),
                     [this, &host, &group](int index) { RunAccelerator(group, index, host); });
    return box;
  }

  // Checks the item whose id equals the kit's index and unchecks the rest; an index of -1 matches
  // none and clears them all. That is possible only because the button group is not exclusive.
  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    if (property != ui::Property::ItemIndex)
      return ControlAdapter::Sync(control, widget, property, host);
    const int index = static_cast<ui::RadioGroup&>(control).ItemIndex();
    QButtonGroup& buttons = ItemsOf(widget);
    for (QAbstractButton* item : buttons.buttons()) {
      QSignalBlocker itemBlock(item);
      item->setChecked(buttons.id(item) == index);
    }
    // The item that Tab enters follows the checked one, so the focus policies must be worked out
    // again after each change of index.
    host.SyncFocusPolicy(control);
  }

  void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost&) const override {
    static_cast<QGroupBox&>(widget).setTitle(ToQString(control.Caption()));
  }

  void SyncFocusPolicy(ui::Control& control, QWidget& widget) const override {
    widget.setFocusPolicy(Qt::NoFocus);
    // Tab enters a group at its checked item only.
    const Qt::FocusPolicy tabOrClick = control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus;
    QWidget* entry = FocusWidget(control, widget);
    for (QAbstractButton* item : ItemsOf(widget).buttons())
      item->setFocusPolicy(item == entry ? tabOrClick : Qt::ClickFocus);
  }

  // When the index matches no button, as with -1, the first item stands in, so that Tab can still
  // enter the group. A group without items falls back to the box, which SyncFocusPolicy has set to
  // refuse the focus.
  QWidget* FocusWidget(ui::Control& control, QWidget& widget) const override {
    QButtonGroup& buttons = ItemsOf(widget);
    if (buttons.buttons().isEmpty()) return &widget;
    QAbstractButton* checked = buttons.button(static_cast<ui::RadioGroup&>(control).ItemIndex());
    return checked ? checked : buttons.buttons().front();
  }

  // Adds the items that Tab skips as well. The order then stays right when another item is
  // checked, and only the focus policies have to change.
  void AddTabStops(ui::Control&, QWidget& widget, std::vector<QWidget*>& chain) const override {
    for (QAbstractButton* item : ItemsOf(widget).buttons()) chain.push_back(item);
  }

  bool SaysOwnCaption() const override { return true; }

  void SetAccessible(ui::Control& control, QWidget& widget, const QString& name,
                     const QString& description) const override {
    ControlAdapter::SetAccessible(control, widget, name, description);
    auto& group = static_cast<const ui::RadioGroup&>(control);
    // A group framed by a title of its own groups its items on screen; one named
    // by a heading beside it does not, and items of two such groups ("$100")
    // would sound alike.
    const bool ownTitle = group.LabelledBy().empty() && !SpokenText(group.Caption()).isEmpty();
    // In a group named by a heading "Amount", the item "$100" is called "$100, Amount". Otherwise
    // the name is cleared, and Qt falls back to the button's own text. The buttons must still
    // match Items(), since at() throws for an index past its end.
    QButtonGroup& buttons = ItemsOf(widget);
    for (QAbstractButton* item : buttons.buttons()) {
      const int index = buttons.id(item);
      const QString caption = SpokenText(group.Items().at(static_cast<std::size_t>(index)));
      item->setAccessibleName(ownTitle || name.isEmpty() ? QString()
                                                         : caption + QStringLiteral(", ") + name);
    }
  }

  // Wraps at both ends: with 4 items, forward from 3 gives 4 % 4 = 0 and back from 0 gives (0 + 3)
  // % 4 = 3. An empty group leaves the key unhandled, which also keeps the remainder from dividing
  // by zero.
  bool KeyPress(ui::Control& control, QWidget&, const QKeyEvent& key,
                AdapterHost& host) const override {
    const std::optional<bool> forward = ArrowForward(key);
    if (!forward) return false;
    auto& group = static_cast<ui::RadioGroup&>(control);
    const int count = static_cast<int>(group.Items().size());
    if (count == 0) return false;
    int from = group.ItemIndex();
    // When the kit has no item chosen, the step starts from the one the buttons show as checked.
    // If there is none either, both directions go to item 0.
    if (from < 0) from = ItemsOf(*host.WidgetOf(group)).checkedId();
    const int to = from < 0 ? 0 : (from + (*forward ? 1 : count - 1)) % count;
    RunAccelerator(group, to, host);
    return true;
  }

  // Items are tried before the group's caption, so a letter they share picks the item. A match on
  // the caption gives -1, which RunAccelerator takes as entering the group without choosing
  // anything.
  std::optional<int> AcceleratorItem(ui::Control& control,
                                     const AcceleratorMatch& matches) const override {
    if (!control.CanFocus()) return std::nullopt;
    const auto& items = static_cast<ui::RadioGroup&>(control).Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (matches(items[i])) return static_cast<int>(i);
    if (matches(control.Caption())) return -1;
    return std::nullopt;
  }

  // An item picked, or the group entered at its checked item.
  void RunAccelerator(ui::Control& control, int item, AdapterHost& host) const override {
    // Clicks, arrow keys and accelerators all come through here, so a choice reaches the kit in
    // the same way whatever its source.
    auto& group = static_cast<ui::RadioGroup&>(control);
    host.UserAction(
        group,
        [&host, &group, item] {
          if (item >= 0)
            group.UserSelect(item);
          else
            host.GetForm().SetFocus(group);
        },
        ui::Property::ItemIndex);
  }
};

}  // namespace

const ControlAdapter& TheRadioGroupAdapter() {
  static const RadioGroupAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
