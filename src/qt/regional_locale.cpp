/*
 * Derives the kit's number and currency settings from a Qt locale. Separators and symbol are asked
 * for directly, while the symbol's place and the minus style are read off formatted samples of 1
 * and -1.
 */
#include "qt/regional_locale.h"

#include "qt/qt_text.h"

namespace plenivar::qt {
namespace {

bool IsBlank(QChar c) {
  return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}
bool IsMinus(QChar c) {
  return c == u'-' || c == QChar(0x2212);
}

}  // namespace

ui::RegionalSettings FromLocale(const QLocale& locale) {
  ui::RegionalSettings rs;
  const QString point = locale.decimalPoint();
  // The kit keeps a one-byte decimal separator; anything else falls back to '.'.
  rs.decimalSeparator =
      point.size() == 1 && point[0].unicode() < 0x80 ? char(point[0].unicode()) : '.';
  rs.thousandsSeparator = ToStdString(locale.groupSeparator());
  // Equal separators would make a number ambiguous, so grouping is given up.
  if (rs.thousandsSeparator.size() == 1 && rs.thousandsSeparator[0] == rs.decimalSeparator)
    rs.thousandsSeparator.clear();
  const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
  rs.currencySymbol = ToStdString(symbol);

  // "$1.00" has the symbol before the digit with no blank: Before. "1,00 €" has it after one:
  // AfterWithSpace.
  const QString positive = locale.toCurrencyString(1.0, symbol);
  // An empty symbol would be found at 0, so it counts as absent and the position keeps its
  // default.
  const qsizetype at = symbol.isEmpty() ? -1 : positive.indexOf(symbol);
  // The locale's own digit is searched for, as it need not be an ASCII "1".
  const qsizetype firstDigit = positive.indexOf(locale.toString(1));
  if (at >= 0 && firstDigit >= 0) {
    if (at < firstDigit) {
      const bool spaced =
          at + symbol.size() < positive.size() && IsBlank(positive[at + symbol.size()]);
      rs.currencyPosition =
          spaced ? ui::CurrencyPosition::BeforeWithSpace : ui::CurrencyPosition::Before;
    } else {
      const bool spaced = at > 0 && IsBlank(positive[at - 1]);
      rs.currencyPosition =
          spaced ? ui::CurrencyPosition::AfterWithSpace : ui::CurrencyPosition::After;
    }
  }

  const QString negative = locale.toCurrencyString(-1.0, symbol).trimmed();
  if (negative.startsWith(u'(') && negative.endsWith(u')'))
    rs.negativeCurrency = ui::NegativeCurrency::Parentheses;
  else if (!negative.isEmpty() && IsMinus(negative.back()))
    rs.negativeCurrency = ui::NegativeCurrency::MinusAfter;
  else
    rs.negativeCurrency = ui::NegativeCurrency::MinusBefore;
  return rs;
}

ui::RegionalSettings FromSystemLocale() {
  return FromLocale(QLocale::system());
}

}  // namespace plenivar::qt
