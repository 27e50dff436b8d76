/*
 * Compares a loan repaid monthly with the same loan repaid by half that payment every two weeks,
 * and shows the interest and time saved. The table kFields drives the page: the constructor builds
 * the fields from it, and the value sets are written from its facts. Leaving a field other than
 * the two time fields runs CalcBW, which calls Calculate; a rate above zero takes the payment from
 * the shared schedule, any other goes to ShowZeroRate. A MathError on the way ends in ResetBW,
 * which refills the fields.
 */
#include "calculators/biweekly_page.h"

#include <memory>
#include <vector>

#include "finance/checked_math.h"
#include "finance/errors.h"
#include "finance/mortgage.h"
#include "platform/busy_cursor.h"

namespace plenivar {

namespace {

// Ten characters with two decimals: the kit's masks carry their decimals in
// the mask, so the whole-number mask would show and read back 94 for 94.19.
constexpr const char* kSavedTimeMask = "#######.##";

// Used both to split the yearly rate into periods and to turn a payment count back into years, so
// the two stay consistent.
constexpr double kBiweeklyPerYear = 26;

// Three result columns right of the row headings.
constexpr int kColumnLeft[3] = {150, 295, 440};
constexpr int kColumnWidth = 137;
constexpr int kMoneyWidth = 130;
constexpr int kInputLabelTop = 56;
constexpr int kFirstRowTop = 108;
constexpr int kRowPitch = 58;
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 21;

constexpr int RowTop(int row) {
  return kFirstRowTop + row * kRowPitch;
}
// A caption over its field in a column.
constexpr FieldPlace Cell(int col, int labelTop, int width) {
  const int left = kColumnLeft[col];
  // The caption takes its width from the column, not the field, so a field 70 wide still gets 133
  // for its caption.
  return {{left, labelTop + kLabelHeight, width, kFieldHeight},
          {left, labelTop, kColumnWidth - 4, kLabelHeight}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = BiweeklyPage;

// The sample results are stored, not computed, when the sample set is shown, so a changed sample
// input needs new sample results beside it. The present ones agree: 786.70 * 360 = 283,212, and
// less the 100,000 borrowed that is 183,212.
const PageField<BiweeklyPage> BiweeklyPage::kFields[] = {
    {&P::edtMortgageAmount_,
     Cell(0, kInputLabelTop, kMoneyWidth),
     {"edtMortgageAmount", "Loan Amount", FieldType::Double, masks::kMoney17, Input, 0, 100000, 104,
      "lblLA", Money, nullptr, "Loan Amount"}},
    {&P::edtMortgageInterest_,
     Cell(1, kInputLabelTop, 90),
     {"edtMortgageInterest", "Interest Rate", FieldType::Double, masks::kPercent, Input, 1, 8.75,
      105, "lblIR", Plain, nullptr, "Interest Rate"}},
    {&P::edtMortgagePeriods_,
     Cell(2, kInputLabelTop, 70),
     {"edtMortgagePeriods", "Term in Months", FieldType::Int16, masks::kCount, Input, 2, 360, 106,
      "lblNP", Plain, nullptr, "Number of\nPayments"}},
    {&P::edtMortgagePayments_,
     Cell(0, RowTop(0), kMoneyWidth),
     {"edtMortgagePayments", "Monthly Payment", FieldType::Double, masks::kMoney17, Result, 3,
      786.7, 107, "lblMP", Money, nullptr, "Monthly Payment"}},
    {&P::edtMortgageTotalPaid_,
     Cell(1, RowTop(0), kMoneyWidth),
     {"edtMortgageTotalPaid", "Total Paid", FieldType::Double, masks::kMoney17, Result, 4, 283212,
      108, "lblTP", Money, nullptr, "Total Paid"}},
    {&P::edtMortgageCostOfLoan_,
     Cell(2, RowTop(0), kMoneyWidth),
     {"edtMortgageCostOfLoan", "Interest Paid", FieldType::Double, masks::kMoney17, Result, 5,
      183212, 109, "lblIP", Money, nullptr, "Interest\nPaid"}},
    {&P::edtMortgageHalfPayments_,
     Cell(0, RowTop(1), kMoneyWidth),
     {"edtMortgageHalfPayments", "Biweekly Payment", FieldType::Double, masks::kMoney17, Result, 6,
      393.35, 110, "lblBWP", Money, nullptr, "Biweekly\nPayment Amount"}},
    {&P::edtMortgageHalfTotalPaid_,
     Cell(1, RowTop(1), kMoneyWidth),
     {"edtMortgageHalfTotalPaid", "Total Paid", FieldType::Double, masks::kMoney17, Result, 7,
      226540.72, 111, "lblBWTP", Money, nullptr, "Total Paid"}},
    {&P::edtMortgageHalfCostOfLoan_,
     Cell(2, RowTop(1), kMoneyWidth),
     {"edtMortgageHalfCostOfLoan", "Interest Paid", FieldType::Double, masks::kMoney17, Result, 8,
      126540.72, 112, "lblBWIP", Money, nullptr, "Interest\nPaid"}},
    {&P::edtInterestSaved_,
     Cell(2, RowTop(2), kMoneyWidth),
     {"edtInterestSaved", "Interest Saved", FieldType::Double, masks::kMoney17, Result, 9, 56671.28,
      115, "lblInterest", Money, nullptr, "Interest\nSaved"}},
    {&P::edtTimeSavedMonths_,
     Cell(0, RowTop(2), 90),
     {"edtTimeSavedMonths", "Months Saved", FieldType::Double, kSavedTimeMask, Result, 10, 94.19,
      113, "lblMonths", General4, nullptr, "Months Saved"}},
    {&P::edtTimeSavedYears_,
     Cell(1, RowTop(2), 90),
     {"edtTimeSavedYears", "Years Saved", FieldType::Double, kSavedTimeMask, Result, 11, 7.85, 114,
      "lblYears", General4, nullptr, "Years Saved"}},
};

FieldDescriptions BiweeklyPage::Fields() {
  static const std::vector<FieldDescription> fields = FactsOf<BiweeklyPage>({kFields});
  return fields;
}

// The OnExit handlers set here capture this, so the page must outlive any field that can still
// fire them.
BiweeklyPage::BiweeklyPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  auto& intro = AddLabel(nullptr, "lblBWIntro",
                         "Bi-weekly mortgage payments let you build equity more quickly than with "
                         "monthly payments.  Making 26 bi-weekly payments each year, each of which "
                         "is 1/2 of the 'monthly' payment retires your debt sooner and reduces the "
                         "total interest you pay.",
                         {8, 4, 571, 44});
  intro.SetAlignment(ui::Alignment::Center);
  intro.SetWordWrap(true);

  // Has to precede the code below, which looks up caption labels by name and dereferences the
  // member pointers filled here.
  AddFields(nullptr, kFields);
  AddLabel(nullptr, "lblBWOr", " .. or ..", {246, RowTop(2) + kLabelHeight + 3, 44, kLabelHeight});

  // AddField derives these label names from the field names, edtMortgageAmount giving
  // lblMortgageAmount, so renaming a field means changing this list.
  for (const char* name : {"lblMortgageAmount", "lblMortgageInterest", "lblMortgagePeriods"})
    Form().Get<ui::Label>(name).SetFont(kBold);

  const char* headings[3] = {"Standard Payments", "Biweekly Payments", "Time and Money Saved"};
  const char* headingNames[3] = {"lblBWStandardPayments", "lblBWBiweeklyPayments",
                                 "lblBWTimeAndMoneySaved"};
  const char* ruleNames[3] = {"pnlBWStandardRule", "pnlBWBiweeklyRule", "pnlBWSavedRule"};
  ui::Label* rowHeadings[3]{};
  for (int row = 0; row < 3; ++row) {
    const int fieldTop = RowTop(row) + kLabelHeight;
    rowHeadings[row] =
        &AddLabel(nullptr, headingNames[row], headings[row], {8, fieldTop + 3, 136, kLabelHeight});
    rowHeadings[row]->SetFont(kBold);
    auto& rule = Form().Add<ui::Panel>(&GetPage(), ruleNames[row]);
    rule.SetBounds(8, fieldTop + kFieldHeight + 6, 571, 2);
    rule.SetBevel(ui::Bevel::Lowered);
  }
  // The two payment rows share labels.
  NameUnder(*rowHeadings[0], {edtMortgageTotalPaid_, edtMortgageCostOfLoan_});
  NameUnder(*rowHeadings[1], {edtMortgageHalfTotalPaid_, edtMortgageHalfCostOfLoan_});

  // The two time fields recalculate nothing when left.
  for (const auto& field : kFields)
    if (field.member != &BiweeklyPage::edtTimeSavedMonths_ &&
        field.member != &BiweeklyPage::edtTimeSavedYears_)
      (this->*field.member)->OnExit = [this](ui::Component& s) { CalcBW(s); };
}

void BiweeklyPage::CalcBW(ui::Component& sender) {
  // Declared outside the try block, so it is destroyed after the reset in the handler too.
  ui::ArrowCursorAfter arrow(host_.App());
  try {
    Calculate(sender);
  } catch (const MathError&) {
    // Replaces the typed inputs as well as the results, since the value set covers both.
    ResetBW(sender);
  }
}

void BiweeklyPage::Calculate(ui::Component& sender) {
  host_.AllowPrinting(sender);
  const double rate = edtMortgageInterest_->AsFloat() / 100.0;
  const double amount = edtMortgageAmount_->AsFloat();
  const std::int32_t term = edtMortgagePeriods_->AsInteger();
  // Written as a negation so that a NaN rate takes this branch along with zero and negative ones.
  // The shared schedule is then left as it was.
  if (!(rate > 0)) {
    ShowZeroRate(amount, term);
    return;
  }

  if (!state_.AmortMortgage) state_.AmortMortgage = std::make_unique<TMortgage>(nullptr);
  TMortgage& schedule = *state_.AmortMortgage;
  // Overwrites whatever loan the shared schedule held, so Payment must be read after this call.
  schedule.Initialize(term, amount, rate, 12);
  const double payment = schedule.Payment;

  const double total = fp::Check(term * payment);
  const double cost = fp::Check(total - amount);
  // Written before the biweekly figures are known; if those raise a MathError, the reset in CalcBW
  // overwrites these.
  edtMortgagePayments_->SetAsFloat(payment);
  edtMortgageTotalPaid_->SetAsFloat(total);
  edtMortgageCostOfLoan_->SetAsFloat(cost);

  // The fractional number of biweekly payments that repays the loan.
  const double rateBiweekly = rate / kBiweeklyPerYear;
  const double half = payment / 2;
  double count = 0;
  // A zero payment would make half zero and the division by it impossible, so the count stays 0.
  if (payment != 0) {
    // The share of the first half payment that goes to interest, which must stay below 1 for the
    // logarithm. For the sample loan, 100,000 / 393.35 * 0.0875 / 26 is about 0.8556.
    const double owed = fp::Check(fp::Div(amount, half) * rateBiweekly);
    // Solves the level-payment equation for the number of periods: -ln(1 - 0.8556) / ln(1.003365)
    // is about 575.9. The fraction is kept, so the total includes a partial last payment.
    count = -fp::Div(fp::Ln(1 - owed), fp::Ln(1 + rateBiweekly));
  }

  const double halfTotal = fp::Check(half * count);
  const double halfCost = fp::Check(halfTotal - amount);
  edtMortgageHalfPayments_->SetAsFloat(half);
  edtMortgageHalfTotalPaid_->SetAsFloat(halfTotal);
  edtMortgageHalfCostOfLoan_->SetAsFloat(halfCost);

  // For the sample loan, 575.93 / 26 * 12 is 265.81 months, which against a term of 360 saves
  // 94.19.
  edtTimeSavedMonths_->SetAsFloat(fp::Check(term - count / kBiweeklyPerYear * 12));
  // The months as the field shows them, not as computed.
  edtTimeSavedYears_->SetAsFloat(edtTimeSavedMonths_->AsFloat() / 12);
  edtInterestSaved_->SetAsFloat(fp::Check(cost - halfCost));
}

// Without interest the payment is the amount spread evenly: 36,000 over 360 months gives 100
// monthly and 50 biweekly. A term of 0 gives a payment of 0 instead of a division by zero.
void BiweeklyPage::ShowZeroRate(double amount, std::int32_t term) {
  // Replaces a negative entry, so that the rate on the page matches the figures beside it.
  edtMortgageInterest_->SetAsFloat(0);
  const double payment = term == 0 ? 0 : fp::Div(amount, term);
  edtMortgagePayments_->SetAsFloat(payment);
  edtMortgageTotalPaid_->SetAsFloat(amount);
  edtMortgageCostOfLoan_->SetAsFloat(0);
  edtMortgageHalfPayments_->SetAsFloat(payment / 2);
  edtMortgageHalfTotalPaid_->SetAsFloat(amount);
  edtMortgageHalfCostOfLoan_->SetAsFloat(0);
  edtTimeSavedMonths_->SetAsFloat(0);
  edtTimeSavedYears_->SetAsFloat(0);
  edtInterestSaved_->SetAsFloat(0);
}

void BiweeklyPage::ResetBW(ui::Component& sender) {
  ResetBW(sender, state_.ValueSet != 0);
}

// The values go in first, then the focus returns to the first input; the sender is not used.
void BiweeklyPage::ResetBW(ui::Component&, bool samples) {
  ApplyValueSet(samples);
  FocusIfShowing(*edtMortgageAmount_);
}

void BiweeklyPage::ApplyValueSet(bool samples) {
  SetValueSet(Fields(), samples);
}

}  // namespace plenivar
