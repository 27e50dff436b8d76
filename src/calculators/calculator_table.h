#pragma once
// One row per page of the main notebook: the main menu and the ten
// calculators. The main window builds its notebook, the menu page's buttons and
// the three calculator menus from it, navigates, opens help and sets the help
// contexts by it, and the print command picks its report by it.
#include <array>
#include <span>
#include <string>

namespace plenivar {

// The names of the pages of nbkMain.
inline constexpr const char* kMainMenuPage = "Menu";
inline constexpr const char* kQuickCalculatorsPage = "QC";
inline constexpr const char* kMortgageQualifierPage = "MQ";
inline constexpr const char* kLoanSpreadPage = "LS";
inline constexpr const char* kAmortizationPage = "Amort";
inline constexpr const char* kClosingCostsPage = "ECC";
inline constexpr const char* kRefinancingPage = "RC";
inline constexpr const char* kRentVsBuyPage = "RVB";
inline constexpr const char* kBiweeklyPage = "BW";
inline constexpr const char* kPrepaymentPage = "PPC";
inline constexpr const char* kHomeSellersProceedsPage = "HSP";

// How the print switch and the page change are ordered on entering a page.
enum class PrintOrder { OnThenPage, PageThenOn, OffThenPage };

// What entering a page does besides the print switch and the plain focus.
enum class EntrySteps {
  FocusOnly,
  BuildLoanSpread,        // builds the table, then focuses by its mode
  CalculateAmortization,  // printing off, focus, then the schedule (which turns it on)
  EnterClosingCosts,      // the cached ratios, the focus by the locks, then the calculation
};

// The report a page prints: its own report form, or a variant of the shared
// calculations report.
enum class PageReport {
  None,
  Amortization,
  LoanSpread,
  ClosingCosts,
  RentVsBuy,
  Prepayment,
  HomeSellersProceeds,
  CalcsMortgageQualifier,
  CalcsBiweekly,
  CalcsRefinancing,
};

struct CalculatorRow {
  const char* page;         // the page of nbkMain
  int pageIndex;            // its place in nbkMain
  const char* title;        // written to lblCalculatorName on entry
  const char* button = "";  // on the main-menu page; empty for the main menu
  const char* buttonCaption = "";
  const char* buttonHint = "";
  const char* menuCaption;      // in the three calculator menus
  const char* calcItem;         // in the Calculators menu
  const char* popSuffix;        // of mnuPop<suffix> (context menu) and mnuPopCalcs<suffix>
  const char* defaultCalcItem;  // in "Set Default &Calculator"; DefaultCalc is the row's index
  PrintOrder printOrder;
  EntrySteps entry;
  const char* focus = "";  // the control focused on entry; empty where the entry steps choose
  int helpContext;         // the Help button's topic; a calculator page's own context too
  PageReport report;

  // Its navigation entries: in the Calculators menu, the context menu and the
  // Calculator Menu button's drop-down.
  std::array<std::string, 3> MenuItems() const {
    return {calcItem, std::string("mnuPop") + popSuffix, std::string("mnuPopCalcs") + popSuffix};
  }
  bool IsMainMenu() const { return *button == '\0'; }
};

// The main menu first, then the calculators in the order of the menus.
std::span<const CalculatorRow> CalculatorTable();
const CalculatorRow& MainMenuRow();
std::span<const CalculatorRow> CalculatorRows();
// The row of a page; nullptr for a name that is none of them.
const CalculatorRow* FindCalculatorRow(const std::string& page);

}  // namespace plenivar
