/*
 * Checks how a mask string such as $##,###.## is read into its shape, how values are shown and
 * read back through it, and which typed characters and texts it takes. Three calls have to agree:
 * Format writes a value, Parse reads that text, and RoundToMask names the same double directly
 * from the value. A loop over every listed mask and both settings holds them to it. AcceptsTyped
 * judges one character and Fits a whole text; Fits is stricter than Parse, which also takes
 * numbers the mask has no room for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/picture_mask.h"

namespace plenivar::ui {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();
const RegionalSettings kDe = RegionalSettings::Germany();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The round trip, huge value and non-finite tests walk this list. The shape table below repeats
// the same eleven masks, so a new mask belongs in both.
const std::vector<std::string> kMasks = {
    "$#,###,###,###.##", "$#,###,###.##", "$###,###.##", "$##,###.##", "###.####%", "###.####",
    "###,###.####",      "#.####",        "iiiiii",      "99",         "##########"};

struct ShapeCase {
  const char* mask;
  int decimals;
  // Counts the digit places before the point and leaves out symbol and commas: $#,###,###.## has 1
  // + 3 + 3 = 7, plus 2 decimals.
  int integerDigits;
  bool currency;
  bool percent;
  bool grouped;
};

class MaskShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MaskShapeTest, ReadsTheMask) {
  const ShapeCase& c = GetParam();
  PictureMask mask(c.mask);
  EXPECT_EQ(mask.Decimals(), c.decimals);
  EXPECT_EQ(mask.IntegerDigits(), c.integerDigits);
  EXPECT_EQ(mask.Currency(), c.currency);
  EXPECT_EQ(mask.Percent(), c.percent);
  EXPECT_EQ(mask.Grouped(), c.grouped);
  // The length covers every character of the mask, symbol and separators included, so $##,###.##
  // has 10. It does not limit Format, which writes wider values in full.
  EXPECT_EQ(mask.MaxLength(), static_cast<int>(std::string(c.mask).size()));
}

INSTANTIATE_TEST_SUITE_P(AllMasks, MaskShapeTest,
                         testing::Values(ShapeCase{"$#,###,###,###.##", 2, 10, true, false, true},
                                         ShapeCase{"$#,###,###.##", 2, 7, true, false, true},
                                         ShapeCase{"$###,###.##", 2, 6, true, false, true},
                                         ShapeCase{"$##,###.##", 2, 5, true, false, true},
                                         ShapeCase{"###.####%", 4, 3, false, true, false},
                                         ShapeCase{"###.####", 4, 3, false, false, false},
                                         ShapeCase{"###,###.####", 4, 6, false, false, true},
                                         ShapeCase{"#.####", 4, 1, false, false, false},
                                         ShapeCase{"iiiiii", 0, 6, false, false, false},
                                         ShapeCase{"99", 0, 2, false, false, false},
                                         ShapeCase{"##########", 0, 10, false, false, false}));

// The number format tests have a row type of the same name; the unnamed namespace keeps the two
// apart when both are linked into one program.
struct FormatCase {
  const char* mask;
  double value;
  const char* us;
  const char* de;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.mask << " " << c.us;
}

class MaskFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(MaskFormatTest, UnitedStatesAndGermany) {
  const FormatCase& c = GetParam();
  PictureMask mask(c.mask);
  EXPECT_EQ(mask.Format(c.value, kUs), c.us);
  EXPECT_EQ(mask.Format(c.value, kDe), c.de);
}

// A percent mask only appends the sign and does not scale: 8.75 shows as 8.7500%. Decimals are
// always filled up, but integer places are not, so 5 in the mask 99 shows as 5 and not 05.
INSTANTIATE_TEST_SUITE_P(
    EveryMask, MaskFormatTest,
    testing::Values(FormatCase{"$#,###,###,###.##", 1234567.891, "$1,234,567.89",
                               "1.234.567,89 \u20ac"},
                    FormatCase{"$#,###,###,###.##", 0, "$0.00", "0,00 \u20ac"},
                    FormatCase{"$#,###,###.##", 100000, "$100,000.00", "100.000,00 \u20ac"},
                    FormatCase{"$#,###,###.##", 786.7004, "$786.70", "786,70 \u20ac"},
                    FormatCase{"$###,###.##", 999.995, "$1,000.00", "1.000,00 \u20ac"},
                    FormatCase{"$##,###.##", -3.68, "-$3.68", "-3,68 \u20ac"},
                    FormatCase{"$##,###.##", 0.125, "$0.13", "0,13 \u20ac"},
                    FormatCase{"###.####%", 8.75, "8.7500%", "8,7500%"},
                    FormatCase{"###.####%", -0.00005, "-0.0001%", "-0,0001%"},
                    FormatCase{"###.####", 1.23456, "1.2346", "1,2346"},
                    FormatCase{"###.####", -0.00004, "0.0000", "0,0000"},
                    FormatCase{"###,###.####", 1234.56789, "1,234.5679", "1.234,5679"},
                    FormatCase{"#.####", 0.0052, "0.0052", "0,0052"},
                    FormatCase{"iiiiii", 360, "360", "360"}, FormatCase{"iiiiii", 2.5, "3", "3"},
                    FormatCase{"iiiiii", -2.5, "-3", "-3"}, FormatCase{"iiiiii", 0.4, "0", "0"},
                    FormatCase{"99", 12, "12", "12"}, FormatCase{"99", 5, "5", "5"},
                    FormatCase{"##########", 1234567890, "1234567890", "1234567890"},
                    FormatCase{"##########", -32768, "-32768", "-32768"}));

// FormatCurrency with fifteen digits turns 1.005 into $1.01, because the shorter rounding makes a
// half of it. The mask rounds from seventeen and shows $1.00, so the two can differ by a cent for
// the same value.
INSTANTIATE_TEST_SUITE_P(Rounding, MaskFormatTest,
                         testing::Values(
                             // Rounded from 17 significant digits: 1.00499999999999989 stays below
                             // the half, 1.07499999999999996 reads as 1.0750000000000000.
                             FormatCase{"$##,###.##", 1.005, "$1.00", "1,00 \u20ac"},
                             FormatCase{"$##,###.##", 1.075, "$1.08", "1,08 \u20ac"},
                             FormatCase{"$##,###.##", -1.075, "-$1.08", "-1,08 \u20ac"},
                             FormatCase{"#.####", 0.00005, "0.0001", "0,0001"},
                             FormatCase{"$##,###.##", -0.004, "$0.00", "0,00 \u20ac"}));

// A value wider than its mask is neither cut nor switched to an exponent: 12345 stays whole in 99,
// and grouping continues past the places of the mask. INF and NAN drop the currency and percent
// signs.
INSTANTIATE_TEST_SUITE_P(
    TooWide, MaskFormatTest,
    testing::Values(
        FormatCase{"99", 12345, "12345", "12345"},
        FormatCase{"$##,###.##", 1234567890.5, "$1,234,567,890.50", "1.234.567.890,50 \u20ac"},
        FormatCase{"###.####%", -123456.5, "-123456.5000%", "-123456,5000%"},
        FormatCase{"#.####", 1e20, "100000000000000000000.0000", "100000000000000000000,0000"},
        FormatCase{"iiiiii", kInf, "INF", "INF"}, FormatCase{"$##,###.##", -kInf, "-INF", "-INF"},
        FormatCase{"###.####%", kNaN, "NAN", "NAN"}));

TEST(MaskFormat, CurrencyPlacesFollowTheSettings) {
  PictureMask mask("$##,###.##");
  // The same settings object is changed step by step, so each expectation depends on the
  // assignments above it.
  RegionalSettings rs;
  rs.currencyPosition = CurrencyPosition::BeforeWithSpace;
  EXPECT_EQ(mask.Format(-3.68, rs), "-$ 3.68");
  rs.currencyPosition = CurrencyPosition::After;
  EXPECT_EQ(mask.Format(3.68, rs), "3.68$");
  // A field shows a plain leading minus whatever the negative currency form.
  rs.currencyPosition = CurrencyPosition::Before;
  // FormatCurrency would write ($3.68) here. Parse refuses parentheses and a trailing minus, so a
  // leading minus is the form a field can read back.
  rs.negativeCurrency = NegativeCurrency::Parentheses;
  EXPECT_EQ(mask.Format(-3.68, rs), "-$3.68");
}

TEST(MaskFormat, HugeValuesShowInFullAndReadBack) {
  for (const std::string& text : kMasks) {
    PictureMask mask(text);
    // All three are far above 2^53 in size and therefore whole numbers, which leaves nothing to
    // round under any mask.
    for (double value : {1e300, -1.7976931348623157e308, 4.5e17}) {
      std::string shown = mask.Format(value, kUs);
      EXPECT_EQ(shown.find('E'), std::string::npos) << shown;
      // Parse takes the full width and the minus even for the mask 99, where typing a minus is
      // refused, because whatever Format shows has to read back.
      EXPECT_EQ(mask.Parse(shown, kUs), value) << text << " " << shown;
      EXPECT_EQ(mask.RoundToMask(value), value);
    }
  }
}

TEST(MaskFormat, NonFiniteValuesDoNotReadAsNumbers) {
  for (const std::string& text : kMasks) {
    PictureMask mask(text);
    for (double value : {kInf, -kInf, kNaN}) {
      std::string shown = mask.Format(value, kDe);
      // An empty text would be worse than an odd one: Parse reads it as 0.0 under a currency mask.
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(mask.Parse(shown, kDe), std::nullopt) << shown;
      double rounded = mask.RoundToMask(value);
      // NaN differs from itself, so it is checked with isnan and kept out of the equality below.
      EXPECT_EQ(std::isnan(rounded), std::isnan(value));
      if (!std::isnan(value)) {
        EXPECT_EQ(rounded, value);
      }
    }
  }
}

struct ParseCase {
  const char* mask;
  std::string text;
  bool germany;
  std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.mask << " \"" << c.text << '"';
}

class MaskParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(MaskParseTest, Table) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(PictureMask(c.mask).Parse(c.text, c.germany ? kDe : kUs), c.expected);
}

// Grouping separators are skipped wherever they stand, so 1,5 reads as 15 and, under German
// settings, so does 1.5 with a grouped mask. Empty text or a lone symbol is zero. Parse does not
// round to the mask: 2.5 stays 2.5 under iiiiii.
INSTANTIATE_TEST_SUITE_P(
    Accepted, MaskParseTest,
    testing::Values(
        ParseCase{"$#,###,###.##", "$1,234.56", false, 1234.56},
        ParseCase{"$#,###,###.##", "1234.56", false, 1234.56},
        ParseCase{"$#,###,###.##", "-$3.68", false, -3.68},
        ParseCase{"$#,###,###.##", "$-3.68", false, -3.68},
        ParseCase{"$#,###,###.##", "", false, 0.0}, ParseCase{"$#,###,###.##", "  $ ", false, 0.0},
        ParseCase{"$#,###,###.##", "1,5", false, 15}, ParseCase{"$#,###,###.##", ".5", false, 0.5},
        ParseCase{"$#,###,###.##", "5.", false, 5}, ParseCase{"###.####%", "8.75%", false, 8.75},
        ParseCase{"###.####%", " 8.75 % ", false, 8.75}, ParseCase{"iiiiii", "360", false, 360},
        ParseCase{"iiiiii", "2.5", false, 2.5},
        ParseCase{"$#,###,###.##", "1.234,50 \u20ac", true, 1234.5},
        ParseCase{"$#,###,###.##", "-3,68\u00a0\u20ac", true, -3.68},
        ParseCase{"###.####%", "8,75%", true, 8.75}, ParseCase{"###,###.####", "1.5", true, 15}));

// Only the symbol of the settings in use is skipped, so $5 fails under German ones. A plus is
// refused, unlike in ParseNumberText. The last row, a 1 with 400 zeros, exceeds the largest double
// and gives no value instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Rejected, MaskParseTest,
    testing::Values(
        ParseCase{"$#,###,###.##", "abc", false, {}},
        ParseCase{"$#,###,###.##", "1.2.3", false, {}},
        ParseCase{"$#,###,###.##", "3.68-", false, {}},
        ParseCase{"$#,###,###.##", "--3", false, {}},
        ParseCase{"$#,###,###.##", "(3.68)", false, {}},
        ParseCase{"$#,###,###.##", "1e5", false, {}}, ParseCase{"$#,###,###.##", "-", false, {}},
        ParseCase{"$#,###,###.##", ".", false, {}}, ParseCase{"$#,###,###.##", "+5", false, {}},
        ParseCase{"$#,###,###.##", "\t5", false, {}},
        ParseCase{"$#,###,###.##", "\u20ac5", false, {}},
        ParseCase{"$#,###,###.##", "$5", true, {}}, ParseCase{"###.####", "1,2,3", true, {}},
        ParseCase{"##########", "1" + std::string(400, '0'), false, {}}));

TEST(MaskRoundToMask, GivesWhatTheFieldReadsBack) {
  struct Case {
    const char* mask;
    double value;
    double expected;
  };
  for (const Case& c :
       {Case{"$##,###.##", 786.7004, 786.7}, Case{"$##,###.##", 1.005, 1.0},
        Case{"$##,###.##", 1.075, 1.08}, Case{"###.####", 1.23456, 1.2346},
        Case{"#.####", 0.00005, 0.0001}, Case{"iiiiii", 2.5, 3}, Case{"iiiiii", -2.5, -3},
        Case{"99", 12345.6, 12346}, Case{"$#,###,###,###.##", 0.1 + 0.2, 0.3}}) {
    // Equality without a tolerance is intended: the result must be the double nearest the shown
    // decimal, the same one the literal 786.7 stands for.
    EXPECT_EQ(PictureMask(c.mask).RoundToMask(c.value), c.expected) << c.mask << " " << c.value;
  }
  double zero = PictureMask("$##,###.##").RoundToMask(-0.004);
  EXPECT_EQ(zero, 0.0);
  // The equality above also holds for -0.0, so only the sign bit shows that the minus is gone.
  EXPECT_FALSE(std::signbit(zero));
}

// For every mask and both settings: the text read back is RoundToMask, and
// showing that value again gives the same text.
TEST(MaskRoundTrip, FormatParseAndRoundToMaskAgree) {
  std::mt19937_64 random(11);
  // Near 10^15 doubles are 0.125 apart, so 1e15 + 0.3 is stored as 1000000000000000.25, and
  // seventeen digits leave it a single decimal.
  std::vector<double> values = {0,     0.005,  -0.005,    0.125,        1.005,      1.075,    2.5,
                                -2.5,  8.75,   786.7004,  1234.56,      99.995,     0.00005,  1e-9,
                                32767, -32768, 999999.99, 1234567890.5, 1e15 + 0.3, 0.1 + 0.2};
  std::uniform_real_distribution<double> unit(-1, 1);
  // The exponent runs from -4 to 9, giving magnitudes from below one unit of a fourth decimal up
  // to 10^9, wider than most of the masks.
  for (int i = 0; i < 2000; ++i) values.push_back(unit(random) * std::pow(10.0, i % 14 - 4));
  for (const std::string& text : kMasks) {
    PictureMask mask(text);
    for (const RegionalSettings* rs : {&kUs, &kDe}) {
      for (double value : values) {
        std::string shown = mask.Format(value, *rs);
        std::optional<double> back = mask.Parse(shown, *rs);
        ASSERT_TRUE(back.has_value()) << text << " " << shown;
        double rounded = mask.RoundToMask(value);
        ASSERT_EQ(*back, rounded) << text << " " << shown;
        ASSERT_EQ(mask.Format(rounded, *rs), shown) << text;
        // Rounding a second time must change nothing, or a value would drift each time its field
        // is shown and read again.
        ASSERT_EQ(mask.RoundToMask(rounded), rounded) << text << " " << shown;
      }
    }
  }
}

struct TypedCase {
  const char* mask;
  bool germany;
  char32_t ch;
  bool accepted;
};

class MaskTypedTest : public testing::TestWithParam<TypedCase> {};

TEST_P(MaskTypedTest, Table) {
  const TypedCase& c = GetParam();
  // The code point is cast to an integer because C++20 deletes the stream operator for char32_t on
  // narrow streams.
  EXPECT_EQ(PictureMask(c.mask).AcceptsTyped(c.ch, c.germany ? kDe : kUs), c.accepted)
      << c.mask << " " << static_cast<std::uint32_t>(c.ch);
}

// The answer depends on mask and settings together. A comma is the thousands separator for kUs and
// needs a grouped mask; for kDe it is the decimal separator and needs a mask with decimals. iiiiii
// takes a minus and 99 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskTypedTest,
    testing::Values(
        TypedCase{"$#,###,###.##", false, U'0', true},
        TypedCase{"$#,###,###.##", false, U'9', true},
        TypedCase{"$#,###,###.##", false, U'-', true},
        TypedCase{"$#,###,###.##", false, U'.', true},
        TypedCase{"$#,###,###.##", false, U',', true},
        TypedCase{"$#,###,###.##", false, U'$', true},
        TypedCase{"$#,###,###.##", false, U'a', false},
        TypedCase{"$#,###,###.##", false, U'%', false},
        TypedCase{"$#,###,###.##", false, U'+', false},
        TypedCase{"$#,###,###.##", false, U'e', false},
        TypedCase{"$#,###,###.##", true, U',', true}, TypedCase{"$#,###,###.##", true, U'.', true},
        TypedCase{"$#,###,###.##", true, U'\u20ac', true},
        TypedCase{"$#,###,###.##", true, U' ', true}, TypedCase{"$#,###,###.##", true, U'$', false},
        TypedCase{"###.####%", false, U'%', true}, TypedCase{"###.####%", false, U'.', true},
        TypedCase{"###.####%", false, U',', false}, TypedCase{"###.####", true, U',', true},
        TypedCase{"###.####", true, U'.', false}, TypedCase{"###,###.####", true, U'.', true},
        TypedCase{"iiiiii", false, U'.', false}, TypedCase{"iiiiii", false, U'-', true},
        TypedCase{"99", false, U',', false}, TypedCase{"99", false, U'-', false},
        TypedCase{"##########", true, U',', false}, TypedCase{"##########", false, U' ', false}));

TEST(MaskTyped, MultiByteThousandsSeparator) {
  RegionalSettings rs = kDe;
  rs.thousandsSeparator = "\xC2\xA0";
  PictureMask grouped("###,###.####");
  // The typed character is one code point while the setting holds it as two UTF-8 bytes, so
  // comparing single bytes would miss it.
  EXPECT_TRUE(grouped.AcceptsTyped(U'\u00a0', rs));
  EXPECT_FALSE(grouped.AcceptsTyped(U'.', rs));
  EXPECT_FALSE(PictureMask("###.####").AcceptsTyped(U'\u00a0', rs));
  EXPECT_EQ(grouped.Format(1234567.5, rs), "1\u00a0234\u00a0567,5000");
  EXPECT_EQ(grouped.Parse("1\u00a0234\u00a0567,5000", rs), 1234567.5);
}

// A typed text fits when the mask can show it: its digits before and after the
// separator, a sign only where the mask takes one and before the digits.
struct FitCase {
  const char* mask;
  const char* text;
  bool germany;
  bool fits;
};

class MaskFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(MaskFitTest, Table) {
  const FitCase& c = GetParam();
  EXPECT_EQ(PictureMask(c.mask).Fits(c.text, c.germany ? kDe : kUs), c.fits)
      << c.mask << " <- " << c.text;
}

// Sign, symbol and separators use up no digit places, so -120 fits three integer digits and -1200
// does not. Trailing zeros do count: 8.75000 has five decimals where the mask has four. iiiiii
// refuses 1.5 here although Parse would read such a text.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskFitTest,
    testing::Values(
        FitCase{"###.####%", "-120", false, true}, FitCase{"###.####%", "-1200", false, false},
        FitCase{"###.####%", "999.9999%", false, true},
        FitCase{"###.####%", "8.75000", false, false}, FitCase{"###.####%", "8.7.5", false, false},
        FitCase{"###.####%", "8-", false, false}, FitCase{"###.####%", "--8", false, false},
        FitCase{"$#,###,###,###.##", "$9,999,999,999.99", false, true},
        FitCase{"$#,###,###,###.##", "12345678901", false, false},
        FitCase{"$##,###.##", "-$12,345.67", false, true},
        FitCase{"$##,###.##", "12,345.678", false, false},
        FitCase{"$##,###.##", "1.234,56 \u20ac", true, true},
        FitCase{"iiiiii", "-32768", false, true}, FitCase{"iiiiii", "1234567", false, false},
        FitCase{"iiiiii", "1.5", false, false}, FitCase{"99", "-5", false, false},
        FitCase{"99", "100", false, false}, FitCase{"99", "", false, true}));

}  // namespace
}  // namespace plenivar::ui
