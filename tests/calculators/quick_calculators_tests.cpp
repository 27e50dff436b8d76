// The Quick Calculators: the four-way solver with its own error message, and
// the monthly-payment tab that recomputes on every field exit.
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/quick_calculators_page.h"
#include "finance/errors.h"
#include "page_fixture.h"

namespace plenivar::testing {
namespace {

// Exercises two tabs that treat errors differently. In the solver, a choice button picks the
// unknown, the other three fields are entered and Calculate fills in the unknown; a failure there
// ends in a message box and a cleared tab. The monthly-payment tab has no button: each field exit
// works out the results again, and a math error passes on to the application. The fixtures gather
// such errors in escaped and messages in services, and the tests check both to show which path was
// taken.
constexpr const char* kSolverMessage =
    "Cannot calculate using the values you entered.  Please try again.";

// Builds the page as "QC" and records exceptions that leave a handler, so the solver tests can
// require none and the payment tab exactly one.
class QuickCalculatorsTest : public PageTest<QuickCalculatorsPage> {
 protected:
  QuickCalculatorsTest() {
    Make("QC");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  QuickCalculatorsPage& qc() { return *page; }
  // The four solver variables in the order loan amount, rate, payment, count. The pointers belong
  // to the page and are valid as long as it lives.
  std::vector<ui::PictureField*> SolverFields() {
    return {&qc().edtLA(), &qc().edtIR(), &qc().edtPMT(), &qc().edtN()};
  }
  std::vector<std::exception_ptr> escaped;
};

// The look of a field open for typing: enabled, in the window colours. A chosen unknown fails on
// its state and text colour, a solved one on its yellow background.
bool HasEntryLook(const ui::PictureField& field) {
  return field.Enabled() && field.BackColor() == ui::Color::Window &&
         field.FontColor() == ui::Color::WindowText;
}

TEST_F(QuickCalculatorsTest, ChoosingAVariableZeroesTheFieldsGreysTheChosenOneAndEnablesCalculate) {
  EXPECT_FALSE(qc().btnCalcQuickCalc().Enabled()) << "disabled until a variable is chosen";
  // Nonzero values, so that the zeroing done by the choice can be seen.
  qc().edtPMT().SetAsFloat(786.7);
  qc().edtN().SetAsInteger(360);

  Click(qc().btnCalcLA());
  for (ui::PictureField* field : SolverFields()) EXPECT_EQ(field->AsFloat(), 0) << field->Name();
  EXPECT_FALSE(qc().edtLA().Enabled());
  EXPECT_EQ(qc().edtLA().FontColor(), ui::Color::GrayText);
  EXPECT_EQ(qc().edtLA().BackColor(), ui::Color::Window);
  for (ui::PictureField* field : {&qc().edtIR(), &qc().edtPMT(), &qc().edtN()})
    EXPECT_TRUE(HasEntryLook(*field));
  EXPECT_TRUE(qc().btnCalcQuickCalc().Enabled());
  // The focus goes to the first field that is still enabled. With the loan amount disabled, that
  // is the rate.
  EXPECT_EQ(form.ActiveControl(), &qc().edtIR())
      << "the loan amount is found from the rate, payment and count";

  // Another choice frees the first field again and starts typing at the loan amount.
  Click(qc().btnCalcN());
  EXPECT_TRUE(HasEntryLook(qc().edtLA()));
  EXPECT_FALSE(qc().edtN().Enabled());
  EXPECT_EQ(form.ActiveControl(), &qc().edtLA());
}

// One run of the solver. The member that belongs to the unknown holds 0 and is not entered.
struct SolveCase {
  const char* name;
  const char* unknown;  // the choice button
  double la, ir, pmt;
  int n;
  std::optional<double> result;  // nothing: the solver's message
};

// Makes GoogleTest print the case by name in its messages.
void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

class SolverTest : public QuickCalculatorsTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolverTest, SolvesTheChosenVariableOrShowsItsOwnMessage) {
  const SolveCase& c = GetParam();
  // The button is looked up by its name, so one test body serves all four unknowns.
  Click(form.Get<ui::Button>(c.unknown));
  ui::PictureField* target = nullptr;
  for (ui::PictureField* field : SolverFields()) {
    // The choice disables just the chosen field, so the disabled one is the unknown.
    if (!field->Enabled()) target = field;
  }
  // Fatal, since target is dereferenced further down.
  ASSERT_NE(target, nullptr);
  // The user types the three known values.
  const std::vector<std::pair<ui::PictureField*, double>> inputs = {
      {&qc().edtLA(), c.la}, {&qc().edtIR(), c.ir}, {&qc().edtPMT(), c.pmt}, {&qc().edtN(), c.n}};
  // The unknown is skipped: it is disabled, and its value is what the solver has to find.
  for (auto [field, value] : inputs)
    if (field != target) field->SetAsFloat(value);

  Click(qc().btnCalcQuickCalc());

  EXPECT_TRUE(escaped.empty()) << "the solver never lets an error out";
  // Success and failure both leave the focus on the inner notebook.
  EXPECT_EQ(form.ActiveControl(), &qc().nbkQuickCalc());
  if (c.result) {
    EXPECT_TRUE(services.messages.empty());
    // An exact comparison, possible because the solver or the field rounds the result, for example
    // to 8.75 or 786.70.
    EXPECT_EQ(target->AsFloat(), *c.result);
    // The solved field is open again but yellow, which tells a result from an entry.
    EXPECT_TRUE(target->Enabled());
    EXPECT_EQ(target->BackColor(), ui::Color::Yellow);
    EXPECT_EQ(target->FontColor(), ui::Color::Black);
    EXPECT_FALSE(target->ReadOnly()) << "the user may type over a result and solve again";
    EXPECT_TRUE(qc().btnCalcQuickCalc().Enabled());
  } else {
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kSolverMessage);
    EXPECT_EQ(services.messages[0].title, "Information");
    EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::Ok);
    // After a failure the inputs are lost as well: all four fields return to 0 and to the entry
    // look.
    for (ui::PictureField* field : SolverFields()) {
      EXPECT_EQ(field->AsFloat(), 0) << field->Name();
      EXPECT_TRUE(HasEntryLook(*field)) << field->Name();
    }
    EXPECT_FALSE(qc().btnCalcQuickCalc().Enabled()) << "a variable must be chosen again";
  }
}

// For the overflow case, 999 % a year is 83.25 % a month, and 1.8325 to the power 32767 has more
// than 8,000 digits, far past the range of a double. The case that wraps expects 48656 - 65536 =
// -16880, the negative number a signed 16-bit field shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolverTest,
    ::testing::Values(
        // 99,999.95 goes up to the next whole dollar.
        SolveCase{"LoanAmount", "btnCalcLA", 0, 8.75, 786.70, 360, 100000.0},
        // A whole amount goes to the even dollar: odd ones move up by 1.
        SolveCase{"LoanAmountZeroRateOdd", "btnCalcLA", 0, 0, 150001, 1, 150002.0},
        SolveCase{"LoanAmountZeroRateEven", "btnCalcLA", 0, 0, 150000, 1, 150000.0},
        // A long, dear loan overflows.
        SolveCase{"LoanAmountOverflow", "btnCalcLA", 0, 999, 1000, 32767, std::nullopt},
        // 8.74999...: 786.70 is the payment rounded down; the field shows four decimals.
        SolveCase{"InterestRate", "btnCalcIR", 100000, 0, 786.70, 360, 8.75},
        SolveCase{"Payment", "btnCalcPMT", 100000, 8.75, 0, 360, 786.70},
        SolveCase{"PaymentZeroRate", "btnCalcPMT", 12000, 0, 0, 12, 1000.0},
        SolveCase{"PaymentZeroRateNoPayments", "btnCalcPMT", 12000, 0, 0, 0, std::nullopt},
        SolveCase{"NumberOfPayments", "btnCalcN", 100000, 8.75, 786.70, 0, 360.0},
        SolveCase{"NumberOfPaymentsZeroRate", "btnCalcN", 12000, 0, 1000, 0, 12.0},
        // 4.5 payments: an exact half goes to the even count.
        SolveCase{"NumberOfPaymentsHalfToEven", "btnCalcN", 9000, 0, 2000, 0, 4.0},
        SolveCase{"NumberOfPaymentsZeroRateZeroPayment", "btnCalcN", 12000, 0, 0, 0, std::nullopt},
        // The monthly interest is 729.17 (729.1666...): less never repays the loan.
        SolveCase{"PaymentBelowTheInterest", "btnCalcN", 100000, 8.75, 500, 0, std::nullopt},
        SolveCase{"PaymentJustBelowTheInterest", "btnCalcN", 100000, 8.75, 729.16, 0, std::nullopt},
        SolveCase{"NoPaymentAtARate", "btnCalcN", 100000, 8.75, 0, 0, std::nullopt},
        SolveCase{"PaymentJustAboveTheInterest", "btnCalcN", 100000, 8.75, 729.17, 0, 1692.0},
        // A zero loan needs no payments.
        SolveCase{"ZeroLoanAtARate", "btnCalcN", 0, 8.75, 786.70, 0, 0.0},
        // 48,656 payments keep their low 16 bits in the 16-bit field.
        SolveCase{"NumberOfPaymentsWrapsTo16Bits", "btnCalcN", 100000, 0.01, 2.5, 0,
                  48656.0 - 65536.0}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

// The choice outlives a calculation: a second click on Calculate solves for the payment again,
// without choosing it anew.
TEST_F(QuickCalculatorsTest, CalculateAgainSolvesForTheSameVariable) {
  Click(qc().btnCalcPMT());
  qc().edtLA().SetAsFloat(100000);
  qc().edtIR().SetAsFloat(8.75);
  qc().edtN().SetAsInteger(360);
  Click(qc().btnCalcQuickCalc());
  ASSERT_EQ(qc().edtPMT().AsFloat(), 786.70);

  // Halving the term raises the payment from 786.70 to 999.45, so an old result could not pass for
  // the new one.
  qc().edtN().SetAsInteger(180);
  qc().edtPMT().SetAsFloat(1);  // typed over the result: it is recomputed, not read
  Click(qc().btnCalcQuickCalc());
  EXPECT_EQ(qc().edtPMT().AsFloat(), 999.45);
}

TEST_F(QuickCalculatorsTest, AfterAnErrorCalculateStaysOffUntilAVariableIsChosenAgain) {
  Click(qc().btnCalcPMT());
  // The count is left at the 0 that the choice put there, which makes the division fail.
  qc().edtLA().SetAsFloat(12000);
  Click(qc().btnCalcQuickCalc());  // 12,000 over 0 payments
  ASSERT_EQ(services.messages.size(), 1u);

  Click(qc().btnCalcQuickCalc());
  EXPECT_EQ(services.messages.size(), 1u) << "a disabled button does nothing";

  // Choosing again enables Calculate but also zeroes the fields, so the loan amount has to be
  // entered a second time: 12,000 / 12 = 1,000.
  Click(qc().btnCalcPMT());
  qc().edtLA().SetAsFloat(12000);
  qc().edtN().SetAsInteger(12);
  Click(qc().btnCalcQuickCalc());
  EXPECT_EQ(qc().edtPMT().AsFloat(), 1000);
}

TEST_F(QuickCalculatorsTest, TabClicksFocusTheFirstControlOfTheTab) {
  // Starts with the second tab, because the first is already in front and selecting it would not
  // show a change.
  qc().nbkQuickCalc().UserSelectTab(1);
  EXPECT_EQ(form.ActiveControl(), &qc().edtMPISalesPrice());
  qc().nbkQuickCalc().UserSelectTab(0);
  EXPECT_EQ(form.ActiveControl(), &qc().btnCalcLA());
}

TEST_F(QuickCalculatorsTest, TabKeyFollowsTheOrderOfEachTab) {
  // Each name is noted before the focus moves on, so the list begins with the starting control and
  // has as many entries as steps.
  auto walk = [&](ui::Control& first, int steps) {
    std::vector<std::string> names;
    form.SetFocus(first);
    for (int i = 0; i < steps; ++i) {
      names.push_back(form.ActiveControl()->Name());
      form.SelectNext();
    }
    return names;
  };
  // Without a choice, Calculate would be disabled and would drop out of the walk.
  Click(qc().btnCalcLA());  // enables Calculate; the loan amount is disabled and skipped
  EXPECT_EQ(walk(qc().btnCalcLA(), 9),
            (std::vector<std::string>{"btnCalcLA", "btnCalcIR", "btnCalcPMT", "btnCalcN", "edtIR",
                                      "edtPMT", "edtN", "btnCalcQuickCalc", "nbkQuickCalc"}));
  // The fields of this tab can take the focus once the tab is in front.
  qc().nbkQuickCalc().UserSelectTab(1);
  // The loan amount and the payment are computed: no tab stops.
  EXPECT_EQ(walk(qc().edtMPISalesPrice(), 6),
            (std::vector<std::string>{"edtMPISalesPrice", "edtMPIDownPaymentSum",
                                      "edtMPIDownPaymentPercent", "edtMPIInterestRate",
                                      "edtMPITermInMonths", "nbkQuickCalc"}));
}

// Starts from a price of 125,000 at 8.75 % over 360 months with no down payment yet, so a test
// adds just the entry it is about.
class MonthlyPaymentTest : public QuickCalculatorsTest {
 protected:
  MonthlyPaymentTest() {
    // The tab comes first: typing needs the focus, and these fields lie on the second tab.
    qc().nbkQuickCalc().UserSelectTab(1);
    // Typed rather than set, because the results are worked out when a field is left.
    TypeAndLeave(qc().edtMPISalesPrice(), "125000");
    TypeAndLeave(qc().edtMPIInterestRate(), "8.75");
    TypeAndLeave(qc().edtMPITermInMonths(), "360");
  }
};

TEST_F(MonthlyPaymentTest, PercentGivesTheDollarDownPaymentLoanAndPayment) {
  // 20 % of 125,000 is 25,000, which leaves a loan of 100,000 and the payment of 786.70 known from
  // the solver.
  TypeAndLeave(qc().edtMPIDownPaymentPercent(), "20");
  EXPECT_EQ(qc().edtMPIDownPaymentSum().AsFloat(), 25000);
  EXPECT_EQ(qc().edtMPILoanAmount().AsFloat(), 100000);
  EXPECT_EQ(qc().edtMPIPayment().AsFloat(), 786.70);
}

TEST_F(MonthlyPaymentTest, DollarsGiveThePercentAndTheDollarAmountWinsOnAPriceChange) {
  // 30,000 / 125,000 = 24 %, and the loan is 125,000 - 30,000 = 95,000.
  TypeAndLeave(qc().edtMPIDownPaymentSum(), "30000");
  EXPECT_EQ(qc().edtMPIDownPaymentPercent().AsFloat(), 24);
  EXPECT_EQ(qc().edtMPILoanAmount().AsFloat(), 95000);

  // The dollar amount is kept, so the loan becomes 200,000 - 30,000 = 170,000. Had the percent
  // won, 24 % of 200,000 would have made the down payment 48,000.
  TypeAndLeave(qc().edtMPISalesPrice(), "200000");
  EXPECT_EQ(qc().edtMPIDownPaymentSum().AsFloat(), 30000);
  EXPECT_EQ(qc().edtMPIDownPaymentPercent().AsFloat(), 24) << "the percent is not updated";
  EXPECT_EQ(qc().edtMPILoanAmount().AsFloat(), 170000);
}

TEST_F(MonthlyPaymentTest, ZeroRateAndZeroTermGuards) {
  // The loan is 125,000 - 5,000 = 120,000. At rate 0 the payment is the plain quotient, 333.33.
  TypeAndLeave(qc().edtMPIDownPaymentSum(), "5000");
  TypeAndLeave(qc().edtMPIInterestRate(), "0");
  EXPECT_EQ(qc().edtMPIPayment().AsFloat(), 333.33) << "120,000 over 360 months";
  // Term 0 gives a payment of 0 where the quotient would divide by zero, and no error reaches the
  // application.
  TypeAndLeave(qc().edtMPITermInMonths(), "0");
  EXPECT_EQ(qc().edtMPIPayment().AsFloat(), 0);
  EXPECT_TRUE(escaped.empty());
}

TEST_F(MonthlyPaymentTest, ZeroPriceZeroesTheResultsWhateverFieldIsLeft) {
  // Gives the results nonzero values first, so that the zero price has something to clear.
  TypeAndLeave(qc().edtMPIDownPaymentPercent(), "20");
  TypeAndLeave(qc().edtMPISalesPrice(), "0");
  for (ui::PictureField* field : {&qc().edtMPIDownPaymentPercent(), &qc().edtMPIDownPaymentSum(),
                                  &qc().edtMPILoanAmount(), &qc().edtMPIPayment()})
    EXPECT_EQ(field->AsFloat(), 0) << field->Name();

  // Set from code, so nothing is worked out until the rate field is left. The price is still 0,
  // and that exit clears the down payment again.
  qc().edtMPIDownPaymentSum().SetAsFloat(1000);
  TypeAndLeave(qc().edtMPIInterestRate(), "7");
  EXPECT_EQ(qc().edtMPIDownPaymentSum().AsFloat(), 0);
  EXPECT_EQ(qc().edtMPIInterestRate().AsFloat(), 7) << "inputs other than the down payment stay";
}

TEST_F(MonthlyPaymentTest, AMathErrorGoesToTheApplicationHandler) {
  TypeAndLeave(qc().edtMPIDownPaymentPercent(), "20");
  // -1200 % a year is -100 % a month, which brings the growth factor to 0.
  TypeAndLeave(qc().edtMPIInterestRate(), "-1200");
  // Fatal, because escaped[0] is read next.
  ASSERT_EQ(escaped.size(), 1u);
  // An exception_ptr does not reveal its type, so the error is thrown again to check it.
  EXPECT_THROW(std::rethrow_exception(escaped[0]), MathError);
  EXPECT_TRUE(services.messages.empty()) << "this tab has no message of its own";
}

TEST_F(QuickCalculatorsTest, ResetGivesTheValueSetAndEntryLooksAndWaitsForANewChoice) {
  // 0 stands for zeros, while 1 and 2 both have to give the samples.
  for (int valueSet : {0, 1, 2}) {
    SCOPED_TRACE(valueSet);
    // Each pass first solves for the rate, so the reset finds a yellow result and an enabled
    // Calculate button to undo.
    Click(qc().btnCalcIR());
    qc().edtLA().SetAsFloat(100000);
    qc().edtPMT().SetAsFloat(786.7);
    qc().edtN().SetAsInteger(360);
    Click(qc().btnCalcQuickCalc());
    ASSERT_EQ(qc().edtIR().BackColor(), ui::Color::Yellow);
    // Puts the focus on a field, so that finding it on the inner notebook afterwards shows that
    // the reset moved it.
    form.SetFocus(qc().edtLA());

    // Has to be set before ResetQC, which takes its choice from it.
    state.ValueSet = valueSet;
    qc().ResetQC(form);

    const bool samples = valueSet != 0;
    // The sample figures agree with each other: 125,000 less 20 % is 100,000, and both tabs show
    // its payment of 786.70.
    const std::vector<std::pair<ui::PictureField*, double>> expected = {
        {&qc().edtLA(), 100000},
        {&qc().edtIR(), 8.75},
        {&qc().edtPMT(), 786.7},
        {&qc().edtN(), 360},
        {&qc().edtMPISalesPrice(), 125000},
        {&qc().edtMPIDownPaymentSum(), 25000},
        {&qc().edtMPIDownPaymentPercent(), 20},
        {&qc().edtMPILoanAmount(), 100000},
        {&qc().edtMPIInterestRate(), 8.75},
        {&qc().edtMPITermInMonths(), 360},
        {&qc().edtMPIPayment(), 786.7}};
    for (auto [field, sample] : expected)
      EXPECT_EQ(field->AsFloat(), samples ? sample : 0) << field->Name();
    for (ui::PictureField* field : SolverFields())
      EXPECT_TRUE(HasEntryLook(*field)) << field->Name();
    // The reset also drops the choice of unknown, so Calculate stays off until a new one is made.
    EXPECT_FALSE(qc().btnCalcQuickCalc().Enabled());
    EXPECT_EQ(form.ActiveControl(), &qc().nbkQuickCalc());
    EXPECT_TRUE(host.switches.empty()) << "the Quick Calculators never switch printing";
  }
}

TEST_F(QuickCalculatorsTest, ResetOfTheHiddenPageLeavesTheFocus) {
  // The page is filled while another one is in front, so the values must arrive but the focus must
  // stay where the user is.
  book->SetActivePage("Menu");
  form.SetFocus(*book);
  state.ValueSet = 1;
  qc().ResetQC(form);
  EXPECT_EQ(form.ActiveControl(), book);
  EXPECT_EQ(qc().edtLA().AsFloat(), 100000);
}

}  // namespace
}  // namespace plenivar::testing
