#include "qt/picture_field_edit.h"

#include "platform/regional_settings.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

MaskValidator::MaskValidator(const ui::PictureMask& mask, QObject* parent)
    : QValidator(parent), mask_(mask) {}

QValidator::State MaskValidator::validate(QString& input, int& /*pos*/) const {
  const ui::RegionalSettings& rs = ui::CurrentRegionalSettings();
  const char32_t point = static_cast<unsigned char>(rs.decimalSeparator);
  int points = 0;
  int minuses = 0;
  for (char32_t ch : input.toUcs4()) {
    if (!mask_.AcceptsTyped(ch, rs)) return Invalid;
    if (ch == point && ++points > 1) return Invalid;
    if (ch == U'-' && ++minuses > 1) return Invalid;
  }
  return Acceptable;
}

PictureFieldEdit::PictureFieldEdit(ui::PictureField& field, QWidget* parent)
    : QLineEdit(parent), field_(field) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(field.Mask().MaxLength());
  setValidator(new MaskValidator(field.Mask(), this));
  setFrame(true);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  SyncText();
}

void PictureFieldEdit::SyncText() {
  QString text = ToQString(field_.Text());
  // QLineEdit cuts a set text to maxLength: let a too-wide value through whole.
  setMaxLength(std::max(field_.Mask().MaxLength(), static_cast<int>(text.size())));
  if (this->text() != text) setText(text);
}

}  // namespace plenivar::qt
