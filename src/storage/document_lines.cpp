#include "storage/document_lines.h"

#include <stdexcept>
#include <string>

#include "calculators/field_description.h"

namespace plenivar {

namespace {

constexpr DocumentLine State(int number, const char* name, double CalculatorState::*member) {
  return {number, name, LineType::Double, LineTarget::State, member, nullptr};
}

constexpr DocumentLine State(int number, const char* name, std::int32_t CalculatorState::*member) {
  return {number, name, LineType::Int32, LineTarget::State, nullptr, member};
}

constexpr DocumentLine Field(int number, const char* name, LineType type) {
  return {number, name, type, LineTarget::EntryField};
}

constexpr DocumentLine Line(int number, const char* name, LineType type, LineTarget target) {
  return {number, name, type, target};
}

// The lines that are not the entry fields the pages describe.
constexpr DocumentLine kOwnLines[] = {
    State(0, "ValueSet", &CalculatorState::ValueSet),
    State(1, "PrefLoanAmount", &CalculatorState::PrefLoanAmount),
    State(2, "PrefInterestRate", &CalculatorState::PrefInterestRate),
    State(3, "PrefTermInMonths", &CalculatorState::PrefTermInMonths),
    State(4, "PrefMonthlyPayment", &CalculatorState::PrefMonthlyPayment),
    State(5, "PrefFederalTaxRate", &CalculatorState::PrefFederalTaxRate),
    State(6, "PrefStateTaxRate", &CalculatorState::PrefStateTaxRate),
    State(7, "PrefDownpayment", &CalculatorState::PrefDownpayment),
    State(8, "DefaultCalc", &CalculatorState::DefaultCalc),
    Line(120, "rgCalculate", LineType::Int32, LineTarget::ChoiceGroup),
    Line(147, "cbHSPClosingMonth", LineType::Text, LineTarget::MonthBox),
};

constexpr LineType LineTypeOf(ui::FieldType type) {
  return type == ui::FieldType::Int16 ? LineType::Int16 : LineType::Double;
}

using Lines = std::array<DocumentLine, kDocumentLineCount>;

int CountOf(const Lines& lines, LineType type) {
  int count = 0;
  for (const auto& line : lines) count += line.type == type ? 1 : 0;
  return count;
}

Lines Assemble() {
  Lines lines{};
  for (DocumentLine& line : lines) line.number = -1;
  auto put = [&](const DocumentLine& line) {
    if (line.number < 0 || line.number >= kDocumentLineCount || lines[line.number].number != -1)
      throw std::logic_error("document line " + std::to_string(line.number) + " given twice");
    lines[line.number] = line;
  };
  for (const DocumentLine& line : kOwnLines) put(line);
  for (FieldDescriptions page : AllPageFields())
    for (const FieldDescription& field : page)
      if (field.documentLine != kNotStored)
        put(Field(field.documentLine, field.name, LineTypeOf(field.type)));
  for (int i = 0; i < kDocumentLineCount; ++i)
    if (lines[i].number != i)
      throw std::logic_error("document line " + std::to_string(i) + " missing");
  if (CountOf(lines, LineType::Double) != 156 || CountOf(lines, LineType::Int16) != 23 ||
      CountOf(lines, LineType::Int32) != 4 || CountOf(lines, LineType::Text) != 1 ||
      lines[kLoanSpreadChoiceLine].target != LineTarget::ChoiceGroup ||
      lines[kClosingMonthLine].target != LineTarget::MonthBox)
    throw std::logic_error("document lines of the wrong types");
  return lines;
}

}  // namespace

std::span<const DocumentLine, kDocumentLineCount> DocumentLines() {
  static const Lines lines = Assemble();
  return lines;
}

}  // namespace plenivar
