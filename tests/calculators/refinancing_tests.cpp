// The Refinancing Calculator: the old loan against the new one until the sale,
// the fee panel that sums the closing costs, and the page's reset.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calculators/refinancing_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Each test gets a page of its own, built by the constructor, and drives it as a user would: it
// sets or types field values, moves the focus or clicks, then reads the fields back. Google Test
// makes a new object of this class for each test, so no field value or collected error passes from
// one test to the next.
class RefinancingTest : public PageTest<RefinancingPage> {
 protected:
  // The regional settings are chosen before the page is made, because several tests compare exact
  // texts such as $61,889.81 and -$3.68, whose currency sign and separators depend on them.
  RefinancingTest() {
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("RC");
    // An exception that reaches the application is stored here instead of ending the test, so a
    // test can count the errors and look at their type after the event has run.
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  RefinancingPage& rc() { return *page; }

  // The value set must be stored in the shared state before ResetRC runs, since the reset takes no
  // such argument. Set 0 gives zeros; sets 1 and 2 both give the samples.
  void ResetTo(std::int32_t valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { rc().ResetRC(form); });
  }
  // The eighteen page fields in the reset's order.
  std::vector<ui::PictureField*> PageFields() {
    // The order is relied on elsewhere: Values(PageFields()) is compared with kSampleResults
    // position by position, and the sample test picks the computed fields by index (4, 5 and 11 to
    // 17). A field moved or inserted here needs the same change in both places.
    return {&rc().edtOldLoan(),
            &rc().edtOldTerm(),
            &rc().edtOldInterestRate(),
            &rc().edtOldPaymentsMade(),
            &rc().edtOldPaymentsRemaining(),
            &rc().edtOldPayment(),
            &rc().edtNewLoan(),
            &rc().edtNewTerm(),
            &rc().edtNewInterestRate(),
            &rc().edtRefiClosingCosts(),
            &rc().edtMonthsUntilSell(),
            &rc().edtNewPayment(),
            &rc().edtPaymentSaved(),
            &rc().edtTotalPaymentSaved(),
            &rc().edtOldEquity(),
            &rc().edtNewEquity(),
            &rc().edtEquitySavings(),
            &rc().edtTotalSaved()};
  }
  // The twelve amounts that make up the fee total, in the order Tab visits them. The prepayment
  // penalty has to stay last, because the panel test expects the focus on the OK button after the
  // final element. The total itself, edtClosingFees, is left out so that it can be checked
  // separately.
  std::vector<ui::PictureField*> FeeItems() {
    return {
        &rc().edtDiscountPoints(),    &rc().edtOriginationPoints(), &rc().edtCreditCheck(),
        &rc().edtAttyFeeY(),          &rc().edtAttyFeeL(),          &rc().edtTitleSearchFee(),
        &rc().edtTitleInsuranceFee(), &rc().edtAppraisalFee(),      &rc().edtInspections(),
        &rc().edtLocalFees(),         &rc().edtOtherFees(),         &rc().edtPrepaymentPenalty()};
  }
  // Integer fields such as the terms are read as doubles too, so one vector comparison covers a
  // mixed list of fields.
  std::vector<double> Values(const std::vector<ui::PictureField*>& fields) {
    std::vector<double> values;
    for (auto* f : fields) values.push_back(f->AsFloat());
    return values;
  }
  // The stored pointer is rethrown to find its type. An index past the end makes at() throw inside
  // the same try block, so it ends in the catch-all and gives false rather than an exception in
  // the test.
  bool IsMathError(std::size_t index) {
    try {
      std::rethrow_exception(escaped.at(index));
    } catch (const MathError&) {
      return true;
    } catch (...) {
    }
    return false;
  }

  // Errors in order of arrival. A test that provokes more than one has to clear the list between
  // its cases.
  std::vector<std::exception_ptr> escaped;
};

constexpr double kSampleResults[18] = {100000, 360,     8.75,     0,      360,      786.7,
                                       100000, 240,     7.25,     0,      240,      790.38,
                                       -3.68,  -882.14, 37228.05, 100000, 62771.95, 61889.81};

// The check runs twice over the same expected numbers, first on what the reset writes and then on
// what the calculation writes, so the two sources cannot drift apart unnoticed.
TEST_F(RefinancingTest, SampleInputsGiveTheSampleResults) {
  const std::vector<double> samples(std::begin(kSampleResults), std::end(kSampleResults));
  ResetTo(1);
  EXPECT_EQ(Values(PageFields()), samples);
  // The reset has just put 240 into the sale month, yet the sentence still says 0: its text is
  // written by the calculation, not by the reset.
  EXPECT_EQ(rc().LblSell().Caption(), "If you sell in 0 months,") << "a reset runs no calculation";

  // The reset's result constants are what the calculation makes of its inputs.
  for (int result : {4, 5, 11, 12, 13, 14, 15, 16, 17}) PageFields()[result]->SetAsFloat(0);
  // The computed fields were set to 0 just above. Without that, the next comparison would pass on
  // the constants left by the reset even if leaving the field calculated nothing.
  Leave(rc().edtMonthsUntilSell());
  EXPECT_EQ(Values(PageFields()), samples);
  EXPECT_EQ(rc().LblSell().Caption(), "If you sell in 240 months,");
  // The two texts check the mask as well as the number: thousands separators, two decimals, and a
  // minus sign ahead of the dollar sign.
  EXPECT_EQ(rc().edtTotalSaved().Text(), "$61,889.81");
  EXPECT_EQ(rc().edtPaymentSaved().Text(), "-$3.68");
  EXPECT_TRUE(escaped.empty());
}

// One row of the calculation table: nine inputs, then the expected results and the sentence. Rows
// are filled by position, so a new member must go into every row at the same place.
struct RefiCase {
  const char* name;
  double oldLoan;
  int oldTerm;
  double oldRate;
  int paymentsMade;
  double newLoan;
  int newTerm;
  double newRate;
  double closingCosts;
  int monthsUntilSell;
  // Expected, as the fields show them.
  int remaining;
  // The savings are old minus new for payments but new minus old for equity, and the total is
  // payment savings plus equity savings less closing costs. In ZeroRatesRepayEvenly the old
  // payment is 12000 / 12 remaining = 1000 and the new one 12000 / 48 = 250, so six months save 6
  // x 750 = 4500. Equity is 6 x 1000 = 6000 against 6 x 250 = 1500, which is -4500, and 4500 -
  // 4500 - 100 gives -100.
  double oldPayment, newPayment, saved, totalPaymentSaved, oldEquity, newEquity, equitySavings,
      totalSaved;
  const char* sentence;
};

// clang-format off
const RefiCase kCases[] = {
    // The sale month is bounded by the new term; the old loan ends first, so
    // its 60 dear payments stand against 240 cheaper ones: refinancing costs more.
    {"SaleAfterNewTermOldLoanEndsFirst", 100000, 360, 8.75, 300, 100000, 240, 7.25, 0, 400,
     60, 2063.72, 790.38, 1273.35, -65866.84, 100000, 100000, 0, -65866.84,
     "If you sell in 240 months,"},
    {"TheClosingCostsComeOffTheTotal", 100000, 360, 8.75, 300, 100000, 240, 7.25, 1500, 400,
     60, 2063.72, 790.38, 1273.35, -65866.84, 100000, 100000, 0, -67366.84,
     "If you sell in 240 months,"},
    // A paid-off old loan costs nothing; the new one is paid until the sale.
    {"AllPaymentsMade", 100000, 360, 8.75, 360, 100000, 240, 7.25, 0, 120,
     0, 0, 790.38, -790.38, -94845.12, 0, 32677.26, 32677.26, -62167.86,
     "If you sell in 120 months,"},
    {"PaymentsMadeBeyondTheTerm", 100000, 360, 8.75, 400, 100000, 240, 7.25, 0, 120,
     0, 0, 790.38, -790.38, -94845.12, 0, 32677.26, 32677.26, -62167.86,
     "If you sell in 120 months,"},
    {"ZeroRatesRepayEvenly", 12000, 24, 0, 12, 12000, 48, 0, 100, 6,
     12, 1000, 250, 750, 4500, 6000, 1500, -4500, -100, "If you sell in 6 months,"},
    {"ZeroSet", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "If you sell in 0 months,"},
};
// clang-format on

TEST_F(RefinancingTest, CalculationCases) {
  // The page is not reset between rows. That works because each row sets all nine inputs, so
  // nothing of the row before can enter the calculation.
  for (const RefiCase& c : kCases) {
    SCOPED_TRACE(c.name);
    rc().edtOldLoan().SetAsFloat(c.oldLoan);
    rc().edtOldTerm().SetAsInteger(c.oldTerm);
    rc().edtOldInterestRate().SetAsFloat(c.oldRate);
    rc().edtOldPaymentsMade().SetAsInteger(c.paymentsMade);
    rc().edtNewLoan().SetAsFloat(c.newLoan);
    rc().edtNewTerm().SetAsInteger(c.newTerm);
    rc().edtNewInterestRate().SetAsFloat(c.newRate);
    rc().edtRefiClosingCosts().SetAsFloat(c.closingCosts);
    rc().edtMonthsUntilSell().SetAsInteger(c.monthsUntilSell);
    // One exit is enough, whichever field is left, because it recomputes the whole page from all
    // the inputs. It must come after the last input is set.
    Leave(rc().edtOldLoan());
    // The old loan's term less the payments made, but not below 0: 360 - 300 gives 60, while 360 -
    // 400 gives 0 and not -40.
    EXPECT_EQ(rc().edtOldPaymentsRemaining().AsInteger(), c.remaining);
    EXPECT_EQ(rc().edtOldPayment().AsFloat(), c.oldPayment);
    EXPECT_EQ(rc().edtNewPayment().AsFloat(), c.newPayment);
    EXPECT_EQ(rc().edtPaymentSaved().AsFloat(), c.saved);
    EXPECT_EQ(rc().edtTotalPaymentSaved().AsFloat(), c.totalPaymentSaved);
    EXPECT_EQ(rc().edtOldEquity().AsFloat(), c.oldEquity);
    EXPECT_EQ(rc().edtNewEquity().AsFloat(), c.newEquity);
    EXPECT_EQ(rc().edtEquitySavings().AsFloat(), c.equitySavings);
    EXPECT_EQ(rc().edtTotalSaved().AsFloat(), c.totalSaved);
    EXPECT_EQ(rc().LblSell().Caption(), c.sentence);
  }
  // The handler would swallow an error from any row, so this line is what shows that even the row
  // of zeros, with terms of 0, calculates without one.
  EXPECT_TRUE(escaped.empty());
}

TEST_F(RefinancingTest, LeavingAnyFieldRecalculatesAndTurnsPrintingOn) {
  ResetTo(1);
  std::vector<ui::PictureField*> fields = PageFields();
  // The fee total lies on the panel and is not in PageFields, but leaving it must recalculate the
  // page as well.
  fields.push_back(&rc().edtClosingFees());
  // The panel is hidden until this click, and its total is one of the fields visited below.
  Click(rc().btnCalcFees());
  for (ui::PictureField* field : fields) {
    SCOPED_TRACE(field->Name());
    // Moving the focus to the form runs the pending exit now, before the markers and counters are
    // set. Otherwise that exit could recalculate the page and be taken for the exit under test.
    Dispatch(form, [&] { form.SetFocus(form); });  // the exit of the field left before
    // The total and the sentence are spoiled so that old values cannot satisfy the checks. The
    // total is also one of the fields being left, so its own 0 has to be overwritten by its own
    // exit.
    rc().edtTotalSaved().SetAsFloat(0);
    rc().LblSell().SetCaption("");
    host.switches.clear();
    // Repaints are counted from here rather than from zero, and the check below wants exactly one
    // more: neither a missing repaint nor a second one passes.
    const int repaints = host.repaints;
    Leave(*field);
    EXPECT_EQ(rc().edtTotalSaved().AsFloat(), 61889.81);
    EXPECT_EQ(rc().LblSell().Caption(), "If you sell in 240 months,");
    EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
    EXPECT_EQ(host.repaints, repaints + 1);
  }
  EXPECT_TRUE(escaped.empty());
}

// A rate of -1200 % makes the monthly growth factor 0: the payment's logarithm
// is invalid. The error escapes; results written before it stay.
TEST_F(RefinancingTest, MathErrorsEscapeAndKeepTheResultsWrittenBeforeThem) {
  // The two lists name fields on either side of the failing step, not the whole page. The rate is
  // held by reference, so it can be set through a const Case.
  struct Case {
    const char* name;
    ui::PictureField& rate;
    std::vector<ui::PictureField*> written;
    std::vector<ui::PictureField*> untouched;
  };
  const Case cases[] = {
      {"old rate",
       rc().edtOldInterestRate(),
       {&rc().edtOldPaymentsRemaining()},
       {&rc().edtOldPayment(), &rc().edtOldEquity(), &rc().edtNewPayment(), &rc().edtTotalSaved()}},
      {"new rate",
       rc().edtNewInterestRate(),
       {&rc().edtOldPaymentsRemaining(), &rc().edtOldPayment(), &rc().edtOldEquity()},
       {&rc().edtNewPayment(), &rc().edtNewEquity(), &rc().edtPaymentSaved(),
        &rc().edtTotalSaved()}},
  };
  // The old loan is worked out before the new one. A bad old rate therefore stops after the
  // remaining payments, while a bad new rate still lets the old payment and old equity through.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset also puts back the rate that the case before has spoiled; with both rates bad, the
    // second case would already stop at the old loan.
    ResetTo(1);
    rc().edtOldPaymentsMade().SetAsInteger(300);
    // -7 marks fields in both lists. After the failed calculation a changed value shows that the
    // field was written, and a remaining -7 that the calculation did not get that far.
    for (ui::PictureField* f : c.written) f->SetAsFloat(-7);
    for (ui::PictureField* f : c.untouched) f->SetAsFloat(-7);
    rc().LblSell().SetCaption("before");
    host.switches.clear();
    // The error of the previous case is still in the list and would make the count below 2.
    escaped.clear();
    c.rate.SetAsFloat(-1200);
    Leave(c.rate);
    // A fatal check, because the next line looks at the first element of the list.
    ASSERT_EQ(escaped.size(), 1u);
    EXPECT_TRUE(IsMathError(0));
    for (ui::PictureField* f : c.written) EXPECT_NE(f->AsFloat(), -7) << f->Name();
    for (ui::PictureField* f : c.untouched) EXPECT_EQ(f->AsFloat(), -7) << f->Name();
    // The sentence keeps its old text when the calculation fails at either loan.
    EXPECT_EQ(rc().LblSell().Caption(), "before");
    EXPECT_EQ(host.switches, std::vector<std::string>{"on"}) << "printing is on before the math";
  }
  EXPECT_TRUE(services.messages.empty()) << "the page shows no message of its own";
}

// The walk asks the form for each next stop and does not move the focus, so no exit runs. The
// first name is repeated at the end to show that the order closes into a ring of ten stops; the
// computed fields are not among them.
TEST_F(RefinancingTest, TabVisitsTheInputsTheFeeButtonAndThenTheSaleMonth) {
  const std::vector<std::string> expected = {
      "edtOldLoan",          "edtOldTerm",         "edtOldInterestRate", "edtOldPaymentsMade",
      "edtNewLoan",          "edtNewTerm",         "edtNewInterestRate", "btnCalcFees",
      "edtRefiClosingCosts", "edtMonthsUntilSell", "edtOldLoan"};
  std::vector<std::string> visited;
  const ui::Control* at = &rc().edtOldLoan();
  visited.push_back(at->Name());
  for (std::size_t k = 1; k < expected.size(); ++k) {
    at = form.NextTabStop(at);
    // Stops the test before a missing stop is dereferenced for its name.
    ASSERT_NE(at, nullptr);
    visited.push_back(at->Name());
  }
  EXPECT_EQ(visited, expected);
}

// The whole panel round: open, type the items, close.
TEST_F(RefinancingTest, TheFeePanelSumsItsItemsIntoTheClosingCosts) {
  ResetTo(1);
  EXPECT_FALSE(rc().pnlClosingCosts().Visible());
  TypeAndLeave(rc().edtRefiClosingCosts(), "999");
  EXPECT_EQ(rc().edtTotalSaved().AsFloat(), 61889.81 - 999);

  // The focus has to be in an input before the click, since it is the exit of that field which
  // recalculates. The total is set to 0 first, so the check after the click can only pass if this
  // exit has run.
  form.SetFocus(rc().edtNewInterestRate());
  rc().edtTotalSaved().SetAsFloat(0);
  Click(rc().btnCalcFees());
  EXPECT_EQ(rc().edtTotalSaved().AsFloat(), 61889.81 - 999) << "the field left was recomputed";
  EXPECT_TRUE(rc().pnlClosingCosts().IsShowing());
  EXPECT_EQ(form.ActiveControl(), &rc().edtDiscountPoints());
  EXPECT_EQ(rc().edtRefiClosingCosts().AsFloat(), 999)
      << "a typed amount stays till an item is left";

  const std::vector<ui::PictureField*> items = FeeItems();
  double sum = 0;
  // -1 cannot come from the sum of the fees and stays through the loop unless an exit recomputes
  // the page.
  rc().edtTotalSaved().SetAsFloat(-1);
  for (std::size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(items[k]->Name());
    // Typing into one item is expected to leave the focus on the next one, so this checks the tab
    // order as well as the start of each round.
    ASSERT_EQ(form.ActiveControl(), items[k]) << "Tab goes down the items";
    // The amounts run 100.25, 200.25 and so on to 1200.25. All differ, so a skipped or doubled
    // item changes the sum, and a quarter is exact in binary, so the sums can be compared with
    // plain equality: 7800 + 12 x 0.25 = 7803.
    const double fee = 100.0 * static_cast<double>(k + 1) + 0.25;
    sum += fee;
    TypeAndLeave(*items[k], std::to_string(fee));
    // Each exit sums all the items again and writes the result to both the panel's total and the
    // page's closing costs; the first one already replaces the typed 999.
    EXPECT_EQ(rc().edtClosingFees().AsFloat(), sum);
    EXPECT_EQ(rc().edtRefiClosingCosts().AsFloat(), sum);
    EXPECT_EQ(rc().edtTotalSaved().AsFloat(), -1) << "the items do not recompute the page";
  }
  EXPECT_EQ(sum, 7803);
  EXPECT_EQ(form.ActiveControl(), &rc().btnCloseClosingCosts());
  EXPECT_EQ(form.ActiveHelpContext(), 70);

  // Closing is the step that brings the page up to date: it hides the panel, recomputes the total
  // as 61889.81 - 7803 = 54086.81, and puts the focus on the field after the closing costs.
  Click(rc().btnCloseClosingCosts());
  EXPECT_FALSE(rc().pnlClosingCosts().Visible());
  EXPECT_TRUE(rc().btnCalcFees().Enabled());
  EXPECT_EQ(rc().edtTotalSaved().AsFloat(), 61889.81 - 7803);
  EXPECT_EQ(form.ActiveControl(), &rc().edtMonthsUntilSell());
  EXPECT_TRUE(escaped.empty());
}

// Leaving the last item moves the focus to OK even when it was clicked away.
TEST_F(RefinancingTest, LeavingThePrepaymentPenaltyFocusesOk) {
  Click(rc().btnCalcFees());
  form.SetFocus(rc().edtPrepaymentPenalty());
  // The focus is sent to another item on purpose, yet the exit of the penalty field redirects it
  // to the button.
  Dispatch(form, [&] { form.SetFocus(rc().edtCreditCheck()); });
  EXPECT_EQ(form.ActiveControl(), &rc().btnCloseClosingCosts());
  // This second move starts from the button, and here the requested field keeps the focus.
  Dispatch(form, [&] { form.SetFocus(rc().edtAppraisalFee()); });
  EXPECT_EQ(form.ActiveControl(), &rc().edtAppraisalFee()) << "only the last item does it";
}

TEST_F(RefinancingTest, ClearZeroesThePanelButNotThePageClosingCosts) {
  Click(rc().btnCalcFees());
  // Setting the values does not sum them. The exit on the next line does, giving 12 x 50 = 600.
  for (ui::PictureField* item : FeeItems()) item->SetAsFloat(50);
  Leave(rc().edtDiscountPoints());
  ASSERT_EQ(rc().edtRefiClosingCosts().AsFloat(), 600);

  // The focus is put in an item and Clear does not take it away, so the click runs no item's exit.
  // That is why the page's closing costs can still be 600 after the panel is zeroed.
  form.SetFocus(rc().edtDiscountPoints());
  Click(rc().btnClearClosingCosts());
  EXPECT_EQ(Values(FeeItems()), std::vector<double>(12, 0.0));
  EXPECT_EQ(rc().edtClosingFees().AsFloat(), 0);
  EXPECT_EQ(rc().edtRefiClosingCosts().AsFloat(), 600);
  EXPECT_EQ(form.ActiveControl(), &rc().edtDiscountPoints());

  // The exit sums the zeroed items and carries 0 to the page.
  Leave(rc().edtDiscountPoints());
  EXPECT_EQ(rc().edtRefiClosingCosts().AsFloat(), 0) << "the next item left brings the sum over";
}

TEST_F(RefinancingTest, ResetGivesTheChosenSetAndLeavesTheFeePanelAlone) {
  struct Case {
    std::int32_t valueSet;
    bool samples;
  };
  // Sets 1 and 2 are expected to give the same samples; only 0 gives zeros.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE(c.valueSet);
    // 3 is neither 0 nor one of the sample values, so a field the reset forgets shows up. The
    // panel gets a total that matches its items, 12 x 25 = 300.
    for (ui::PictureField* f : PageFields()) f->SetAsFloat(3);
    for (ui::PictureField* f : FeeItems()) f->SetAsFloat(25);
    rc().edtClosingFees().SetAsFloat(300);
    // The reset moves the focus to the old loan. If a page field had it at that moment, its exit
    // would calculate and turn printing on, and the last check of the loop would fail.
    form.SetFocus(rc().btnCalcFees());  // no exit of its own to run
    host.switches.clear();
    ResetTo(c.valueSet);
    std::vector<double> expected(18, 0.0);
    if (c.samples) expected.assign(std::begin(kSampleResults), std::end(kSampleResults));
    EXPECT_EQ(Values(PageFields()), expected);
    EXPECT_EQ(Values(FeeItems()), std::vector<double>(12, 25.0));
    EXPECT_EQ(rc().edtClosingFees().AsFloat(), 300);
    EXPECT_EQ(form.ActiveControl(), &rc().edtOldLoan());
    EXPECT_TRUE(host.switches.empty()) << "a reset runs no calculation";
  }
}

// A field on another page takes the focus first. The reset must still fill its own page but must
// not pull the focus over to it.
TEST_F(RefinancingTest, ResetOfAHiddenPageLeavesTheFocusAlone) {
  ui::Page& other = *book->FindPage("BW");
  auto& elsewhere =
      form.Add<ui::PictureField>(&other, "edtElsewhere", ui::FieldType::Double, "$#,###.##");
  book->SetActivePage("BW");
  form.SetFocus(elsewhere);
  ResetTo(1);
  EXPECT_EQ(form.ActiveControl(), &elsewhere);
  EXPECT_EQ(rc().edtOldLoan().AsFloat(), 100000);
}

TEST_F(RefinancingTest, FieldsHaveTheirLabelsMasksAndLooks) {
  struct FieldLook {
    const char* name;
    const char* label;
    ui::FieldType type;
    const char* mask;
    bool computed;
  };
  using ui::FieldType;
  // Amounts on the page have room for one more group of digits than the fees on the panel.
  const char* money = "$#,###,###,###.##";
  const char* count = "iiiiii";
  const char* rate = "###.####%";
  const char* fee = "$#,###,###.##";
  const FieldLook looks[] = {
      {"edtOldLoan", "Current Balance", FieldType::Double, money, false},
      {"edtOldTerm", "Term in Months", FieldType::Int16, count, false},
      {"edtOldInterestRate", "Interest Rate", FieldType::Double, rate, false},
      {"edtOldPaymentsMade", "Payments Made", FieldType::Int16, count, false},
      {"edtOldPaymentsRemaining", "Payments Remaining", FieldType::Int16, count, true},
      {"edtOldPayment", "Payment", FieldType::Double, money, true},
      {"edtNewLoan", "New Balance", FieldType::Double, money, false},
      {"edtNewTerm", "Term in Months", FieldType::Int16, count, false},
      {"edtNewInterestRate", "Interest Rate", FieldType::Double, rate, false},
      {"edtRefiClosingCosts", "Closing Costs", FieldType::Double, money, false},
      {"edtMonthsUntilSell", "Months Until You Will Sell", FieldType::Int16, count, false},
      {"edtNewPayment", "Payment", FieldType::Double, money, true},
      {"edtPaymentSaved", "Monthly Payment Savings", FieldType::Double, money, true},
      {"edtTotalPaymentSaved", "Total Monthly Payment Savings", FieldType::Double, money, true},
      {"edtOldEquity", "Equity in Old Loan", FieldType::Double, money, true},
      {"edtNewEquity", "Equity in New Loan", FieldType::Double, money, true},
      {"edtEquitySavings", "Total Equity Savings", FieldType::Double, money, true},
      {"edtTotalSaved", "Total Saved", FieldType::Double, money, true},
      {"edtDiscountPoints", "Discount Fee", FieldType::Double, fee, false},
      {"edtOriginationPoints", "Origination Fee", FieldType::Double, fee, false},
      {"edtCreditCheck", "Credit Check", FieldType::Double, fee, false},
      {"edtAttyFeeY", "Attorney Fee (yours)", FieldType::Double, fee, false},
      {"edtAttyFeeL", "Attorney Fee (lender's)", FieldType::Double, fee, false},
      {"edtTitleSearchFee", "Title Search Fee", FieldType::Double, fee, false},
      {"edtTitleInsuranceFee", "Title Insurance Fee", FieldType::Double, fee, false},
      {"edtAppraisalFee", "Appraisal Fee", FieldType::Double, fee, false},
      {"edtInspections", "Inspections (Insects, etc.)", FieldType::Double, fee, false},
      {"edtLocalFees", "Local Fees (Taxes, etc.)", FieldType::Double, fee, false},
      {"edtOtherFees", "Other Fees", FieldType::Double, fee, false},
      {"edtPrepaymentPenalty", "Prepayment Penalty", FieldType::Double, fee, false},
      {"edtClosingFees", "", FieldType::Double, "$##,###.##", true},
      {"edtClosingPercent", "% of Loan", FieldType::Double, rate, false},
  };
  // A label belongs to a field through its focus control, not through its name or position. The
  // kind is tested before the cast, which would be invalid for other controls. A field without a
  // label gives an empty text, as expected for edtClosingFees.
  auto labelOf = [&](const ui::Control& field) -> std::string {
    for (const auto& c : form.Controls())
      if (c->Kind() == ui::ControlKind::Label &&
          static_cast<const ui::Label&>(*c).FocusControl() == &field)
        return c->Caption();
    return "";
  };
  for (const FieldLook& s : looks) {
    SCOPED_TRACE(s.name);
    auto& f = form.Get<ui::PictureField>(s.name);
    EXPECT_EQ(labelOf(f), s.label);
    EXPECT_EQ(f.Type(), s.type);
    EXPECT_EQ(f.Mask().Text(), s.mask);
    // The flag says whether the field is a computed one, which has to have the locked look, or an
    // input, which must not.
    ExpectLockedLook(f, s.computed);
  }
  EXPECT_EQ(rc().btnCloseClosingCosts().Caption(), "OK");
  EXPECT_EQ(rc().btnCloseClosingCosts().Hint(), "Click to close Itemized Closing Costs");
  EXPECT_EQ(rc().btnCloseClosingCosts().HelpContext(), 70);
  EXPECT_EQ(rc().btnClearClosingCosts().Hint(), "Zero all Closing Costs");
  // Clearing depends on this: a button that took the focus would run the exit of the item left.
  EXPECT_FALSE(rc().btnClearClosingCosts().TakesFocus());
  EXPECT_EQ(rc().btnCalcPercent().Caption(), "of Loan");
  // The panel has to be open for the checks below to mean anything; on a closed panel none of its
  // controls would be showing anyway.
  Click(rc().btnCalcFees());
  int neverShown = 0;
  for (const auto& owned : form.Controls()) {
    const ui::Control* c = owned.get();
    const bool percentLabel =
        c->Kind() == ui::ControlKind::Label &&
        static_cast<const ui::Label&>(*c).FocusControl() == &rc().edtClosingPercent();
    if (percentLabel || c == &rc().edtClosingPercent() || c == &rc().btnCalcPercent()) {
      ++neverShown;
      EXPECT_FALSE(c->IsShowing()) << c->Name();
    }
  }
  // Proves that the loop met all three controls: the percent field, its label and its button.
  // Without the count it would also pass if none of them existed.
  EXPECT_EQ(neverShown, 3);
}

// Every control lies inside its container, and the page inside 587 x 380.
TEST_F(RefinancingTest, ControlsFitTheirContainers) {
  // A list of containers still to be visited replaces recursion. Each child is checked against its
  // parent and then added itself, so controls nested in panels are reached too.
  std::vector<const ui::Control*> pending{&rc().GetPage()};
  const ui::Rect pageBounds{0, 0, 587, 380};
  while (!pending.empty()) {
    const ui::Control* parent = pending.back();
    pending.pop_back();
    // The page is measured against the fixed size, not its own bounds. Positions count from the
    // container's corner, so only the width and height of the container matter: on the page, a
    // control at left 500 may be 87 wide, but not 88.
    const ui::Rect outer = parent == &rc().GetPage() ? pageBounds : parent->Bounds();
    for (const ui::Control* child : parent->Children()) {
      const ui::Rect& r = child->Bounds();
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 &&
                  r.left + r.width <= outer.width && r.top + r.height <= outer.height)
          << child->Name();
      pending.push_back(child);
    }
  }
}

}  // namespace
}  // namespace plenivar::testing
