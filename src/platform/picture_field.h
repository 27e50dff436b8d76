#pragma once
// The masked numeric entry field. It holds a double or a 16-bit signed integer;
// reading it gives the value as it shows (rounded to its mask's decimals), and
// a 16-bit field keeps the low 16 bits of whatever it is given. A read-only
// field is a result field.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/picture_mask.h"

namespace plenivar::ui {

enum class FieldType { Double, Int16 };

class PictureField : public Control {
 public:
  PictureField(Form& form, Control* parent, std::string name, FieldType type,
               std::string_view mask);

  FieldType Type() const { return type_; }
  const PictureMask& Mask() const { return mask_; }

  double AsFloat() const;
  std::int32_t AsInteger() const;
  // From code: no handler runs. An Int16 field rounds a double half to even.
  void SetAsFloat(double value);
  void SetAsInteger(std::int64_t value);

  // The text the field shows: the user's text while being edited, else the formatted value.
  std::string Text() const;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);

  // The user's typing. The value follows the text at once; OnChange runs.
  void UserEdit(std::string text);
  bool Editing() const { return editText_.has_value(); }
  // The focus left: the text is shown formatted again.
  void EndEdit();

  // Sets the look of a computed field (yellow, black, read-only, no tab stop)
  // or of an entry field (window colours, editable, tab stop).
  void SetLockedLook(bool locked);

  Event OnChange;

 private:
  FieldType type_;
  PictureMask mask_;
  double value_ = 0;
  std::int16_t intValue_ = 0;
  std::optional<std::string> editText_;
  bool readOnly_ = false;
};

}  // namespace plenivar::ui
