#include "calculators/loan_spread_builders.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/rounding.h"
#include "platform/number_format.h"
#include "platform/regional_settings.h"

namespace plenivar {

namespace {

using ui::RegionalSettings;

// The page's four quantities as the fields show them.
struct PageValues {
  double L;        // loan, dollars
  double R;        // annual percent
  std::int32_t N;  // months
  double P;        // monthly payment
};

// A step group: the step size and label text of each item, and the state field
// the label goes to.
struct StepTable {
  ui::RadioGroup* LoanSpreadControls::*group;
  std::span<const double> steps;
  std::span<const char* const> labels;
  std::string CalculatorState::*labelField;
};

constexpr std::array<double, 9> kLoanSteps{100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000};
constexpr std::array<const char*, 9> kLoanLabels{"$100",  "$250",  "$500",  "$1000", "$2000",
                                                 "$2500", "$3000", "$4000", "$5000"};
constexpr std::array<double, 8> kRateSteps{0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0};
constexpr std::array<const char*, 8> kRateLabels{"1/8%", "1/4%", "3/8%", "1/2%",
                                                 "5/8%", "3/4%", "7/8%", "1%"};
constexpr std::array<double, 9> kPaymentSteps{10, 25, 50, 75, 100, 125, 150, 175, 200};
constexpr std::array<const char*, 9> kPaymentLabels{"$10",  "$25",  "$50",  "$75", "$100",
                                                    "$125", "$150", "$175", "$200"};

const StepTable kLoanStep{&LoanSpreadControls::rgLoan, kLoanSteps, kLoanLabels,
                          &CalculatorState::LoanStepLabel};
const StepTable kRateStep{&LoanSpreadControls::rgInterest, kRateSteps, kRateLabels,
                          &CalculatorState::RateStepLabel};
const StepTable kPaymentStep{&LoanSpreadControls::rgPayments, kPaymentSteps, kPaymentLabels,
                             &CalculatorState::PaymentStepLabel};

using TextFn = std::string (*)(double, const RegionalSettings&);

// The stepped quantity of the rows or the columns.
struct Axis {
  double PageValues::*quantity;
  const StepTable* step;
  TextFn heading;
};

struct SpreadPlan {
  Axis rows;
  Axis cols;
  // One loan-routine call per value cell.
  double (*cell)(const PageValues&, double row, double col);
  TextFn cellText;
  const char* corner;  // nullptr: left to CleanGrid
  // The computed field, edtTotalPaid, edtInterestPaid, in that order.
  void (*centre)(LoanSpreadControls&, const PageValues&);
};

// Row headings carry one leading blank, column headings two, value cells one.
// Appended rather than prepended: cheaper, and clear of a false GCC 12 warning.
std::string Text(const char* lead, const std::string& number, const char* tail = "") {
  std::string text = lead;
  text += number;
  text += tail;
  return text;
}
std::string RateColumn(double v, const RegionalSettings& rs) {
  return Text("  ", ui::FormatGeneral(v, 5, rs), "%");
}
std::string PaymentColumn(double v, const RegionalSettings& rs) {
  return Text("  ", ui::FormatCurrency(v, 5, 2, rs));
}
std::string LoanRow(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatCurrency(v, 10, 0, rs));
}
std::string PaymentRow(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatCurrency(v, 10, 2, rs));
}
std::string PaymentCell(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatCurrency(v, 10, 2, rs));
}
std::string LoanCell(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatCurrency(v, 10, 0, rs));
}
std::string RateCell(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatFixed(v, 5, 3, rs), "%");
}
std::string TermCell(double v, const RegionalSettings& rs) {
  return Text(" ", ui::FormatFixed(v, 5, 2, rs));
}

void WriteTotals(LoanSpreadControls& page, double totalPaid, double loan) {
  page.edtTotalPaid->SetAsFloat(totalPaid);
  page.edtInterestPaid->SetAsFloat(fp::Check(totalPaid - loan));
}

// Mode 0: inputs L, N, R.
const SpreadPlan kPaymentPlan{
    {&PageValues::L, &kLoanStep, LoanRow},
    {&PageValues::R, &kRateStep, RateColumn},
    [](const PageValues& v, double loan, double rate) {
      return LoanPayment(v.N, loan, rate / 1200);
    },
    PaymentCell,
    lsc::kLoanRateCorner,
    [](LoanSpreadControls& page, const PageValues& v) {
      const double payment = LoanPayment(v.N, v.L, v.R / 1200);
      page.edtPayment->SetAsFloat(payment);
      WriteTotals(page, fp::Check(payment * v.N), v.L);
    },
};

// Mode 1: inputs R, N, P.
const SpreadPlan kLoanAmountPlan{
    {&PageValues::P, &kPaymentStep, PaymentRow},
    {&PageValues::R, &kRateStep, RateColumn},
    [](const PageValues& v, double payment, double rate) {
      return LoanAmount(v.N, 0, rate, payment);
    },
    LoanCell,
    nullptr,
    [](LoanSpreadControls& page, const PageValues& v) {
      const double loan = LoanAmount(v.N, 0, v.R, v.P);
      page.edtLoan->SetAsFloat(loan);
      WriteTotals(page, fp::Check(v.N * v.P), loan);
    },
};

// Mode 2: inputs L, N, P.
const SpreadPlan kRatePlan{
    {&PageValues::L, &kLoanStep, LoanRow},
    {&PageValues::P, &kPaymentStep, PaymentColumn},
    [](const PageValues& v, double loan, double payment) {
      return LoanRate(v.N, loan, 0, payment);
    },
    RateCell,
    nullptr,
    [](LoanSpreadControls& page, const PageValues& v) {
      page.edtInterest->SetAsFloat(LoanRate(v.N, v.L, 0, v.P));
      WriteTotals(page, fp::Check(v.N * v.P), v.L);
    },
};

// Mode 3: inputs L, R, P. The field takes the whole part; the totals the full term.
const SpreadPlan kTermPlan{
    {&PageValues::L, &kLoanStep, LoanRow},
    {&PageValues::P, &kPaymentStep, PaymentColumn},
    [](const PageValues& v, double loan, double payment) { return LoanTerm(loan, payment, v.R); },
    TermCell,
    nullptr,
    [](LoanSpreadControls& page, const PageValues& v) {
      const double term = LoanTerm(v.L, v.P, v.R);
      page.edtTerm->SetAsInteger(WholeNumberThroughText(Int(term)));
      WriteTotals(page, fp::Check(term * v.P), v.L);
    },
};

// An item outside the table (no item selected) steps by 0 and keeps the label.
double TakeStep(const StepTable& table, LoanSpreadControls& page) {
  const int item = (page.*table.group)->ItemIndex();
  if (item < 0 || item >= static_cast<int>(table.steps.size())) return 0;
  (*page.state).*table.labelField = table.labels[static_cast<std::size_t>(item)];
  return table.steps[static_cast<std::size_t>(item)];
}

// The centre takes the page's value itself, untouched by arithmetic.
double Stepped(double centre, double step, int offset) {
  return offset == 0 ? centre : fp::Check(centre + offset * step);
}

// The renderer hears of the cells once, also when a cell's error ends the build.
class GridUpdate {
 public:
  explicit GridUpdate(ui::StringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
  ~GridUpdate() { grid_.EndUpdate(); }
  GridUpdate(const GridUpdate&) = delete;
  GridUpdate& operator=(const GridUpdate&) = delete;

 private:
  ui::StringGrid& grid_;
};

void BuildSpread(const SpreadPlan& plan, LoanSpreadControls& page, ui::Component& sender) {
  using lsc::kCentreCol;
  using lsc::kCentreRow;
  page.state->LoanSpreadMode = page.rgCalculate->ItemIndex();
  const PageValues v{page.edtLoan->AsFloat(), page.edtInterest->AsFloat(),
                     page.edtTerm->AsInteger(), page.edtPayment->AsFloat()};
  const double rowStep = TakeStep(*plan.rows.step, page);
  const double colStep = TakeStep(*plan.cols.step, page);

  std::array<double, lsc::kRowCount> rowValue{};
  std::array<double, lsc::kColCount> colValue{};
  for (int r = 1; r < lsc::kRowCount; ++r)
    rowValue[r] = Stepped(v.*plan.rows.quantity, rowStep, r - kCentreRow);
  for (int c = 1; c < lsc::kColCount; ++c)
    colValue[c] = Stepped(v.*plan.cols.quantity, colStep, c - kCentreCol);

  const RegionalSettings& rs = ui::CurrentRegionalSettings();
  ui::StringGrid& grid = *page.grdLS;
  {
    GridUpdate update(grid);
    if (plan.corner) grid.SetCell(0, 0, plan.corner);
    for (int c = 1; c < lsc::kColCount; ++c) grid.SetCell(c, 0, plan.cols.heading(colValue[c], rs));
    for (int r = 1; r < lsc::kRowCount; ++r) grid.SetCell(0, r, plan.rows.heading(rowValue[r], rs));
    // Column by column, so a failing cell leaves the cells before it in this order new.
    for (int c = 1; c < lsc::kColCount; ++c) {
      for (int r = 1; r < lsc::kRowCount; ++r) {
        grid.SetCell(c, r, plan.cellText(plan.cell(v, rowValue[r], colValue[c]), rs));
        if (c == kCentreCol && r == kCentreRow) plan.centre(page, v);
      }
    }
  }
  grid.SelectCell(kCentreCol, kCentreRow);
  grid.SetColColor(kCentreCol, ui::Color::Yellow);
  grid.SetRowColor(kCentreRow, ui::Color::Yellow);
  page.host->AllowPrinting(sender);
}

}  // namespace

void BuildPaymentSpread(LoanSpreadControls& page, ui::Component& sender) {
  BuildSpread(kPaymentPlan, page, sender);
}
void BuildLoanAmountSpread(LoanSpreadControls& page, ui::Component& sender) {
  BuildSpread(kLoanAmountPlan, page, sender);
}
void BuildRateSpread(LoanSpreadControls& page, ui::Component& sender) {
  BuildSpread(kRatePlan, page, sender);
}
void BuildTermSpread(LoanSpreadControls& page, ui::Component& sender) {
  BuildSpread(kTermPlan, page, sender);
}

}  // namespace plenivar
