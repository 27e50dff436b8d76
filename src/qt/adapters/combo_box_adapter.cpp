// A combo box, a list to pick from or one that can be typed into as well.
#include <QComboBox>
#include <QLineEdit>

#include "platform/choice_controls.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// The item the kit's text names, and in a box that can be typed into the text
// itself; a text the user is typing is left alone, caret and all.
void SyncComboText(QComboBox& box, const ui::ComboBox& combo) {
  const QString text = ToQString(combo.Text());
  if (combo.Editable() && box.currentText() == text) return;
  box.setCurrentIndex(combo.ItemIndex());
  if (combo.Editable()) box.setEditText(text);
}

void SyncComboItems(QComboBox& box, const ui::ComboBox& combo) {
  box.clear();
  for (const auto& item : combo.Items()) box.addItem(ToQString(item));
  SyncComboText(box, combo);
}

class ComboBoxAdapter final : public FocusableAdapter {
 public:
  ComboBoxAdapter() : FocusableAdapter({ui::Property::Items, ui::Property::Text}) {}

  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& combo = static_cast<ui::ComboBox&>(control);
    auto* box = new QComboBox(parent);
    box->setEditable(combo.Editable());
    QObject::connect(box, &QComboBox::activated, host.Receiver(), [&host, &combo](int index) {
      // A box left with an item's exact text reports that item once more
      // after the focus has gone on: no pick.
      if (combo.Editable() && index == combo.ItemIndex()) return;
      host.UserAction(
          combo, [&combo, index] { combo.UserSelect(index); }, ui::Property::Text);
    });
    if (QLineEdit* edit = box->lineEdit()) {
      // The kit alone decides what a typed text means: no completion, no new items.
      box->setCompleter(nullptr);
      box->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(
          edit, &QLineEdit::textEdited, host.Receiver(), [&host, &combo](const QString& text) {
            host.RunUserEvent(&combo, [&combo, &text] { combo.UserEdit(ToStdString(text)); });
          });
    }
    return box;
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    auto& box = static_cast<QComboBox&>(widget);
    const auto& combo = static_cast<const ui::ComboBox&>(control);
    if (property == ui::Property::Text)
      SyncComboText(box, combo);
    else if (property == ui::Property::Items)
      SyncComboItems(box, combo);
    else
      FocusableAdapter::Sync(control, widget, property, host);
  }

  // The text part of an editable combo box is the same field to a reader.
  void SetAccessible(ui::Control& control, QWidget& widget, const QString& name,
                     const QString& description) const override {
    FocusableAdapter::SetAccessible(control, widget, name, description);
    if (QLineEdit* edit = static_cast<QComboBox&>(widget).lineEdit())
      FocusableAdapter::SetAccessible(control, *edit, name, description);
  }
};

}  // namespace

const ControlAdapter& TheComboBoxAdapter() {
  static const ComboBoxAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
