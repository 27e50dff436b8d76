/*
 * Checks how qt::FromLocale turns a QLocale into ui::RegionalSettings, field by field for four
 * locales and then for the negative currency form alone. Separators, symbols and positions are
 * expected as fixed literals, while several sign forms are worked out at run time from
 * QLocale::toCurrencyString, so those follow the locale data of the Qt in use. The tests share no
 * state and can run in either order.
 */
#include "qt/regional_locale.h"

#include <gtest/gtest.h>

namespace plenivar::testing {
namespace {

TEST(RegionalLocale, ReadsSeparatorsAndTheCurrencyFormsOfALocale) {
  using Pos = ui::CurrencyPosition;
  using Neg = ui::NegativeCurrency;
  struct Case {
    QLocale locale;
    char decimal;
    // A string rather than a char like the decimal separator, because the French one below takes
    // three bytes.
    const char* thousands;
    const char* symbol;
    Pos position;
    // Where this is computed, Qt's text for -1.0 decides: "($1.00)" starts with a parenthesis and
    // gives Parentheses, "-$1.00" gives MinusBefore.
    Neg negative;
  };
  // What Qt's locale data says of each; the sign forms come from its own texts.
  const Case cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), ',', ".", "\xE2\x82\xAC", Pos::AfterWithSpace,
       Neg::MinusBefore},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.', ",", "$", Pos::Before,
       QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(-1.0).startsWith(u'(')
           ? Neg::Parentheses
           : Neg::MinusBefore},
      {QLocale(QLocale::Dutch, QLocale::Netherlands), ',', ".", "\xE2\x82\xAC",
       Pos::BeforeWithSpace,
       QLocale(QLocale::Dutch, QLocale::Netherlands).toCurrencyString(-1.0).startsWith(u'(')
           ? Neg::Parentheses
           : Neg::MinusBefore},
      {QLocale(QLocale::French, QLocale::France), ',', "\xE2\x80\xAF", "\xE2\x82\xAC",
       Pos::AfterWithSpace,
       QLocale(QLocale::French, QLocale::France).toCurrencyString(-1.0).startsWith(u'(')
           ? Neg::Parentheses
           : Neg::MinusBefore},
  };
  for (const Case& c : cases) {
    // The EXPECT checks carry on after a failure, so the trace tells which locale a message
    // belongs to.
    SCOPED_TRACE(c.locale.name().toStdString());
    ui::RegionalSettings rs = qt::FromLocale(c.locale);
    EXPECT_EQ(rs.decimalSeparator, c.decimal);
    EXPECT_EQ(rs.thousandsSeparator, c.thousands);
    EXPECT_EQ(rs.currencySymbol, c.symbol);
    EXPECT_EQ(rs.currencyPosition, c.position);
    EXPECT_EQ(rs.negativeCurrency, c.negative);
  }
}

TEST(RegionalLocale, NegativeFormsAreToldApart) {
  // Forms Qt writes for some locale: a minus before, after the symbol, or parentheses.
  EXPECT_EQ(qt::FromLocale(QLocale(QLocale::German, QLocale::Germany)).negativeCurrency,
            ui::NegativeCurrency::MinusBefore);
  EXPECT_EQ(qt::FromLocale(QLocale(QLocale::Hindi, QLocale::India)).negativeCurrency,
            ui::NegativeCurrency::MinusBefore);
  EXPECT_EQ(qt::FromLocale(QLocale(QLocale::Japanese, QLocale::Japan)).negativeCurrency,
            QLocale(QLocale::Japanese, QLocale::Japan).toCurrencyString(-1.0).startsWith(u'(')
                ? ui::NegativeCurrency::Parentheses
                : ui::NegativeCurrency::MinusBefore);
}

}  // namespace
}  // namespace plenivar::testing
