// The print command's choice of report: the calculator table names the report
// of each page, and this table the command that prints it.
#include <cstdint>

#include "calculators/calculator_table.h"
#include "platform/notebook.h"
#include "reports/print_command.h"

namespace plenivar::reports {
namespace {

struct PageReportCommand {
  PageReport report;
  void (PrintCommand::*print)();  // nullptr for the calculations report, which Print runs last
  std::int32_t calcsReportKind;   // the variant of the calculations report; 0 for none
};

constexpr PageReportCommand kPageReportCommands[] = {
    {PageReport::CalcsMortgageQualifier, nullptr, 2},
    {PageReport::CalcsBiweekly, nullptr, 3},
    {PageReport::CalcsRefinancing, nullptr, 4},
    {PageReport::ClosingCosts, &PrintCommand::PrintECC, 0},
    {PageReport::LoanSpread, &PrintCommand::PrintLSC, 0},
    {PageReport::Amortization, &PrintCommand::PrintAmortizer, 0},
    {PageReport::RentVsBuy, &PrintCommand::PrintRVB, 0},
    {PageReport::Prepayment, &PrintCommand::PrintPPC, 0},
    {PageReport::HomeSellersProceeds, &PrintCommand::PrintHSP, 0},
};

}  // namespace

void PrintCommand::Print(ui::Component&) {
  state_.CalcsReportKind = 0;
  const CalculatorRow* row = FindCalculatorRow(form_.Get<ui::Notebook>("nbkMain").ActivePageName());
  for (const PageReportCommand& printer : kPageReportCommands) {
    if (!row || printer.report != row->report) continue;
    state_.CalcsReportKind = printer.calcsReportKind;
    if (printer.print) (this->*printer.print)();
  }
  // Previews the calculations report for its variants and nothing otherwise,
  // so each calculator page previews exactly one report.
  PrintCalcs();
}

}  // namespace plenivar::reports
