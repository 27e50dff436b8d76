#pragma once
// The entry widget of a PictureField: a right-aligned line edit whose typing
// is limited by the field's picture mask under the regional settings in force.
#include <QLineEdit>
#include <QValidator>

#include "platform/picture_field.h"

namespace plenivar::qt {

class PictureFieldEdit;

// Accepts a text the mask can show (see PictureMask::Fits). A value shown
// wider than the mask may still be shortened.
class MaskValidator : public QValidator {
  Q_OBJECT

 public:
  MaskValidator(const ui::PictureMask& mask, const PictureFieldEdit& edit);
  State validate(QString& input, int& pos) const override;

 private:
  const ui::PictureMask& mask_;
  const PictureFieldEdit& edit_;
};

class PictureFieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  PictureFieldEdit(ui::PictureField& field, QWidget* parent);
  ui::PictureField& Field() const { return field_; }
  // Shows the field's text; a value wider than the mask is still shown whole.
  // Away from the focus a value wider than the box shows its leading part.
  void SyncText();
  // The text before the edit being checked.
  const QString& AcceptedText() const { return accepted_; }

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  ui::PictureField& field_;
  QString accepted_;
};

}  // namespace plenivar::qt
