#include "finance/rounding.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "finance/errors.h"

namespace plenivar {

std::int64_t Round(double x) {
  // 2^63 is exact in a double; every double below it in magnitude fits.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(x >= -kLimit && x < kLimit)) throw MathError(MathErrorKind::InvalidOperation);
  // Decided by hand so the result does not depend on the FPU rounding mode.
  double r = std::round(x);  // half away from zero
  if (std::fabs(r - x) == 0.5) r = 2.0 * std::round(x / 2.0);
  return static_cast<std::int64_t>(r);
}

double Int(double x) {
  return std::trunc(x);
}

std::int32_t WholeNumberThroughText(double x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15);
  std::int32_t value = 0;
  const auto read = std::from_chars(text, written.ptr, value);
  if (read.ec != std::errc() || read.ptr != written.ptr) {
    throw ConvertError("'" + std::string(text, written.ptr) + "' is not a valid integer value");
  }
  return value;
}

std::int16_t WrapInt16(std::int64_t v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

}  // namespace plenivar
