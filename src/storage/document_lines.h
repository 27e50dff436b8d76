#pragma once
// The lines of a document (*.plv): one value per line, each line's meaning
// given by its number alone. This one table drives both the writer and the
// reader; the entry fields' lines come from the pages' field descriptions, and
// fields are found on the main form by name.
#include <array>
#include <cstdint>
#include <span>

#include "calculators/calculator_state.h"

namespace plenivar {

enum class LineType { Double, Int16, Int32, Text };

// Where a line's value lives.
enum class LineTarget {
  State,        // a member of CalculatorState (lines 0 to 8)
  EntryField,   // a ui::PictureField of the type of the line
  ChoiceGroup,  // the selected index of the ui::RadioGroup rgCalculate
  MonthBox,     // the text of the ui::ComboBox cbHSPClosingMonth
};

struct DocumentLine {
  int number;
  const char* name;
  LineType type;
  LineTarget target;
  // For State lines: the member, by the line's type.
  double CalculatorState::*doubleMember = nullptr;
  std::int32_t CalculatorState::*integerMember = nullptr;
};

inline constexpr int kDocumentLineCount = 184;
inline constexpr int kLoanSpreadChoiceLine = 120;
inline constexpr int kClosingMonthLine = 147;

// Lines 0 to 183, in order.
std::span<const DocumentLine, kDocumentLineCount> DocumentLines();

}  // namespace plenivar
