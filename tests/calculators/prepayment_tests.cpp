// The Prepayment Calculator: extra principal with every payment on the page's
// own schedule, the Clear button, the hidden prepayment options and the
// silent reset after a math or list error.
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/prepayment_page.h"
#include "finance/errors.h"
#include "finance/mortgage.h"
#include "finance/mortgage_host.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Drives the calculator page as a user would: inputs are set from code, and leaving a field makes
// the page calculate. Enter puts a Loan into the input fields, while Results and Inputs read the
// page back in a fixed order that the sample vectors follow. Page and tests share state, whose
// ValueSet selects zeros or samples at a reset and whose PPCMortgage holds the payment schedule.
// Exceptions that reach the application are collected in escaped and message boxes in services, so
// a test can tell a silent recovery from a reported one.
struct Loan {
  double amount, rate;
  int term;
  double taxes, insurance, pmi, extra;
};

// Taxes, insurance and PMI are yearly sums: (1200 + 580 + 600) / 12 = 198.33 is the monthly escrow
// in the expected results. The extra 100 is paid with each monthly payment.
constexpr Loan kSampleLoan{100000, 8.75, 360, 1200, 580, 600, 100};

// Builds the page as "PPC" on the shared notebook and keeps the exceptions that the page lets out,
// instead of failing at the throw.
class PrepaymentTest : public PageTest<PrepaymentPage> {
 protected:
  PrepaymentTest() {
    // The settings are fixed before the page is built, because a test compares formatted text such
    // as "$786.70", which depends on them.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("PPC");
    // From here on an exception thrown inside Dispatch lands in escaped, so a test that expects
    // none has to check that the vector is empty.
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  PrepaymentPage& ppc() { return *page; }

  // ResetPPC takes its choice from state.ValueSet, so that is set first: 0 gives zeros, any other
  // value tested gives the samples. The value stays in state afterwards and also decides what a
  // later error reset shows.
  void ResetTo(std::int32_t valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { ppc().ResetPPC(form); });
  }
  // Setting the fields from code does not calculate. The results change when a field is left, so a
  // caller has to follow this with an exit.
  void Enter(const Loan& loan) {
    ppc().edtPPCAmountBorrowed().SetAsFloat(loan.amount);
    ppc().edtPPCInterest().SetAsFloat(loan.rate);
    ppc().edtPPCTerm().SetAsInteger(loan.term);
    ppc().edtPPCPropertyTaxes().SetAsFloat(loan.taxes);
    ppc().edtPPCInsurance().SetAsFloat(loan.insurance);
    ppc().edtPPCPMI().SetAsFloat(loan.pmi);
    ppc().edtPPCExtraAmount().SetAsFloat(loan.extra);
  }
  // The user is in the field while the inputs are set from code, then leaves it.
  void EnterAndLeave(ui::PictureField& field, const Loan& loan) {
    // The order matters: taking the focus may first run the exit of the field left behind, still
    // with the old inputs. The new loan goes in after that, and SelectNext then leaves this field
    // and starts the calculation with it. One Dispatch covers all three steps, so an error in any
    // of them is handled as in the event loop.
    Dispatch(field, [&] {
      form.SetFocus(field);
      Enter(loan);
      form.SelectNext();
    });
  }
  // The extra amount is the last input in the tab order, so this is how a user would finish the
  // form.
  void Calculate(const Loan& loan) { EnterAndLeave(ppc().edtPPCExtraAmount(), loan); }
  // The click runs inside Dispatch, so an exception from the handler would end up in escaped.
  void Clear() {
    Dispatch(ppc().btnPPCClear(), [&] { ppc().btnPPCClear().Click(); });
  }
  // The ten results from the monthly payment to the savings.
  std::vector<double> Results() {
    // The order is shared with kSampleResults and with the expected vectors in the tests: four
    // regular figures, the same four with prepayments, then the new term and the savings. Tests
    // also change entries by index, so a reordering here must be carried through to them.
    std::vector<double> values;
    for (ui::PictureField* f :
         {&ppc().edtPPCPayment(), &ppc().edtPPCTotalPayment(), &ppc().edtPPCTotalInterest(),
          &ppc().edtPPCTotalPrincipalAndInterest(), &ppc().edtPPCNewPayment(),
          &ppc().edtPPCNewTotalPayment(), &ppc().edtPPCTotalInterestWithPrepayments(),
          &ppc().edtPPCTotalInterestAndPrincipalWithPrepayments(), &ppc().edtPPCNewTerm(),
          &ppc().edtPPCSavings()})
      values.push_back(f->AsFloat());
    // The values are compared exactly, which works because the fields give back rounded amounts:
    // 120000 / 360 is read as 333.33, not 333.333...
    return values;
  }
  // Same order as the members of Loan, with the extra amount last.
  std::vector<double> Inputs() {
    std::vector<double> values;
    for (ui::PictureField* f :
         {&ppc().edtPPCAmountBorrowed(), &ppc().edtPPCInterest(), &ppc().edtPPCTerm(),
          &ppc().edtPPCPropertyTaxes(), &ppc().edtPPCInsurance(), &ppc().edtPPCPMI(),
          &ppc().edtPPCExtraAmount()})
      values.push_back(f->AsFloat());
    return values;
  }

  // Exceptions that got past the page's own handling, in the order they arrived. Empty means the
  // page dealt with its errors itself.
  std::vector<std::exception_ptr> escaped;
};

// How the figures hang together: 786.70 + 198.33 escrow = 985.03, 183212.97 interest + 100000 =
// 283212.97, and 786.70 + 100 extra = 886.70. The savings are the difference in interest,
// 183212.97 - 110882.68 = 72330.29, and the term drops from 360 to 238.
const std::vector<double> kSampleResults = {786.7,   985.03,    183212.97, 283212.97, 886.7,
                                            1085.03, 110882.68, 210882.68, 238,       72330.29};
// The values of kSampleLoan as Inputs returns them. A reset with a nonzero value set has to give
// exactly these.
const std::vector<double> kSampleInputs = {100000, 8.75, 360, 1200, 580, 600, 100};

// A single "on" is expected: one calculation switches printing on once. The cursor has to be back
// to the default when the calculation is over.
TEST_F(PrepaymentTest, SampleLoanGivesTheSampleResults) {
  Calculate(kSampleLoan);
  EXPECT_EQ(Results(), kSampleResults);
  EXPECT_EQ(ppc().edtPPCPayment().Text(), "$786.70");
  EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
  EXPECT_GE(host.repaints, 1);
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

// The new term is the payment whose balance shows 0.00; a balance of a
// fraction of a cent counts. Here 0.10 a month leaves 1.4e-16 after payment 10.
TEST_F(PrepaymentTest, NewTermEndsWhereTheBalanceShowsZero) {
  // The level payment is 1 / 20 = 0.05 and the extra is 0.05, so 0.10 a month repays the loan of 1
  // in 10 payments.
  Calculate({1, 0, 20, 0, 0, 0, 0.05});
  const TMortgage& schedule = *state.PPCMortgage;
  // Payments counts from 0, so index 9 is payment 10. If its balance were exactly 0, the test
  // would no longer cover the rounding case, hence the fatal check. Without the rounding rule the
  // term would come out as 11, the first payment with a balance of exactly 0.
  ASSERT_GT(schedule.Payments[9].Balance, 0) << "the fixture needs a tiny remainder";
  ASSERT_LT(schedule.Payments[9].Balance, 0.005);
  EXPECT_EQ(schedule.Payments[10].Balance, 0);
  EXPECT_EQ(ppc().edtPPCNewTerm().AsInteger(), 10);
  EXPECT_EQ(ppc().edtPPCPayment().AsFloat(), 0.05) << "no interest at rate 0";
  EXPECT_EQ(ppc().edtPPCNewPayment().AsFloat(), 0.1);
  EXPECT_EQ(ppc().edtPPCTotalInterest().AsFloat(), 0);
  // At rate 0 a shorter term saves no interest, so the savings stay 0 although the term is halved.
  EXPECT_EQ(ppc().edtPPCSavings().AsFloat(), 0);
}

// Holds just the three figures that differ between cases. The test derives the others: interest
// plus amount, the term, and savings of 0.
struct NoPrepaymentCase {
  const char* name;
  Loan loan;
  double payment, totalPayment, interest;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const NoPrepaymentCase& c, std::ostream* os) {
  *os << c.name;
}

// PageTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PrepaymentNoneTest : public PrepaymentTest,
                           public ::testing::WithParamInterface<NoPrepaymentCase> {};

// Without a prepayment, or after Clear, the new figures are the regular ones.
TEST_P(PrepaymentNoneTest, NewFiguresAreTheRegularOnes) {
  const NoPrepaymentCase& c = GetParam();
  // The first pass calculates with an extra of 0. The second calculates with the case's extra of
  // 100 and then clears it, and has to arrive at the same ten figures.
  for (bool viaClear : {false, true}) {
    SCOPED_TRACE(viaClear ? "Clear" : "prepayment 0");
    Loan loan = c.loan;
    if (!viaClear) loan.extra = 0;
    Calculate(loan);
    if (viaClear) Clear();
    EXPECT_EQ(Results(),
              (std::vector<double>{c.payment, c.totalPayment, c.interest, c.interest + loan.amount,
                                   c.payment, c.totalPayment, c.interest, c.interest + loan.amount,
                                   static_cast<double>(loan.term), 0}));
    // Holds on both paths: the first pass entered 0, and in the second Clear has put the field
    // back to 0.
    EXPECT_EQ(ppc().edtPPCExtraAmount().AsFloat(), 0);
  }
  EXPECT_TRUE(escaped.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepaymentNoneTest,
    ::testing::Values(NoPrepaymentCase{"SampleLoan", kSampleLoan, 786.7, 985.03, 183212.97},
                      // The level payment is amount / term, unrounded (333.333...).
                      NoPrepaymentCase{
                          "ZeroRate", {120000, 0, 360, 0, 0, 0, 100}, 333.33, 333.33, 0}),
    [](const ::testing::TestParamInfo<NoPrepaymentCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique within the suite.
      return std::string(info.param.name);
    });

TEST_F(PrepaymentTest, ClearKeepsThePrintSwitchAndFocusesTheAmount) {
  Calculate(kSampleLoan);
  // Drops the "on" left by the calculation, so an entry found below could only come from Clear.
  host.switches.clear();
  Clear();
  EXPECT_TRUE(host.switches.empty());
  EXPECT_EQ(form.ActiveControl(), &ppc().edtPPCAmountBorrowed());
  // Clear does more than empty the field: the schedule itself has been worked out again without
  // the extra 100.
  EXPECT_EQ(state.PPCMortgage->Payments[0].ExtraPrincipal, 0);
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
}

// Before any calculation the schedule is empty: Clear then shows the regular
// figures, with no error. With the zero set the user's click gets there (the
// exit of the loan field stops at term 0); with the sample set the handler is
// run straight after the reset.
TEST_F(PrepaymentTest, ClearBeforeAnyCalculationShowsTheRegularFigures) {
  for (std::int32_t valueSet : {1, 0}) {
    SCOPED_TRACE(valueSet);
    ResetTo(valueSet);
    // Going through the button would leave the loan field, and with the sample term of 360 that
    // exit would calculate and fill the schedule before Clear ran.
    if (valueSet)
      Dispatch(form, [&] { ppc().btnPPCClearClick(ppc().btnPPCClear()); });
    else
      Clear();
    EXPECT_TRUE(escaped.empty());
    EXPECT_TRUE(services.messages.empty());
    // With the samples the new figures change from the prepaid ones to the regular ones: 886.70
    // becomes 786.70, the term 238 becomes 360 and the savings become 0.
    const std::vector<double> expected =
        valueSet ? std::vector<double>{786.7,  985.03,    183212.97, 283212.97, 786.7,
                                       985.03, 183212.97, 283212.97, 360,       0}
                 : std::vector<double>(10, 0.0);
    EXPECT_EQ(Results(), expected);
    EXPECT_EQ(ppc().edtPPCExtraAmount().AsFloat(), 0);
    // Clear took its figures from the page and did not build a schedule to get them.
    EXPECT_TRUE(state.PPCMortgage->Payments.empty());
  }
}

TEST_F(PrepaymentTest, TermZeroShowsTheEscrowAloneAndKeepsTheRest) {
  Calculate(kSampleLoan);
  // Kept to show that the calculation with term 0 neither replaces the schedule object nor changes
  // it.
  const TMortgage* schedule = state.PPCMortgage.get();
  Loan loan = kSampleLoan;
  loan.term = 0;
  Calculate(loan);
  // Entries 2 to 9 keep the figures of the earlier calculation. The payment becomes 0, and the
  // total payment is then the escrow alone, 2380 / 12 = 198.33.
  std::vector<double> expected = kSampleResults;
  expected[0] = 0;
  expected[1] = 198.33;
  EXPECT_EQ(Results(), expected);
  EXPECT_EQ(state.PPCMortgage.get(), schedule);
  EXPECT_EQ(schedule->NumPayments, 360) << "the schedule is not touched";
  EXPECT_TRUE(escaped.empty());
}

TEST_F(PrepaymentTest, ToPaymentIsLoweredToTheTerm) {
  // 500 lies beyond the 360 payments of the loan and is cut to 360, even though the all-payments
  // option makes no use of the field.
  ppc().edtPPCToPmt().SetAsInteger(500);
  Calculate(kSampleLoan);
  EXPECT_EQ(ppc().edtPPCToPmt().AsInteger(), 360);
  ppc().edtPPCToPmt().SetAsInteger(100);
  Calculate(kSampleLoan);
  EXPECT_EQ(ppc().edtPPCToPmt().AsInteger(), 100) << "a lower one stays";
}

// Replaces the rate and the term of the sample loan; the other inputs stay valid, so the failure
// comes from these two.
struct FailureCase {
  const char* name;
  double rate;
  int term;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class PrepaymentFailureTest : public PrepaymentTest,
                              public ::testing::WithParamInterface<FailureCase> {};

// A math or list error puts the page back to the value set without a word.
TEST_P(PrepaymentFailureTest, ResetsThePageSilently) {
  const FailureCase& c = GetParam();
  // Both value sets run on the same page, so the second pass also shows that the page still
  // calculates after an error reset.
  for (std::int32_t valueSet : {0, 1}) {
    SCOPED_TRACE(valueSet);
    // Set directly, without a reset: the page has to look the value up when the error occurs.
    state.ValueSet = valueSet;
    Calculate(kSampleLoan);
    // Moves the choice away from the default, so that finding rbtnAllPmts checked afterwards
    // proves the reset restored it.
    ppc().rbtnRangePmts().SetChecked(true);
    const TMortgage* before = state.PPCMortgage.get();
    Loan loan = kSampleLoan;
    loan.rate = c.rate;
    loan.term = c.term;
    Calculate(loan);
    // The nonzero set shows results although the schedule is empty: they are set values, not
    // calculated ones.
    EXPECT_EQ(Results(), valueSet ? kSampleResults : std::vector<double>(10, 0.0));
    EXPECT_EQ(Inputs(), valueSet ? kSampleInputs : std::vector<double>(7, 0.0));
    ASSERT_NE(state.PPCMortgage, nullptr);
    // A different address means a new schedule took the place of the old one, which may be half
    // worked out after the error.
    EXPECT_NE(state.PPCMortgage.get(), before);
    EXPECT_TRUE(state.PPCMortgage->Payments.empty());
    EXPECT_TRUE(ppc().rbtnAllPmts().Checked());
    // Leaving the extra amount had moved the focus on, and the reset brings it back to the first
    // input.
    EXPECT_EQ(form.ActiveControl(), &ppc().edtPPCAmountBorrowed());
    EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
  }
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

// At -1500 the monthly rate is -125 %, so the growth factor is 1 - 1.25 = -0.25, which has no real
// logarithm.
INSTANTIATE_TEST_SUITE_P(Cases, PrepaymentFailureTest,
                         ::testing::Values(FailureCase{"NegativeTerm", 8.75, -12},
                                           // -100 % a month: the logarithm of 0.
                                           FailureCase{"RateOfMinus1200", -1200, 360},
                                           FailureCase{"RateBelowMinus1200", -1500, 360}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PrepaymentTest, ResetGivesAnEmptyScheduleTheValuesAndTheAllPaymentsOption) {
  // 2 has to behave like 1, since any nonzero value tested means the samples.
  for (std::int32_t valueSet : {1, 0, 2}) {
    SCOPED_TRACE(valueSet);
    // These inputs differ from both value sets, so a field the reset forgot would show up.
    Calculate({5000, 3, 12, 1, 2, 3, 4});
    ppc().rbtnOnePmt().SetChecked(true);
    const TMortgage* before = state.PPCMortgage.get();
    ResetTo(valueSet);
    EXPECT_NE(state.PPCMortgage.get(), before);
    EXPECT_TRUE(state.PPCMortgage->Payments.empty());
    EXPECT_EQ(Inputs(), valueSet ? kSampleInputs : std::vector<double>(7, 0.0));
    EXPECT_EQ(Results(), valueSet ? kSampleResults : std::vector<double>(10, 0.0));
    EXPECT_TRUE(ppc().rbtnAllPmts().Checked());
    EXPECT_FALSE(ppc().rbtnOnePmt().Checked());
    EXPECT_EQ(form.ActiveControl(), &ppc().edtPPCAmountBorrowed());
  }
  // The whole-program zero reset leaves the prepayment amount and the schedule.
  ResetTo(1);
  // Gives the page a filled schedule and an extra of 100, the two things ApplyValueSet(false) must
  // leave alone.
  Calculate(kSampleLoan);
  const TMortgage* schedule = state.PPCMortgage.get();
  ppc().ApplyValueSet(false);
  EXPECT_EQ(Inputs(), (std::vector<double>{0, 0, 0, 0, 0, 0, 100}));
  EXPECT_EQ(state.PPCMortgage.get(), schedule);
}

TEST_F(PrepaymentTest, ResetOfTheHiddenPageLeavesTheFocus) {
  // With another page in front, the reset still fills in the fields but must not pull the focus to
  // a control the user cannot see.
  book->SetActivePage("Menu");
  form.SetFocus(*book);
  ResetTo(1);
  EXPECT_EQ(form.ActiveControl(), book);
  EXPECT_EQ(Inputs(), kSampleInputs);
}

// The schedule behind the hidden single and range options reports a payment
// number outside it itself, and the calculation goes on.
TEST_F(PrepaymentTest, HiddenOptionsApplyTheirPaymentsAndReportBadNumbers) {
  Loan loan = kSampleLoan;
  loan.extra = 1000;
  // The options are hidden, so they are set from code. The page still obeys them when it
  // calculates.
  ppc().rbtnOnePmt().SetChecked(true);
  ppc().edtPPCFromPmt().SetAsInteger(1);
  Calculate(loan);
  // The field counts payments from 1 and the vector from 0, so "From" 1 is Payments[0]. The next
  // entry shows that the extra was applied once.
  EXPECT_EQ(state.PPCMortgage->Payments[0].ExtraPrincipal, 1000);
  EXPECT_EQ(state.PPCMortgage->Payments[1].ExtraPrincipal, 0);
  EXPECT_EQ(ppc().edtPPCNewTerm().AsInteger(), 344);
  EXPECT_TRUE(services.messages.empty());

  // Payment numbers start at 1, so 0 lies just outside the schedule.
  ppc().edtPPCFromPmt().SetAsInteger(0);
  Calculate(loan);
  // Fatal, because the lines below read messages[0].
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, kExtraPaymentMessage);
  EXPECT_EQ(services.messages[0].title, "Information");
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);
  EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::Ok);
  EXPECT_EQ(ppc().edtPPCNewTerm().AsInteger(), 360) << "calculated without the prepayment";
  // The new payment is still 786.70 + 1000, although no prepayment entered the schedule and the
  // term stays 360.
  EXPECT_EQ(ppc().edtPPCNewPayment().AsFloat(), 1786.7);

  // A range over every payment is the all-payments case.
  ppc().rbtnRangePmts().SetChecked(true);
  ppc().edtPPCFromPmt().SetAsInteger(1);
  ppc().edtPPCToPmt().SetAsInteger(360);
  Calculate(kSampleLoan);
  EXPECT_EQ(Results(), kSampleResults);
  // Still the one message from the bad number: a valid range adds none.
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(escaped.empty());
}

TEST_F(PrepaymentTest, OptionsSwitchTheHiddenFieldsAndTheFromCaption) {
  // The handlers are called directly because hidden buttons cannot be clicked by a user.
  ppc().rbtnOnePmtClick(ppc().rbtnOnePmt());
  EXPECT_EQ(ppc().lblPPCFromPmt().Caption(), "          Payment #");
  EXPECT_TRUE(ppc().edtPPCFromPmt().Enabled());
  EXPECT_FALSE(ppc().edtPPCToPmt().Enabled());
  ppc().rbtnRangePmtsClick(ppc().rbtnRangePmts());
  EXPECT_EQ(ppc().lblPPCFromPmt().Caption(), "From Payment #");
  EXPECT_TRUE(ppc().lblPPCToPmt().Enabled());
  EXPECT_TRUE(ppc().edtPPCToPmt().Enabled());
  // Puts the single-payment caption back first, so the next step can show that the all-payments
  // option disables the label without changing its text.
  ppc().rbtnOnePmtClick(ppc().rbtnOnePmt());
  ppc().rbtnAllPmtsClick(ppc().rbtnAllPmts());
  EXPECT_EQ(ppc().lblPPCFromPmt().Caption(), "          Payment #") << "the caption stays";
  EXPECT_FALSE(ppc().lblPPCFromPmt().Enabled());
  EXPECT_FALSE(ppc().edtPPCFromPmt().Enabled());
  EXPECT_FALSE(ppc().edtPPCToPmt().Enabled());
  EXPECT_EQ(form.ActiveControl(), &ppc().edtPPCExtraAmount());
}

TEST_F(PrepaymentTest, LeavingAnyFieldButTheNewTermRecalculates) {
  std::vector<ui::PictureField*> fields;
  // The kind is checked before the cast, which is what makes the static_cast valid.
  for (const auto& control : form.Controls())
    if (control->Kind() == ui::ControlKind::PictureField)
      fields.push_back(static_cast<ui::PictureField*>(control.get()));
  // 7 inputs, 10 results and the 2 hidden payment numbers. A new field on the page has to be
  // counted here and then passes through the loop too.
  ASSERT_EQ(fields.size(), 19u);
  for (ui::PictureField* field : fields) {
    SCOPED_TRACE(field->Name());
    // Brings the payment back to 0, so that 786.70 afterwards can only come from this field's
    // exit.
    ResetTo(0);
    // The hidden fields cannot take the focus; their exit handler is called as the kit would.
    if (field->Visible()) {
      EnterAndLeave(*field, kSampleLoan);
    } else {
      Enter(kSampleLoan);
      Dispatch(*field, [&] { field->OnExit(*field); });
    }
    // The new term is the exception: leaving it calculates nothing, so the payment keeps the 0 of
    // the reset.
    EXPECT_EQ(ppc().edtPPCPayment().AsFloat(), field == &ppc().edtPPCNewTerm() ? 0 : 786.7);
  }
}

TEST_F(PrepaymentTest, VisibleControlsInTabOrderAndTheHiddenOnesDisabled) {
  std::vector<std::string> names;
  form.SetFocus(ppc().edtPPCAmountBorrowed());
  // Eight stops, seven inputs and the Clear button, plus a ninth step to show that the order wraps
  // round to the start. The result fields do not appear.
  for (int i = 0; i < 9; ++i) {
    names.push_back(form.ActiveControl()->Name());
    form.SelectNext();
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"edtPPCAmountBorrowed", "edtPPCInterest", "edtPPCTerm",
                                      "edtPPCPropertyTaxes", "edtPPCInsurance", "edtPPCPMI",
                                      "edtPPCExtraAmount", "btnPPCClear", "edtPPCAmountBorrowed"}));
  // The caption over the options has no accessor on the page and is looked up by name.
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &ppc().rbtnOnePmt(), &ppc().rbtnRangePmts(), &ppc().rbtnAllPmts(),
           &ppc().lblPPCFromPmt(), &ppc().lblPPCToPmt(), &ppc().edtPPCFromPmt(),
           &ppc().edtPPCToPmt(), form.Find("lblPPCPrepayments")})
    EXPECT_FALSE(control->Visible()) << control->Name();
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&ppc().lblPPCFromPmt(), &ppc().lblPPCToPmt(),
                                           &ppc().edtPPCFromPmt(), &ppc().edtPPCToPmt()})
    EXPECT_FALSE(control->Enabled()) << control->Name();
  EXPECT_TRUE(ppc().rbtnAllPmts().Checked());
  EXPECT_EQ(form.Get<ui::Label>("lblPPCPayment").Caption(), "Monthly Payment ( P&&I )");
  EXPECT_EQ(form.Get<ui::Label>("lblPPCSavings").FontColor(), ui::Color::Red);
  EXPECT_TRUE(ppc().edtPPCSavings().GetFont().bold);
  EXPECT_TRUE(ppc().edtPPCNewTerm().ReadOnly());
  EXPECT_EQ(ppc().edtPPCNewTerm().BackColor(), ui::Color::Yellow);
  EXPECT_EQ(ppc().edtPPCNewTerm().Type(), ui::FieldType::Int16);
}

// Every visible control lies on the 587 x 380 page and no two overlap.
TEST_F(PrepaymentTest, VisibleControlsFitThePageWithoutOverlapping) {
  // Hidden controls are left out, since they may share space with visible ones.
  std::vector<const ui::Control*> controls;
  for (const auto& control : form.Controls())
    if (control->Parent() == &ppc().GetPage() && control->Visible())
      controls.push_back(control.get());
  // A lower bound, so the geometry check cannot pass on a list that is nearly empty.
  ASSERT_GE(controls.size(), 37u);
  ExpectOnThePageAndApart(controls);
}

}  // namespace
}  // namespace plenivar::testing
