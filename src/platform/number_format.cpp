#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace plenivar::ui {
namespace {

// 21 correctly rounded digits decide every cut before the 21st digit, except
// when the part after the cut reads exactly 5000...: then the value may lie on
// either side of the half, and only its exact digits tell.
constexpr int kFastDigits = 21;
// No double has more than 767 significant decimal digits, so this many are all
// exact; every digit after them is zero.
constexpr int kExactDigits = 780;
constexpr int kMaxDecimals = 400;

// The first `count` digits of `magnitude` (finite, > 0), correctly rounded, and
// the exponent E with magnitude ~ 0.d1d2... x 10^E.
int LeadingDigits(double magnitude, int count, char* out) {
  char text[kExactDigits + 16];
  auto end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, count - 1)
          .ptr;
  // The text is "d.ddd...e-xx", or "de-xx" for one digit.
  out[0] = text[0];
  const char* exponentText = text + 2;
  if (count > 1) {
    std::memcpy(out + 1, text + 2, count - 1);
    exponentText = text + count + 2;
  }
  if (*exponentText == '+') ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, end, exponent);
  return exponent + 1;
}

struct Rounded {
  int count = 0;  // digits held, 0 for zero; every digit after them is zero
  int exponent = 0;
};

// Up to this many significant digits, a cut of the shortest form that reads
// back as the value rounds as the exact value does: the half between two
// neighbours at the cut lies farther from the value than one unit in the last
// place, so no half lies between the value and its shortest form unless the
// shortest form is that half itself.
constexpr int kShortestCutDigits = 15;

// |value| rounded half away from zero to `count` (>= 1) significant digits
// from its exact decimal expansion, trailing zeros kept. Rarely needed, so
// kept out of line: its large buffers stay off the common path.
[[gnu::cold, gnu::noinline]] Rounded RoundMagnitudeExactly(double magnitude, int count, char* out);

void RoundUp(char* digits, int keep, int& exponent) {
  int i = keep - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i >= 0) {
    ++digits[i];
  } else {
    digits[0] = '1';
    ++exponent;
  }
}

// |value| rounded half away from zero to `count` (>= 1) significant digits;
// at most `count` digits are held. `out` holds kExactDigits characters.
Rounded RoundMagnitude(double magnitude, int count, char* out) {
  // Below the normal range a double holds fewer digits than the shortest form suggests.
  if (count > kShortestCutDigits || magnitude < std::numeric_limits<double>::min())
    return RoundMagnitudeExactly(magnitude, count, out);
  // The shortest text that reads back as the value: "d.ddde-xx" or "de+xx".
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const char* e = end - 4;  // the exponent: "e", a sign and two or three digits
  if (*e != 'e') --e;
  out[0] = text[0];
  int length = 1;
  for (const char* p = text + 2; p < e; ++p) out[length++] = *p;
  int exponent = 0;
  for (const char* p = e + 2; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  exponent = (e[1] == '-' ? -exponent : exponent) + 1;
  if (length <= count) return {length, exponent};
  // A shortest form that is itself the half at the cut leaves the exact
  // value on either side of it.
  if (length == count + 1 && out[count] == '5') return RoundMagnitudeExactly(magnitude, count, out);
  if (out[count] >= '5') RoundUp(out, count, exponent);
  return {count, exponent};
}

Rounded RoundMagnitudeExactly(double magnitude, int count, char* out) {
  char digits[kExactDigits];
  int available = kFastDigits;
  int exponent = LeadingDigits(magnitude, kFastDigits, digits);
  int keep = std::min(count, kExactDigits);
  bool exact = keep >= kFastDigits;
  if (!exact && digits[keep] == '5')
    exact = std::all_of(digits + keep + 1, digits + kFastDigits, [](char c) { return c == '0'; });
  if (exact) {
    available = kExactDigits;
    exponent = LeadingDigits(magnitude, kExactDigits, digits);
  }
  bool up = keep < available && digits[keep] >= '5';
  std::memcpy(out, digits, keep);
  if (up) RoundUp(out, keep, exponent);
  return {keep, exponent};
}

// Rounds digits already held (an exact decimal) to `decimals` places.
Rounded RoundDigitsToDecimals(char* digits, Rounded value, int decimals) {
  int keep = value.exponent + decimals;
  if (keep >= value.count) return value;
  if (keep < 0) return {};
  bool up = digits[keep] >= '5';
  if (keep == 0) {
    if (!up) return {};
    digits[0] = '1';
    return {1, value.exponent + 1};
  }
  if (up) RoundUp(digits, keep, value.exponent);
  return {keep, value.exponent};
}

// Builds a short text on the stack and spills to the heap only when it grows
// long, so that a typical formatted number costs one small string.
class TextBuilder {
 public:
  // Room for n more characters, to be written at once.
  char* Claim(std::size_t n) {
    if (!onHeap_ && size_ + n <= kInline) {
      char* at = inline_ + size_;
      size_ += n;
      return at;
    }
    if (!onHeap_) {
      heap_.assign(inline_, size_);
      onHeap_ = true;
    }
    const std::size_t old = heap_.size();
    heap_.resize(old + n);
    return heap_.data() + old;
  }
  void Put(char c) { *Claim(1) = c; }
  void Put(std::string_view text) { Copy(text, Claim(text.size())); }
  void PutInteger(int value) {
    char text[16];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Put(std::string_view(text, end - text));
  }
  std::string Take() { return onHeap_ ? std::move(heap_) : std::string(inline_, size_); }

  // Separators and symbols are a character or two: no call for them.
  static char* Copy(std::string_view text, char* at) {
    for (char c : text) *at++ = c;
    return at;
  }

 private:
  static constexpr std::size_t kInline = 96;
  char inline_[kInline];
  std::size_t size_ = 0;
  bool onHeap_ = false;
  std::string heap_;
};

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Plain form: integer part (grouped if asked), then the decimals that the
// digits have, filled up with zeros to at least `minDecimals`.
struct PlainForm {
  PlainForm(Rounded value, int minDecimals, const RegionalSettings& rs, bool grouped)
      : value(value),
        separator(grouped ? std::string_view(rs.thousandsSeparator) : std::string_view()),
        separators(value.exponent > 3 && !separator.empty() ? (value.exponent - 1) / 3 : 0),
        decimals(std::max(std::max(value.count - value.exponent, 0), minDecimals)),
        decimalSeparator(rs.decimalSeparator) {}

  std::size_t Length() const {
    return std::max(value.exponent, 1) + separators * separator.size() +
           (decimals > 0 ? decimals + 1 : 0);
  }
  char* Write(const char* digits, char* at) const {
    const int e = value.exponent;
    if (e <= 0) {
      *at++ = '0';
    } else {
      int untilSeparator = separators > 0 ? (e - 1) % 3 + 1 : e;
      for (int i = 0; i < e; ++i) {
        if (untilSeparator == 0) {
          at = TextBuilder::Copy(separator, at);
          untilSeparator = 3;
        }
        --untilSeparator;
        *at++ = i < value.count ? digits[i] : '0';
      }
    }
    if (decimals == 0) return at;
    *at++ = decimalSeparator;
    for (int j = 0; j < decimals; ++j) {
      const int i = e + j;
      *at++ = i >= 0 && i < value.count ? digits[i] : '0';
    }
    return at;
  }

  Rounded value;
  std::string_view separator;
  int separators;
  int decimals;
  char decimalSeparator;
};

void PutPlain(TextBuilder& out, const char* digits, Rounded value, int minDecimals,
              const RegionalSettings& rs, bool grouped) {
  const PlainForm form(value, minDecimals, rs, grouped);
  form.Write(digits, out.Claim(form.Length()));
}

void PutScientific(TextBuilder& out, const char* digits, Rounded value,
                   const RegionalSettings& rs) {
  out.Put(digits[0]);
  if (value.count > 1) {
    out.Put(rs.decimalSeparator);
    out.Put(std::string_view(digits + 1, value.count - 1));
  }
  out.Put('E');
  out.PutInteger(value.exponent - 1);
}

// General form of digits rounded to `precision` significant digits.
std::string GeneralText(const char* digits, Rounded value, bool negative, int precision,
                        const RegionalSettings& rs) {
  while (value.count > 0 && digits[value.count - 1] == '0') --value.count;
  if (value.count == 0) return "0";
  TextBuilder out;
  if (negative) out.Put('-');
  if (value.exponent > precision || value.exponent < -3)
    PutScientific(out, digits, value, rs);
  else
    PutPlain(out, digits, value, 0, rs, false);
  return out.Take();
}

int ClampPrecision(int precision) {
  return std::clamp(precision, 1, kExactDigits);
}

enum class Style { Fixed, Number, Currency };

// The text of digits already rounded to `decimals` places, in `style`.
std::string DecimalText(const char* digits, Rounded rounded, bool negative, int decimals,
                        const RegionalSettings& rs, Style style) {
  if (rounded.count == 0) negative = false;  // what rounds to zero shows no sign

  // The text is measured first and written once into its string.
  const PlainForm plain(rounded, decimals, rs, style != Style::Fixed);
  std::string_view before;
  std::string_view after;
  std::string_view symbol = rs.currencySymbol;
  if (style != Style::Currency) {
    before = negative ? "-" : "";
    symbol = {};
  } else {
    if (negative && rs.negativeCurrency == NegativeCurrency::MinusBefore) before = "-";
    if (negative && rs.negativeCurrency == NegativeCurrency::Parentheses) before = "(";
    if (negative && rs.negativeCurrency == NegativeCurrency::Parentheses) after = ")";
    if (negative && rs.negativeCurrency == NegativeCurrency::MinusAfter) after = "-";
  }
  const bool symbolFirst = rs.currencyPosition == CurrencyPosition::Before ||
                           rs.currencyPosition == CurrencyPosition::BeforeWithSpace;
  const bool spaced =
      !symbol.empty() && (rs.currencyPosition == CurrencyPosition::BeforeWithSpace ||
                          rs.currencyPosition == CurrencyPosition::AfterWithSpace);
  std::string text(before.size() + symbol.size() + spaced + plain.Length() + after.size(), '\0');
  char* at = TextBuilder::Copy(before, text.data());
  if (symbolFirst) {
    at = TextBuilder::Copy(symbol, at);
    if (spaced) *at++ = ' ';
  }
  at = plain.Write(digits, at);
  if (!symbolFirst) {
    if (spaced) *at++ = ' ';
    at = TextBuilder::Copy(symbol, at);
  }
  TextBuilder::Copy(after, at);
  return text;
}

std::string FormatWithDecimals(double value, int precision, int decimals,
                               const RegionalSettings& rs, Style style) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  precision = ClampPrecision(precision);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  char digits[kExactDigits];
  Rounded rounded;
  const bool negative = value < 0;
  if (value != 0) {
    rounded = RoundMagnitude(std::fabs(value), precision, digits);
    if (rounded.exponent > precision) return GeneralText(digits, rounded, negative, precision, rs);
    rounded = RoundDigitsToDecimals(digits, rounded, decimals);
  }
  return DecimalText(digits, rounded, negative, decimals, rs, style);
}

// Whole cents of up to 15 digits: every such amount's shortest text is its
// cents with two decimals, which is what the general path rounds it to.
constexpr std::int64_t kWholeCentsLimit = 1'000'000'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string FormatGeneral(double value, int precision, const RegionalSettings& rs) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  precision = ClampPrecision(precision);
  char digits[kExactDigits];
  Rounded rounded = RoundMagnitude(std::fabs(value), precision, digits);
  return GeneralText(digits, rounded, value < 0, precision, rs);
}

std::string FormatFixed(double value, int precision, int decimals, const RegionalSettings& rs) {
  return FormatWithDecimals(value, precision, decimals, rs, Style::Fixed);
}

std::string FormatNumber(double value, int precision, int decimals, const RegionalSettings& rs) {
  return FormatWithDecimals(value, precision, decimals, rs, Style::Number);
}

std::string FormatCurrency(double value, int precision, int decimals, const RegionalSettings& rs) {
  return FormatWithDecimals(value, precision, decimals, rs, Style::Currency);
}

std::optional<std::int64_t> WholeCents(double amount) {
  const double cents = std::nearbyint(amount * 100.0);
  if (!(std::fabs(cents) < static_cast<double>(kWholeCentsLimit)) || cents / 100.0 != amount)
    return std::nullopt;
  return static_cast<std::int64_t>(cents);
}

std::string FormatCurrencyCents(std::int64_t cents, const RegionalSettings& rs) {
  if (cents <= -kWholeCentsLimit || cents >= kWholeCentsLimit)
    return FormatCurrency(static_cast<double>(cents) / 100.0, 15, 2, rs);
  char digits[24];
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  Rounded rounded;
  if (magnitude != 0) {
    const int count =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    rounded = {count, count - 2};
  }
  return DecimalText(digits, rounded, cents < 0, 2, rs, Style::Currency);
}

std::string NumberText(double value, const RegionalSettings& rs) {
  return FormatGeneral(value, 15, rs);
}

std::optional<double> ParseNumberText(std::string_view text, const RegionalSettings& rs) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::string normal;  // sign, digits, "." and exponent in the form from_chars reads
  normal.reserve(n + 1);
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  int digits = 0;
  int integerDigits = 0;  // significant digits before the separator
  int leadingFractionZeros = 0;
  bool separator = false;
  bool significant = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      if (c != '0') significant = true;
      if (!separator && significant) ++integerDigits;
      if (separator && !significant) ++leadingFractionZeros;
      normal.push_back(c);
    } else if (c == rs.decimalSeparator && !separator) {
      separator = true;
      normal.push_back('.');
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    normal.push_back('e');
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      if (negativeExponent) normal.push_back('-');
      ++i;
    }
    int exponentDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
      normal.push_back(text[i]);
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  double value = 0;
  auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (!significant) return normal[0] == '-' ? -0.0 : 0.0;
    // Too small to hold gives zero; too large is not a number we can read.
    long long magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    if (magnitude > 0) return std::nullopt;
    return normal[0] == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return value;
}

std::string IntegerText(std::int64_t value) {
  char text[24];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 32;  // beyond any 32-bit value
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  bool sign = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    sign = true;
    ++i;
  }
  int base = 10;
  if (!sign && i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (!sign && n - i >= 2 && text[i] == '0' && text[i + 1] == 'x') {
    base = 16;
    i += 2;
  }
  if (i == n) return std::nullopt;
  std::int64_t value = 0;
  for (; i < n; ++i) {
    int digit = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = std::min(value * base + digit, kLimit);
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

DecimalDigits RoundToSignificant(double value, int digits) {
  DecimalDigits result;
  result.negative = value < 0;
  if (!std::isfinite(value) || value == 0) return result;
  char buffer[kExactDigits];
  const int count = ClampPrecision(digits);
  Rounded rounded = RoundMagnitude(std::fabs(value), count, buffer);
  result.digits.assign(buffer, rounded.count);
  result.digits.resize(count, '0');
  result.exponent = rounded.exponent;
  return result;
}

DecimalDigits RoundToDecimals(const DecimalDigits& value, int decimals) {
  DecimalDigits result = value;
  Rounded rounded = RoundDigitsToDecimals(
      result.digits.data(), {static_cast<int>(result.digits.size()), value.exponent}, decimals);
  result.digits.resize(rounded.count);
  result.exponent = rounded.count == 0 ? 0 : rounded.exponent;
  if (rounded.count == 0) result.negative = false;
  return result;
}

}  // namespace plenivar::ui
