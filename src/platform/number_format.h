#pragma once
// The display forms of numbers, the fixed number and integer texts of the
// document and INI files, and their reading back. Every function takes the
// regional settings to use; none of them depends on the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/regional_settings.h"

namespace plenivar::ui {

// The value rounded to p significant digits (an exact half away from zero) and
// written in its shortest plain form; scientific when the integer part has more
// than p digits or a non-zero magnitude is below 0.0001.
std::string FormatGeneral(double value, int precision, const RegionalSettings& rs);
// Rounded to p significant digits, then to d decimals; exactly d decimals.
// A value whose integer part has more than p digits is written in general(p).
std::string FormatFixed(double value, int precision, int decimals, const RegionalSettings& rs);
// As fixed, with thousands separators.
std::string FormatNumber(double value, int precision, int decimals, const RegionalSettings& rs);
// As number, with the currency symbol and the negative currency form.
std::string FormatCurrency(double value, int precision, int decimals, const RegionalSettings& rs);

// A whole number of cents, when the amount is one that can be written from
// its integer: the amount is the double nearest to cents / 100 and has at
// most 15 significant digits.
std::optional<std::int64_t> WholeCents(double amount);
// FormatCurrency(cents / 100.0, 15, 2, rs), the same text, written from the
// integer; `cents` as WholeCents gives it.
std::string FormatCurrencyCents(std::int64_t cents, const RegionalSettings& rs);

// The number text of documents and INI files: general form with 15 significant
// digits, exponent form outside 0.0001 to 1E15, the regional decimal separator.
std::string NumberText(double value, const RegionalSettings& rs);
// Optional blanks, sign, digits with one decimal separator, an exponent, blanks.
std::optional<double> ParseNumberText(std::string_view text, const RegionalSettings& rs);
// An integer text: optional "-" and digits.
std::string IntegerText(std::int64_t value);
// Optional blanks and sign, digits, nothing after; "$" or "0x" for hexadecimal
// without a sign; the value must fit 32 bits.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

// The decimal digits of |value| rounded to `digits` significant digits, an exact
// half away from zero: value = 0.d1d2...dn x 10^exponent (trailing zeros kept).
struct DecimalDigits {
  std::string digits;  // empty for zero
  int exponent = 0;
  bool negative = false;
};
DecimalDigits RoundToSignificant(double value, int digits);
// Rounds to `decimals` places after the decimal point, an exact half away from zero.
DecimalDigits RoundToDecimals(const DecimalDigits& value, int decimals);

}  // namespace plenivar::ui
