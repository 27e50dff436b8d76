/*
 * Holds the constant table that describes the notebook's pages, and the functions that read it.
 * The whole table, the main menu's row, the calculators' rows and the lookup by page name are all
 * views into the same array, so nothing is copied and the results stay valid while the program
 * runs. The main menu has to remain the first row, because two of the functions rely on that
 * position.
 */
#include "calculators/calculator_table.h"

#include <array>

namespace plenivar {

namespace {

using enum PrintOrder;
using enum EntrySteps;
using enum PageReport;

// Row order and pageIndex are separate: closing costs is row 5 here but page 2 of the notebook.
// Moving a row also changes what a stored DefaultCalc means, since that is a row index. The array
// size must follow the number of rows; too small does not compile, and too large leaves rows with
// a null page name for FindCalculatorRow to compare.
constexpr std::array<CalculatorRow, 11> kRows{{
    {kMainMenuPage, 0, "Main Menu", "", "", "", "Main Menu", "mnuCalculatorsMain", "Main",
     "mnuPrefMM", OffThenPage, FocusOnly, "", 5, None},
    {kQuickCalculatorsPage, 1, "Quick Calculators", "btnQC", "  Quick Calculators",
     "Go to Quick Calculators", "&Quick Calculators", "MnuCalculatorsQC", "QC", "mnuPrefQC",
     OffThenPage, FocusOnly, "nbkMain", 20, None},
    {kMortgageQualifierPage, 3, "Mortgage Qualifier", "btnMQ", "  Mortgage Qualifier",
     "Go to Mortgage Qualifier", "&Mortgage Qualifier", "MnuCalculatorsMQ", "MQ", "mnuPrefMQ",
     OnThenPage, FocusOnly, "edtIncome1", 30, CalcsMortgageQualifier},
    {kLoanSpreadPage, 6, "Loan Spread Calculator", "btnLSC", "  Loan Spread Calculator",
     "Go to Loan Spread Calculator", "Loan &Spread Calculator", "mnuCalculatorsLSC", "LSC",
     "mnuPrefLSC", OnThenPage, BuildLoanSpread, "", 40, LoanSpread},
    {kAmortizationPage, 7, "Loan Amortizations", "btnAmort", "  Loan Amortizations",
     "Go to Loan Amortizations", "Loan &Amortizations", "MnuCalculatorsAmort", "Amort", "mnuPrefLA",
     OnThenPage, CalculateAmortization, "edtMortAmt", 50, Amortization},
    {kClosingCostsPage, 2, "Estimated Closing Costs", "btnECC", "  Estimated Closing Costs",
     "Go to Estimated Closing Costs", "&Estimated Closing Costs", "MnuCalculatorsECC", "ECC",
     "mnuPrefECC", OnThenPage, EnterClosingCosts, "", 70, ClosingCosts},
    {kRefinancingPage, 5, "Refinancing Calculator", "btnRC", "  Refinancing Calculator",
     "Go to Refinancing Calculator", "&Refinancing Calculator", "MnuCalculatorsRC", "RC",
     "mnuPrefRC", PageThenOn, FocusOnly, "edtOldLoan", 80, CalcsRefinancing},
    {kRentVsBuyPage, 8, "Rent vs. Buy Calculator", "btnRVB", "  Rent vs. Buy Calculator",
     "Go to Rent vs. Buy Calculator", "Rent &vs Buy Calculator", "mnuCalculatorsRVB", "RVB",
     "mnuPrefRVB", PageThenOn, FocusOnly, "edtRVBMonthlyRent", 90, RentVsBuy},
    {kBiweeklyPage, 4, "Bi-weekly Payments", "btnBW", "  Biweekly Payments",
     "Go to Biweekly Payments", "&Biweekly Payments", "MnuCalculatorsBW", "BW", "mnuPrefBP",
     OnThenPage, FocusOnly, "edtMortgageAmount", 100, CalcsBiweekly},
    {kPrepaymentPage, 9, "Prepayment Calculator", "btnPPC", "  Prepayment Calculator",
     "Go to Prepayment Calculator", "&Prepayment Calculator", "mnuCalculatorsPPC", "PPC",
     "mnuPrefPC", PageThenOn, FocusOnly, "edtPPCAmountBorrowed", 120, Prepayment},
    {kHomeSellersProceedsPage, 10, "Home Seller's Proceeds", "btnHSP", "  Home Seller's Proceeds",
     "Go to Home Seller's Proceeds Calculator", "&Home Seller's Proceeds", "mnuCalculatorsHSP",
     "HSP", "mnuPrefHSP", PageThenOn, FocusOnly, "edtHSPHouseSalesPrice", 130, HomeSellersProceeds},
}};

}  // namespace

std::span<const CalculatorRow> CalculatorTable() {
  return kRows;
}

const CalculatorRow& MainMenuRow() {
  return kRows.front();
}

// Skips the main menu, so positions are one lower than in the full table: the biweekly row is 8
// there and 7 here.
std::span<const CalculatorRow> CalculatorRows() {
  return CalculatorTable().subspan(1);
}

// Compares the text exactly, including case, so "BW" finds the biweekly row and "bw" finds none.
const CalculatorRow* FindCalculatorRow(const std::string& page) {
  for (const CalculatorRow& row : kRows)
    if (page == row.page) return &row;
  return nullptr;
}

}  // namespace plenivar
