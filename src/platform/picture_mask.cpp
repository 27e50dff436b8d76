/*
 * Turns a mask string into digit counts and flags, then formats, parses, rounds and checks numbers
 * by them. Format and RoundToMask share MaskDigits, so the value read back matches the digits
 * shown. Parse is looser: it uses none of the mask's flags, only the regional settings. Typed text
 * goes through AcceptsTyped for its characters, CountTyped for the order of sign and separator,
 * and Fits for the mask's digit counts.
 */
#include "platform/picture_mask.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/number_format.h"

namespace plenivar::ui {
namespace {

// Enough significant digits to tell every double apart, so that the shown text
// reads back as the same value; the decimals of the mask are rounded from them,
// as the display formats round from their precision.
constexpr int kMaskPrecision = 17;

// Rounds twice, first to 17 significant digits: 0.285 is held as 0.28499999999999998, so two
// decimals give 0.28.
DecimalDigits MaskDigits(double value, int decimals) {
  return RoundToDecimals(RoundToSignificant(value, kMaskPrecision), decimals);
}

// The digits in plain form, grouped if asked, with exactly `decimals` decimals;
// never in exponent form, however large.
void AppendPlain(std::string& out, const DecimalDigits& d, int decimals, const RegionalSettings& rs,
                 bool grouped) {
  // The digits are a fraction scaled by a power of ten: "12345" with exponent 3 and two decimals
  // gives 123.45, and "5" with exponent -1 gives 0.05. Positions outside the digits are filled
  // with zeros.
  const int count = static_cast<int>(d.digits.size());
  const int e = count == 0 ? 0 : d.exponent;
  if (e <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < e; ++i) {
      // Groups are counted from the right: with e = 7, separators go before i = 1 and i = 4, as in
      // 1,234,567.
      if (grouped && i > 0 && (e - i) % 3 == 0) out += rs.thousandsSeparator;
      out.push_back(i < count ? d.digits[i] : '0');
    }
  }
  if (decimals == 0) return;
  out.push_back(rs.decimalSeparator);
  for (int j = 0; j < decimals; ++j) {
    int i = e + j;
    out.push_back(i >= 0 && i < count ? d.digits[i] : '0');
  }
}

// The code points of a UTF-8 text; a byte that starts no valid sequence stands
// for itself.
template <typename F>
void ForEachCodePoint(std::string_view text, F&& f) {
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text is taken byte by byte, so the loop below never
    // reads past it.
    if (i + length > text.size()) length = 1;
    // The shifted mask keeps the lead byte's payload bits: for the bytes E2 82 AC it leaves 2, and
    // the loop builds 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    f(cp);
    i += length;
  }
}

bool ContainsCodePoint(std::string_view text, char32_t ch) {
  bool found = false;
  ForEachCodePoint(text, [&](char32_t cp) { found = found || cp == ch; });
  return found;
}

// Blanks a regional format may put between a number and its symbol or groups.
constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

}  // namespace

// "$#,##9.99" gives four integer digits, two decimals and the currency, grouped and signed flags.
// Other characters are ignored here but still count towards MaxLength.
PictureMask::PictureMask(std::string_view mask) : mask_(mask) {
  bool afterPoint = false;
  for (char c : mask_) {
    switch (c) {
      case '#':
      case 'i':
        signed_ = true;
        ++(afterPoint ? decimals_ : integerDigits_);
        break;
      case '9':
        ++(afterPoint ? decimals_ : integerDigits_);
        break;
      case '.':
        afterPoint = true;
        break;
      case ',':
        grouped_ = true;
        break;
      case '$':
        currency_ = true;
        break;
      case '%':
        percent_ = true;
        break;
      default:
        break;
    }
  }
}

std::string PictureMask::Format(double value, const RegionalSettings& rs) const {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  DecimalDigits d = MaskDigits(value, decimals_);
  std::string body;
  AppendPlain(body, d, decimals_, rs, grouped_);

  std::string out;
  // The minus goes before the currency symbol: -1234.5 under "$#,##9.99" shows as -$1,234.50 with
  // the United States settings.
  if (d.negative) out.push_back('-');
  if (currency_) {
    switch (rs.currencyPosition) {
      case CurrencyPosition::Before:
        out += rs.currencySymbol + body;
        break;
      case CurrencyPosition::BeforeWithSpace:
        out += rs.currencySymbol + " " + body;
        break;
      case CurrencyPosition::After:
        out += body + rs.currencySymbol;
        break;
      case CurrencyPosition::AfterWithSpace:
        out += body + " " + rs.currencySymbol;
        break;
    }
  } else {
    out += body;
  }
  if (percent_) out.push_back('%');
  return out;
}

std::optional<double> PictureMask::Parse(std::string_view text, const RegionalSettings& rs) const {
  auto skip = [&](std::string_view rest) -> size_t {
    // An empty symbol would match any text with length 0 and end the lookup before the checks that
    // follow.
    if (!rs.currencySymbol.empty() && rest.starts_with(rs.currencySymbol))
      return rs.currencySymbol.size();
    // Skipped before the decimal separator is looked for: with the German settings "1.234,56"
    // loses its dot and is read as 1234.56.
    if (!rs.thousandsSeparator.empty() && rest.starts_with(rs.thousandsSeparator))
      return rs.thousandsSeparator.size();
    if (rest.front() == '%') return 1;
    for (std::string_view blank : kBlanks)
      if (rest.starts_with(blank)) return blank.size();
    return 0;
  };
  std::string number;  // "-", digits and "." as from_chars reads them
  bool separator = false;
  bool digits = false;
  bool nonZeroInteger = false;
  for (size_t i = 0; i < text.size();) {
    if (size_t n = skip(text.substr(i))) {
      i += n;
      continue;
    }
    char c = text[i++];
    if (c >= '0' && c <= '9') {
      digits = true;
      // Exponents are not accepted, so only a nonzero integer digit can lead to overflow; without
      // one, an out-of-range result is an underflow.
      if (!separator && c != '0') nonZeroInteger = true;
      number.push_back(c);
    } else if (c == rs.decimalSeparator && !separator) {
      separator = true;
      number.push_back('.');
    } else if (c == '-' && number.empty()) {
      number.push_back('-');
    } else {
      return std::nullopt;
    }
  }
  // Text of only symbols and blanks counts as empty, while a lone "-" or decimal separator has no
  // digits and is refused.
  if (number.empty()) return 0.0;
  if (!digits) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Digits far below the smallest double read as zero; beyond the largest, as nothing.
    if (nonZeroInteger) return std::nullopt;
    return 0.0;
  }
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value + 0.0;  // no negative zero
}

double PictureMask::RoundToMask(double value) const {
  if (!std::isfinite(value)) return value;
  // 1234.567 with two decimals has the digits 123457 and exponent 4, read back from "0.123457e4"
  // as 1234.57.
  DecimalDigits d = MaskDigits(value, decimals_);
  if (d.digits.empty()) return 0.0;
  // The same digits the field shows, read back: 0.<digits> x 10^exponent.
  std::string text = "0." + d.digits + "e";
  char exponent[16];
  text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, d.exponent).ptr);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return d.negative ? -result : result;
}

bool PictureMask::AcceptsTyped(char32_t ch, const RegionalSettings& rs) const {
  if ((ch >= U'0' && ch <= U'9') || (ch == U'-' && signed_)) return true;
  // The cast keeps a separator byte above 0x7F from turning negative where char is signed, which
  // would never equal ch.
  if (decimals_ > 0 && ch == static_cast<unsigned char>(rs.decimalSeparator)) return true;
  if (grouped_ && ContainsCodePoint(rs.thousandsSeparator, ch)) return true;
  if (percent_ && ch == U'%') return true;
  if (currency_) {
    if (ContainsCodePoint(rs.currencySymbol, ch)) return true;
    bool spaced = rs.currencyPosition == CurrencyPosition::BeforeWithSpace ||
                  rs.currencyPosition == CurrencyPosition::AfterWithSpace;
    if (spaced && ch == U' ') return true;
  }
  return false;
}

std::optional<TypedDigits> PictureMask::CountTyped(std::string_view text,
                                                   const RegionalSettings& rs) const {
  const char32_t point = static_cast<unsigned char>(rs.decimalSeparator);
  TypedDigits digits;
  bool afterPoint = false;
  bool signSeen = false;
  bool fits = true;
  ForEachCodePoint(text, [&](char32_t ch) {
    // ForEachCodePoint cannot be stopped early, so the rest of the text is passed over once
    // something has failed.
    if (!fits) return;
    if (!AcceptsTyped(ch, rs)) {
      fits = false;
    } else if (ch >= U'0' && ch <= U'9') {
      ++(afterPoint ? digits.decimals : digits.integer);
    } else if (ch == point) {
      fits = !afterPoint;
      afterPoint = true;
    } else if (ch == U'-') {
      fits = !signSeen && digits.integer == 0 && !afterPoint;
      signSeen = true;
    }
  });
  if (!fits) return std::nullopt;
  return digits;
}

// Leading zeros count as well: a mask with four integer digits refuses "00012". Empty text fits.
bool PictureMask::Fits(std::string_view text, const RegionalSettings& rs) const {
  std::optional<TypedDigits> digits = CountTyped(text, rs);
  return digits && digits->integer <= integerDigits_ && digits->decimals <= decimals_;
}

}  // namespace plenivar::ui
