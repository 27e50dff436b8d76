/*
 * Checks rounding to decimal digits, the display formats, and the writing and reading of number
 * and integer text. Table rows run through one parameterized body per group. Seeded random loops
 * then compare results with a second way of getting them: the exact decimal expansion of the
 * double, a literal read by the standard library, or the general currency writer set against the
 * cents writer. The seeds are fixed, so a failing value turns up again on the next run. Readers
 * return an optional, and an empty one means the text was refused.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/number_format.h"

namespace plenivar::ui {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();
const RegionalSettings kDe = RegionalSettings::Germany();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- rounding

struct SignificantCase {
  double value;
  int digits;
  const char* expected;
  // Power of ten for the digits read as a fraction, 0.digits x 10^exponent: "13" with 0 is 0.13,
  // "3" with 1 is 3, and "2" with 23 is 2e22.
  int exponent;
  bool negative;
};

class RoundToSignificantTest : public testing::TestWithParam<SignificantCase> {};

// Digits are compared as a whole string, so trailing zeros count: 1.5 to four digits has to be
// "1500". Zero has no digits, exponent 0 and no minus, even when it comes from -0.0.
TEST_P(RoundToSignificantTest, RoundsTheExactBinaryValue) {
  const SignificantCase& c = GetParam();
  DecimalDigits d = RoundToSignificant(c.value, c.digits);
  EXPECT_EQ(d.digits, c.expected);
  EXPECT_EQ(d.exponent, c.exponent);
  EXPECT_EQ(d.negative, c.negative);
}

// 0.0009765625 is 2^-10 and therefore exact in binary: cut after six digits, 976562 is followed by
// a true half and goes up to 976563. Its exponent is -3 for the three zeros after the point.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundToSignificantTest,
    testing::Values(
        // Exact halves go away from zero.
        SignificantCase{0.125, 2, "13", 0, false}, SignificantCase{2.5, 1, "3", 1, false},
        SignificantCase{-2.5, 1, "3", 1, true}, SignificantCase{3.5, 1, "4", 1, false},
        SignificantCase{0.0009765625, 6, "976563", -3, false},
        SignificantCase{1.5e22, 1, "2", 23, false},
        // 1.005 is really 1.00499999999999989...
        SignificantCase{1.005, 3, "100", 1, false},
        // Both read ...4385000000 to 21 digits; the exact value lies below / above the half.
        SignificantCase{7.354910093984385, 15, "735491009398438", 1, false},
        SignificantCase{2.328676202424385, 15, "232867620242439", 1, false},
        // A carry into a new leading digit; trailing zeros are kept.
        SignificantCase{9.9996, 4, "1000", 2, false}, SignificantCase{-99.96, 3, "100", 3, true},
        SignificantCase{1.5, 4, "1500", 1, false},
        // More digits than the fast path holds.
        SignificantCase{0.1, 20, "10000000000000000555", 0, false},
        SignificantCase{0.1, 25, "1000000000000000055511151", 0, false},
        // The ends of the double range.
        SignificantCase{5e-324, 3, "494", -323, false},
        SignificantCase{1.7976931348623157e308, 5, "17977", 309, false},
        SignificantCase{0.0, 5, "", 0, false}, SignificantCase{-0.0, 5, "", 0, false}));

// The digits of |value| rounded half away from zero, taken from its whole
// exact expansion (no double has more than 767 significant digits).
DecimalDigits ExactlyRounded(double value, int digits) {
  // One digit, the point, 770 decimals and an exponent of at most five characters, such as e-324,
  // need 777 places.
  char text[800];
  char* end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 770)
          .ptr;
  // The leading digit is text[0], the point text[1], the decimals fill text[2] to text[771] and
  // the e is text[772]. Taking fabs first keeps a minus from shifting these places.
  std::string all(1, text[0]);
  all.append(text + 2, text + 772);
  // Scientific form has one digit before the point and DecimalDigits has none, hence the 1 added:
  // 2.5 is written with e+00 and becomes "25" with exponent 1.
  int exponent = std::stoi(std::string(text + 773, end)) + 1;
  std::string kept = all.substr(0, digits);
  // One digit decides because the expansion is exact: whatever follows a 5 leaves the value at or
  // above the half, and both go up. digits must lie between 1 and 770 to index a digit here.
  if (all[digits] >= '5') {
    // The carry runs left over nines. 1296 cut to three digits keeps 129, stops at the 2 and gives
    // 130. 9996 keeps 999, ends with 000 and i at -1, and becomes 100 with the exponent one
    // higher.
    int i = digits - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept[0] = '1';
      ++exponent;
    }
  }
  return {kept, exponent, value < 0};
}

// Declared ahead of its definition among the number text tests because the next test builds its
// halves with it.
double Literal(const std::string& text);

TEST(RoundToSignificant, MatchesTheExactExpansionAtAndNearEveryKindOfHalf) {
  std::mt19937_64 random(13);
  for (int i = 0; i < 30000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    // A decimal half at the cut (d...d5 x 10^e), or any bit pattern.
    double value = 0;
    // The remainder of i picks the kind: 0 keeps the double nearest the half, 1 takes its
    // neighbour toward zero, 2 the neighbour above, 3 raw bits. Raw bits can be an infinity, a NaN
    // or zero, which leave no digits to compare.
    if (i % 4 == 3) {
      value = std::bit_cast<double>(random());
      if (!std::isfinite(value) || value == 0) continue;
    } else {
      // Three digits may give "472" followed by "5e-12", a half right behind the last kept digit.
      // The first digit is never 0, since a leading zero would move the cut.
      std::string text = std::to_string(1 + random() % 9);
      for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
      // The cast to int comes before the subtraction; in the generator's unsigned type a remainder
      // below 30 would wrap to a huge number. Exponents run from -30 to 29.
      text += "5e" + std::to_string(static_cast<int>(random() % 60) - 30);
      value = Literal(text);
      if (i % 4 == 1) value = std::nextafter(value, 0.0);
      if (i % 4 == 2) value = std::nextafter(value, 1e300);
    }
    if (i % 2) value = -value;
    const DecimalDigits expected = ExactlyRounded(value, digits);
    const DecimalDigits d = RoundToSignificant(value, digits);
    // ASSERT leaves the test at the first bad value instead of reporting thousands. hexfloat
    // prints the double exactly, where default stream output would round it to six digits.
    ASSERT_EQ(d.digits, expected.digits) << std::hexfloat << value << " to " << digits;
    ASSERT_EQ(d.exponent, expected.exponent) << std::hexfloat << value << " to " << digits;
  }
}

struct DecimalsCase {
  DecimalDigits in;
  int decimals;
  DecimalDigits out;
};

class RoundToDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(RoundToDecimalsTest, RoundsTheDigitsHalfAwayFromZero) {
  const DecimalsCase& c = GetParam();
  DecimalDigits d = RoundToDecimals(c.in, c.decimals);
  EXPECT_EQ(d.digits, c.out.digits);
  // A value rounded to zero has no digits, and its exponent then carries no meaning, so it is not
  // compared.
  if (!d.digits.empty()) {
    EXPECT_EQ(d.exponent, c.out.exponent);
  }
  EXPECT_EQ(d.negative, c.out.negative);
}

// The number of digits kept is exponent plus decimals and can be zero or less. 0.005 to 2 decimals
// keeps none (-2 + 2), yet its 5 still rounds up to "1" with exponent -1, which is 0.01. "7" with
// exponent -5 would keep -3 digits and is zero whatever the digit. A carry through nines does not
// lengthen the digits: -9.95 gives "10" with exponent 2, not "100".
INSTANTIATE_TEST_SUITE_P(
    Table, RoundToDecimalsTest,
    testing::Values(DecimalsCase{{"125", 0, false}, 2, {"13", 0, false}},      // 0.125
                    DecimalsCase{{"995", 1, true}, 1, {"10", 2, true}},        // -9.95
                    DecimalsCase{{"12345", -1, false}, 3, {"12", -1, false}},  // 0.012345
                    DecimalsCase{{"5", -2, false}, 2, {"1", -1, false}},       // 0.005
                    DecimalsCase{{"4", -2, false}, 2, {"", 0, false}},         // 0.004
                    DecimalsCase{{"4", 0, true}, 0, {"", 0, false}},           // -0.4
                    DecimalsCase{{"5", 0, true}, 0, {"1", 1, true}},           // -0.5
                    DecimalsCase{{"7", -5, false}, 2, {"", 0, false}},
                    DecimalsCase{{"12300", 3, false}, 2, {"12300", 3, false}}));

// ---------------------------------------------------------------- display formats

enum class Form { General, Fixed, Number, Currency };

// General ignores d, so its rows carry 0 there. With no default in the switch, a compiler that
// warns about unhandled enumerators can point out a newly added Form.
std::string Format(Form form, double value, int p, int d, const RegionalSettings& rs) {
  switch (form) {
    case Form::General:
      return FormatGeneral(value, p, rs);
    case Form::Fixed:
      return FormatFixed(value, p, d, rs);
    case Form::Number:
      return FormatNumber(value, p, d, rs);
    case Form::Currency:
      return FormatCurrency(value, p, d, rs);
  }
  return {};
}

struct FormatCase {
  Form form;
  double value;
  int precision;
  int decimals;
  const char* us;
  const char* de;
};

// GoogleTest finds this function by argument-dependent lookup and describes a failing row with it;
// otherwise the struct would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.us;
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, UnitedStatesAndGermany) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.form, c.value, c.precision, c.decimals, kUs), c.us);
  EXPECT_EQ(Format(c.form, c.value, c.precision, c.decimals, kDe), c.de);
  // Whole cents written from their integer read the same.
  const std::optional<std::int64_t> cents = WholeCents(c.value);
  // FormatCurrencyCents takes neither precision nor decimals, so it can only match rows with 15
  // and 2. 1234.5 goes through it as 123450 cents; 0.1 + 0.2 has no whole cents and skips this
  // part.
  if (c.form == Form::Currency && c.precision == 15 && c.decimals == 2 && cents) {
    EXPECT_EQ(FormatCurrencyCents(*cents, kUs), c.us);
    EXPECT_EQ(FormatCurrencyCents(*cents, kDe), c.de);
  }
}

// Precision cuts the digits before decimals pad them: 1234.56 at five digits is 1234.6, and two
// decimals then add a zero, giving $1,234.60.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatTest,
    testing::Values(FormatCase{Form::Currency, 100000, 10, 0, "$100,000", "100.000 \u20ac"},
                    FormatCase{Form::Currency, 786.7004, 10, 2, "$786.70", "786,70 \u20ac"},
                    FormatCase{Form::Currency, 1234.56, 5, 2, "$1,234.60", "1.234,60 \u20ac"},
                    FormatCase{Form::Fixed, 360.0009, 5, 2, "360.00", "360,00"},
                    FormatCase{Form::General, 8.75, 5, 0, "8.75", "8,75"},
                    FormatCase{Form::General, 9, 5, 0, "9", "9"},
                    FormatCase{Form::General, 0, 5, 0, "0", "0"},
                    FormatCase{Form::Currency, -3.68, 15, 2, "-$3.68", "-3,68 \u20ac"},
                    FormatCase{Form::Currency, 1234.5, 15, 2, "$1,234.50", "1.234,50 \u20ac"}));

// Two roundings in a row can differ from one. 2.3449 at three digits is 2.34 and stays there; at
// four it is 2.345, a half made by the first step, which the second takes to 2.35.
INSTANTIATE_TEST_SUITE_P(
    Ties, FormatTest,
    testing::Values(FormatCase{Form::Fixed, 0.125, 15, 2, "0.13", "0,13"},
                    FormatCase{Form::Fixed, 2.5, 15, 0, "3", "3"},
                    FormatCase{Form::Fixed, -2.5, 15, 0, "-3", "-3"},
                    FormatCase{Form::General, 0.125, 2, 0, "0.13", "0,13"},
                    FormatCase{Form::General, -2.5, 1, 0, "-3", "-3"},
                    // 15 significant digits make 1.00499999999999989 a tie; 17 do not.
                    FormatCase{Form::Currency, 1.005, 15, 2, "$1.01", "1,01 \u20ac"},
                    FormatCase{Form::Currency, 1.005, 17, 2, "$1.00", "1,00 \u20ac"},
                    FormatCase{Form::Fixed, 0.005, 15, 2, "0.01", "0,01"},
                    // Rounding to p digits comes first, then to d decimals.
                    FormatCase{Form::Fixed, 2.3449, 3, 2, "2.34", "2,34"},
                    FormatCase{Form::Fixed, 2.3449, 4, 2, "2.35", "2,35"}));

// Amounts of a long schedule and values that are exact binary halves.
INSTANTIATE_TEST_SUITE_P(
    HalvesAndLongValues, FormatTest,
    testing::Values(
        FormatCase{Form::Currency, 0.625, 15, 2, "$0.63", "0,63 \u20ac"},
        FormatCase{Form::Currency, -0.375, 15, 2, "-$0.38", "-0,38 \u20ac"},
        FormatCase{Form::Currency, 1234.5, 15, 0, "$1,235", "1.235 \u20ac"},
        FormatCase{Form::Currency, 8.5, 10, 0, "$9", "9 \u20ac"},
        FormatCase{Form::Currency, 1.125, 3, 2, "$1.13", "1,13 \u20ac"},
        FormatCase{Form::Currency, 1000000000000000.5, 15, 0, "1E15", "1E15"},
        FormatCase{Form::Currency, 4503599627370495.5, 15, 2, "4.5035996273705E15",
                   "4,5035996273705E15"},
        FormatCase{Form::Currency, 12345678901234.56, 15, 2, "$12,345,678,901,234.60",
                   "12.345.678.901.234,60 \u20ac"},
        FormatCase{Form::Currency, 999999999999.995, 15, 2, "$1,000,000,000,000.00",
                   "1.000.000.000.000,00 \u20ac"},
        FormatCase{Form::Currency, 786.70043412345678, 15, 2, "$786.70", "786,70 \u20ac"},
        // Fifteen digits first make these halves, which then round up.
        FormatCase{Form::Currency, 99999.99499999999, 15, 2, "$100,000.00", "100.000,00 \u20ac"},
        FormatCase{Form::Currency, 0.1 + 0.2, 15, 2, "$0.30", "0,30 \u20ac"},
        FormatCase{Form::Currency, 1e-7, 15, 2, "$0.00", "0,00 \u20ac"},
        FormatCase{Form::Number, 2.675, 15, 2, "2.68", "2,68"},
        FormatCase{Form::Number, 2.675, 16, 2, "2.68", "2,68"},
        FormatCase{Form::Number, 2.675, 17, 2, "2.67", "2,67"},
        FormatCase{Form::Fixed, 7.354910093984385, 15, 14, "7.35491009398438", "7,35491009398438"},
        FormatCase{Form::Fixed, 2.328676202424385, 15, 14, "2.32867620242439", "2,32867620242439"},
        FormatCase{Form::General, 123456789012345.5, 15, 0, "123456789012346", "123456789012346"}));

// The notation follows from the rounded value, not the one passed in. 99999.5 at five digits
// becomes 100000, one integer digit too many, and is written 1E5, while 99999.4 becomes 99999 and
// keeps its decimals. Likewise 0.000099996 at four digits becomes 0.0001 and stays plain. Neither
// this fallback nor INF carries a currency symbol.
INSTANTIATE_TEST_SUITE_P(Shapes, FormatTest,
                         testing::Values(
                             // Carries.
                             FormatCase{Form::Number, 999.995, 15, 2, "1,000.00", "1.000,00"},
                             FormatCase{Form::Fixed, 9.9996, 15, 3, "10.000", "10,000"},
                             // What rounds to zero has no sign.
                             FormatCase{Form::Fixed, 0.004, 15, 2, "0.00", "0,00"},
                             FormatCase{Form::Fixed, -0.004, 15, 2, "0.00", "0,00"},
                             FormatCase{Form::Currency, -0.004, 15, 2, "$0.00", "0,00 \u20ac"},
                             FormatCase{Form::Fixed, -0.0, 15, 2, "0.00", "0,00"},
                             FormatCase{Form::Fixed, 0.05, 15, 0, "0", "0"},
                             FormatCase{Form::Fixed, 0.5, 15, 3, "0.500", "0,500"},
                             // Grouping.
                             FormatCase{Form::Number, 1234567.891, 15, 2, "1,234,567.89",
                                        "1.234.567,89"},
                             FormatCase{Form::Number, 999, 15, 0, "999", "999"},
                             FormatCase{Form::Number, 1000, 15, 0, "1,000", "1.000"},
                             FormatCase{Form::Number, 123456, 15, 1, "123,456.0", "123.456,0"},
                             FormatCase{Form::Number, -1234.5, 15, 1, "-1,234.5", "-1.234,5"},
                             FormatCase{Form::Fixed, 1234567, 15, 0, "1234567", "1234567"},
                             FormatCase{Form::Currency, 12345678901.25, 15, 2, "$12,345,678,901.25",
                                        "12.345.678.901,25 \u20ac"},
                             // An integer part wider than p is written in general(p).
                             FormatCase{Form::Fixed, 99999.5, 5, 2, "1E5", "1E5"},
                             FormatCase{Form::Currency, 123456, 5, 0, "1.2346E5", "1,2346E5"},
                             FormatCase{Form::Number, 1e20, 15, 2, "1E20", "1E20"},
                             FormatCase{Form::Fixed, 99999.4, 5, 2, "99999.00", "99999,00"},
                             // General.
                             FormatCase{Form::General, 1.5e20, 15, 0, "1.5E20", "1,5E20"},
                             FormatCase{Form::General, 5e-5, 15, 0, "5E-5", "5E-5"},
                             FormatCase{Form::General, 0.0001, 15, 0, "0.0001", "0,0001"},
                             FormatCase{Form::General, 0.000099996, 4, 0, "0.0001", "0,0001"},
                             FormatCase{Form::General, 0.00012345, 3, 0, "0.000123", "0,000123"},
                             FormatCase{Form::General, 12345, 5, 0, "12345", "12345"},
                             FormatCase{Form::General, 123456, 5, 0, "1.2346E5", "1,2346E5"},
                             FormatCase{Form::General, 1.23e-10, 15, 0, "1.23E-10", "1,23E-10"},
                             FormatCase{Form::General, -1e100, 15, 0, "-1E100", "-1E100"},
                             FormatCase{Form::General, -0.0, 15, 0, "0", "0"},
                             FormatCase{Form::General, 100, 15, 0, "100", "100"},
                             // Not numbers.
                             FormatCase{Form::General, kInf, 15, 0, "INF", "INF"},
                             FormatCase{Form::Fixed, -kInf, 15, 2, "-INF", "-INF"},
                             FormatCase{Form::Number, kNaN, 15, 2, "NAN", "NAN"},
                             FormatCase{Form::Currency, kInf, 15, 2, "INF", "INF"}));

struct CurrencyFormCase {
  CurrencyPosition position;
  NegativeCurrency negative;
  double value;
  const char* expected;
};

class CurrencyFormTest : public testing::TestWithParam<CurrencyFormCase> {};

TEST_P(CurrencyFormTest, SymbolAndNegativeFormComeFromTheSettings) {
  const CurrencyFormCase& c = GetParam();
  RegionalSettings rs;
  rs.currencyPosition = c.position;
  rs.negativeCurrency = c.negative;
  EXPECT_EQ(FormatCurrency(c.value, 15, 2, rs), c.expected);
  // The next line dereferences this optional, which is undefined when it is empty, so the check
  // must be one that leaves the test on failure.
  ASSERT_TRUE(WholeCents(c.value));
  EXPECT_EQ(FormatCurrencyCents(*WholeCents(c.value), rs), c.expected);
}

using CP = CurrencyPosition;
using NC = NegativeCurrency;
// The sign is placed around the amount together with its symbol: parentheses enclose both, as in
// (3.68 $), and a trailing minus follows both, as in 3.68 $-. Positive amounts ignore the negative
// form.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFormTest,
    testing::Values(CurrencyFormCase{CP::Before, NC::MinusBefore, -3.68, "-$3.68"},
                    CurrencyFormCase{CP::Before, NC::Parentheses, -3.68, "($3.68)"},
                    CurrencyFormCase{CP::Before, NC::MinusAfter, -3.68, "$3.68-"},
                    CurrencyFormCase{CP::Before, NC::Parentheses, 3.68, "$3.68"},
                    CurrencyFormCase{CP::BeforeWithSpace, NC::MinusBefore, -3.68, "-$ 3.68"},
                    CurrencyFormCase{CP::After, NC::MinusBefore, -3.68, "-3.68$"},
                    CurrencyFormCase{CP::AfterWithSpace, NC::Parentheses, -3.68, "(3.68 $)"},
                    CurrencyFormCase{CP::AfterWithSpace, NC::MinusAfter, -3.68, "3.68 $-"},
                    CurrencyFormCase{CP::AfterWithSpace, NC::MinusAfter, 3.68, "3.68 $"}));

TEST(FormatNumber, ThousandsSeparatorMayBeEmptyOrMultiByte) {
  RegionalSettings rs = kDe;
  // These are the UTF-8 bytes of the no-break space, one character in two bytes, so groups must be
  // counted in digits, not in bytes of the text.
  rs.thousandsSeparator = "\xC2\xA0";
  EXPECT_EQ(FormatNumber(1234567.5, 15, 2, rs), "1\u00a0234\u00a0567,50");
  rs.thousandsSeparator = "";
  EXPECT_EQ(FormatNumber(1234567.5, 15, 2, rs), "1234567,50");
}

// Every whole-cent amount up to 15 digits, in every currency form: the cents
// writer and the general one give the same text.
TEST(FormatCurrencyCents, WritesWhatTheGeneralPathWritesForEveryKindOfAmount) {
  std::vector<std::int64_t> amounts;
  // Powers run from 1 to 10^14, and 9 * power + 99 peaks at 900000000000099, still within fifteen
  // digits. Neighbours of a power sit where the text grows: 99999, 100000 and 100001 cents are
  // 999.99, 1,000.00 and 1,000.01 in United States form.
  for (std::int64_t power = 1; power < 1'000'000'000'000'000; power *= 10)
    for (std::int64_t near : {power - 1, power, power + 1, 5 * power, 9 * power + 99})
      amounts.push_back(near);
  std::mt19937_64 random(19);
  for (int i = 0; i < 10000; ++i) {
    // Of every length, evenly.
    const int digits = 1 + static_cast<int>(random() % 15);
    // limit becomes 10^digits, so three digits draw from 0 to 999 cents. Drawing from the full
    // range instead would make about nine in ten amounts fifteen digits long.
    std::int64_t limit = 1;
    for (int d = 0; d < digits; ++d) limit *= 10;
    amounts.push_back(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit)));
  }
  // Four positions, three negative forms and three separators make 36 settings with the German
  // decimal comma; kUs adds the decimal point as the 37th.
  std::vector<RegionalSettings> forms;
  for (CurrencyPosition position :
       {CurrencyPosition::Before, CurrencyPosition::After, CurrencyPosition::BeforeWithSpace,
        CurrencyPosition::AfterWithSpace})
    for (NegativeCurrency negative : {NegativeCurrency::MinusBefore, NegativeCurrency::Parentheses,
                                      NegativeCurrency::MinusAfter})
      for (const char* separator : {",", "", "\xC2\xA0"}) {
        RegionalSettings rs = kDe;
        rs.currencyPosition = position;
        rs.negativeCurrency = negative;
        rs.thousandsSeparator = separator;
        forms.push_back(rs);
      }
  forms.push_back(kUs);
  int checked = 0;
  for (const RegionalSettings& rs : forms)
    for (std::int64_t magnitude : amounts)
      for (std::int64_t cents : {magnitude, -magnitude}) {
        // The integer is below 2^53 and converts exactly, so the one division gives the double
        // nearest the amount. WholeCents has to recover the same integer from it.
        const double amount = static_cast<double>(cents) / 100.0;
        ASSERT_EQ(WholeCents(amount), cents) << cents;
        ASSERT_EQ(FormatCurrencyCents(cents, rs), FormatCurrency(amount, 15, 2, rs)) << cents;
        ++checked;
      }
  // 75 chosen and 10000 random amounts, two signs and 37 settings make 745550 comparisons. The
  // bound fails the test if a list is ever cut short or left empty.
  EXPECT_GT(checked, 500000);
}

// Fifteen digits of cents are the limit: 9999999999999.99 gives 999999999999999, while
// 10000000000000.0 would need sixteen and is refused. 0.1 + 0.2 is refused because it is a
// different double from 0.3, although FormatCurrency shows it as $0.30.
TEST(WholeCents, OnlyAmountsThatAreTheirCentsExactly) {
  EXPECT_EQ(WholeCents(786.7), 78670);
  EXPECT_EQ(WholeCents(-0.01), -1);
  EXPECT_EQ(WholeCents(-0.0), 0);
  EXPECT_EQ(WholeCents(9999999999999.99), 999999999999999);
  for (double amount :
       {786.705, 0.001, 1.0 / 3, 0.1 + 0.2, 10000000000000.0, 1e300, kInf, -kInf, kNaN})
    EXPECT_FALSE(WholeCents(amount)) << amount;
  // Beyond 15 digits the cents writer still writes what the general path does.
  EXPECT_EQ(FormatCurrencyCents(1'000'000'000'000'000, kUs), FormatCurrency(1e13, 15, 2, kUs));
}

TEST(FormatCurrency, LongResultsAreWhole) {
  // Far more characters than a short text holds: nothing may be lost.
  std::string text = FormatCurrency(1.25, 15, 120, kUs);
  EXPECT_EQ(text, "$1.25" + std::string(118, '0'));
  // The double nearest 0.1 has exactly 55 significant digits. Asking for 60 therefore gives its
  // whole expansion, and General adds no zeros to fill the rest.
  EXPECT_EQ(FormatGeneral(0.1, 60, kUs),
            "0.1000000000000000055511151231257827021181583404541015625");
}

// ---------------------------------------------------------------- number text

struct TextCase {
  double value;
  const char* us;
  const char* de;
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesFifteenDigitsAndReadsBack) {
  const TextCase& c = GetParam();
  EXPECT_EQ(NumberText(c.value, kUs), c.us);
  EXPECT_EQ(NumberText(c.value, kDe), c.de);
  // The text reads back as its own 15-digit value under the same settings.
  std::optional<double> back = ParseNumberText(c.us, kUs);
  ASSERT_TRUE(back.has_value());
  // Texts are compared here, not values: 1.0 / 3 is written 0.333333333333333, which reads back as
  // a slightly smaller double but must be written the same again.
  EXPECT_EQ(NumberText(*back, kUs), c.us);
  EXPECT_EQ(ParseNumberText(c.de, kDe), back);
}

// Plain notation ends at fifteen integer digits: 999999999999999 is written out, while
// 999999999999999.9 rounds up to sixteen and becomes 1E15. At the small end 0.0001 is plain and
// 0.00005 is 5E-5.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextTest,
    testing::Values(TextCase{8.75, "8.75", "8,75"}, TextCase{100000, "100000", "100000"},
                    TextCase{-3.68, "-3.68", "-3,68"}, TextCase{0.0001, "0.0001", "0,0001"},
                    TextCase{0.00005, "5E-5", "5E-5"}, TextCase{1e15, "1E15", "1E15"},
                    TextCase{-1234567890123456.0, "-1.23456789012346E15", "-1,23456789012346E15"},
                    TextCase{999999999999999.0, "999999999999999", "999999999999999"},
                    TextCase{999999999999999.9, "1E15", "1E15"}, TextCase{0.1, "0.1", "0,1"},
                    TextCase{0.5, "0.5", "0,5"},
                    TextCase{1.0 / 3, "0.333333333333333", "0,333333333333333"},
                    TextCase{2.0 / 3, "0.666666666666667", "0,666666666666667"},
                    TextCase{123456.7890123456, "123456.789012346", "123456,789012346"},
                    TextCase{0.00012345678901234567, "0.000123456789012346",
                             "0,000123456789012346"},
                    TextCase{0.000099999999999999995, "0.0001", "0,0001"},
                    TextCase{1.5e-7, "1.5E-7", "1,5E-7"}, TextCase{1e308, "1E308", "1E308"},
                    TextCase{5e-324, "4.94065645841247E-324", "4,94065645841247E-324"},
                    TextCase{0.0, "0", "0"}, TextCase{-0.0, "0", "0"}));

// Parses a decimal literal the way a test may: no locale.
double Literal(const std::string& text) {
  double value = 0;
  // from_chars gives the double nearest the text. It takes a leading minus but no plus and no
  // leading spaces, so callers must build their literals that way.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(NumberText, ValuesOfFifteenDigitsRoundTripExactly) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 10000; ++i) {
    // The sum lies between 10^14 and 10^15 - 1 and so has exactly fifteen digits. At these
    // exponents a double preserves any fifteen-digit decimal, so writing and reading must return
    // the identical value.
    std::string text = std::to_string(random() % 900000000000000ULL + 100000000000000ULL) + "e" +
                       std::to_string(static_cast<int>(random() % 80) - 40);
    if (i % 2) text.insert(0, "-");
    double value = Literal(text);
    for (const RegionalSettings* rs : {&kUs, &kDe}) {
      std::optional<double> back = ParseNumberText(NumberText(value, *rs), *rs);
      ASSERT_TRUE(back.has_value()) << text;
      ASSERT_EQ(*back, value) << text << " written " << NumberText(value, *rs);
    }
  }
}

TEST(NumberText, AnyDoubleReadsBackToFifteenDigits) {
  std::mt19937_64 random(7);
  int checked = 0;
  while (checked < 20000) {
    double value = std::bit_cast<double>(random());
    // Subnormals hold fewer digits and would break the relative bound below. Values near the
    // largest double are left out because fifteen digits can round past it, to
    // 1.79769313486232E308, and text that overflows is refused on reading.
    if (!std::isnormal(value) || std::fabs(value) > 1e308) continue;
    ++checked;
    for (const RegionalSettings* rs : {&kUs, &kDe}) {
      std::string text = NumberText(value, *rs);
      std::optional<double> back = ParseNumberText(text, *rs);
      ASSERT_TRUE(back.has_value()) << text;
      // Half a unit in the fifteenth digit is 5e-15 of a value starting with 1.0 and a smaller
      // share of any larger leading digits, so this is the worst case.
      ASSERT_LE(std::fabs(*back - value), 5e-15 * std::fabs(value)) << text;
      ASSERT_EQ(NumberText(*back, *rs), text);
    }
  }
}

struct ReadCase {
  const char* text;
  std::optional<double> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ParseNumberTextTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ParseNumberTextTest, UnitedStates) {
  EXPECT_EQ(ParseNumberText(GetParam().text, kUs), GetParam().expected);
}

// Spaces at either end are dropped. Text too small for a double reads as zero, as 1e-400 does,
// whereas text too large is refused.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseNumberTextTest,
                         testing::Values(ReadCase{"8.75", 8.75}, ReadCase{"  8.75  ", 8.75},
                                         ReadCase{"+8.75", 8.75}, ReadCase{"-3.68", -3.68},
                                         ReadCase{"1E15", 1e15}, ReadCase{"1e-5", 1e-5},
                                         ReadCase{"5E+3", 5000}, ReadCase{"-1.5e-3", -0.0015},
                                         ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"007", 7},
                                         ReadCase{"0", 0}, ReadCase{"1e-400", 0},
                                         ReadCase{"0.000000000000000000000000000001", 1e-30}));

// Number text has no grouping, so 1,234.5 is refused and not read as 1234.5. A tab does not count
// as a space.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseNumberTextTest,
    testing::Values(ReadCase{"", {}}, ReadCase{"   ", {}}, ReadCase{"1,234.5", {}},
                    ReadCase{"\t1", {}}, ReadCase{"1\t", {}}, ReadCase{"1.2.3", {}},
                    ReadCase{"1E", {}}, ReadCase{"1E+", {}}, ReadCase{"E5", {}}, ReadCase{".", {}},
                    ReadCase{"+-1", {}}, ReadCase{"- 1", {}}, ReadCase{"1 2", {}},
                    ReadCase{"1e5.5", {}}, ReadCase{"0x10", {}}, ReadCase{"$10", {}},
                    ReadCase{"inf", {}}, ReadCase{"nan", {}}, ReadCase{"1E400", {}},
                    ReadCase{"1.5f", {}}, ReadCase{"8,75", {}}));

TEST(ParseNumberText, UsesTheDecimalSeparatorOfTheSettings) {
  EXPECT_EQ(ParseNumberText("8,75", kDe), 8.75);
  EXPECT_EQ(ParseNumberText(" -1,5E3 ", kDe), -1500);
  // Skipping the German thousands point would silently turn 8.75 into 875, so the text is refused
  // instead.
  EXPECT_EQ(ParseNumberText("8.75", kDe), std::nullopt);
  EXPECT_EQ(ParseNumberText("1.234,5", kDe), std::nullopt);
}

// ---------------------------------------------------------------- integer text

TEST(IntegerText, DigitsWithOptionalMinus) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(4464), "4464");
  EXPECT_EQ(IntegerText(-32768), "-32768");
  // The smallest int64 has no positive counterpart, so a writer that negates in the same type
  // before taking digits would overflow on it.
  EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ParseIntegerTextTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTextTest, Table) {
  EXPECT_EQ(ParseIntegerText(GetParam().text), GetParam().expected);
}

// A dollar sign or 0x starts a hexadecimal number, with digits in either letter case: $FF is 255
// and 0x1a is 26. Leading spaces may come before the prefix.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseIntegerTextTest,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"-5", -5}, IntegerCase{"+5", 5},
                    IntegerCase{"   12", 12}, IntegerCase{"007", 7}, IntegerCase{"-0", 0},
                    IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntegerCase{"$FF", 255}, IntegerCase{"$ff", 255}, IntegerCase{" $10", 16},
                    IntegerCase{"0x7FFFFFFF", 2147483647}, IntegerCase{"0x1a", 26}));

// Spaces are skipped only in front, so "12 " fails although ParseNumberText allows trailing ones.
// Hexadecimal does not wrap into negative numbers: $80000000 is 2147483648, one past the largest
// int32, and is refused like its decimal form. No sign may stand before a prefix.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseIntegerTextTest,
    testing::Values(IntegerCase{"", {}}, IntegerCase{"  ", {}}, IntegerCase{"12 ", {}},
                    IntegerCase{"-", {}}, IntegerCase{"+", {}}, IntegerCase{"1.0", {}},
                    IntegerCase{"1,000", {}}, IntegerCase{"1e3", {}}, IntegerCase{"\t1", {}},
                    IntegerCase{"2147483648", {}}, IntegerCase{"-2147483649", {}},
                    IntegerCase{"99999999999999999999999999999999", {}},
                    IntegerCase{"$80000000", {}}, IntegerCase{"0xFFFFFFFF", {}},
                    IntegerCase{"-$5", {}}, IntegerCase{"+0x5", {}}, IntegerCase{"$", {}},
                    IntegerCase{"0x", {}}, IntegerCase{"$G", {}}, IntegerCase{"- 5", {}},
                    IntegerCase{"12a", {}}));

}  // namespace
}  // namespace plenivar::ui
