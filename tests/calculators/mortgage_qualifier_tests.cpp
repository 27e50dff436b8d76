// The Mortgage Qualifier: the qualifying payment from income, debts and two
// ratios, the loan and price of three rate and term cases, the ratios that
// become the program's current ones, and the page's reset.
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/mortgage_qualifier_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Fixture for the tests below: it builds the page, fills it from code, runs a calculation or a
// reset through Dispatch, and reads the results back as one vector. Exceptions that reach the
// application's handler are stored in escaped instead of failing the test, so a test that expects
// none has to check that itself.
class MortgageQualifierTest : public PageTest<MortgageQualifierPage> {
 protected:
  MortgageQualifierTest() {
    // Set before the page is made and before text is typed: the tests type rates such as 8.125,
    // where the point has to be the decimal separator.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("MQ");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }

  MortgageQualifierPage& mq() { return *page; }

  // The worked example's inputs, set from code (no handler runs).
  void EnterWorkedExample() {
    mq().edtIncome1().SetAsFloat(4000);
    mq().edtOIncome1().SetAsFloat(1000);
    mq().edtNotes1().SetAsFloat(50);
    mq().edtAuto1().SetAsFloat(450);
    mq().edtCards1().SetAsFloat(350);
    mq().edtMQDownPayment().SetAsFloat(20000);
    mq().edtHousingRatio().SetAsFloat(28);
    mq().edtDebtRatio().SetAsFloat(36);
    const double rates[] = {7.5, 7.25, 7};
    const int terms[] = {30, 20, 15};
    for (int k = 0; k < 3; ++k) {
      mq().edtMQir(k).SetAsFloat(rates[k]);
      mq().edtMQTerm(k).SetAsInteger(terms[k]);
    }
  }
  // Results of the three cases and the two ratios, in the page's order.
  std::vector<double> Results() {
    // Eleven values: payment, loan and price of row k stand at 3k to 3k + 2, the housing ratio at
    // 9 and the debt ratio at 10. Tests cut this vector by index, so the order must not change
    // without them.
    std::vector<double> values;
    for (int k = 0; k < 3; ++k)
      for (ui::PictureField* field :
           {&mq().edtMQPayment(k), &mq().edtMQLoan(k), &mq().edtMQPurchasePrice(k)})
        values.push_back(field->AsFloat());
    values.push_back(mq().edtCalculatedHousingRatio().AsFloat());
    values.push_back(mq().edtCalculatedDebtRatio().AsFloat());
    return values;
  }
  void Calculate() {
    // Dispatch lets a MathError thrown by the calculation reach the handler set in the
    // constructor, where EscapedMathError finds it.
    Dispatch(form, [&] { mq().CalcMQ(form); });
  }
  void Reset(int valueSet) {
    // ResetMQ takes no value set as an argument; it reads the one in the shared state, so this
    // must be written first.
    state.ValueSet = valueSet;
    Dispatch(form, [&] { mq().ResetMQ(form); });
  }
  bool EscapedMathError() {
    // Exactly one exception must have arrived. None, or a second one, gives false even if a
    // MathError is among them.
    if (escaped.size() != 1) return false;
    try {
      // An exception_ptr does not show its type, so it is thrown again and sorted out by the catch
      // clauses; any other type falls through to false.
      std::rethrow_exception(escaped[0]);
    } catch (const MathError&) {
      return true;
    } catch (...) {
    }
    return false;
  }

  std::vector<std::exception_ptr> escaped;
};

// Income is 4,000 + 1,000 = 5,000 and debts are 50 + 450 + 350 = 850. The housing limit is 28 % =
// 1,400, the debt limit 36 % = 1,800 less 850 = 950, so 950 is the payment in each row. Each price
// is the loan plus 20,000 cash. The ratios are 950 / 5,000 = 19 % and (950 + 850) / 5,000 = 36 %.
// Tests compare exactly, so amounts must come back rounded to cents.
const std::vector<double> kWorkedExample = {950, 135866.75, 155866.75, 950, 120195.96, 140195.96,
                                            950, 105693.16, 125693.16, 19,  36};

TEST_F(MortgageQualifierTest, WorkedExampleTypedByTheUser) {
  // Starting values unlike the typed 28 and 36, so the checks on the state below show that the
  // calculation wrote them.
  state.HousingRatio = 1;
  state.DebtRatio = 2;
  EnterWorkedExample();
  // Leaving the last rate recalculates the page.
  TypeAndLeave(mq().edtMQir3(), "7");
  EXPECT_EQ(Results(), kWorkedExample);
  EXPECT_EQ(state.HousingRatio, 28) << "the typed ratios become the program's current ones";
  EXPECT_EQ(state.DebtRatio, 36);
  EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
  EXPECT_EQ(host.repaints, 1);
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

// The sample set's results are what the calculation gives from its inputs.
TEST_F(MortgageQualifierTest, SampleSetIsWhatTheCalculationGives) {
  Reset(1);
  EXPECT_EQ(Results(), kWorkedExample);
  // The sample set brings its own results, so the payments and the debt ratio are wiped first;
  // they can match again only if the calculation fills them in.
  for (int k = 0; k < 3; ++k) mq().edtMQPayment(k).SetAsFloat(0);
  mq().edtCalculatedDebtRatio().SetAsFloat(0);
  Calculate();
  EXPECT_EQ(Results(), kWorkedExample);
  EXPECT_TRUE(escaped.empty());
}

// One set of incomes, debts and ratio limits with the payment and the two ratios expected from it.
// The cases fill it by position, so a member moved or inserted here shifts the numbers of each of
// them.
struct LimitCase {
  const char* name;
  double income1, income2, otherIncome1, otherIncome2;
  double notes1, auto1, cards1, notes2, auto2, cards2;
  double housing, debt;
  double payment;
  double housingRatio, debtRatio;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class MortgageQualifierPaymentTest : public MortgageQualifierTest,
                                     public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MortgageQualifierPaymentTest, TakesTheLowerLimitAndBoundsItAtZero) {
  const LimitCase& c = GetParam();
  // Supplies the cash of 20,000 and the rates and terms, which the cases do not vary; the ten
  // income and debt fields and both limits are overwritten next.
  EnterWorkedExample();
  mq().edtIncome1().SetAsFloat(c.income1);
  mq().edtIncome2().SetAsFloat(c.income2);
  mq().edtOIncome1().SetAsFloat(c.otherIncome1);
  mq().edtOIncome2().SetAsFloat(c.otherIncome2);
  mq().edtNotes1().SetAsFloat(c.notes1);
  mq().edtAuto1().SetAsFloat(c.auto1);
  mq().edtCards1().SetAsFloat(c.cards1);
  mq().edtNotes2().SetAsFloat(c.notes2);
  mq().edtAuto2().SetAsFloat(c.auto2);
  mq().edtCards2().SetAsFloat(c.cards2);
  mq().edtHousingRatio().SetAsFloat(c.housing);
  mq().edtDebtRatio().SetAsFloat(c.debt);
  Calculate();
  ASSERT_TRUE(escaped.empty());
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(mq().edtMQPayment(k).AsFloat(), c.payment) << "the same payment in every row";
    // A payment of 0 must give a loan of 0, which leaves the 20,000 cash as the whole price.
    if (c.payment == 0) {
      EXPECT_EQ(mq().edtMQLoan(k).AsFloat(), 0);
      EXPECT_EQ(mq().edtMQPurchasePrice(k).AsFloat(), 20000) << "the cash alone";
    } else {
      EXPECT_GT(mq().edtMQLoan(k).AsFloat(), 0);
    }
  }
  // The ratio is expected in whole percent: in the first case 990 / 4,000 is 24.75 %, shown as 25.
  EXPECT_EQ(mq().edtCalculatedHousingRatio().AsFloat(), c.housingRatio);
  EXPECT_EQ(mq().edtCalculatedDebtRatio().AsFloat(), c.debtRatio);
}

// HousingLimitBinds: 28 % of 5,000 is 1,400, below 1,800 - 100 = 1,700, and (1,400 + 100) / 5,000
// is 30 %. With debts of 400 both limits are 1,400. With debts of 1,850 the debt limit is -50, so
// the payment is 0 and the debt ratio 1,850 / 5,000 = 37 %. Without income the ratios must be 0
// rather than the outcome of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, MortgageQualifierPaymentTest,
    ::testing::Values(
        // Income 4,000 and debts 210 over all ten fields: 25 % gives 1,000,
        // 30 % less the debts 990. A field left out changes the payment.
        LimitCase{"EveryFieldCounts", 1000, 2000, 400, 600, 10, 20, 30, 40, 50, 60, 25, 30, 990, 25,
                  30},
        LimitCase{"HousingLimitBinds", 5000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 28, 36, 1400, 28, 30},
        LimitCase{"TieTakesTheSameValue", 5000, 0, 0, 0, 0, 0, 400, 0, 0, 0, 28, 36, 1400, 28, 36},
        // Debts above the debt limit: nothing is affordable; the debt ratio
        // is the debts alone over the income.
        LimitCase{"DebtsAboveTheDebtLimit", 4000, 0, 1000, 0, 50, 450, 1350, 0, 0, 0, 28, 36, 0, 0,
                  37},
        LimitCase{"NoIncomeGivesRatiosOfZero", 0, 0, 0, 0, 50, 450, 350, 0, 0, 0, 28, 36, 0, 0, 0}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(MortgageQualifierTest, ZeroRateWithAPaymentIsAMathErrorThatKeepsTheEarlierRows) {
  // Fills all eleven results with known values, so that a row the failed calculation never reached
  // can be told from one it wrote.
  Reset(1);
  // New inputs: income 6,000 qualifies for 1,310 (debt limit 2,160 - 850).
  mq().edtIncome1().SetAsFloat(5000);
  mq().edtHousingRatio().SetAsFloat(30);
  // Row 2 fails: its payment of 1,310 and its term of 20 are both non-zero, so a loan has to be
  // computed at a rate of 0.
  mq().edtMQir2().SetAsFloat(0);
  Calculate();
  EXPECT_TRUE(EscapedMathError());
  EXPECT_EQ(mq().edtMQPayment(0).AsFloat(), 1310) << "row 1 was done before the failure";
  EXPECT_EQ(mq().edtMQPurchasePrice(0).AsFloat(), 207353.09);
  // Skips the first three values, which belong to row 1 and have changed; the remaining eight must
  // still be the sample set's.
  std::vector<double> untouched(kWorkedExample.begin() + 3, kWorkedExample.end());
  std::vector<double> after = Results();
  EXPECT_EQ(std::vector<double>(after.begin() + 3, after.end()), untouched)
      << "the failing row, the later one and the ratios keep their values";
  EXPECT_EQ(state.HousingRatio, 30) << "the ratios were taken over first";
  EXPECT_EQ(state.DebtRatio, 36);
  EXPECT_TRUE(host.printing);
}

// One zero rate, its row counted from 0, combined with a payment of either sign and optionally a
// zero term, and whether the calculation then fails.
struct ZeroRateCase {
  const char* name;
  double cards1;  // 1,350 makes the qualifying payment negative
  int zeroRateRow;
  int zeroTermRow;  // -1: none
  bool mathError;
};

void PrintTo(const ZeroRateCase& c, std::ostream* os) {
  *os << c.name;
}

class MortgageQualifierZeroRateTest : public MortgageQualifierTest,
                                      public ::testing::WithParamInterface<ZeroRateCase> {};

// Only a row that computes a loan from a non-zero payment and term fails.
TEST_P(MortgageQualifierZeroRateTest, FailsOnlyWithAPaymentAndATerm) {
  const ZeroRateCase& c = GetParam();
  EnterWorkedExample();
  mq().edtCards1().SetAsFloat(c.cards1);
  mq().edtMQir(c.zeroRateRow).SetAsFloat(0);
  if (c.zeroTermRow >= 0) mq().edtMQTerm(c.zeroTermRow).SetAsInteger(0);
  Calculate();
  // Compared with the flag rather than just expected true, so this also catches an error in a case
  // that should pass.
  EXPECT_EQ(EscapedMathError(), c.mathError);
  if (!c.mathError) {
    ASSERT_TRUE(escaped.empty());
    EXPECT_EQ(mq().edtMQLoan(c.zeroRateRow).AsFloat(), 0);
    EXPECT_EQ(mq().edtMQPurchasePrice(c.zeroRateRow).AsFloat(), 20000);
  }
}

// Cards of 1,350 bring the debts to 1,850, so the debt limit is 1,800 - 1,850 = -50. Row 1 still
// works with -50 and fails at a zero rate, while rows 2 and 3 already see 0 and give a loan of 0.
// With cards of 350 the payment is 950, and only a zero term keeps the zero rate from failing.
INSTANTIATE_TEST_SUITE_P(Cases, MortgageQualifierZeroRateTest,
                         ::testing::Values(
                             // Row 1's loan is computed from the payment before it is bounded at 0.
                             ZeroRateCase{"NegativePaymentFirstRow", 1350, 0, -1, true},
                             ZeroRateCase{"NegativePaymentLaterRow", 1350, 1, -1, false},
                             ZeroRateCase{"NegativePaymentLastRow", 1350, 2, -1, false},
                             ZeroRateCase{"PositivePaymentZeroTerm", 350, 1, 1, false},
                             ZeroRateCase{"PositivePayment", 350, 0, -1, true}),
                         [](const ::testing::TestParamInfo<ZeroRateCase>& info) {
                           // GoogleTest builds the test name from this, so case names must be
                           // unique within the suite and hold only letters and digits.
                           return std::string(info.param.name);
                         });

TEST_F(MortgageQualifierTest, TypingTheFirstRateSetsTheOtherTwoAtOnce) {
  Reset(1);
  ui::PictureField& first = mq().edtMQir1();
  form.SetFocus(first);
  // Taken after the focus has moved, so that only repaints caused by the typing itself would
  // count.
  const int repaints = host.repaints;
  first.UserEdit("8");
  // The second rate follows at 0.25 below the first and the third at 0.5 below: 8 gives 7.75 and
  // 7.5, and 8.125 gives 7.875 and 7.625.
  EXPECT_EQ(mq().edtMQir2().AsFloat(), 7.75);
  EXPECT_EQ(mq().edtMQir3().AsFloat(), 7.5);
  EXPECT_EQ(host.repaints, repaints) << "before the page is recomputed";
  first.UserEdit("8.125");
  EXPECT_EQ(mq().edtMQir2().AsFloat(), 7.875);
  EXPECT_EQ(mq().edtMQir3().AsFloat(), 7.625);

  // The other rates have no such handler, and code setting the first runs none.
  mq().edtMQir2().UserEdit("6");
  EXPECT_EQ(first.AsFloat(), 8.125);
  first.SetAsFloat(9);
  EXPECT_EQ(mq().edtMQir3().AsFloat(), 7.625);
}

TEST_F(MortgageQualifierTest, EveryFieldRecalculatesWhenLeft) {
  EnterWorkedExample();
  std::vector<ui::PictureField*> fields;
  for (const auto& control : form.Controls())
    if (control->Kind() == ui::ControlKind::PictureField && control->IsInside(mq().GetPage()))
      fields.push_back(static_cast<ui::PictureField*>(control.get()));
  // Ten income and debt fields, the cash, two limits, three rates and three terms make 19 inputs;
  // nine row results and two calculated ratios make up the 30. The count guards against a filter
  // that silently finds too few, and a field added to the page has to be counted here.
  ASSERT_EQ(fields.size(), 30u);
  for (ui::PictureField* field : fields) {
    SCOPED_TRACE(field->Name());
    const int before = host.repaints;
    // Cleared on each pass, so the 28 found afterwards must come from this field's own exit and
    // not from an earlier one.
    state.HousingRatio = 0;
    // Result fields too: a click can focus them.
    Dispatch(*field, [&] {
      form.SetFocus(*field);
      form.ExitActiveControl();
    });
    EXPECT_EQ(host.repaints, before + 1);
    EXPECT_EQ(state.HousingRatio, 28);
  }
  EXPECT_TRUE(escaped.empty());
}

TEST_F(MortgageQualifierTest, TabVisitsTheInputsInTheirOrder) {
  const std::vector<std::string> expected = {
      "edtIncome1",      "edtOIncome1",  "edtCards1",        "edtAuto1",  "edtNotes1",
      "edtIncome2",      "edtOIncome2",  "edtCards2",        "edtAuto2",  "edtNotes2",
      "edtHousingRatio", "edtDebtRatio", "edtMQDownPayment", "edtMQir1",  "edtMQTerm1",
      "edtMQir2",        "edtMQTerm2",   "edtMQir3",         "edtMQTerm3"};
  std::vector<std::string> visited;
  form.SetFocus(mq().edtIncome1());
  // Runs one step past the 19 inputs, so the twentieth name shows that Tab wraps from the last
  // term back to the first income.
  for (std::size_t i = 0; i <= expected.size(); ++i) {
    visited.push_back(form.ActiveControl()->Name());
    Dispatch(form, [&] { form.SelectNext(); });
  }
  std::vector<std::string> cycle = expected;
  cycle.push_back("edtIncome1");
  EXPECT_EQ(visited, cycle) << "results are no tab stops";
}

TEST_F(MortgageQualifierTest, ResultsHaveTheLockedLookAndEverythingFitsThePage) {
  for (const auto& control : form.Controls()) {
    // The form also holds controls of other pages; these and the page itself are left out, since
    // only the page's contents are measured against its area of 587 by 380.
    if (!control->IsInside(mq().GetPage()) || control.get() == &mq().GetPage()) continue;
    SCOPED_TRACE(control->Name());
    const ui::Rect& b = control->Bounds();
    EXPECT_GE(b.left, 0);
    EXPECT_GE(b.top, 0);
    EXPECT_LE(b.left + b.width, 587);
    EXPECT_LE(b.top + b.height, 380);
    if (control->Kind() != ui::ControlKind::PictureField) continue;
    auto& field = static_cast<ui::PictureField&>(*control);
    const std::string& name = field.Name();
    // Results are recognized by the start of their names, so a new result field needs a matching
    // prefix here or it is checked as an input.
    const bool result = name.starts_with("edtCalculated") || name.starts_with("edtMQPayment") ||
                        name.starts_with("edtMQLoan") || name.starts_with("edtMQPurchasePrice");
    ExpectLockedLook(field, result);
  }
  EXPECT_EQ(mq().edtMQTerm(0).Type(), ui::FieldType::Int16);
  EXPECT_EQ(mq().edtHousingRatio().Mask().MaxLength(), 2);
  EXPECT_EQ(mq().edtMQir1().Mask().MaxLength(), 9);
  EXPECT_EQ(mq().edtIncome2().Mask().MaxLength(), 13);
  EXPECT_EQ(mq().edtMQLoan(2).Mask().MaxLength(), 17);
}

// What a reset to one value set must leave in the fields. The 13 inputs stand in the order of
// Inputs() and the 11 results in that of Results(), because the vectors are compared element by
// element.
struct ResetCase {
  const char* name;
  int valueSet;
  std::vector<double> inputs;  // incomes and debts of both, cash, ratios
  std::vector<double> rates;
  std::vector<int> terms;
  std::vector<double> results;
};

void PrintTo(const ResetCase& c, std::ostream* os) {
  *os << c.name;
}

class MortgageQualifierResetTest : public MortgageQualifierTest,
                                   public ::testing::WithParamInterface<ResetCase> {
 protected:
  std::vector<double> Inputs() {
    std::vector<double> values;
    for (ui::PictureField* field :
         {&mq().edtIncome1(), &mq().edtOIncome1(), &mq().edtNotes1(), &mq().edtAuto1(),
          &mq().edtCards1(), &mq().edtIncome2(), &mq().edtOIncome2(), &mq().edtNotes2(),
          &mq().edtAuto2(), &mq().edtCards2(), &mq().edtMQDownPayment(), &mq().edtHousingRatio(),
          &mq().edtDebtRatio()})
      values.push_back(field->AsFloat());
    return values;
  }
};

TEST_P(MortgageQualifierResetTest, GivesTheValueSetAndFocusesTheIncomeOnlyWhenShowing) {
  const ResetCase& c = GetParam();
  EnterWorkedExample();
  // Neither value set has a second income of 123 or loans of 1, so the reset must overwrite these
  // fields to pass.
  mq().edtIncome2().SetAsFloat(123);
  for (int k = 0; k < 3; ++k) mq().edtMQLoan(k).SetAsFloat(1);
  // Neither set's housing ratio is 33, so finding it unchanged after the reset shows that no
  // calculation took the ratios over.
  state.HousingRatio = 33;

  // Hidden: the values change and nothing is calculated.
  book->SetActivePage("Menu");
  Reset(c.valueSet);
  EXPECT_EQ(Inputs(), c.inputs);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(mq().edtMQir(k).AsFloat(), c.rates[k]) << "no change handler ran";
    EXPECT_EQ(mq().edtMQTerm(k).AsInteger(), c.terms[k]);
  }
  EXPECT_EQ(Results(), c.results);
  EXPECT_EQ(state.HousingRatio, 33);
  EXPECT_TRUE(host.switches.empty());
  EXPECT_EQ(form.ActiveControl(), nullptr);

  // Showing: the focus goes to the borrower's income.
  book->SetActivePage("MQ");
  // The second reset repeats the first with the page showing, so the focus is what differs; the
  // empty switches show that it still starts no calculation.
  Reset(c.valueSet);
  EXPECT_EQ(form.ActiveControl(), &mq().edtIncome1());
  EXPECT_TRUE(host.switches.empty());
  EXPECT_TRUE(escaped.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MortgageQualifierResetTest,
    ::testing::Values(ResetCase{"Zero",
                                0,
                                std::vector<double>(13, 0.0),
                                {0, 0, 0},
                                {0, 0, 0},
                                std::vector<double>(11, 0.0)},
                      // Any value set but 0 gives the samples.
                      ResetCase{"Samples",
                                2,
                                {4000, 1000, 50, 450, 350, 0, 0, 0, 0, 0, 20000, 28, 36},
                                {7.5, 7.25, 7},
                                {30, 20, 15},
                                kWorkedExample}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

// The whole-program reset to zero leaves the calculated ratios alone.
TEST_F(MortgageQualifierTest, ValuesWithoutTheCalculatedRatios) {
  Reset(1);
  mq().SetValues(false, false);
  // The nine row results go to 0, while 9 and 10, the calculated housing and debt ratios, keep the
  // 19 and 36 that the sample set gave them.
  std::vector<double> expected(11, 0.0);
  expected[9] = 19;
  expected[10] = 36;
  EXPECT_EQ(Results(), expected);
  EXPECT_EQ(mq().edtIncome1().AsFloat(), 0);
  EXPECT_EQ(mq().edtMQTerm(0).AsInteger(), 0);
}

}  // namespace
}  // namespace plenivar::testing
