/*
 * Runs two small loan calculators on the tabs of one notebook; neither reads the other's fields.
 * On the solver tab a choice button sets one of four flags, zeroes the fields and enables
 * Calculate, which then reads that flag and three fields and writes the fourth. On the payment
 * tab, leaving a field recomputes the loan amount and payment at once. The handlers work through
 * pointers filled while the tabs are built, so both tabs must exist before any handler or reset
 * runs.
 */
#include "calculators/quick_calculators_page.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/rounding.h"

namespace plenivar {

namespace {

constexpr const char* kSolverMessage =
    "Cannot calculate using the values you entered.  Please try again.";

// No number of level payments repays the loan (the payment does not cover the
// first month's interest); the solver reports it like any other failure.
struct NoTermRepaysLoan : std::runtime_error {
  // Thrown by Solve and caught by the catch-all in btnCalcQuickCalcClick, which shows
  // kSolverMessage, so this text does not reach the user.
  NoTermRepaysLoan() : std::runtime_error("no number of payments repays the loan") {}
};

// A caption beside its field on the payment tab.
constexpr FieldPlace Row(int top) {
  // The caption starts 3 lower than its field to line up with the text inside it: Row(20) puts the
  // field at top 20 and the caption at top 23.
  return {{184, top, 130, 21}, {16, top + 3, 150, 16}};
}

}  // namespace

using enum FieldRole;
using ui::FieldType;
using P = QuickCalculatorsPage;

// The choice buttons caption the solver's fields; their looks follow the choice.
const PageField<QuickCalculatorsPage> QuickCalculatorsPage::kSolverFields[] = {
    {&P::edtLA_,
     {{184, 52, 130, 21}},
     {"edtLA", "", FieldType::Double, masks::kMoney17, Input, 4, 100000, 9}},
    {&P::edtIR_,
     {{184, 86, 130, 21}},
     {"edtIR", "", FieldType::Double, masks::kPercent, Input, 5, 8.75, 10}},
    {&P::edtPMT_,
     {{184, 120, 130, 21}},
     {"edtPMT", "", FieldType::Double, masks::kMoney17, Input, 6, 786.7, 11}},
    {&P::edtN_,
     {{184, 154, 130, 21}},
     {"edtN", "", FieldType::Int16, masks::kCount, Input, 7, 360, 12}},
};

// The down payment's percent sits beside its dollar amount: either one gives it.
const PageField<QuickCalculatorsPage> QuickCalculatorsPage::kPaymentFields[] = {
    {&P::edtMPISalesPrice_,
     Row(20),
     {"edtMPISalesPrice", "Sales Price", FieldType::Double, masks::kMoney17, Input, 0, 125000, 13}},
    {&P::edtMPIDownPaymentSum_,
     Row(52),
     {"edtMPIDownPaymentSum", "Down Payment  $", FieldType::Double, masks::kMoney17, Input, 1,
      25000, 14}},
    {&P::edtMPIDownPaymentPercent_,
     {{368, 52, 90, 21}, {324, 55, 40, 16}},
     {"edtMPIDownPaymentPercent", "or  %", FieldType::Double, masks::kPercent, Input, 2, 20, 15}},
    {&P::edtMPILoanAmount_,
     Row(84),
     {"edtMPILoanAmount", "Loan Amount", FieldType::Double, masks::kMoney17, Result, 3, 100000,
      16}},
    {&P::edtMPIInterestRate_,
     Row(116),
     {"edtMPIInterestRate", "Interest Rate", FieldType::Double, masks::kPercent, Input, 4, 8.75,
      17}},
    {&P::edtMPITermInMonths_,
     Row(148),
     {"edtMPITermInMonths", "Term in Months", FieldType::Int16, masks::kCount, Input, 5, 360, 18}},
    {&P::edtMPIPayment_,
     Row(180),
     {"edtMPIPayment", "Monthly Payment (P&&I)", FieldType::Double, masks::kMoney17, Result, 6,
      786.7, 19}},
};

FieldDescriptions QuickCalculatorsPage::Fields() {
  // Static, so the list is built from the two tables on the first call and reused afterwards.
  static const std::vector<FieldDescription> fields =
      FactsOf<QuickCalculatorsPage>({kSolverFields, kPaymentFields});
  return fields;
}

QuickCalculatorsPage::QuickCalculatorsPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  auto& intro =
      AddLabel(nullptr, "lblQCIntro",
               "Use these two \"Quick Calculators\" to get fast answers to basic questions about "
               "loan variables and payments without providing all of the variables required by "
               "the more detailed calculators.",
               {8, 6, 571, 30});
  intro.SetWordWrap(true);

  nbkQuickCalc_ = &Form().Add<ui::Notebook>(&GetPage(), "nbkQuickCalc", /*showTabs*/ true);
  nbkQuickCalc_->SetBounds(8, 42, 571, 330);
  nbkQuickCalc_->SetCaption("Quick Calculators");  // what a screen reader calls its tab row
  nbkQuickCalc_->SetTabStop(true);
  nbkQuickCalc_->OnTabClick = [this](ui::Component& s) { nbkQuickCalcTabClick(s); };
  // The solver tab must be added first: nbkQuickCalcTabClick takes page index 0 to mean the
  // solver.
  BuildSolverTab(nbkQuickCalc_->AddPage("tabMissingLoanVariables", "Missing Loan Variables"));
  // The kit's captions mark mnemonics with "&"; the tab reads "Monthly Payment (P&I)".
  BuildMonthlyPaymentTab(nbkQuickCalc_->AddPage("tabMonthlyPayment", "Monthly Payment (P&&I)"));
}

void QuickCalculatorsPage::BuildSolverTab(ui::Page& tab) {
  auto& choose = AddLabel(&tab, "lblQCChooseVariable", "Click the variable you wish to calculate",
                          {16, 12, 150, 30});
  choose.SetWordWrap(true);
  auto& enter =
      AddLabel(&tab, "lblQCEnterValues",
               "Enter 3 known values, using the Tab key to move among fields.", {184, 12, 220, 30});
  enter.SetWordWrap(true);

  // One row per choice button. The first member points at the page's own pointer, so the loop
  // below can fill it in; the labelling and tab order further down rely on that.
  struct ChoiceButton {
    ui::Button** button;
    const char* name;
    const char* caption;
    const char* hint;
    void (QuickCalculatorsPage::*click)(ui::Component&);
  };
  const ChoiceButton choices[] = {
      {&btnCalcLA_, "btnCalcLA", "&Loan Amount", "Click to calculate loan amount",
       &QuickCalculatorsPage::btnCalcLAClick},
      {&btnCalcIR_, "btnCalcIR", "&Interest Rate ", "Click to calculate interest rate",
       &QuickCalculatorsPage::btnCalcIRClick},
      {&btnCalcPMT_, "btnCalcPMT", "&Payment (P&&I)", "Click to calculate payment amount",
       &QuickCalculatorsPage::btnCalcPMTClick},
      {&btnCalcN_, "btnCalcN", "&Number Payments", "Click to calculate number of payments",
       &QuickCalculatorsPage::btnCalcNClick},
  };
  // Tops run 50, 84, 118, 152, each 2 above its field in kSolverFields (52, 86, 120, 154). Change
  // the step and the table together.
  int top = 50;
  for (const auto& choice : choices) {
    auto& button = AddButton(&tab, choice.name, choice.caption, {16, top, 150, 25});
    button.SetHint(choice.hint);
    // Its caption also names the field beside it.
    button.SetNameQualifier("calculate");
    // The handler pointer is copied into the lambda because the choices array is gone once this
    // method returns.
    button.OnClick = [this, click = choice.click](ui::Component& s) { (this->*click)(s); };
    *choice.button = &button;
    top += 34;
  }

  AddFields(&tab, kSolverFields);
  // The choice buttons caption the four fields.
  edtLA_->SetLabelledBy({btnCalcLA_});
  edtIR_->SetLabelledBy({btnCalcIR_});
  edtPMT_->SetLabelledBy({btnCalcPMT_});
  edtN_->SetLabelledBy({btnCalcN_});
  ShowSolverFieldsAsEntries();

  btnCalcQuickCalc_ = &AddButton(&tab, "btnCalcQuickCalc", "Calculate", {184, 200, 130, 25});
  btnCalcQuickCalc_->SetHint("Click to calculate results ...");
  // Stays disabled until ChooseUnknown runs, as no flag is set yet and Solve would have nothing to
  // do.
  btnCalcQuickCalc_->SetEnabled(false);
  btnCalcQuickCalc_->OnClick = [this](ui::Component& s) { btnCalcQuickCalcClick(s); };
  AddLabel(&tab, "lblQCClickCalculate", "Click 'Calculate'", {322, 204, 120, 16});

  // The buttons take 0 to 3, and the table gives the fields 4 to 7.
  int order = 0;
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{btnCalcLA_, btnCalcIR_, btnCalcPMT_, btnCalcN_})
    control->SetTabOrder(order++);
  btnCalcQuickCalc_->SetTabOrder(8);  // after the described fields
}

void QuickCalculatorsPage::BuildMonthlyPaymentTab(ui::Page& tab) {
  AddFields(&tab, kPaymentFields);
  // The two result fields get the handler as well, so leaving them also recomputes and replaces
  // anything typed there.
  for (const auto& field : kPaymentFields)
    (this->*field.member)->OnExit = [this](ui::Component& s) { CalcMPI(s); };
}

ui::PictureField& QuickCalculatorsPage::FieldOf(Unknown unknown) const {
  switch (unknown) {
    case Unknown::LA:
      return *edtLA_;
    case Unknown::IR:
      return *edtIR_;
    case Unknown::PMT:
      return *edtPMT_;
    case Unknown::N:
      break;
  }
  // N leaves the switch and returns here, so every path yields a field.
  return *edtN_;
}

void QuickCalculatorsPage::ShowSolverFieldsAsEntries() {
  for (ui::PictureField* field : {edtLA_, edtIR_, edtPMT_, edtN_}) {
    field->SetColor(ui::Color::Window);
    field->SetEnabled(true);
    field->SetFontColor(ui::Color::WindowText);
  }
}

// Each comparison stores 1 or 0, so setting all four flags together keeps exactly one at 1 and
// drops the previous choice.
void QuickCalculatorsPage::ChooseUnknown(Unknown unknown) {
  SolveForLA = unknown == Unknown::LA;
  SolveForIR = unknown == Unknown::IR;
  SolveForPMT = unknown == Unknown::PMT;
  SolveForN = unknown == Unknown::N;
  btnCalcQuickCalc_->SetEnabled(true);
  ui::PictureField& chosen = FieldOf(unknown);
  for (ui::PictureField* field : {edtLA_, edtIR_, edtPMT_, edtN_}) {
    // All four are zeroed, the known values included, so every choice starts from fresh entries.
    field->SetAsFloat(0);
    field->SetColor(ui::Color::Window);
    field->SetEnabled(field != &chosen);
    field->SetFontColor(field == &chosen ? ui::Color::GrayText : ui::Color::WindowText);
  }
  // Focus goes to the first field that still accepts input; the loan amount is disabled when it is
  // the unknown, so the rate takes its place.
  FocusIfShowing(unknown == Unknown::LA ? *edtIR_ : *edtLA_);
}

void QuickCalculatorsPage::btnCalcLAClick(ui::Component&) {
  ChooseUnknown(Unknown::LA);
}
void QuickCalculatorsPage::btnCalcIRClick(ui::Component&) {
  ChooseUnknown(Unknown::IR);
}
void QuickCalculatorsPage::btnCalcPMTClick(ui::Component&) {
  ChooseUnknown(Unknown::PMT);
}
void QuickCalculatorsPage::btnCalcNClick(ui::Component&) {
  ChooseUnknown(Unknown::N);
}

// Sets solved only when it returns true. Errors from the checked math and the loan routines pass
// through to the caller, before the result field is written.
bool QuickCalculatorsPage::Solve(Unknown& solved) {
  if (SolveForLA == 1) {
    const double rate = edtIR_->AsFloat();
    const std::int32_t n = edtN_->AsInteger();
    const double payment = edtPMT_->AsFloat();
    // At a zero rate the loan is simply the sum of the payments: 360 payments of 500 give 180000.
    const double amount = rate == 0 ? fp::Check(n * payment) : LoanAmount(n, 0, rate, payment);
    // Up to the next whole dollar; a whole amount goes to the even one.
    edtLA_->SetAsFloat(static_cast<double>(Round(fp::Check(amount + 0.5))));
    solved = Unknown::LA;
  } else if (SolveForIR == 1) {
    edtIR_->SetAsFloat(LoanRate(edtN_->AsInteger(), edtLA_->AsFloat(), 0, edtPMT_->AsFloat()));
    solved = Unknown::IR;
  } else if (SolveForPMT == 1) {
    const double amount = edtLA_->AsFloat();
    const double rate = edtIR_->AsFloat();
    const std::int32_t n = edtN_->AsInteger();
    // LoanPayment takes the monthly rate as a fraction, so 8.75 percent a year becomes 8.75 /
    // 1200, about 0.00729. LoanAmount and LoanTerm take the annual percent as entered.
    edtPMT_->SetAsFloat(rate == 0 ? fp::Div(amount, n) : LoanPayment(n, amount, rate / 1200.0));
    solved = Unknown::PMT;
  } else if (SolveForN == 1) {
    const double amount = edtLA_->AsFloat();
    const double payment = edtPMT_->AsFloat();
    const double rate = edtIR_->AsFloat();
    double n = 0;
    if (rate == 0) {
      n = fp::Div(amount, payment);
    } else {
      // The term routine answers 0 here, which would read as "no payments needed".
      const double interest = fp::Check(amount * (rate / 1200.0));
      // For 100000 at 8.75 percent the first month's interest is about 729.17, so a payment of 700
      // throws while 786.70 goes on. With no interest, as for a zero amount, the test is skipped.
      if (interest > 0 && payment <= interest) throw NoTermRepaysLoan();
      n = LoanTerm(amount, payment, rate);
    }
    // The field holds whole payments, so a term of 359.98 is shown as 360.
    edtN_->SetAsInteger(Round(n));
    solved = Unknown::N;
  } else {
    return false;
  }
  return true;
}

void QuickCalculatorsPage::btnCalcQuickCalcClick(ui::Component&) {
  try {
    // Only a starting value; Solve replaces it whenever it returns true.
    Unknown solved = Unknown::LA;
    if (Solve(solved)) {
      ui::PictureField& result = FieldOf(solved);
      // ChooseUnknown had disabled this field. It stays highlighted until the next choice, reset
      // or failed solve.
      result.SetEnabled(true);
      result.SetColor(ui::Color::Yellow);
      result.SetFontColor(ui::Color::Black);
    }
  } catch (...) {
    // Any failure clears known and unknown fields alike, and this happens before the message
    // opens, so the cleared page is what lies behind it.
    for (ui::PictureField* field : {edtLA_, edtIR_, edtPMT_, edtN_}) {
      field->SetEnabled(true);
      field->SetAsFloat(0);
      field->SetColor(ui::Color::Window);
      field->SetFontColor(ui::Color::WindowText);
    }
    // The flags keep the last choice, so disabling the button is what makes the user choose again.
    btnCalcQuickCalc_->SetEnabled(false);
    host_.Services().ShowMessage(ui::MessageKind::Information, "Information", kSolverMessage,
                                 ui::MessageButtons::Ok);
  }
  FocusIfShowing(*nbkQuickCalc_);
}

void QuickCalculatorsPage::CalcMPI(ui::Component& sender) {
  const double price = edtMPISalesPrice_->AsFloat();
  // Without a price the percent cannot be worked out, since it divides by the price. The amounts
  // go to zero, while the rate and term keep their entries.
  if (price == 0) {
    for (ui::PictureField* field :
         {edtMPIDownPaymentPercent_, edtMPIDownPaymentSum_, edtMPILoanAmount_, edtMPIPayment_})
      field->SetAsFloat(0);
    return;
  }
  // The sender tells which of the two was just edited, and only the other is rewritten. With a
  // price of 125000, a down payment of 25000 gives 20 percent, and 20 percent gives 25000 back.
  if (&sender == edtMPIDownPaymentSum_)
    edtMPIDownPaymentPercent_->SetAsFloat(
        fp::Check(fp::Div(edtMPIDownPaymentSum_->AsFloat(), price) * 100.0));
  if (&sender == edtMPIDownPaymentPercent_)
    edtMPIDownPaymentSum_->SetAsFloat(
        fp::Check(edtMPIDownPaymentPercent_->AsFloat() / 100.0 * price));
  // The dollar amount wins: leaving the price keeps it and leaves the percent.
  edtMPILoanAmount_->SetAsFloat(fp::Check(price - edtMPIDownPaymentSum_->AsFloat()));

  const double loan = edtMPILoanAmount_->AsFloat();
  const double rate = edtMPIInterestRate_->AsFloat();
  const std::int32_t n = edtMPITermInMonths_->AsInteger();
  double payment = 0;
  // A zero term leaves the payment at 0 instead of dividing by it. A zero rate splits the loan
  // evenly: 36000 over 360 months is 100.
  if (n != 0) payment = rate == 0 ? fp::Div(loan, n) : LoanPayment(n, loan, rate / 1200.0);
  edtMPIPayment_->SetAsFloat(payment);
}

void QuickCalculatorsPage::nbkQuickCalcTabClick(ui::Component&) {
  // The cast gives both branches the common type ui::Control, since a button and a picture field
  // are different classes.
  FocusIfShowing(nbkQuickCalc_->PageIndex() == 0 ? static_cast<ui::Control&>(*btnCalcLA_)
                                                 : *edtMPISalesPrice_);
}

void QuickCalculatorsPage::ResetQC(ui::Component&) {
  // Any nonzero ValueSet selects the sample values.
  const bool samples = state_.ValueSet != 0;
  // Covers both tabs. CalcMPI is not called here, so the sample loan amount and payment in
  // kPaymentFields must agree with the sample inputs: 125000 less 25000 is 100000, which at 8.75
  // percent over 360 months costs 786.70.
  SetValueSet(Fields(), samples);
  // The solver's looks go back to entry fields; its choice stays, but Calculate
  // waits for a new one.
  ShowSolverFieldsAsEntries();
  btnCalcQuickCalc_->SetEnabled(false);
  FocusIfShowing(*nbkQuickCalc_);
}

}  // namespace plenivar
