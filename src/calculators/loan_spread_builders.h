#pragma once
// The four loan-spread table builders. Each fills grdLS with 11 x 7 values of
// the computed quantity around the user's case (row 6, column 4), writes the
// computed field and the two totals right after the centre cell, records the
// step labels for the chart report and turns printing on. They share one plan
// in loan_spread_builders.cpp; what differs per mode is its SpreadPlan row.
#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/choice_controls.h"
#include "platform/picture_field.h"
#include "platform/string_grid.h"

namespace plenivar {

// What the builders read and write: the Loan Spread page's controls, the shared
// state (mode, step labels) and the print switch.
struct LoanSpreadControls {
  ui::PictureField* edtLoan = nullptr;
  ui::PictureField* edtInterest = nullptr;
  ui::PictureField* edtTerm = nullptr;
  ui::PictureField* edtPayment = nullptr;
  ui::PictureField* edtTotalPaid = nullptr;
  ui::PictureField* edtInterestPaid = nullptr;
  ui::RadioGroup* rgCalculate = nullptr;
  ui::RadioGroup* rgLoan = nullptr;
  ui::RadioGroup* rgInterest = nullptr;
  ui::RadioGroup* rgPayments = nullptr;
  ui::StringGrid* grdLS = nullptr;
  CalculatorState* state = nullptr;
  PageHost* host = nullptr;
};

namespace lsc {
inline constexpr int kColCount = 8;
inline constexpr int kRowCount = 12;
// The user's own case.
inline constexpr int kCentreCol = 4;
inline constexpr int kCentreRow = 6;
// The one corner text a build writes itself (mode 0).
inline constexpr const char* kLoanRateCorner = " Loan / Rate";
}  // namespace lsc

// A math error from a loan routine ends the build at that cell: earlier cells
// keep their new texts, later ones their old; the selection, colours and print
// switch stay untouched. The sender goes to AllowPrinting.
void BuildPaymentSpread(LoanSpreadControls& page, ui::Component& sender);     // mode 0
void BuildLoanAmountSpread(LoanSpreadControls& page, ui::Component& sender);  // mode 1
void BuildRateSpread(LoanSpreadControls& page, ui::Component& sender);        // mode 2
void BuildTermSpread(LoanSpreadControls& page, ui::Component& sender);        // mode 3

}  // namespace plenivar
