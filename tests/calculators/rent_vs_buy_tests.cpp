// The Rent vs Buy Calculator: its twenty fields, the calculation on every
// field exit, the errors it leaves to the application-wide handler, and its reset.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/rent_vs_buy_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/basic_controls.h"

namespace plenivar::testing {
namespace {

// The defaults are the sample inputs, so a case only changes what it is about. Rates are in
// percent, both terms in years. The order of the members matters too, because some tests fill the
// struct by position.
struct Inputs {
  double rent = 950, rentIncrease = 3.5;
  int years = 5;
  double downPayment = 5000, estimatedReturn = 4.5, loanRate = 7;
  int loanYears = 30;
  double incomeTax = 33, propertyTax = 1.2, appreciation = 7, maintenance = 500, sellingCost = 7;
};

// The eight results in the order the calculation writes them.
using Results = std::array<double, 8>;
// The last two values follow from the others. Renting is the investment's growth less the rent,
// 1258.98 - 61132.11 = -59873.13, and the gain is owning less renting, 8870.38 + 59873.13 =
// 68743.51.
constexpr Results kSampleResults = {147793,   61132.11, 6258.98,   20304.28,
                                    57481.24, 8870.38,  -59873.13, 68743.51};

// Tests enter values, leave a field to start the calculation and read the eight results as one
// array. The parameterised classes below derive from it to run one test body over a table of
// cases.
class RentVsBuyTest : public PageTest<RentVsBuyPage> {
 protected:
  RentVsBuyTest() {
    Make("RVB");
    // Errors that leave the page are kept for inspection, so a test expecting none has to check
    // that the list is empty.
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  RentVsBuyPage& rvb() { return *page; }

  // The order has to match Results and the order in which the calculation writes, because the
  // error tests take the first so many fields as the ones already written.
  std::array<ui::PictureField*, 8> ResultFields() {
    return {&rvb().edtRVBHousePrice(),      &rvb().edtRVBRentSpent(),
            &rvb().edtRVBInvestmentValue(), &rvb().edtRVBTaxDeductions(),
            &rvb().edtRVBAppreciation(),    &rvb().edtRVBValueOfPurchase(),
            &rvb().edtRVBValueOfRenting(),  &rvb().edtRVBGain()};
  }
  Results ReadResults() {
    Results r{};
    auto fields = ResultFields();
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = fields[k]->AsFloat();
    return r;
  }
  // Only sets the twelve inputs. No field is left here, so the results stay as they are until a
  // Leave follows, and a test can prepare the result fields in between.
  void Enter(const Inputs& in) {
    rvb().edtRVBMonthlyRent().SetAsFloat(in.rent);
    rvb().edtRVBRentIncrease().SetAsFloat(in.rentIncrease);
    rvb().edtRVBTerm().SetAsInteger(in.years);
    rvb().edtRVBDownPayment().SetAsFloat(in.downPayment);
    rvb().edtRVBEstimatedReturn().SetAsFloat(in.estimatedReturn);
    rvb().edtRVBInterestRate().SetAsFloat(in.loanRate);
    rvb().edtRVBLoanTerm().SetAsInteger(in.loanYears);
    rvb().edtRVBIncomeTax().SetAsFloat(in.incomeTax);
    rvb().edtRVBPropertyTax().SetAsFloat(in.propertyTax);
    rvb().edtRVBPropertyAppreciation().SetAsFloat(in.appreciation);
    rvb().edtRVBAnnualMaintenance().SetAsFloat(in.maintenance);
    rvb().edtRVBSellingCostPercent().SetAsFloat(in.sellingCost);
  }
  // The user leaves `field`, as the event loop runs it.
  void Leave(ui::PictureField& field) {
    // The field gets the focus first, so the exit that follows is its own, whichever control was
    // active before. Both steps run inside one dispatch, which lets an error from the calculation
    // reach the application's handler.
    Dispatch(field, [&] {
      form.SetFocus(field);
      form.ExitActiveControl();
    });
  }
  // The reset reads the value set from the shared state, so it is stored before the call.
  void Reset(int valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { rvb().ResetRVB(form); });
  }

  std::vector<std::exception_ptr> escaped;
};

// Six decimals for each value, shown when a comparison of two result arrays fails.
std::string Describe(const Results& r) {
  std::string text;
  for (double v : r) text += std::to_string(v) + " ";
  return text;
}

TEST_F(RentVsBuyTest, EveryFieldHasItsLabelMaskTabOrderAndLook) {
  struct Expected {
    const char* name;
    const char* caption;
    bool integer;
    const char* mask;
    bool result;
  };
  // The rows stand in tab order, which the running counter below turns into the expected position.
  // A new field has to be put in at its place, not at the end.
  const Expected fields[] = {
      {"edtRVBMonthlyRent", "Current Monthly Rent", false, "$#,###,###.##", false},
      {"edtRVBRentIncrease", "Estimated Annual Rent Increase Percentage", false, "###.####%",
       false},
      {"edtRVBTerm", "Years Before You Will Move", true, "iiiiii", false},
      {"edtRVBRentSpent", "Total You Will Spend on Rent", false, "$#,###,###.##", true},
      {"edtRVBDownPayment", "Cash Available for Down Payment", false, "$#,###,###.##", false},
      {"edtRVBEstimatedReturn", "Estimated Annual Return if Invested (%)", false, "###.####%",
       false},
      {"edtRVBInvestmentValue", "Value of Investment ($)", false, "$#,###,###.##", true},
      {"edtRVBInterestRate", "Interest Rate of Home Loan (%)", false, "###.####%", false},
      {"edtRVBLoanTerm", "Term of Home Loan in Years", true, "iiiiii", false},
      {"edtRVBHousePrice", "Price of Home You Can Afford at Your Rent Payment", false,
       "$#,###,###.##", true},
      {"edtRVBIncomeTax", "Personal Income Tax Rate (%) (Include Federal + State)", false,
       "###.####%", false},
      {"edtRVBPropertyTax", "Annual Real Estate Tax Rate (%)", false, "###.####%", false},
      {"edtRVBTaxDeductions", "Total of Interest Tax Deductions ($)", false, "$#,###,###.##", true},
      {"edtRVBPropertyAppreciation", "Property Appreciation Rate (%)", false, "###.####%", false},
      {"edtRVBAppreciation", "Appreciation of Property ($)", false, "$#,###,###.##", true},
      {"edtRVBAnnualMaintenance", "Estimated Annual Home Maintenance Expenses ($)", false,
       "$#,###,###.##", false},
      {"edtRVBSellingCostPercent", "Estimated Selling Costs as % of House Value", false,
       "###.####%", false},
      {"edtRVBValueOfPurchase", "Effective Gain of Owning", false, "$#,###,###.##", true},
      {"edtRVBValueOfRenting", "Actual Cost of Renting", false, "$#,###,###.##", true},
      {"edtRVBGain", "Effective Gain of Owning vs. Renting", false, "$#,###,###.##", true},
  };
  std::vector<const ui::Control*> placed;
  int order = 0;
  for (const Expected& e : fields) {
    SCOPED_TRACE(e.name);
    auto& field = form.Get<ui::PictureField>(e.name);
    EXPECT_EQ(field.Parent(), &rvb().GetPage());
    EXPECT_EQ(field.Type(), e.integer ? ui::FieldType::Int16 : ui::FieldType::Double);
    EXPECT_EQ(field.Mask().Text(), e.mask);
    // The longest input equals the number of characters in the mask: 6 for iiiiii, 13 for
    // $#,###,###.## and 9 for ###.####%. The first character tells an amount from a percentage.
    EXPECT_EQ(field.Mask().MaxLength(), e.integer ? 6 : e.mask[0] == '$' ? 13 : 9);
    EXPECT_EQ(field.TabOrder(), order++);
    ExpectLockedLook(field, e.result);
    // Dropping the first three letters of the field's name gives the label's: edtRVBTerm belongs
    // to lblRVBTerm.
    auto& label = form.Get<ui::Label>("lbl" + std::string(e.name).substr(3));
    EXPECT_EQ(label.Caption(), e.caption);
    EXPECT_EQ(label.FocusControl(), &field);
    EXPECT_LT(label.Bounds().left + label.Bounds().width, field.Bounds().left)
        << "the label stands to the left of its field";
    placed.push_back(&field);
    placed.push_back(&label);
  }
  // The final gain and its label stand out in bold; the field just above it serves as the
  // contrast.
  EXPECT_TRUE(rvb().edtRVBGain().GetFont().bold);
  EXPECT_TRUE(form.Get<ui::Label>("lblRVBGain").GetFont().bold);
  EXPECT_FALSE(rvb().edtRVBValueOfRenting().GetFont().bold);

  // The positions are checked together at the end, because fields and labels have to be compared
  // with one another and not only with the page.
  ExpectOnThePageAndApart(placed);
}

// The sample results of the reset are what the calculation gives from the sample inputs.
TEST_F(RentVsBuyTest, SampleInputsGiveTheSampleResults) {
  Reset(1);
  EXPECT_EQ(ReadResults(), kSampleResults);
  // Clearing the results first makes sure that the second comparison sees newly calculated numbers
  // and not those the reset wrote.
  for (ui::PictureField* field : ResultFields()) field->SetAsFloat(0);
  // Typing the rent that is already there keeps the inputs equal to the samples while still going
  // through typing and the exit.
  TypeAndLeave(rvb().edtRVBMonthlyRent(), "950");
  EXPECT_EQ(ReadResults(), kSampleResults) << Describe(ReadResults());
  EXPECT_TRUE(host.printing);
  EXPECT_GE(host.repaints, 1) << "the pending repaint is finished first";
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

// The function edits a fresh copy of the sample inputs, so cases do not depend on one another or
// on their order.
struct CalcCase {
  const char* name;
  std::function<void(Inputs&)> change;
  Results expected;
};

// Google Test finds this function by the type of its argument and uses it to print a parameter,
// giving the case's name instead of the raw bytes of the struct.
void PrintTo(const CalcCase& c, std::ostream* os) {
  *os << c.name;
}

// Joins the page helpers with the parameter source, so TEST_P bodies can use both.
class RentVsBuyCalcTest : public RentVsBuyTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(RentVsBuyCalcTest, LeavingAFieldComputesTheEightResults) {
  Inputs in;
  GetParam().change(in);
  Enter(in);
  Leave(rvb().edtRVBSellingCostPercent());
  // A calculation that stops halfway leaves a mix of new and old results. The fatal check reports
  // the error itself instead of a confusing difference between arrays.
  ASSERT_TRUE(escaped.empty());
  EXPECT_EQ(ReadResults(), GetParam().expected) << Describe(ReadResults());
}

// Most expected values can be checked by hand. With a loan rate of 0 the price is 950 x 360 + 5000
// = 347000; with a return of 0 the gain is 8870.38 + 61132.11 = 70002.49; with zero years the
// deduction is 33 % of 11400, or 3762. The closing lambda makes the case name part of the test
// name, so names must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RentVsBuy, RentVsBuyCalcTest,
    ::testing::Values(
        // The investment stays the down payment; renting costs exactly the rent.
        CalcCase{"ReturnZero",
                 [](Inputs& in) { in.estimatedReturn = 0; },
                 {147793, 61132.11, 5000, 20304.28, 57481.24, 8870.38, -61132.11, 70002.49}},
        // The loan is 360 rents, and five years of rent all count as equity.
        CalcCase{"LoanRateZero",
                 [](Inputs& in) { in.loanRate = 0; },
                 {347000, 61132.11, 6258.98, 8299.68, 137672.69, 93876.86, -59873.13, 153749.99}},
        // Selling costs on the loan alone.
        CalcCase{"AppreciationZero",
                 [](Inputs& in) { in.appreciation = 0; },
                 {147793, 61132.11, 6258.98, 20304.28, 0, -44587.18, -59873.13, 15285.95}},
        // One year of rent, nothing invested, built or taxed: deductions on that
        // rent, the down payment less the selling costs of the loan.
        CalcCase{"ZeroYearsBeforeMoving",
                 [](Inputs& in) { in.years = 0; },
                 {147793, 11400, 5000, 3762, 0, -1233.45, -11400, 10166.55}},
        // No loan: the house price is the down payment.
        CalcCase{"LoanTermZero",
                 [](Inputs& in) { in.loanYears = 0; },
                 {5000, 61132.11, 6258.98, -2270.78, 0, 11242.48, -59873.13, 71115.61}},
        // The gain subtracts the cost of renting as shown (-2,400.05), not as
        // computed (-2,400.0492): 0.005412 + 2,400.05 shows 2,400.06 where the
        // unrounded difference would show 2,400.05.
        CalcCase{"GainUsesTheCostOfRentingAsShown",
                 [](Inputs& in) { in = Inputs{100, 0.0041, 2, 0, 0, 0, 0, 11, 0, 0, 0, 0}; },
                 {0, 2400.05, 0, 0.01, 0, 0.01, -2400.05, 2400.06}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected prices agree with adding 0.5 to the loan and rounding to the nearest whole number,
// ties to even. 12000.12 becomes 12000.62 and gives 12001; 12003 becomes 12003.5, a tie, and goes
// to 12004; 120000.5 is a tie as well and falls back to 120000; -12000.12 becomes -11999.62 and
// gives -12000.
TEST_F(RentVsBuyTest, HousePriceRoundsTheLoanUpToAWholeDollarAndAWholeLoanToEven) {
  struct Case {
    double rent;
    int loanYears;
    double downPayment;
    double price;
  };
  // Rate 0: the loan is 12 x term x rent.
  const Case cases[] = {
      {1000.01, 1, 0, 12001},       // 12,000.12 goes up
      {1000.04, 1, 0, 12001},       // 12,000.48 too
      {1000, 10, 0, 120000},        // 120,000 exactly stays, being even
      {1000.25, 1, 0, 12004},       // 12,003 exactly goes to the even 12,004
      {1000, 10, 0.55, 120000.55},  // the down payment is added as it is
      {-1000.01, 1, 0, -12000},     // -12,000.12 goes up too
  };
  for (const Case& c : cases) {
    // By position: rent, no increase, zero years, the down payment, no return, a loan rate of 0,
    // the loan term, and zeros for the rest. At rate 0 the loan is a plain product, so the
    // rounding can be seen without interest in it.
    Inputs in{c.rent, 0, 0, c.downPayment, 0, 0, c.loanYears, 0, 0, 0, 0, 0};
    Enter(in);
    Leave(rvb().edtRVBMonthlyRent());
    EXPECT_EQ(rvb().edtRVBHousePrice().AsFloat(), c.price) << c.rent << " x " << c.loanYears;
  }
  EXPECT_TRUE(escaped.empty());
}

TEST_F(RentVsBuyTest, LeavingAnyFieldResultsIncludedRecalculates) {
  Reset(1);
  std::vector<ui::PictureField*> all;
  // The fields are collected from the form rather than listed by name, so a field added to the
  // page is covered too. Testing the kind first makes the cast valid.
  for (const auto& control : form.Controls())
    if (control->Kind() == ui::ControlKind::PictureField && control->IsInside(rvb().GetPage()))
      all.push_back(static_cast<ui::PictureField*>(control.get()));
  // Guards against a loop over too few fields, which would pass without testing anything.
  ASSERT_EQ(all.size(), 20u);
  for (ui::PictureField* field : all) {
    // 1 is none of the sample results, so each of the eight has to be written again by every exit,
    // including the result field that is being left.
    for (ui::PictureField* result : ResultFields()) result->SetAsFloat(1);
    // The flag stays on after the first exit, so it is switched off again to make each field prove
    // itself.
    host.printing = false;
    Leave(*field);
    EXPECT_EQ(ReadResults(), kSampleResults) << "leaving " << field->Name();
    EXPECT_TRUE(host.printing) << "leaving " << field->Name();
  }
}

// The last member counts from the front of Results: 3 means that house price, rent spent and
// investment value are new and the other five are not.
struct ErrorCase {
  const char* name;
  std::function<void(Inputs&)> change;
  MathErrorKind kind;
  int written;  // results written before the failing step
};

// Gives the case name in test output, as for CalcCase.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class RentVsBuyErrorTest : public RentVsBuyTest, public ::testing::WithParamInterface<ErrorCase> {};

// The page catches nothing: the error reaches the application-wide handler with
// the results before the failing step new and the later ones as they were.
TEST_P(RentVsBuyErrorTest, AMathErrorEscapesAfterTheStepsBeforeIt) {
  const ErrorCase& c = GetParam();
  Inputs in;
  c.change(in);
  Enter(in);
  // A value that none of the cases produces. If a step did compute exactly this number, its field
  // would look unwritten.
  constexpr double kOld = 1.23;
  for (ui::PictureField* field : ResultFields()) field->SetAsFloat(kOld);
  Leave(rvb().edtRVBMonthlyRent());

  // Exactly one error is expected, and the check is fatal because the first element is rethrown
  // next.
  ASSERT_EQ(escaped.size(), 1u);
  try {
    std::rethrow_exception(escaped[0]);
  } catch (const MathError& error) {
    // The kind is compared as well, so an overflow where an invalid logarithm is expected does not
    // pass.
    EXPECT_EQ(error.kind(), c.kind);
  } catch (...) {
    ADD_FAILURE() << "not a math error";
  }
  const Results shown = ReadResults();
  // The index runs through Results, so the written count splits the fields into new ones in front
  // and old ones behind.
  for (int k = 0; k < 8; ++k) {
    if (k < c.written)
      EXPECT_NE(shown[k], kOld) << ResultFields()[k]->Name() << " should be written";
    else
      EXPECT_EQ(shown[k], kOld) << ResultFields()[k]->Name() << " should keep its value";
  }
  EXPECT_TRUE(host.printing) << "printing was turned on before the failure";
  EXPECT_TRUE(services.messages.empty()) << "no message of the page's own";
}

// The cases are ordered by how far the calculation gets: two fail at the loan with nothing
// written, one after three results and one after four.
INSTANTIATE_TEST_SUITE_P(
    RentVsBuy, RentVsBuyErrorTest,
    ::testing::Values(
        // 393,204 monthly payments at 7 %: the loan routine's q^n leaves the range.
        ErrorCase{"LoanOverflows", [](Inputs& in) { in.loanYears = 32767; },
                  MathErrorKind::Overflow, 0},
        // A rate of -1,200 % makes 1 + i zero, whose logarithm is invalid.
        ErrorCase{"LoanRateLogarithmInvalid", [](Inputs& in) { in.loanRate = -1200; },
                  MathErrorKind::InvalidOperation, 0},
        // Past the payoff the balance runs away: the equity overflows after the
        // house price, the rent and the investment are written.
        ErrorCase{"EquityOverflows",
                  [](Inputs& in) {
                    // The largest value a 16-bit integer field can hold.
                    in.years = 32767;
                    // The default increase of 3.5 % over this many years would itself leave the
                    // range of a double, about 10 to the power 489, and the calculation would stop
                    // at the rent instead of at the equity.
                    in.rentIncrease = 0;
                    // The same holds for the investment: growth at 4.5 % would overflow before the
                    // step this case is meant to reach.
                    in.estimatedReturn = 0;
                  },
                  MathErrorKind::Overflow, 3},
        // 11 times a year for 300 years: the deductions are already written.
        ErrorCase{"AppreciationOverflows",
                  [](Inputs& in) {
                    // At 999.9999 % the value grows nearly elevenfold a year, and 11 to the power
                    // 300 is about 10 to the power 312, beyond the largest double of about 1.8 x
                    // 10 to the power 308. The default rent increase and return stay well within
                    // range over 300 years.
                    in.years = 300;
                    in.appreciation = 999.9999;
                  },
                  MathErrorKind::Overflow, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RentVsBuyTest, ResetGivesTheValueSetAndFocusesTheRentOnlyWhenShowing) {
  // The order matches the list of sample values below, which are the defaults of Inputs; the two
  // lists are compared index by index.
  const std::vector<ui::PictureField*> inputs = {&rvb().edtRVBMonthlyRent(),
                                                 &rvb().edtRVBRentIncrease(),
                                                 &rvb().edtRVBTerm(),
                                                 &rvb().edtRVBDownPayment(),
                                                 &rvb().edtRVBEstimatedReturn(),
                                                 &rvb().edtRVBInterestRate(),
                                                 &rvb().edtRVBLoanTerm(),
                                                 &rvb().edtRVBIncomeTax(),
                                                 &rvb().edtRVBPropertyTax(),
                                                 &rvb().edtRVBPropertyAppreciation(),
                                                 &rvb().edtRVBAnnualMaintenance(),
                                                 &rvb().edtRVBSellingCostPercent()};
  const std::vector<double> sampleInputs = {950, 3.5, 5, 5000, 4.5, 7, 30, 33, 1.2, 7, 500, 7};

  // The zero set comes between the two sample sets, so neither can pass on values left by the
  // other. Any set other than 0 is expected to give the samples.
  for (int valueSet : {1, 0, 2}) {
    SCOPED_TRACE(valueSet);
    // 3 is neither 0 nor a sample value, so a field that the reset skips is noticed.
    for (ui::PictureField* field : inputs) field->SetAsFloat(3);
    for (ui::PictureField* field : ResultFields()) field->SetAsFloat(3);
    Reset(valueSet);
    const bool samples = valueSet != 0;
    for (std::size_t k = 0; k < inputs.size(); ++k)
      EXPECT_EQ(inputs[k]->AsFloat(), samples ? sampleInputs[k] : 0) << inputs[k]->Name();
    EXPECT_EQ(ReadResults(), samples ? kSampleResults : Results{});
    EXPECT_EQ(form.ActiveControl(), &rvb().edtRVBMonthlyRent());
  }
  // This has to be checked before the next line, whose exit recalculates and turns printing on.
  EXPECT_TRUE(host.switches.empty()) << "a reset calculates nothing";

  // The rent field still has the focus from the last reset. It is given up first, so that no
  // control is active when the page is hidden and an unwanted move of the focus by the reset would
  // show.
  Dispatch(form, [&] { form.ExitActiveControl(); });
  book->SetActivePage("Menu");
  Reset(1);
  EXPECT_EQ(form.ActiveControl(), nullptr) << "the focus stays off a hidden page";
  // The values are written even though the page is hidden; only the focus depends on its showing.
  EXPECT_EQ(rvb().edtRVBMonthlyRent().AsFloat(), 950);
  EXPECT_TRUE(escaped.empty());
}

}  // namespace
}  // namespace plenivar::testing
