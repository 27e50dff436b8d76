#pragma once
// Picture masks of the numeric entry fields: "$" stands for the currency
// symbol, "#" and "9" and "i" for digits, "," for the thousands separator,
// "." for the decimal separator and "%" for itself.
#include <optional>
#include <string>
#include <string_view>

#include "platform/regional_settings.h"

namespace plenivar::ui {

// The digits of a typed text before and after its decimal separator.
struct TypedDigits {
  int integer = 0;
  int decimals = 0;
};

class PictureMask {
 public:
  explicit PictureMask(std::string_view mask);

  const std::string& Text() const { return mask_; }
  int Decimals() const { return decimals_; }
  int IntegerDigits() const { return integerDigits_; }
  bool Currency() const { return currency_; }
  bool Percent() const { return percent_; }
  bool Grouped() const { return grouped_; }
  // "#" and "i" take a minus sign; a mask of "9"s takes digits only.
  bool Signed() const { return signed_; }
  // The most characters a user may type.
  int MaxLength() const { return static_cast<int>(mask_.size()); }

  // The value as the field shows it; a value too wide for the mask is still
  // shown in full, never cut or thrown.
  std::string Format(double value, const RegionalSettings& rs) const;
  // The value of the field's text (symbols, separators and blanks ignored);
  // empty text is 0; nothing for text that is not a number.
  std::optional<double> Parse(std::string_view text, const RegionalSettings& rs) const;
  // The value rounded to the mask's decimals, as a read of the field gives it.
  double RoundToMask(double value) const;
  // Whether a typed character is one the field accepts.
  bool AcceptsTyped(char32_t ch, const RegionalSettings& rs) const;
  // The digits of a text the user typed; nothing when it holds a character the
  // field does not take, a second decimal separator, or a sign that the mask
  // does not allow or that comes after a digit.
  std::optional<TypedDigits> CountTyped(std::string_view text, const RegionalSettings& rs) const;
  // Whether the mask can show a typed text: no more digits before and after
  // the separator than it holds.
  bool Fits(std::string_view text, const RegionalSettings& rs) const;

 private:
  std::string mask_;
  int decimals_ = 0;
  int integerDigits_ = 0;
  bool currency_ = false;
  bool percent_ = false;
  bool grouped_ = false;
  bool signed_ = false;
};

}  // namespace plenivar::ui
