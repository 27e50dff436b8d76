// The Loan Amortizations page: the schedule in the grid, extra principal on
// one payment, a range or all payments, and the page's reset.
#include <charconv>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/amortization_grid_text.h"
#include "calculators/amortization_page.h"
#include "finance/errors.h"
#include "finance/mortgage.h"
#include "page_fixture.h"
#include "platform/number_format.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

using Row = std::vector<std::string>;

// Works the amortization page through its fields, buttons and extra-payment panel and reads the
// grid back as text. A reset or Calculate builds the schedule in the shared state, RequestExtra()
// changes it through the panel, and GridRow() and AllRows() fetch the cells. Errors that leave a
// handler are gathered in escaped, apart from the message boxes in services. Grid row 0 holds the
// headings, so payment n stands in grid row n and in Payments[n - 1].
class AmortizationTest : public PageTest<AmortizationPage> {
 protected:
  AmortizationTest() {
    // Amounts are formatted by these global settings, so they are fixed before the page is made.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("Amort");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  ~AmortizationTest() override {
    // A destructor runs even after a failed ASSERT, so German settings do not reach the next test.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
  }

  AmortizationPage& amort() { return *page; }
  ui::StringGrid& grid() { return amort().grdAmortization(); }
  // Looks the schedule up on each call, because a reset puts a new object in its place; do not
  // hold the reference across one.
  const TMortgage& schedule() { return *state.AmortMortgage; }

  // The sample loan: 100,000 at 8.75 % over 360 months.
  void ResetToSamples() {
    // Set before ResetAmort, which chooses its values by it: 1 gives the samples, 0 gives zeros.
    state.ValueSet = 1;
    Dispatch(form, [&] { amort().ResetAmort(form); });
  }
  void Pick(ui::RadioButton& button) {
    Dispatch(button, [&] { button.UserClick(); });
  }
  // The user's extra-payment request through the panel.
  void RequestExtra(ui::RadioButton& mode, int from, int to, double amount) {
    Click(amort().btnAddExtra());
    Pick(mode);
    // Picking the mode enables or disables the number fields, so it comes first. A single payment
    // uses From alone and all payments use neither; the arguments for disabled fields are ignored.
    if (amort().edtFromPmt().Enabled()) amort().edtFromPmt().SetAsInteger(from);
    if (amort().edtToPmt().Enabled()) amort().edtToPmt().SetAsInteger(to);
    amort().edtExtraAmount().SetAsFloat(amount);
    Click(amort().btnRecalcExtra());
  }
  Row GridRow(int row) {
    Row cells;
    for (int col = 0; col < grid().ColCount(); ++col) cells.push_back(grid().Cell(col, row));
    return cells;
  }
  std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (int row = 0; row < grid().RowCount(); ++row) rows.push_back(GridRow(row));
    return rows;
  }
  // Rows shown under the headings.
  int ShownPayments() { return grid().RowCount() - 1; }

  std::vector<std::exception_ptr> escaped;
};

TEST_F(AmortizationTest, SampleLoanShowsTheWholeScheduleWithItsRemainder) {
  ResetToSamples();
  // The payment is computed by the reset itself; no Calculate was clicked.
  EXPECT_EQ(amort().edtAmortPayment().AsFloat(), 786.70);
  EXPECT_EQ(GridRow(0), (Row{"PMT", "Principal", "Interest", "Principal To Date",
                             "Interest To Date", "Extra Principal", "Balance"}));
  const int widths[] = {44, 80, 80, 90, 90, 85, 90};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(grid().ColWidth(col), widths[col]);
  ASSERT_EQ(ShownPayments(), 360);
  // Interest is 100,000 * 0.0875 / 12 = 729.17, principal 786.70 - 729.17 = 57.53, and the balance
  // 100,000 - 57.53 = 99,942.47.
  EXPECT_EQ(GridRow(1),
            (Row{"    1", "$57.53", "$729.17", "$57.53", "$729.17", "$0.00", "$99,942.47"}));
  // The last row is an ordinary level payment, 781.00 + 5.70 = 786.70, so the cents still owed
  // stay in the balance.
  EXPECT_EQ(GridRow(360)[0], "  360");
  EXPECT_EQ(GridRow(360)[1], "$781.00");
  EXPECT_EQ(GridRow(360)[2], "$5.70");
  EXPECT_EQ(GridRow(360)[6], "$0.97") << "no adjustment of the last payment";
  EXPECT_TRUE(grid().Visible());
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

// The grid takes each amount as the schedule's own two-decimal row text reads
// back, without going through that text.
TEST_F(AmortizationTest, EveryCellMatchesTheScheduleRowTexts) {
  // Derives the expected cells from the schedule itself, so it fits whatever loan, extras and
  // settings are in force when it is called.
  auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    const auto& rs = ui::CurrentRegionalSettings();
    for (int row = 1; row <= ShownPayments(); ++row) {
      const TPayment& payment = schedule().Payments[static_cast<std::size_t>(row - 1)];
      std::vector<std::string> texts(7);
      payment.GetStrings(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]);
      // The payment number is compared as it stands, padding included; only the six amounts are
      // read back and formatted as currency.
      Row expected{texts[0]};
      for (int col = 1; col < 7; ++col) {
        const std::string& text = texts[static_cast<std::size_t>(col)];
        double value = 0;
        // from_chars does not skip blanks, so the padding in front of the number is stepped over
        // first. It also ignores the locale, which suits the row texts under German settings too.
        const char* begin = text.data() + text.find_first_not_of(' ');
        std::from_chars(begin, text.data() + text.size(), value);
        expected.push_back(ui::FormatCurrency(value, 15, 2, rs));
      }
      ASSERT_EQ(GridRow(row), expected) << "row " << row;
    }
  };
  ResetToSamples();
  check("level payments");
  RequestExtra(amort().rbOnePmt(), 1, 0, 1000);
  check("1,000 extra on payment 1");
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  RequestExtra(amort().rbRangePmts(), 3, 200, 123.45);
  check("a range, German settings");
  // Payment 1 lies outside the range from 3 to 200 and still carries the earlier single extra:
  // 57.53 + 1,000 = 1,057.53, now in German notation.
  EXPECT_EQ(GridRow(1)[1], "1.057,53 \xE2\x82\xAC");
  // The longest schedule, with an amount of every size from cents to the loan's.
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
  amort().edtNumPmts().SetAsInteger(32767);
  amort().edtIRate().SetAsFloat(0.5);
  Click(amort().btnCalculate());
  ASSERT_EQ(ShownPayments(), 32767);
  check("32,767 payments");
}

// Cells are written when first read, in the settings of the Calculate.
TEST_F(AmortizationTest, CellsReadAfterARegionalChangeKeepTheSettingsOfTheFill) {
  ResetToSamples();
  // No cell has been read since the reset, so the reading below is the first one. Dollar texts
  // there show that the settings were kept from the fill, not taken at the reading.
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  EXPECT_EQ(GridRow(1),
            (Row{"    1", "$57.53", "$729.17", "$57.53", "$729.17", "$0.00", "$99,942.47"}));
  // A cell set by hand keeps its text, while its neighbour in the same row still gets the
  // schedule's amount.
  grid().SetCell(6, 2, "changed");
  EXPECT_EQ(grid().Cell(6, 2), "changed");
  EXPECT_EQ(grid().Cell(5, 2), "$0.00");
}

TEST(ScheduleCentsTest, ReadsAsTheRowTextDoes) {
  // The reference result: print with two decimals, then read the digits back. ScheduleCents must
  // give the same number.
  auto text = [](double amount) {
    char digits[64];
    auto end =
        std::to_chars(digits, digits + sizeof digits, amount, std::chars_format::fixed, 2).ptr;
    double value = 0;
    std::from_chars(digits, end, value);
    // -0.0001 prints as -0.00 and reads back as minus zero; adding 0.0 turns that into plain zero.
    return value + 0.0;
  };
  // Half-cent amounts: x * 100 lands on either side of the half, and only the
  // exact digits decide; binary halves such as 0.125 go to the even cent.
  for (int k = 0; k < 100000; ++k) {
    // Runs from 0.005 for k = 0 over 0.015 for k = 1 up to 999.995. Its negative and a value just
    // above the half are tried along with it.
    const double half = (2.0 * k + 1) / 200.0;
    for (double amount : {half, -half, half + 1e-9})
      ASSERT_EQ(ScheduleCents(amount), text(amount)) << amount;
  }
  // 0.125 and 0.375 are exact in binary and so true ties: they give 0.12 and 0.38. The large
  // amounts have the same fractions with far fewer bits left for them.
  for (double amount :
       {0.125, 0.375, -0.125, 1e-300, -0.0001, 12345678.995, 7e10 + 0.125, 2e11 + 0.375})
    EXPECT_EQ(ScheduleCents(amount), text(amount)) << amount;
}

// One request through the panel and the row on which the grid must then end. lastShown is both the
// number of rows shown and the number of the payoff payment; from and to count only in modes that
// enable their fields.
struct ExtraCase {
  const char* name;
  // The values 0, 1 and 2 index the modes array in the test below, so both orders must stay the
  // same.
  enum Mode { Single, Range, All } mode;
  int from, to;
  double amount;
  int lastShown;
  Row lastRow;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ExtraCase& c, std::ostream* os) {
  *os << c.name;
}

class ExtraPaymentTest : public AmortizationTest,
                         public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraPaymentTest, EndsTheGridAtThePayoffRow) {
  const ExtraCase& c = GetParam();
  ResetToSamples();
  ui::RadioButton* modes[] = {&amort().rbOnePmt(), &amort().rbRangePmts(), &amort().rbAllPmts()};
  // c.mode picks the button: Single is element 0 and so rbOnePmt.
  RequestExtra(*modes[c.mode], c.from, c.to, c.amount);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(escaped.empty());
  EXPECT_EQ(ShownPayments(), c.lastShown) << "later rows are paid off and not shown";
  EXPECT_EQ(GridRow(c.lastShown), c.lastRow);
  EXPECT_EQ(schedule().Payments.size(), 360u) << "the schedule keeps its rows";
}

// The payoff row takes just what is still owed: 538.32 + 3.93 = 542.25 instead of 786.70. A range
// from 1 to 360 covers the whole schedule, which is why Range and AllPayments end on the same row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraPaymentTest,
    ::testing::Values(
        ExtraCase{"SinglePayment",
                  ExtraCase::Single,
                  1,
                  0,
                  1000,
                  344,
                  {"  344", "$538.32", "$3.93", "$100,000.00", "$171,380.35", "$0.00", "$0.00"}},
        // The payoff row's extra reads 0.00 after the clearing pass.
        ExtraCase{"Range",
                  ExtraCase::Range,
                  1,
                  360,
                  100,
                  238,
                  {"  238", "$729.46", "$5.32", "$100,000.00", "$110,882.68", "$0.00", "$0.00"}},
        ExtraCase{"AllPayments",
                  ExtraCase::All,
                  0,
                  0,
                  100,
                  238,
                  {"  238", "$729.46", "$5.32", "$100,000.00", "$110,882.68", "$0.00", "$0.00"}}),
    [](const ::testing::TestParamInfo<ExtraCase>& info) { return std::string(info.param.name); });

TEST_F(AmortizationTest, SingleExtraOnTheFirstPayment) {
  ResetToSamples();
  RequestExtra(amort().rbOnePmt(), 1, 0, 1000);
  // The extra counts as principal: 57.53 + 1,000 = 1,057.53, which leaves 100,000 - 1,057.53 =
  // 98,942.47.
  EXPECT_EQ(GridRow(1), (Row{"    1", "$1,057.53", "$729.17", "$1,057.53", "$729.17", "$1,000.00",
                             "$98,942.47"}));
  // Interest on the lower balance is 98,942.47 * 0.0875 / 12 = 721.46, so 786.70 - 721.46 = 65.24
  // goes to principal.
  EXPECT_EQ(GridRow(2)[1], "$65.24") << "later rows keep the level payment";
  EXPECT_EQ(amort().edtAmortPayment().AsFloat(), 786.70);
}

// A request with a payment number outside 1 to 360. The All mode has no place here, as it takes no
// number.
struct BadRequest {
  const char* name;
  ExtraCase::Mode mode;
  int from, to;
};

void PrintTo(const BadRequest& c, std::ostream* os) {
  *os << c.name;
}

class OutOfRangeRequestTest : public AmortizationTest,
                              public ::testing::WithParamInterface<BadRequest> {};

// A payment number outside the schedule changes nothing at all, extras set
// earlier included; the schedule's message says why.
TEST_P(OutOfRangeRequestTest, ShowsTheMessageAndChangesNothing) {
  const BadRequest& c = GetParam();
  ResetToSamples();
  // Gives the schedule an extra to lose: code that cleared or recalculated before checking the
  // number would show in the comparisons below.
  RequestExtra(amort().rbOnePmt(), 5, 0, 250);
  // A copy, because schedule() refers to the live object that the bad request might change.
  const std::vector<TPayment> rowsBefore = schedule().Payments;
  const std::vector<Row> gridBefore = AllRows();

  RequestExtra(c.mode == ExtraCase::Single ? amort().rbOnePmt() : amort().rbRangePmts(), c.from,
               c.to, 100);

  // Exactly one message also shows that the valid request before it gave none.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, kExtraPaymentMessage);
  EXPECT_EQ(services.messages[0].title, "Information");
  EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::Ok);
  EXPECT_TRUE(schedule().Payments == rowsBefore);
  EXPECT_EQ(AllRows(), gridBefore);
  EXPECT_TRUE(escaped.empty());
}

// 0 and 361 are the nearest numbers outside a schedule of 360. In the ranges only one end is
// wrong, so a check of just the other end would let them through.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRangeRequestTest,
    ::testing::Values(BadRequest{"SingleZero", ExtraCase::Single, 0, 0},
                      BadRequest{"SingleAfterTheLast", ExtraCase::Single, 361, 0},
                      BadRequest{"Single400", ExtraCase::Single, 400, 0},
                      BadRequest{"RangeFromZero", ExtraCase::Range, 0, 10},
                      BadRequest{"RangeToAfterTheLast", ExtraCase::Range, 350, 361},
                      BadRequest{"RangeTo400", ExtraCase::Range, 1, 400}),
    [](const ::testing::TestParamInfo<BadRequest>& info) { return std::string(info.param.name); });

TEST_F(AmortizationTest, AllPaymentsOnAnEmptyScheduleIsLeftToTheApplicationHandler) {
  // The zero set leaves a loan without amount and term, and so a schedule without payments.
  state.ValueSet = 0;
  Dispatch(form, [&] { amort().ResetAmort(form); });
  const std::vector<Row> gridBefore = AllRows();
  // This mode sends no payment number that could be refused with a message; the missing rows
  // surface as a ListError instead.
  RequestExtra(amort().rbAllPmts(), 0, 0, 100);
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(escaped[0]), ListError);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(AllRows(), gridBefore);
}

TEST_F(AmortizationTest, ExtrasAccumulateUntilRemovedOrRecalculated) {
  ResetToSamples();
  RequestExtra(amort().rbOnePmt(), 1, 0, 1000);
  RequestExtra(amort().rbOnePmt(), 2, 0, 1000);
  EXPECT_EQ(GridRow(1)[5], "$1,000.00");
  EXPECT_EQ(GridRow(2)[5], "$1,000.00");
  const int withBoth = ShownPayments();
  // One extra of 1,000 ends the loan at payment 344, so a second one must end it sooner.
  EXPECT_LT(withBoth, 344);

  // Cancel hides the panel and keeps the extras.
  Click(amort().btnCancel());
  EXPECT_FALSE(amort().PnlAddExtra().Visible());
  EXPECT_EQ(ShownPayments(), withBoth);

  // Cancel hid the panel, so it is opened again to reach Remove.
  Click(amort().btnAddExtra());
  Click(amort().btnRemove());
  EXPECT_EQ(ShownPayments(), 360);
  EXPECT_EQ(GridRow(1)[5], "$0.00");

  RequestExtra(amort().rbOnePmt(), 1, 0, 1000);
  // Exactly 344 again: an extra left over from payment 2 would have ended the loan sooner.
  ASSERT_EQ(ShownPayments(), 344);
  Click(amort().btnCalculate());
  EXPECT_EQ(ShownPayments(), 360) << "Calculate discards the extras";
  EXPECT_EQ(GridRow(1)[5], "$0.00");
}

TEST_F(AmortizationTest, ModesSwitchTheFieldsAndTheFromLabel) {
  ResetToSamples();
  Click(amort().btnAddExtra());
  EXPECT_TRUE(amort().rbRangePmts().Checked()) << "the range mode is chosen at start";
  EXPECT_EQ(amort().LblFromPmt().Caption(), "From Payment #");
  EXPECT_TRUE(amort().edtToPmt().Enabled());

  Pick(amort().rbOnePmt());
  // The leading blanks are part of the caption and are compared with it.
  EXPECT_EQ(amort().LblFromPmt().Caption(), "          Payment #");
  EXPECT_TRUE(amort().edtFromPmt().Enabled());
  EXPECT_FALSE(amort().edtToPmt().Enabled());
  EXPECT_FALSE(amort().LblToPmt().Enabled());

  // This mode disables both number fields but leaves the caption alone, so the text depends on the
  // mode picked before it.
  Pick(amort().rbAllPmts());
  EXPECT_EQ(amort().LblFromPmt().Caption(), "          Payment #") << "the last caption stays";
  EXPECT_FALSE(amort().edtFromPmt().Enabled());
  EXPECT_FALSE(amort().LblFromPmt().Enabled());
  EXPECT_FALSE(amort().edtToPmt().Enabled());

  Pick(amort().rbRangePmts());
  EXPECT_EQ(amort().LblFromPmt().Caption(), "From Payment #");
  EXPECT_TRUE(amort().edtFromPmt().Enabled());
  EXPECT_TRUE(amort().edtToPmt().Enabled());
}

TEST_F(AmortizationTest, ZeroLoanOrZeroTermShowsOneBlankRowAndStillOpensThePanel) {
  Click(amort().btnAddExtra());
  EXPECT_FALSE(amort().PnlAddExtra().Visible()) << "nothing calculated yet: no row";

  // Two ways to an empty schedule: a term without a loan and a loan without a term. Both must end
  // without an error.
  for (auto [amount, term] : {std::pair{0.0, 360}, std::pair{100000.0, 0}}) {
    SCOPED_TRACE(term);
    amort().edtMortAmt().SetAsFloat(amount);
    amort().edtIRate().SetAsFloat(8.75);
    amort().edtNumPmts().SetAsInteger(term);
    Click(amort().btnCalculate());
    EXPECT_TRUE(escaped.empty());
    EXPECT_EQ(amort().edtAmortPayment().AsFloat(), 0);
    // The headings and one blank row.
    ASSERT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(GridRow(0)[0], "PMT");
    // Seven cells holding one blank each, not empty strings.
    EXPECT_EQ(GridRow(1), Row(7, " "));
    Click(amort().btnAddExtra());
    EXPECT_TRUE(amort().PnlAddExtra().Visible());
    // Closes the panel, so that the second pass really tests its opening.
    Click(amort().btnCancel());
  }
}

TEST_F(AmortizationTest, ShorterScheduleLeavesNoStaleRows) {
  ResetToSamples();
  amort().edtNumPmts().SetAsInteger(12);
  Click(amort().btnCalculate());
  ASSERT_EQ(ShownPayments(), 12);
  // The numbers are right-aligned in five characters, so 12 has three blanks before it.
  EXPECT_EQ(GridRow(12)[0], "   12");
  amort().edtNumPmts().SetAsInteger(360);
  Click(amort().btnCalculate());
  EXPECT_EQ(ShownPayments(), 360);
  // Row 13 was beyond the end of the short grid; its number shows that it is filled again after
  // the grid has grown.
  EXPECT_EQ(GridRow(13)[0], "   13");
}

TEST_F(AmortizationTest, ResetBuildsANewHostedScheduleTurnsPrintingOnAndFocusesTheLoan) {
  for (int valueSet : {0, 1}) {
    SCOPED_TRACE(valueSet);
    host.switches.clear();
    // Selects a cell, so that the cleared selection below is the work of the reset.
    grid().SelectCell(2, 5);
    // Kept for comparing addresses only; the reset replaces the schedule, so the pointer must not
    // be followed afterwards.
    const TMortgage* before = state.AmortMortgage.get();
    state.ValueSet = valueSet;
    Dispatch(form, [&] { amort().ResetAmort(form); });

    ASSERT_NE(state.AmortMortgage.get(), nullptr);
    EXPECT_NE(state.AmortMortgage.get(), before);
    EXPECT_EQ(grid().Selection(), (ui::GridRect{-1, -1, -1, -1}));
    // The list is cleared at the top of the pass, so this means one switch to on per reset, with
    // no off in between.
    EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
    EXPECT_GE(host.repaints, 1);
    EXPECT_TRUE(amort().btnAddExtra().Enabled());
    EXPECT_EQ(form.ActiveControl(), &amort().edtMortAmt());
    EXPECT_EQ(amort().edtMortAmt().AsFloat(), valueSet ? 100000 : 0);
    EXPECT_EQ(amort().edtIRate().AsFloat(), valueSet ? 8.75 : 0);
    EXPECT_EQ(amort().edtNumPmts().AsInteger(), valueSet ? 360 : 0);
    EXPECT_EQ(amort().edtAmortPayment().AsFloat(), valueSet ? 786.7 : 0);
    EXPECT_EQ(schedule().NumPayments, valueSet ? 360 : 0);
    // The empty schedule shows one blank row, which ShownPayments() counts as 1.
    EXPECT_EQ(ShownPayments(), valueSet ? 360 : 1);
    EXPECT_TRUE(escaped.empty());
  }
  // The new schedule's messages reach the user through the page.
  RequestExtra(amort().rbOnePmt(), 0, 0, 100);
  // The loop ended with the sample loan, and payment 0 lies outside its 1 to 360.
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(AmortizationTest, ResetOfTheHiddenPageLeavesTheFocus) {
  book->SetActivePage("Menu");
  // Moves the focus off the page first, so that a reset which wrongly pulled it to the loan field
  // would be seen.
  form.SetFocus(*book);
  state.ValueSet = 1;
  Dispatch(form, [&] { amort().ResetAmort(form); });
  EXPECT_EQ(form.ActiveControl(), book);
  // Only the focus is left alone; the hidden page is still calculated and its grid filled.
  EXPECT_EQ(ShownPayments(), 360);
}

TEST_F(AmortizationTest, AMathErrorOfTheScheduleGoesToTheApplicationHandler) {
  ResetToSamples();
  // -1200 % a year over 12 months makes the monthly growth factor 1 - 1 = 0.
  amort().edtIRate().SetAsFloat(-1200);  // -100 % a month
  Click(amort().btnCalculate());
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(escaped[0]), MathError);
  // The error leaves through an exception, and the cursor must be back to normal all the same.
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
}

TEST_F(AmortizationTest, TheFillShowsTheHourglassOnlyWhileItRuns) {
  std::vector<ui::Cursor> cursors;
  app.OnCursorChanged = [&](ui::Cursor cursor) { cursors.push_back(cursor); };
  ResetToSamples();
  // A second fill within the same reset would add another pair of changes.
  EXPECT_EQ(cursors, (std::vector<ui::Cursor>{ui::Cursor::HourGlass, ui::Cursor::Default}));
}

TEST_F(AmortizationTest, TabKeyFollowsThePageAndPanelOrder) {
  ResetToSamples();
  // The panel opens in the range mode, which keeps both number fields enabled, so they appear
  // among the stops.
  Click(amort().btnAddExtra());
  std::vector<std::string> names;
  form.SetFocus(amort().edtMortAmt());
  // Fourteen stops and one step more, which must lead back to edtMortAmt.
  for (int i = 0; i < 15; ++i) {
    names.push_back(form.ActiveControl()->Name());
    form.SelectNext();
  }
  // The computed payment and the grid are no tab stops.
  EXPECT_EQ(names,
            (std::vector<std::string>{"edtMortAmt", "edtIRate", "edtNumPmts", "btnCalculate",
                                      "btnAddExtra", "rbOnePmt", "rbRangePmts", "rbAllPmts",
                                      "edtFromPmt", "edtToPmt", "edtExtraAmount", "btnRecalcExtra",
                                      "btnRemove", "btnCancel", "edtMortAmt"}));
}

TEST_F(AmortizationTest, TheRemoveExtraPanelIsRepaintedWhenShowingAfterAnExtraRequest) {
  struct Observer : ui::FormObserver {
    void ControlChanged(ui::Control& control, ui::Property property) override {
      // Counts repaints of this one panel; changes to other controls or properties are ignored.
      if (property == ui::Property::Repaint && control.Name() == "PnlRemoveExtra") ++repaints;
    }
    void MenuChanged(ui::MenuItem&) override {}
    void TimerChanged(ui::Timer&) override {}
    void FormClosed() override {}
    int repaints = 0;
  } observer;
  ResetToSamples();
  // Attached after the reset, so that nothing the reset repaints is counted.
  form.SetObserver(&observer);
  RequestExtra(amort().rbOnePmt(), 1, 0, 100);
  RequestExtra(amort().rbOnePmt(), 0, 0, 100);
  EXPECT_EQ(observer.repaints, 2) << "after a good and a bad number alike";
  Click(amort().btnCancel());
  // Changes the schedule directly, past the panel that Cancel has just hidden.
  state.AmortMortgage->SetExtraPayment(1, 50);
  EXPECT_EQ(observer.repaints, 2) << "a hidden panel is not repainted";
  // The observer is a local object and the form outlives it, so it is taken off before the test
  // returns.
  form.SetObserver(nullptr);
}

}  // namespace
}  // namespace plenivar::testing
