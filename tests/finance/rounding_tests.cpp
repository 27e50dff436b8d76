/*
 * Checks four conversions at the points where they change behaviour: ties, type limits and lost
 * precision. Round reports a value it cannot represent as a MathError, WholeNumberThroughText
 * throws ConvertError, and WrapInt16 wraps instead of failing. Int is checked well beyond the
 * integer range, where the value must come back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "finance/errors.h"
#include "finance/rounding.h"
#include "math_error_of.h"

namespace plenivar {
namespace {

TEST(Round, HalvesGoToTheEvenNumber) {
  const struct {
    double x;
    std::int64_t expected;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {0.5, 0},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999999, 2},
      {2.5000001, 3},
      {-0.4, 0},
      {0.49999999999999994, 0},  // x + 0.5 rounds up to 1 in doubles
      {1000000000000000.5, 1000000000000000},
      {4503599627370497.0, 4503599627370497},  // 2^52 + 1, already whole
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

TEST(Round, ValueWithoutAnInt64IsInvalid) {
  // 9223372036854775808 is 2^63, one above the largest int64, while -2^63 still fits and is
  // accepted above.
  for (const double x : {std::numeric_limits<double>::quiet_NaN(), 9223372036854775808.0, -1e19,
                         std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(MathErrorOf([x] { Round(x); }), MathErrorKind::InvalidOperation) << x;
  }
}

TEST(Int, DropsTheFractionTowardZero) {
  EXPECT_EQ(Int(2.7), 2.0);
  EXPECT_EQ(Int(-2.7), -2.0);
  EXPECT_EQ(Int(1e300), 1e300);
}

TEST(WholeNumberThroughText, ReadsWholeNumbersBack) {
  const struct {
    double x;
    std::int32_t expected;
  } cases[] = {
      {5.0, 5},
      {-7.0, -7},
      {-0.0, 0},
      {2147483647.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {3.0000000000000004, 3},  // the fraction lies beyond 15 significant digits
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumberThroughText(c.x), c.expected) << c.x;
}

TEST(WholeNumberThroughText, FractionExponentOrRangeIsAConversionError) {
  // 0.30000000000000004 shortens to 0.3 at 15 digits and still has a fraction; 2147483648 is one
  // beyond int32.
  for (const double x : {2.5, 0.30000000000000004, 1e-5, 1e15, 2147483648.0, -2147483649.0,
                         std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(WholeNumberThroughText(x), ConvertError) << x;
  }
}

// The result differs from the input by a multiple of 65536: 70000 - 65536 = 4464, and 32768 -
// 65536 = -32768.
TEST(WrapInt16, KeepsTheLowSixteenBitsSigned) {
  EXPECT_EQ(WrapInt16(70000), 4464);
  EXPECT_EQ(WrapInt16(-70000), -4464);
  EXPECT_EQ(WrapInt16(32767), 32767);
  EXPECT_EQ(WrapInt16(32768), -32768);
  EXPECT_EQ(WrapInt16(-32769), 32767);
}

}  // namespace
}  // namespace plenivar
