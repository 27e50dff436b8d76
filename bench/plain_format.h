#pragma once
// The anchor of the currency text: the standard library's two-decimal text,
// grouped, with the symbol before it.
#include <charconv>
#include <string>

#include "platform/regional_settings.h"

namespace plenivar::bench {

inline std::string PlainCurrency(double amount, const ui::RegionalSettings& rs) {
  char digits[32];
  const char* end =
      std::to_chars(digits, digits + sizeof digits, amount, std::chars_format::fixed, 2).ptr;
  const char* begin = digits;
  std::string text;
  if (*begin == '-') {
    text += '-';
    ++begin;
  }
  text += rs.currencySymbol;
  const auto whole = static_cast<int>(end - begin) - 3;
  for (int i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) text += rs.thousandsSeparator;
    text += begin[i];
  }
  text += rs.decimalSeparator;
  text.append(end - 2, end);
  return text;
}

}  // namespace plenivar::bench
