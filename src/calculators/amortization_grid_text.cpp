#include "calculators/amortization_grid_text.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/number_format.h"

namespace plenivar {

namespace {

// The row text's way, for the rare amounts the fast way cannot decide: fixed
// two decimals, no negative zero, cut at 15 characters, read back.
double CentsThroughText(double amount) {
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed, 2);
  std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
  if (digits == "-0.00") return 0.0;
  if (digits.size() > 15) digits = digits.substr(0, 15);
  double value = 0.0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

double ScheduleCents(double amount) {
  // Beyond this the text may be cut, and cents no longer fit a double's integers.
  constexpr double kFastLimit = 1e11;
  if (!(std::fabs(amount) < kFastLimit))
    return std::isnan(amount) ? amount : CentsThroughText(amount);
  const double cents = std::nearbyint(amount * 100.0);
  // The exact distance of amount * 100 from the chosen cent; near a half only
  // the exact decimal digits decide.
  const double off = std::fma(amount, 100.0, -cents);
  if (std::fabs(std::fabs(off) - 0.5) < 1e-6) return CentsThroughText(amount);
  return cents == 0.0 ? 0.0 : cents / 100.0;
}

void PaymentNumberText(std::int32_t number, std::string& out) {
  char text[12];
  const auto written = std::to_chars(text, text + sizeof text, number);
  const auto size = static_cast<std::size_t>(written.ptr - text);
  out.assign(size < 5 ? 5 - size : 0, ' ');
  out.append(text, size);
}

ScheduleGridText::ScheduleGridText(const ui::RegionalSettings& settings, std::size_t rows)
    : settings_(settings) {
  rows_.reserve(rows);
}

void ScheduleGridText::Write(int col, int row, std::string& text) const {
  const ScheduleGridRow& values = rows_.at(static_cast<std::size_t>(row) - 1);
  if (col == 0) return PaymentNumberText(values.number, text);
  const double amount = ScheduleCents(values.amounts[col - 1]);
  const std::optional<std::int64_t> cents = ui::WholeCents(amount);
  text = cents ? ui::FormatCurrencyCents(*cents, settings_)
               : ui::FormatCurrency(amount, 15, 2, settings_);
}

}  // namespace plenivar
