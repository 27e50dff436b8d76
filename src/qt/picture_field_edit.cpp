#include "qt/picture_field_edit.h"

#include <QFocusEvent>

#include "platform/regional_settings.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

MaskValidator::MaskValidator(const ui::PictureMask& mask, const PictureFieldEdit& edit)
    : QValidator(nullptr), mask_(mask), edit_(edit) {}

QValidator::State MaskValidator::validate(QString& input, int& /*pos*/) const {
  const ui::RegionalSettings& rs = ui::CurrentRegionalSettings();
  std::optional<ui::TypedDigits> typed = mask_.CountTyped(ToStdString(input), rs);
  if (!typed) return Invalid;
  if (typed->integer <= mask_.IntegerDigits() && typed->decimals <= mask_.Decimals())
    return Acceptable;
  // Too wide: allowed only as a step down from a wider text already shown.
  std::optional<ui::TypedDigits> before = mask_.CountTyped(ToStdString(edit_.AcceptedText()), rs);
  if (before && typed->integer <= before->integer && typed->decimals <= before->decimals &&
      input.size() < edit_.AcceptedText().size())
    return Acceptable;
  return Invalid;
}

PictureFieldEdit::PictureFieldEdit(ui::PictureField& field, QWidget* parent)
    : QLineEdit(parent), field_(field) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(field.Mask().MaxLength());
  auto* validator = new MaskValidator(field.Mask(), *this);
  validator->setParent(this);
  setValidator(validator);
  setFrame(true);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  // textChanged comes after the validator accepted an edit, and for set texts.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  SyncText();
}

void PictureFieldEdit::SyncText() {
  QString text = ToQString(field_.Text());
  // QLineEdit cuts a set text to maxLength: let a too-wide value through whole.
  setMaxLength(std::max(field_.Mask().MaxLength(), static_cast<int>(text.size())));
  if (this->text() != text) {
    setText(text);
    if (!hasFocus()) setCursorPosition(0);
  }
  accepted_ = this->text();
}

void PictureFieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A menu or another window only borrows the focus: the caret stays.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
    setCursorPosition(0);
}

}  // namespace plenivar::qt
