#include "calculators/biweekly_page.h"

#include <initializer_list>
#include <memory>

#include "finance/checked_math.h"
#include "finance/errors.h"
#include "finance/mortgage.h"
#include "platform/busy_cursor.h"

namespace plenivar {

namespace {

// Ten characters with two decimals: the kit's masks carry their decimals in
// the mask, so the whole-number mask would show and read back 94 for 94.19.
constexpr const char* kSavedTimeMask = "#######.##";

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

}  // namespace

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

  using ui::FieldType;
  auto field = [this](const char* name, FieldType type, const char* mask, int col, int labelTop,
                      int width, const char* caption) {
    const int left = kColumnLeft[col];
    return &AddField(nullptr, name, type, mask,
                     {left, labelTop + kLabelHeight, width, kFieldHeight}, caption,
                     {left, labelTop, kColumnWidth - 4, kLabelHeight});
  };
  auto rowTop = [](int row) { return kFirstRowTop + row * kRowPitch; };

  // Created in tab order.
  edtMortgageAmount_ = field("edtMortgageAmount", FieldType::Double, masks::kMoney17, 0,
                             kInputLabelTop, kMoneyWidth, "Loan Amount");
  edtMortgageInterest_ = field("edtMortgageInterest", FieldType::Double, masks::kPercent, 1,
                               kInputLabelTop, 90, "Interest Rate");
  edtMortgagePeriods_ = field("edtMortgagePeriods", FieldType::Int16, masks::kCount, 2,
                              kInputLabelTop, 70, "Term in Months");
  edtMortgagePayments_ = field("edtMortgagePayments", FieldType::Double, masks::kMoney17, 0,
                               rowTop(0), kMoneyWidth, "Monthly Payment");
  edtMortgageTotalPaid_ = field("edtMortgageTotalPaid", FieldType::Double, masks::kMoney17, 1,
                                rowTop(0), kMoneyWidth, "Total Paid");
  edtMortgageCostOfLoan_ = field("edtMortgageCostOfLoan", FieldType::Double, masks::kMoney17, 2,
                                 rowTop(0), kMoneyWidth, "Interest Paid");
  edtMortgageHalfPayments_ = field("edtMortgageHalfPayments", FieldType::Double, masks::kMoney17, 0,
                                   rowTop(1), kMoneyWidth, "Biweekly Payment");
  edtMortgageHalfTotalPaid_ = field("edtMortgageHalfTotalPaid", FieldType::Double, masks::kMoney17,
                                    1, rowTop(1), kMoneyWidth, "Total Paid");
  edtMortgageHalfCostOfLoan_ = field("edtMortgageHalfCostOfLoan", FieldType::Double,
                                     masks::kMoney17, 2, rowTop(1), kMoneyWidth, "Interest Paid");
  edtInterestSaved_ = field("edtInterestSaved", FieldType::Double, masks::kMoney17, 2, rowTop(2),
                            kMoneyWidth, "Interest Saved");
  edtTimeSavedMonths_ = field("edtTimeSavedMonths", FieldType::Double, kSavedTimeMask, 0, rowTop(2),
                              90, "Months Saved");
  edtTimeSavedYears_ = field("edtTimeSavedYears", FieldType::Double, kSavedTimeMask, 1, rowTop(2),
                             90, "Years Saved");
  AddLabel(nullptr, "lblBWOr", " .. or ..", {246, rowTop(2) + kLabelHeight + 3, 44, kLabelHeight});

  for (const char* name : {"lblMortgageAmount", "lblMortgageInterest", "lblMortgagePeriods"})
    Form().Get<ui::Label>(name).SetFont(kBold);

  const char* headings[3] = {"Standard Payments", "Biweekly Payments", "Time and Money Saved"};
  const char* headingNames[3] = {"lblBWStandardPayments", "lblBWBiweeklyPayments",
                                 "lblBWTimeAndMoneySaved"};
  const char* ruleNames[3] = {"pnlBWStandardRule", "pnlBWBiweeklyRule", "pnlBWSavedRule"};
  ui::Label* rowHeadings[3]{};
  for (int row = 0; row < 3; ++row) {
    const int fieldTop = rowTop(row) + kLabelHeight;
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

  for (ui::PictureField* input : {edtMortgageAmount_, edtMortgageInterest_, edtMortgagePeriods_})
    input->SetLockedLook(false);
  for (ui::PictureField* result :
       {edtMortgagePayments_, edtMortgageTotalPaid_, edtMortgageCostOfLoan_,
        edtMortgageHalfPayments_, edtMortgageHalfTotalPaid_, edtMortgageHalfCostOfLoan_,
        edtInterestSaved_, edtTimeSavedMonths_, edtTimeSavedYears_})
    result->SetLockedLook(true);
  // The two time fields recalculate nothing when left.
  for (ui::PictureField* f :
       {edtMortgageAmount_, edtMortgageInterest_, edtMortgagePeriods_, edtMortgagePayments_,
        edtMortgageTotalPaid_, edtMortgageCostOfLoan_, edtMortgageHalfPayments_,
        edtMortgageHalfTotalPaid_, edtMortgageHalfCostOfLoan_, edtInterestSaved_})
    f->OnExit = [this](ui::Component& s) { CalcBW(s); };
}

void BiweeklyPage::CalcBW(ui::Component& sender) {
  ui::ArrowCursorAfter arrow(host_.App());
  try {
    Calculate(sender);
  } catch (const MathError&) {
    ResetBW(sender);
  }
}

void BiweeklyPage::Calculate(ui::Component& sender) {
  host_.AllowPrinting(sender);
  const double rate = edtMortgageInterest_->AsFloat() / 100.0;
  const double amount = edtMortgageAmount_->AsFloat();
  const std::int32_t term = edtMortgagePeriods_->AsInteger();
  if (!(rate > 0)) {
    ShowZeroRate(amount, term);
    return;
  }

  if (!state_.AmortMortgage) state_.AmortMortgage = std::make_unique<TMortgage>(nullptr);
  TMortgage& schedule = *state_.AmortMortgage;
  schedule.Initialize(term, amount, rate, 12);
  const double payment = schedule.Payment;

  const double total = fp::Check(term * payment);
  const double cost = fp::Check(total - amount);
  edtMortgagePayments_->SetAsFloat(payment);
  edtMortgageTotalPaid_->SetAsFloat(total);
  edtMortgageCostOfLoan_->SetAsFloat(cost);

  // The fractional number of biweekly payments that repays the loan.
  const double rateBiweekly = rate / kBiweeklyPerYear;
  const double half = payment / 2;
  double count = 0;
  if (payment != 0) {
    const double owed = fp::Check(fp::Div(amount, half) * rateBiweekly);
    count = -fp::Div(fp::Ln(1 - owed), fp::Ln(1 + rateBiweekly));
  }

  const double halfTotal = fp::Check(half * count);
  const double halfCost = fp::Check(halfTotal - amount);
  edtMortgageHalfPayments_->SetAsFloat(half);
  edtMortgageHalfTotalPaid_->SetAsFloat(halfTotal);
  edtMortgageHalfCostOfLoan_->SetAsFloat(halfCost);

  edtTimeSavedMonths_->SetAsFloat(fp::Check(term - count / kBiweeklyPerYear * 12));
  // The months as the field shows them, not as computed.
  edtTimeSavedYears_->SetAsFloat(edtTimeSavedMonths_->AsFloat() / 12);
  edtInterestSaved_->SetAsFloat(fp::Check(cost - halfCost));
}

void BiweeklyPage::ShowZeroRate(double amount, std::int32_t term) {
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

void BiweeklyPage::ResetBW(ui::Component&, bool samples) {
  ApplyValueSet(samples);
  FocusIfShowing(*edtMortgageAmount_);
}

void BiweeklyPage::ApplyValueSet(bool samples) {
  SetValueSet({{edtMortgageAmount_, 100000},
               {edtMortgageInterest_, 8.75},
               {edtMortgagePeriods_, 360},
               {edtMortgagePayments_, 786.7},
               {edtMortgageTotalPaid_, 283212},
               {edtMortgageCostOfLoan_, 183212},
               {edtMortgageHalfPayments_, 393.35},
               {edtMortgageHalfTotalPaid_, 226540.72},
               {edtMortgageHalfCostOfLoan_, 126540.72},
               {edtTimeSavedMonths_, 94.19},
               {edtTimeSavedYears_, 7.85},
               {edtInterestSaved_, 56671.28}},
              samples);
}

}  // namespace plenivar
