/*
 * Keeps the number behind a masked field in value_ or intValue_, depending on type_, and the
 * user's raw text in editText_ while it is being typed. UserEdit turns the text into the number at
 * once and keeps the text for display; EndEdit or a value setter drops it, and Text then formats
 * the number through the mask.
 */
#include "platform/picture_field.h"

#include <cmath>
#include <limits>

#include "finance/rounding.h"
#include "platform/form.h"
#include "platform/regional_settings.h"

namespace plenivar::ui {

PictureField::PictureField(Form& form, Control* parent, std::string name, FieldType type,
                           std::string_view mask)
    : Control(form, parent, std::move(name), ControlKind::PictureField), type_(type), mask_(mask) {
  SetTabStop(true);
}

double PictureField::AsFloat() const {
  return type_ == FieldType::Int16 ? intValue_ : value_;
}

std::int32_t PictureField::AsInteger() const {
  if (type_ == FieldType::Int16) return intValue_;
  double rounded = std::nearbyint(value_);
  // Written as a negated range test so that NaN, which fails both comparisons, gives 0 just like a
  // value outside 32 bits; the cast below would be undefined for either.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(rounded);
}

void PictureField::SetAsFloat(double value) {
  if (type_ == FieldType::Int16) {
    // A double given to a count field is rounded half to even, then wrapped.
    double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded)) rounded = 0;
    // fmod brings the value into a range the 64-bit cast can hold without changing its low 16
    // bits: 70000 becomes 4464.
    double wrapped = std::fmod(rounded, 65536.0);
    SetAsInteger(static_cast<std::int64_t>(wrapped));
    return;
  }
  double shown = std::isfinite(value) ? mask_.RoundToMask(value) : value;
  editText_.reset();
  value_ = shown == 0 ? 0.0 : shown;  // never a negative zero
  Changed(Property::Text);
}

void PictureField::SetAsInteger(std::int64_t value) {
  editText_.reset();
  // Goes through SetAsFloat for the mask's rounding. The two setters hand over to each other for
  // opposite types, so the calls end.
  if (type_ == FieldType::Double) {
    SetAsFloat(static_cast<double>(value));
    return;
  }
  intValue_ = WrapInt16(value);
  Changed(Property::Text);
}

std::string PictureField::Text() const {
  if (editText_) return *editText_;
  return mask_.Format(AsFloat(), CurrentRegionalSettings());
}

void PictureField::SetReadOnly(bool readOnly) {
  if (readOnly_ == readOnly) return;
  readOnly_ = readOnly;
  Changed(Property::ReadOnly);
}

void PictureField::UserEdit(std::string text) {
  if (readOnly_ || !CanFocus()) return;
  if (OwnerForm().ActiveControl() != this) OwnerForm().SetFocus(*this);
  // Parsed before the text is moved into editText_. Text that is not a number counts as 0 but
  // stays shown as typed.
  std::optional<double> parsed = mask_.Parse(text, CurrentRegionalSettings());
  double value = parsed.value_or(0);
  if (type_ == FieldType::Int16) {
    double rounded = std::nearbyint(value);
    intValue_ = WrapInt16(
        static_cast<std::int64_t>(std::fmod(std::isfinite(rounded) ? rounded : 0, 65536.0)));
  } else {
    value_ = std::isfinite(value) ? mask_.RoundToMask(value) : 0;
    if (value_ == 0) value_ = 0.0;
  }
  editText_ = std::move(text);
  if (OnChange) OnChange(*this);
}

void PictureField::EndEdit() {
  if (!editText_) return;
  editText_.reset();
  Changed(Property::Text);
}

void PictureField::SetLockedLook(bool locked) {
  SetColor(locked ? Color::Yellow : Color::Window);
  SetFontColor(locked ? Color::Black : Color::WindowText);
  SetReadOnly(locked);
  SetTabStop(!locked);
}

}  // namespace plenivar::ui
