// The Biweekly Payments page: the monthly plan against half the payment every
// two weeks, the zero-rate case, the silent reset after a math error and the
// shared schedule it initialises.
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/biweekly_page.h"
#include "finance/errors.h"
#include "finance/mortgage.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Enters loans into the page and checks what its twelve fields show afterwards. Inputs go through
// Calculate or EnterAndLeave, where moving the focus out of a field starts the calculation, and
// the results come back through Values. A test can tell a handled error from one that got out,
// because exceptions that reach the application handler are collected in escaped. Two pieces of
// shared state steer the outcome: state.ValueSet decides what a reset writes, and
// state.AmortMortgage is the schedule a calculation fills.
class BiweeklyTest : public PageTest<BiweeklyPage> {
 protected:
  BiweeklyTest() {
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("BW");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  BiweeklyPage& bw() { return *page; }

  // The value set must be stored before the dispatch, because the reset reads it: 0 clears the
  // fields, while 1 and 2 both give the sample loan. It stays stored, so a later reset after a
  // math error uses it too.
  void ResetTo(std::int32_t valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { bw().ResetBW(form); });
  }
  // The user is in the field while the inputs are set from code, then leaves it.
  void EnterAndLeave(ui::PictureField& field, double amount, double rate, int term) {
    Dispatch(field, [&] {
      // The focus has to be on the field before SelectNext can leave it. Setting the inputs from
      // code calculates nothing by itself, so the exit sees the complete loan.
      form.SetFocus(field);
      bw().edtMortgageAmount().SetAsFloat(amount);
      bw().edtMortgageInterest().SetAsFloat(rate);
      bw().edtMortgagePeriods().SetAsInteger(term);
      form.SelectNext();
    });
  }
  // The amount field is only a convenient one to leave; the exit from it triggers the calculation,
  // whatever the field that changed.
  void Calculate(double amount, double rate, int term) {
    EnterAndLeave(bw().edtMortgageAmount(), amount, rate, term);
  }
  // The twelve fields in the reset's order.
  std::vector<ui::PictureField*> Fields() {
    // The positions matter: the first three are the inputs, index 2 is the term, and every
    // expected list in these tests follows this order.
    return {&bw().edtMortgageAmount(),         &bw().edtMortgageInterest(),
            &bw().edtMortgagePeriods(),        &bw().edtMortgagePayments(),
            &bw().edtMortgageTotalPaid(),      &bw().edtMortgageCostOfLoan(),
            &bw().edtMortgageHalfPayments(),   &bw().edtMortgageHalfTotalPaid(),
            &bw().edtMortgageHalfCostOfLoan(), &bw().edtTimeSavedMonths(),
            &bw().edtTimeSavedYears(),         &bw().edtInterestSaved()};
  }
  // The lists are compared exactly, so expected numbers must be written as the fields hold them,
  // rounded to two decimals.
  std::vector<double> Values() {
    std::vector<double> values;
    for (auto* f : Fields()) values.push_back(f->AsFloat());
    return values;
  }

  std::vector<std::exception_ptr> escaped;
};

// The numbers depend on each other: 786.70 x 360 = 283212, less the loan gives 183212. 226540.72 /
// 393.35 is about 575.93 half payments, which at 26 a year last 265.81 months, 94.19 fewer than
// 360. Interest saved is 283212 - 226540.72 = 56671.28.
const std::vector<double> kSampleSet = {100000, 8.75,      360,       786.7, 283212, 183212,
                                        393.35, 226540.72, 126540.72, 94.19, 7.85,   56671.28};

TEST_F(BiweeklyTest, SampleLoanGivesTheSampleResults) {
  Calculate(100000, 8.75, 360);
  EXPECT_EQ(Values(), kSampleSet);
  EXPECT_EQ(bw().edtMortgageHalfTotalPaid().Text(), "$226,540.72");
  EXPECT_EQ(bw().edtTimeSavedMonths().Text(), "94.19");
  EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BiweeklyTest, ResetGivesTheValueSetAndFocusesTheLoan) {
  for (std::int32_t valueSet : {1, 0, 2}) {
    SCOPED_TRACE(valueSet);
    // A different loan is calculated before each reset, so values left from the previous round
    // cannot pass for the result of this one.
    Calculate(5000, 3, 12);
    ResetTo(valueSet);
    EXPECT_EQ(Values(), valueSet ? kSampleSet : std::vector<double>(12, 0.0));
    EXPECT_EQ(form.ActiveControl(), &bw().edtMortgageAmount());
  }
  EXPECT_TRUE(escaped.empty());
}

TEST_F(BiweeklyTest, ResetOfTheHiddenPageLeavesTheFocus) {
  book->SetActivePage("Menu");
  // The focus is parked on the notebook, so finding it there afterwards shows that the reset wrote
  // the values without pulling the focus to the loan amount.
  form.SetFocus(*book);
  ResetTo(1);
  EXPECT_EQ(form.ActiveControl(), book);
  EXPECT_EQ(Values(), kSampleSet);
}

// The years are the months as their field shows them (12.90), divided by 12:
// 1.075 shows as 1.08, where the unrounded months (12.899) would give 1.07.
TEST_F(BiweeklyTest, YearsSavedAreTheShownMonthsOverTwelve) {
  Calculate(100000, 6.8, 120);
  EXPECT_EQ(bw().edtTimeSavedMonths().AsFloat(), 12.9);
  EXPECT_EQ(bw().edtTimeSavedYears().AsFloat(), 1.08);
}

// One loan with the rounded payments it should give, for example 120000 / 360 = 333.33 and half of
// that 166.67.
struct ZeroRateCase {
  const char* name;
  double amount;
  double rate;
  int term;
  double payment, half;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ZeroRateCase; failures then show the case name instead of raw bytes.
void PrintTo(const ZeroRateCase& c, std::ostream* os) {
  *os << c.name;
}

class BiweeklyZeroRateTest : public BiweeklyTest,
                             public ::testing::WithParamInterface<ZeroRateCase> {};

// No interest: the amount is repaid as it is, and the shared schedule is left alone.
TEST_P(BiweeklyZeroRateTest, RepaysTheAmountWithoutTouchingTheSchedule) {
  const ZeroRateCase& c = GetParam();
  // A small loan of 1200 is put in the schedule beforehand. The pointer check would catch a
  // replaced object, the rows and the principal one that was initialised again in place.
  state.AmortMortgage = std::make_unique<TMortgage>();
  state.AmortMortgage->Initialize(12, 1200, 0.06, 12);
  const std::vector<TPayment> rowsBefore = state.AmortMortgage->Payments;
  const TMortgage* before = state.AmortMortgage.get();
  Calculate(c.amount, c.rate, c.term);
  // The rate is expected as 0 even when -5 was entered. The total is the amount itself, not
  // payment times term, which would be 333.33 x 360 = 119998.80.
  EXPECT_EQ(Values(), (std::vector<double>{c.amount, 0, static_cast<double>(c.term), c.payment,
                                           c.amount, 0, c.half, c.amount, 0, 0, 0, 0}));
  EXPECT_EQ(state.AmortMortgage.get(), before);
  EXPECT_TRUE(state.AmortMortgage->Payments == rowsBefore);
  EXPECT_EQ(state.AmortMortgage->Principal, 1200);
  EXPECT_TRUE(escaped.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BiweeklyZeroRateTest,
                         ::testing::Values(ZeroRateCase{"ZeroRate", 120000, 0, 360, 333.33, 166.67},
                                           ZeroRateCase{"NegativeRateShownAsZero", 120000, -5, 360,
                                                        333.33, 166.67},
                                           ZeroRateCase{"ZeroTerm", 120000, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<ZeroRateCase>& info) {
                           // GoogleTest needs unique names made of letters, digits and underscores
                           // here, so a case name cannot contain spaces.
                           return std::string(info.param.name);
                         });

TEST_F(BiweeklyTest, PositiveRateWithoutPaymentsGivesZeroPayments) {
  Calculate(100000, 8.75, 0);
  // With a term of 0 nothing is paid on either plan, so both costs come out as 0 - 100000 =
  // -100000.
  EXPECT_EQ(Values(),
            (std::vector<double>{100000, 8.75, 0, 0, 0, -100000, 0, 0, -100000, 0, 0, 0}));
  Calculate(0, 8.75, 360);
  // A loan of 0 needs no half payments, so the whole term counts as saved: 360 months, or 30
  // years.
  EXPECT_EQ(Values(), (std::vector<double>{0, 8.75, 360, 0, 0, 0, 0, 0, 0, 360, 30, 0}));
  EXPECT_TRUE(escaped.empty());
}

// 3 dollars over 360 months pay 0.02 a month: half of it covers less than
// the biweekly interest, so the logarithm fails.
TEST_F(BiweeklyTest, AMathErrorResetsThePageSilently) {
  for (std::int32_t valueSet : {0, 1}) {
    SCOPED_TRACE(valueSet);
    state.ValueSet = valueSet;
    // Moving the focus can itself calculate when the old field is left, so this happens before the
    // switches are cleared. The periods field is used so that the return to the amount is visible.
    Dispatch(form, [&] { form.SetFocus(bw().edtMortgagePeriods()); });
    host.switches.clear();
    // The interest for two weeks is 3 x 0.0875 / 26 = 0.0101, just above the half payment of 0.01.
    EnterAndLeave(bw().edtMortgagePeriods(), 3, 8.75, 360);
    EXPECT_EQ(Values(), valueSet ? kSampleSet : std::vector<double>(12, 0.0));
    EXPECT_EQ(form.ActiveControl(), &bw().edtMortgageAmount());
    EXPECT_EQ(host.switches, std::vector<std::string>{"on"}) << "printing stays on";
    EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
  }
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BiweeklyTest, ANegativeTermEscapesAndKeepsTheResults) {
  Calculate(100000, 8.75, 360);
  Calculate(100000, 8.75, -12);
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(escaped[0]), ListError);
  // Only the term differs from the first calculation, since the exception leaves before a result
  // field is changed.
  std::vector<double> expected = kSampleSet;
  expected[2] = -12;
  EXPECT_EQ(Values(), expected);
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
}

// The shared schedule is re-initialised with this page's loan, not replaced,
// and keeps its rows for Loan Amortizations.
TEST_F(BiweeklyTest, InitialisesTheSharedScheduleInPlace) {
  Calculate(100000, 8.75, 360);
  ASSERT_NE(state.AmortMortgage, nullptr) << "made when missing";
  const TMortgage* shared = state.AmortMortgage.get();
  // An extra payment is planted in the first row, so a zero there later proves that the rows were
  // built anew.
  state.AmortMortgage->SetExtraPayment(1, 1000);
  Calculate(50000, 6, 120);
  EXPECT_EQ(state.AmortMortgage.get(), shared);
  ASSERT_EQ(shared->Payments.size(), 120u);
  EXPECT_EQ(shared->Payment, 555.1);
  EXPECT_EQ(shared->Payments[0].ExtraPrincipal, 0) << "the old extras are gone";
  // The first month's interest on the new loan is 50000 x 0.06 / 12 = 250.
  EXPECT_EQ(shared->Payments[0].Interest, 250);
  EXPECT_EQ(bw().edtMortgagePayments().AsFloat(), 555.1);
}

TEST_F(BiweeklyTest, LeavingAnyFieldButTheTimeSavedRecalculates) {
  for (ui::PictureField* field : Fields()) {
    SCOPED_TRACE(field->Name());
    // Clearing the page each round makes a payment of 786.70 proof that leaving this field
    // calculated.
    ResetTo(0);
    EnterAndLeave(*field, 100000, 8.75, 360);
    const bool timeField =
        field == &bw().edtTimeSavedMonths() || field == &bw().edtTimeSavedYears();
    EXPECT_EQ(bw().edtMortgagePayments().AsFloat(), timeField ? 0 : 786.7);
  }
}

TEST_F(BiweeklyTest, OnlyTheInputsAreTabStopsAndTheResultsAreLocked) {
  std::vector<std::string> names;
  form.SetFocus(bw().edtMortgageAmount());
  // The fourth step must wrap round to the amount, which shows that no result field is a stop.
  for (int i = 0; i < 4; ++i) {
    names.push_back(form.ActiveControl()->Name());
    form.SelectNext();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"edtMortgageAmount", "edtMortgageInterest",
                                             "edtMortgagePeriods", "edtMortgageAmount"}));
  const std::vector<ui::PictureField*> fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i]->Name());
    const bool input = i < 3;
    ExpectLockedLook(*fields[i], !input);
  }
  // Interest saved comes before the time saved.
  const ui::PictureField* tabOrder[] = {
      &bw().edtMortgageAmount(),         &bw().edtMortgageInterest(),
      &bw().edtMortgagePeriods(),        &bw().edtMortgagePayments(),
      &bw().edtMortgageTotalPaid(),      &bw().edtMortgageCostOfLoan(),
      &bw().edtMortgageHalfPayments(),   &bw().edtMortgageHalfTotalPaid(),
      &bw().edtMortgageHalfCostOfLoan(), &bw().edtInterestSaved(),
      &bw().edtTimeSavedMonths(),        &bw().edtTimeSavedYears()};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    EXPECT_GT(tabOrder[i]->TabOrder(), tabOrder[i - 1]->TabOrder()) << tabOrder[i]->Name();
  EXPECT_EQ(bw().edtMortgagePeriods().Type(), ui::FieldType::Int16);
  EXPECT_EQ(bw().edtMortgageAmount().Mask().MaxLength(), 17);
  EXPECT_EQ(bw().edtMortgageInterest().Mask().MaxLength(), 9);
  EXPECT_EQ(bw().edtMortgagePeriods().Mask().MaxLength(), 6);
  EXPECT_EQ(bw().edtTimeSavedYears().Mask().MaxLength(), 10);
}

// Every control lies on the 587 x 380 page and no two visible ones overlap.
TEST_F(BiweeklyTest, ControlsFitThePageWithoutOverlapping) {
  std::vector<const ui::Control*> controls;
  for (const auto& control : form.Controls())
    if (control->Parent() == &bw().GetPage()) controls.push_back(control.get());
  // Guards against a filter that finds few or no controls, which would let the overlap check pass
  // on nothing.
  ASSERT_GE(controls.size(), 30u);
  ExpectOnThePageAndApart(controls);
}

}  // namespace
}  // namespace plenivar::testing
