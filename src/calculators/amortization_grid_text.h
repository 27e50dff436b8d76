#pragma once
// The texts of the amortization grid, made straight from the schedule's rows
// without going through the schedule's own row texts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/regional_settings.h"
#include "platform/string_grid.h"

namespace plenivar {

// The amount as the schedule's two-decimal row text (TPayment::GetStrings)
// reads back as a number: rounded to cents, an exact half to the even cent.
double ScheduleCents(double amount);

// The payment number right-aligned in five characters.
void PaymentNumberText(std::int32_t number, std::string& out);

// One row of the grid under the headings: the payment number and its amounts,
// column by column from Principal to Balance.
struct ScheduleGridRow {
  std::int32_t number = 0;
  double amounts[6] = {};
};

// The grid's rows from 1 on, kept as numbers; a cell's amount is rounded as
// ScheduleCents does and written in the regional settings of the fill when
// the cell is read.
class ScheduleGridText final : public ui::CellTextSource {
 public:
  ScheduleGridText(const ui::RegionalSettings& settings, std::size_t rows);
  void Add(const ScheduleGridRow& row) { rows_.push_back(row); }
  int Rows() const { return static_cast<int>(rows_.size()); }
  void Write(int col, int row, std::string& text) const override;

 private:
  ui::RegionalSettings settings_;
  std::vector<ScheduleGridRow> rows_;
};

}  // namespace plenivar
