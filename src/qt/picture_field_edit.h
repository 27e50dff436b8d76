#pragma once
// The entry widget of a PictureField: a right-aligned line edit whose typing
// is limited by the field's picture mask under the regional settings in force.
#include <QLineEdit>
#include <QValidator>

#include "platform/picture_field.h"

namespace plenivar::qt {

// Accepts a text when the mask accepts every character in it, with at most one
// decimal separator and one minus sign.
class MaskValidator : public QValidator {
  Q_OBJECT

 public:
  MaskValidator(const ui::PictureMask& mask, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  const ui::PictureMask& mask_;
};

class PictureFieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  PictureFieldEdit(ui::PictureField& field, QWidget* parent);
  ui::PictureField& Field() const { return field_; }
  // Shows the field's text; a value wider than the mask is still shown whole.
  void SyncText();

 private:
  ui::PictureField& field_;
};

}  // namespace plenivar::qt
