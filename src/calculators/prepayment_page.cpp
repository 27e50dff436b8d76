/*
 * Compares a loan's regular repayment with one that adds an extra amount to the payments. Leaving
 * an input field runs CalcPPC, which calls Calculate; that shows the regular figures, puts the
 * extra amount into the schedule and lets InitPPC fill the prepayment side. Both sides use one
 * schedule, held in the shared CalculatorState, so the regular interest has to be read before the
 * extra payments are set. The Clear button takes the extras out and shows the regular payment on
 * both sides. A math or list error during the calculation resets the page.
 */
#include "calculators/prepayment_page.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/amortization_grid_text.h"
#include "finance/checked_math.h"
#include "finance/errors.h"
#include "finance/loan_routines.h"
#include "finance/mortgage.h"
#include "platform/busy_cursor.h"

namespace plenivar {

namespace {

constexpr int kLeftColumn = 8;
// The first field of a pair ends at 8 + 130 = 138 and its label at 8 + 136 = 144, so both stay
// clear of this column.
constexpr int kLeftPair = 150;  // the second field of a pair of loan inputs
constexpr int kRightColumn = 306;
constexpr int kPairLabelWidth = 136;
constexpr int kLongLabelWidth = 273;
constexpr int kMoneyWidth = 130;
constexpr int kLeftRowsTop = 24;
// The right column starts lower because the prepayment amount stands above it, at the height of
// the first left row, with the results heading between them.
constexpr int kRightRowsTop = 104;
// A label of 16 and a field of 21 take up 37, which leaves 3 before the next row.
constexpr int kRowPitch = 40;
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 21;

// The hidden prepayment options.
constexpr int kRangeTop = 310;

// Rows count from 0: row 3, the first result, has its label at 24 + 3 * 40 = 144.
constexpr int LeftRow(int row) {
  return kLeftRowsTop + row * kRowPitch;
}
constexpr int RightRow(int row) {
  return kRightRowsTop + row * kRowPitch;
}
// A caption over its field.
constexpr FieldPlace Under(int left, int labelTop, int labelWidth, int width) {
  // The field comes first and the label second, as FieldPlace expects, although the label is the
  // upper of the two.
  return {{left, labelTop + kLabelHeight, width, kFieldHeight},
          {left, labelTop, labelWidth, kLabelHeight}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = PrepaymentPage;

// Created in tab order (the Clear button's turn is 7).
const PageField<PrepaymentPage> PrepaymentPage::kLoanFields[] = {
    {&P::edtPPCAmountBorrowed_,
     Under(kLeftColumn, LeftRow(0), kPairLabelWidth, kMoneyWidth),
     {"edtPPCAmountBorrowed", "Amount Borrowed", FieldType::Double, masks::kMoney17, Input, 0,
      100000, 125, "qrlblAmountBorrowed", Money, nullptr, "Amount Borrowed"}},
    {&P::edtPPCInterest_,
     Under(kLeftPair, LeftRow(0), kPairLabelWidth, 90),
     {"edtPPCInterest", "Interest Rate", FieldType::Double, masks::kPercent, Input, 1, 8.75, 126,
      "qrlblInterestRate", Number3Percent, nullptr, "Interest Rate"}},
    {&P::edtPPCTerm_,
     Under(kLeftColumn, LeftRow(1), kPairLabelWidth, 70),
     {"edtPPCTerm", "Term in Months", FieldType::Int16, masks::kCount, Input, 2, 360, 127,
      "qrlblTermInMonths", Integer, nullptr, "Term in Months"}},
    {&P::edtPPCPropertyTaxes_,
     Under(kLeftPair, LeftRow(1), kPairLabelWidth, kMoneyWidth),
     {"edtPPCPropertyTaxes", "Annual Property Taxes", FieldType::Double, masks::kMoney17, Input, 3,
      1200, 128, "qrlblAnnualPropertyTaxes", Money, nullptr, "Annual Property Taxes"}},
    {&P::edtPPCInsurance_,
     Under(kLeftColumn, LeftRow(2), kPairLabelWidth, kMoneyWidth),
     {"edtPPCInsurance", "Annual Insurance", FieldType::Double, masks::kMoney17, Input, 4, 580, 129,
      "qrlblAnnualInsurance", Money, nullptr, "Annual Insurance"}},
    {&P::edtPPCPMI_,
     Under(kLeftPair, LeftRow(2), kPairLabelWidth, kMoneyWidth),
     {"edtPPCPMI", "Annual PMI Payments", FieldType::Double, masks::kMoney17, Input, 5, 600, 130,
      "qrlblAnnualPMIPremiums", Money, nullptr, "Annual PMI Premiums"}},
};

// Not stored; the report tells it in a sentence of its own.
const PageField<PrepaymentPage> PrepaymentPage::kPrepaymentField[] = {
    {&P::edtPPCExtraAmount_,
     Under(kRightColumn, LeftRow(0), 190, kMoneyWidth),
     {"edtPPCExtraAmount", "Amount of Monthly Prepayment", FieldType::Double, masks::kMoney17,
      Input, 6, 100}},
};

// The sample results belong to the sample inputs of kLoanFields and an extra of 100, and have to
// be changed together with them. For instance, 183212.97 interest plus 100000 borrowed is
// 283212.97, and less the 210882.68 with prepayments this gives the savings of 72330.29. Screen
// captions double the "&" to show one; the report texts are written with a single one.
const PageField<PrepaymentPage> PrepaymentPage::kResultFields[] = {
    {&P::edtPPCPayment_,
     Under(kLeftColumn, LeftRow(3), kLongLabelWidth, kMoneyWidth),
     {"edtPPCPayment", "Monthly Payment ( P&&I )", FieldType::Double, masks::kMoney17, Result, 8,
      786.7, 131, "qrlblMonthlyPayment", Money, nullptr, "Monthly Payment (P&I)"}},
    {&P::edtPPCTotalPayment_,
     Under(kLeftColumn, LeftRow(4), kLongLabelWidth, kMoneyWidth),
     {"edtPPCTotalPayment", "Regular Payment Amount w/ Taxes and Insurance", FieldType::Double,
      masks::kMoney17, Result, 9, 985.03, 132, "qrlblFullMonthlyPayment", Money, nullptr,
      "Regular Payment Amount\nwith Taxes and Insurance"}},
    {&P::edtPPCTotalInterest_,
     Under(kLeftColumn, LeftRow(5), kLongLabelWidth, kMoneyWidth),
     {"edtPPCTotalInterest", "Total Interest Over Term", FieldType::Double, masks::kMoney17, Result,
      10, 183212.97, 133, "qrlblTotalInterest", Money, nullptr, "Total Interest Paid Over Term"}},
    {&P::edtPPCTotalPrincipalAndInterest_,
     Under(kLeftColumn, LeftRow(6), kLongLabelWidth, kMoneyWidth),
     {"edtPPCTotalPrincipalAndInterest", "Total Interest and Principal", FieldType::Double,
      masks::kMoney17, Result, 11, 283212.97, 134, "qrlblInterestAndPrincipal", Money, nullptr,
      "Total Interest and Principal"}},
    {&P::edtPPCNewPayment_,
     Under(kRightColumn, RightRow(0), kLongLabelWidth, kMoneyWidth),
     {"edtPPCNewPayment", "New Monthly Payment ( P&&I )", FieldType::Double, masks::kMoney17,
      Result, 12, 886.7, 135, "qrlblNewPayment", Money, nullptr, "New Monthly Payment"}},
    {&P::edtPPCNewTotalPayment_,
     Under(kRightColumn, RightRow(1), kLongLabelWidth, kMoneyWidth),
     {"edtPPCNewTotalPayment", "New Payment Amount w/ Taxes and Insurance", FieldType::Double,
      masks::kMoney17, Result, 13, 1085.03, 136, "qrlblNewFullPayment", Money, nullptr,
      "New Payment Amount\nwith Taxes and Insurance"}},
    {&P::edtPPCTotalInterestWithPrepayments_,
     Under(kRightColumn, RightRow(2), kLongLabelWidth, kMoneyWidth),
     {"edtPPCTotalInterestWithPrepayments", "New Interest Over Term", FieldType::Double,
      masks::kMoney17, Result, 14, 110882.68, 137, "qrlblNewInterest", Money, nullptr,
      "New Interest Over Term"}},
    {&P::edtPPCTotalInterestAndPrincipalWithPrepayments_,
     Under(kRightColumn, RightRow(3), kLongLabelWidth, kMoneyWidth),
     {"edtPPCTotalInterestAndPrincipalWithPrepayments", "Total Interest and Principal",
      FieldType::Double, masks::kMoney17, Result, 15, 210882.68, 138,
      "qrlblNewInterestAndPrincipal", Money, nullptr, "Total Interest and Principal"}},
    {&P::edtPPCNewTerm_,
     Under(kRightColumn, RightRow(4), kLongLabelWidth, 70),
     {"edtPPCNewTerm", "New Term in Months", FieldType::Int16, masks::kCount, Result, 16, 238, 139,
      "qrlblNewTerm", Integer, nullptr, "New Term in Months"}},
    {&P::edtPPCSavings_,
     Under(kRightColumn, RightRow(5), kLongLabelWidth, kMoneyWidth),
     {"edtPPCSavings", "Amount Saved by Prepaying", FieldType::Double, masks::kMoney17, Result, 17,
      72330.29, 140, "qrlblSavings", Money, nullptr, "Amount Saved by Prepaying"}},
};

// Never shown, never reset.
const PageField<PrepaymentPage> PrepaymentPage::kRangeFields[] = {
    {&P::edtPPCFromPmt_,
     {{262, kRangeTop + 18, 70, kFieldHeight}, {156, kRangeTop + 21, 104, kLabelHeight}},
     {"edtPPCFromPmt", "From Payment #", FieldType::Int16, masks::kCount, Input, 18, kNotReset}},
    {&P::edtPPCToPmt_,
     {{262, kRangeTop + 44, 70, kFieldHeight}, {156, kRangeTop + 47, 104, kLabelHeight}},
     {"edtPPCToPmt", "To Payment #", FieldType::Int16, masks::kCount, Input, 19, kNotReset}},
};

// Includes the hidden range fields, so the constructor can look up each entry only after those
// have been created as well.
FieldDescriptions PrepaymentPage::Fields() {
  static const std::vector<FieldDescription> fields =
      FactsOf<PrepaymentPage>({kLoanFields, kPrepaymentField, kResultFields, kRangeFields});
  return fields;
}

PrepaymentPage::PrepaymentPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  auto& loanInformation =
      AddLabel(nullptr, "lblPPCLoanInformation", "Loan Information", {kLeftColumn, 4, 200, 16});
  loanInformation.SetFont(kBold);
  auto& prepaymentResults = AddLabel(nullptr, "lblPPCPrepaymentResults", "Prepayment Results",
                                     {kRightColumn, kRightRowsTop - 20, 200, 16});
  prepaymentResults.SetFont(kBold);

  AddFields(nullptr, kLoanFields);
  AddFields(nullptr, kPrepaymentField);
  // Added between the prepayment field, tab position 6, and the results, which start at 8, so that
  // its creation falls on the free turn 7.
  btnPPCClear_ =
      &AddButton(nullptr, "btnPPCClear", "Clear", {500, LeftRow(0) + kLabelHeight - 2, 75, 25});
  AddFields(nullptr, kResultFields);
  // Two fields share the caption "Total Interest and Principal"; tying each to its section heading
  // tells them apart.
  NameUnder(loanInformation, {edtPPCTotalPrincipalAndInterest_});
  NameUnder(prepaymentResults, {edtPPCTotalInterestAndPrincipalWithPrepayments_});
  // The label was created by AddFields together with its field and has no member of its own, so it
  // is fetched by name. This must follow the creation of the result fields.
  Form().Get<ui::Label>("lblPPCSavings").SetFontColor(ui::Color::Red);
  edtPPCSavings_->SetFont(kBold);

  // Has to run before the loop below, which also attaches handlers to the range fields created
  // here.
  BuildHiddenOptions();

  // Every field recalculates when left, except the new term.
  for (FieldDescription field : Fields())
    if (field.name != std::string_view("edtPPCNewTerm"))
      Form().Get<ui::PictureField>(field.name).OnExit = [this](ui::Component& s) { CalcPPC(s); };
  btnPPCClear_->OnClick = [this](ui::Component& s) { btnPPCClearClick(s); };
}

// Never shown: every calculation applies the prepayment to all payments.
void PrepaymentPage::BuildHiddenOptions() {
  constexpr int kTop = kRangeTop;
  // The radio buttons take tab positions 100 to 102, well past the table's last position, 19.
  constexpr int kAfterTheVisible = 100;
  auto& heading =
      AddLabel(nullptr, "lblPPCPrepayments", "Prepayments", {kLeftColumn, kTop, 120, kLabelHeight});
  heading.SetFont(kBold);
  int order = kAfterTheVisible;
  // Takes the counter by reference so that each button gets the next tab position. The click
  // handler stored in the button copies the member pointer instead, because it is called long
  // after this lambda is gone.
  auto option = [this, &order](const char* name, const char* caption, int top,
                               void (PrepaymentPage::*click)(ui::Component&)) {
    auto& button = Form().Add<ui::RadioButton>(&GetPage(), name, caption);
    button.SetBounds(kLeftColumn, top, 140, 18);
    button.SetTabOrder(order++);
    button.OnClick = [this, click](ui::Component& s) { (this->*click)(s); };
    return &button;
  };
  rbtnOnePmt_ =
      option("rbtnOnePmt", "&Single Payment", kTop + 18, &PrepaymentPage::rbtnOnePmtClick);
  rbtnRangePmts_ =
      option("rbtnRangePmts", "&Range of Payments", kTop + 36, &PrepaymentPage::rbtnRangePmtsClick);
  rbtnAllPmts_ =
      option("rbtnAllPmts", "&All Payments", kTop + 54, &PrepaymentPage::rbtnAllPmtsClick);
  // With this button checked, Calculate finds neither of the other two chosen and falls through to
  // mode 2.
  rbtnAllPmts_->SetChecked(true);

  AddFields(nullptr, kRangeFields);
  // AddFields creates these labels along with the range fields, so they can be looked up only
  // after it has run.
  lblPPCFromPmt_ = &Form().Get<ui::Label>("lblPPCFromPmt");
  lblPPCToPmt_ = &Form().Get<ui::Label>("lblPPCToPmt");

  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &heading, rbtnOnePmt_, rbtnRangePmts_, rbtnAllPmts_, lblPPCFromPmt_, lblPPCToPmt_,
           edtPPCFromPmt_, edtPPCToPmt_})
    control->Hide();
  // Matches the enabled state that SetPrepaymentOption gives for mode 2, without its focus step,
  // which has no place during construction.
  for (ui::Control* control : std::initializer_list<ui::Control*>{lblPPCFromPmt_, lblPPCToPmt_,
                                                                  edtPPCFromPmt_, edtPPCToPmt_})
    control->SetEnabled(false);
}

// Creates the schedule on first use, so callers need no null check. The state owns it, and
// ResetPPC replaces it, so a reference obtained here must not be kept across a reset.
TMortgage& PrepaymentPage::Mortgage() {
  if (!state_.PPCMortgage) state_.PPCMortgage = std::make_unique<TMortgage>(this);
  return *state_.PPCMortgage;
}

// The monthly share of the three annual amounts. The samples give (580 + 600 + 1200) / 12 =
// 198.33, which turns the payment of 786.70 into 985.03.
double PrepaymentPage::Escrow() const {
  return (edtPPCInsurance_->AsFloat() + edtPPCPMI_->AsFloat() + edtPPCPropertyTaxes_->AsFloat()) /
         12;
}

// Partly updated results would not match each other after an error, so both kinds of error put the
// whole page back to its current value set, typed inputs included. Other exceptions pass through.
void PrepaymentPage::CalcPPC(ui::Component& sender) {
  try {
    Calculate(sender);
  } catch (const MathError&) {
    ResetPPC(sender);
  } catch (const ListError&) {
    ResetPPC(sender);
  }
}

void PrepaymentPage::Calculate(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);
  PPCTerm = edtPPCTerm_->AsInteger();
  // Keeps the end of the hidden range within the loan: with a term of 360, an entry of 400 becomes
  // 360.
  if (edtPPCToPmt_->AsInteger() > PPCTerm) edtPPCToPmt_->SetAsInteger(PPCTerm);
  PPCPrincipal = edtPPCAmountBorrowed_->AsFloat();
  PPCRate = edtPPCInterest_->AsFloat();
  const double escrow = Escrow();

  // The rate is a yearly percentage and LoanPayment gets a monthly fraction: 8.75 / 1200 is about
  // 0.00729. The schedule further down gets the yearly fraction, 0.0875, together with 12 payments
  // a year.
  const double payment = LoanPayment(PPCTerm, PPCPrincipal, PPCRate / 1200);
  edtPPCPayment_->SetAsFloat(payment);
  edtPPCTotalPayment_->SetAsFloat(fp::Check(payment + escrow));
  // A term of 0 yields no payment rows, and back() below needs at least one. The two payment
  // fields have been set by now; the other results keep their earlier values.
  if (PPCTerm == 0) return;

  TMortgage& schedule = Mortgage();
  schedule.Initialize(PPCTerm, PPCPrincipal, PPCRate / 100, 12);
  // The last row's running total is the interest over the whole term. It must be taken here,
  // because the extra payments set further down change the same rows.
  const double interest = ScheduleCents(schedule.Payments.back().InterestToDate);
  edtPPCTotalInterest_->SetAsFloat(interest);
  edtPPCTotalPrincipalAndInterest_->SetAsFloat(fp::Check(interest + PPCPrincipal));

  // The hidden buttons decide the mode: 0 for one payment, 1 for a range, 2 for payments from
  // number 1 on. The payment numbers are read only in the modes that use them.
  if (rbtnOnePmt_->Checked()) {
    PPCExtraMode = 0;
    PPCFromPmt = edtPPCFromPmt_->AsInteger();
  } else if (rbtnRangePmts_->Checked()) {
    PPCExtraMode = 1;
    PPCFromPmt = edtPPCFromPmt_->AsInteger();
    PPCToPmt = edtPPCToPmt_->AsInteger();
  } else {
    PPCExtraMode = 2;
  }
  PPCExtraAmount = edtPPCExtraAmount_->AsFloat();
  // In the first two modes the schedule reports a bad payment number itself.
  if (PPCExtraMode == 0)
    schedule.SetExtraPayment(PPCFromPmt, PPCExtraAmount);
  else if (PPCExtraMode == 1)
    schedule.SetExtraPaymentRange(PPCFromPmt, PPCToPmt, PPCExtraAmount);
  else
    schedule.SetExtraPaymentsFrom(1, PPCExtraAmount);
  // Must come last, since it reads the schedule with the extra payments already in it.
  InitPPC();
}

// Fills the prepayment side from the schedule as it stands. Calculate calls it after setting the
// extras and the Clear button after removing them, so it must also cope with a schedule that has
// no rows.
void PrepaymentPage::InitPPC() {
  ui::BusyCursor hourglass(host_.App());
  const TMortgage& schedule = Mortgage();
  // The sample loan gives 100 + 786.70 = 886.70. The next line reads this field back to add the
  // monthly taxes and insurance, 198.33, for a total of 1085.03, so the two lines can't be
  // swapped.
  edtPPCNewPayment_->SetAsFloat(fp::Check(edtPPCExtraAmount_->AsFloat() + schedule.Payment));
  edtPPCNewTotalPayment_->SetAsFloat(fp::Check(edtPPCNewPayment_->AsFloat() + Escrow()));

  // The payoff payment: the first whose balance shows 0.00 or less, or less
  // than its extra principal.
  std::int32_t newTerm = edtPPCTerm_->AsInteger();
  for (const TPayment& payment : schedule.Payments) {
    const double balance = ScheduleCents(payment.Balance);
    // With an extra principal of 100.00, a balance of 250.00 goes on and a balance of 60.00 ends
    // the search. The first match counts; if no row matches, the new term stays equal to the
    // entered one.
    if (balance <= 0 || balance < ScheduleCents(payment.ExtraPrincipal)) {
      newTerm = payment.Number;
      break;
    }
  }
  edtPPCNewTerm_->SetAsInteger(newTerm);

  // A schedule without payments (Clear before any calculation) has nothing
  // prepaid: the new interest is the regular one.
  const double interest = schedule.Payments.empty()
                              ? edtPPCTotalInterest_->AsFloat()
                              : ScheduleCents(schedule.Payments.back().InterestToDate);
  edtPPCTotalInterestWithPrepayments_->SetAsFloat(interest);
  edtPPCTotalInterestAndPrincipalWithPrepayments_->SetAsFloat(
      fp::Check(interest + edtPPCAmountBorrowed_->AsFloat()));
  // Both totals contain the same principal, so the difference is the interest saved: 183212.97 -
  // 110882.68 = 72330.29. It is worked out from the fields, which is why the new total must be
  // written first.
  edtPPCSavings_->SetAsFloat(fp::Check(edtPPCTotalPrincipalAndInterest_->AsFloat() -
                                       edtPPCTotalInterestAndPrincipalWithPrepayments_->AsFloat()));
}

// Removes the extra payments but leaves the loan inputs and the regular results as they are.
void PrepaymentPage::btnPPCClearClick(ui::Component&) {
  TMortgage& schedule = Mortgage();
  // An empty schedule has no extras, and recalculating it would divide 0 by 0.
  if (!schedule.Payments.empty()) schedule.ClearExtraPayments();
  // The amount field still holds the old extra at this point, so InitPPC shows a new payment that
  // includes it, such as 886.70. The last two lines of this method replace both payment figures
  // with the regular ones.
  InitPPC();
  edtPPCExtraAmount_->SetAsFloat(0);
  FocusIfShowing(*edtPPCAmountBorrowed_);
  edtPPCNewPayment_->SetAsFloat(edtPPCPayment_->AsFloat());
  edtPPCNewTotalPayment_->SetAsFloat(edtPPCTotalPayment_->AsFloat());
}

// Takes the same mode numbers as PPCExtraMode: 0 single, 1 range, 2 from the first payment on.
void PrepaymentPage::SetPrepaymentOption(int mode) {
  // A single payment has no "from", so the caption loses that word; the leading spaces keep the
  // rest close to its field. Mode 2 leaves the caption alone, as the label is then disabled.
  if (mode == 0) lblPPCFromPmt_->SetCaption("          Payment #");
  if (mode == 1) lblPPCFromPmt_->SetCaption("From Payment #");
  // The first number is needed in modes 0 and 1, the second only for a range. The fields then copy
  // the state of their labels, so this rule is written down once.
  lblPPCFromPmt_->SetEnabled(mode != 2);
  lblPPCToPmt_->SetEnabled(mode == 1);
  edtPPCFromPmt_->SetEnabled(lblPPCFromPmt_->Enabled());
  edtPPCToPmt_->SetEnabled(lblPPCToPmt_->Enabled());
  FocusIfShowing(mode == 2 ? *edtPPCExtraAmount_ : *edtPPCFromPmt_);
}

// Picks the value set from the shared state, where 0 means zeros; the other overload lets the
// caller choose.
void PrepaymentPage::ResetPPC(ui::Component& sender) {
  ResetPPC(sender, state_.ValueSet != 0);
}

void PrepaymentPage::ResetPPC(ui::Component&, bool samples) {
  // The old schedule goes with its rows.
  state_.PPCMortgage = std::make_unique<TMortgage>(this);
  // This sets the loan inputs and the results but not the prepayment amount, which therefore gets
  // its own call below. The hidden payment numbers are in neither call and keep their values.
  ApplyValueSet(samples);
  rbtnAllPmts_->SetChecked(true);
  SetValueSet(FactsOf<PrepaymentPage>({kPrepaymentField}), samples);
  FocusIfShowing(*edtPPCAmountBorrowed_);
}

// Touches neither the schedule nor the prepayment amount, so it can change the displayed figures
// without a full reset. The results come from the table, not from a calculation.
void PrepaymentPage::ApplyValueSet(bool samples) {
  SetValueSet(FactsOf<PrepaymentPage>({kLoanFields, kResultFields}), samples);
}

// Goes through the host's services, so the page needs no knowledge of the window that shows the
// message. It informs and offers just an Ok button; no answer is passed back.
void PrepaymentPage::ShowExtraPaymentMessage(const std::string& text) {
  host_.Services().ShowMessage(ui::MessageKind::Information, "Information", text,
                               ui::MessageButtons::Ok);
}

void PrepaymentPage::RepaintRemoveExtraPanelIfVisible() {
  // The panel belongs to the Loan Amortizations page of the same window.
  if (ui::Control* panel = Form().Find("PnlRemoveExtra"); panel && panel->IsShowing())
    panel->Repaint();
}

}  // namespace plenivar
