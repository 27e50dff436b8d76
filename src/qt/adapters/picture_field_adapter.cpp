// A masked entry field: typing and any text set from outside go through its mask.
#include <QPointer>
#include <QSignalBlocker>
#include <memory>

#include "platform/picture_field.h"
#include "platform/regional_settings.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/picture_field_edit.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

class PictureFieldAdapter final : public FocusableAdapter {
 public:
  PictureFieldAdapter() : FocusableAdapter({ui::Property::Text, ui::Property::ReadOnly}) {}

  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& field = static_cast<ui::PictureField&>(control);
    auto* edit = new PictureFieldEdit(field, parent);
    // Qt tells of a typed edit by textEdited, then textChanged with the same text.
    auto typed = std::make_shared<QString>();
    QObject::connect(
        edit, &QLineEdit::textEdited, host.Receiver(), [&host, &field, typed](const QString& text) {
          *typed = text;
          host.RunUserEvent(&field, [&field, &text] { field.UserEdit(ToStdString(text)); });
        });
    QObject::connect(edit, &QLineEdit::textChanged, host.Receiver(),
                     [&host, edit, &field, typed](const QString& text) {
                       if (text == *typed) {
                         typed->clear();
                         return;
                       }
                       TextSet(field, edit, text, host);
                     });
    return edit;
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    auto& edit = static_cast<PictureFieldEdit&>(widget);
    if (property == ui::Property::Text)
      edit.SyncText();
    else if (property == ui::Property::ReadOnly)
      edit.setReadOnly(static_cast<ui::PictureField&>(control).ReadOnly());
    else
      FocusableAdapter::Sync(control, widget, property, host);
  }

 private:
  // A text set from outside the keyboard (an assistive technology setting the
  // value) reaches the field as typing would, within the mask; anything else
  // is put back.
  static void TextSet(ui::PictureField& field, PictureFieldEdit* edit, const QString& text,
                      AdapterHost& host) {
    const std::string set = ToStdString(text);
    if (set == field.Text()) return;
    QPointer<PictureFieldEdit> alive(edit);
    if (field.Mask().Fits(set, ui::CurrentRegionalSettings()))
      host.RunUserEvent(&field, [&field, set] { field.UserEdit(set); });
    if (alive && !host.Detached() && ToStdString(alive->text()) != field.Text()) {
      QSignalBlocker block(alive.data());
      alive->SyncText();
    }
  }
};

}  // namespace

const ControlAdapter& ThePictureFieldAdapter() {
  static const PictureFieldAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
