// The grid reports: the amortization schedule over many pages and the loan
// spread's header by mode; the footer every report shares.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/choice_controls.h"
#include "platform/program_version.h"
#include "platform/string_grid.h"
#include "report_fixture.h"

namespace plenivar::testing {
namespace {

using reports::ReportPage;

class AmortizationReportTest : public ReportsTest {
 protected:
  ui::StringGrid& grid() { return form.Get<ui::StringGrid>("grdAmortization"); }
};

TEST_F(AmortizationReportTest, A360PaymentScheduleFlowsOverPagesEveryRowOnce) {
  ResetAllToSamples();
  // Row 0 holds the headings, so 360 payments need 361 rows.
  ASSERT_EQ(grid().RowCount(), 361);
  PrintFrom("Amort");
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(previews.size(), 1u);
  const auto& doc = previews[0].document;
  EXPECT_EQ(previews[0].progressCaption, "Preparing Amortization Schedule");
  EXPECT_EQ(doc.title, "Loan Amortization Schedule");
  ASSERT_GE(doc.PageCount(), 6);
  EXPECT_EQ(reports.printer.pageCount, doc.PageCount());

  std::map<std::string, int> numbers;  // payment-number texts seen
  std::vector<std::string> order;
  for (int p = 0; p < doc.PageCount(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const ReportPage& page = doc.pages[p];
    // The title belongs to page 1 alone, while the loan values and column headings checked below
    // repeat on every page.
    EXPECT_EQ(Has(page, "Loan Amortization Schedule"), p == 0);
    EXPECT_EQ(After(page, "Loan Amount:"), "$100,000.00");
    EXPECT_EQ(After(page, "Number of Payments:"), Field("edtNumPmts").Text());
    EXPECT_EQ(After(page, "Payment Amount:"), "$786.70");
    for (const char* heading : {"Payment Number", "Principal", "Interest", "Principal Paid To Date",
                                "Interest Paid To Date", "Extra Principal", "BALANCE"})
      EXPECT_TRUE(Has(page, heading)) << heading;
    EXPECT_TRUE(Has(page, "Page " + std::to_string(p + 1)));
    EXPECT_TRUE(Has(page, "Printed at " + std::string(kPrintedAt)));
    EXPECT_TRUE(Has(page, kProgramTitle));
    EXPECT_TRUE(Has(page, "www.quellstone.example"));
    EXPECT_TRUE(Has(page, reports::kDisclaimerLine1));
    EXPECT_TRUE(Has(page, reports::kDisclaimerLine2));
    // Payment numbers are padded with blanks to five characters, and this filter picks them out by
    // that shape: length five, at least one character that is not a blank, and nothing but blanks
    // and digits. "  360" passes; "$5.70" is also five long but fails on the dollar sign and the
    // point.
    for (const auto& text : Texts(page))
      if (text.size() == 5 && text.find_first_not_of(' ') != std::string::npos &&
          text.find_first_not_of(" 0123456789") == std::string::npos) {
        ++numbers[text];
        order.push_back(text);
      }
  }
  // Stops the test here on a wrong count, because the loop below indexes order up to 359.
  ASSERT_EQ(order.size(), 360u);
  for (int row = 1; row <= 360; ++row) {
    // Grid row n is the nth number printed, at index n - 1, since the heading row is not among the
    // detail rows.
    EXPECT_EQ(order[row - 1], grid().Cell(0, row)) << "row " << row;
    // A count of one rules out a row printed twice, for example at the end of one page and the top
    // of the next.
    EXPECT_EQ(numbers[grid().Cell(0, row)], 1);
  }
  // The last row, whole, on the last page.
  const auto last = Texts(doc.pages.back());
  auto at = std::find(last.begin(), last.end(), "  360");
  ASSERT_NE(at, last.end());
  // The seven cells of a row are laid out one after another, so seven texts from the payment
  // number on are the whole row. Principal and interest add up to the payment: 781.00 + 5.70 =
  // 786.70. The two running totals are taken from the grid.
  EXPECT_EQ(std::vector<std::string>(at, at + 7),
            (std::vector<std::string>{"  360", "$781.00", "$5.70", grid().Cell(3, 360),
                                      grid().Cell(4, 360), "$0.00", "$0.97"}));

  // A second preview starts again at the first row.
  const int pageCount = doc.PageCount();
  // The preview hook appends, so the list is emptied to make the size check count this run alone.
  previews.clear();
  PrintFrom("Amort");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].document.PageCount(), pageCount);
}

TEST_F(AmortizationReportTest, HeaderShowsFieldsAsTheyAreNowRowsAsLastCalculated) {
  ResetAllToSamples();
  // The field changes without a new calculation. The header reads the field when printing, while
  // the rows come from the grid, whose balance of $99,942.47 still belongs to the $100,000.00
  // loan.
  Field("edtMortAmt").SetAsFloat(250000);
  PrintFrom("Amort");
  ASSERT_EQ(previews.size(), 1u);
  const auto& first = previews[0].document.pages[0];
  EXPECT_EQ(After(first, "Loan Amount:"), "$250,000.00");
  EXPECT_TRUE(Has(first, "$99,942.47")) << "the grid of the last calculation";
}

// The grid is read up to its last row and never past it.
TEST(AmortizationReportBareFormTest, OneRowOfBlanksPrintsOneDetailRow) {
  ScriptedServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmMain");
  // The report finds its controls by name on the form, so these four fields and the grid are
  // enough to lay it out without any calculator page.
  for (const char* name : {"edtMortAmt", "edtIRate", "edtAmortPayment", "edtNumPmts"})
    form.Add<ui::PictureField>(&form, name, ui::FieldType::Double, masks::kMoney13);
  // Seven columns and two rows: the headings in row 0 and a single data row.
  auto& grid = form.Add<ui::StringGrid>(&form, "grdAmortization", 7, 2);
  for (int col = 0; col < 7; ++col) grid.SetCell(col, 1, " ");
  reports::ReportPrinter printer;
  reports::TQRAmortization report(printer, form);
  const reports::ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 1);
  int blanks = 0;
  // The comparison yields 0 or 1, so the sum counts the blank cells; seven means exactly one
  // detail row was printed.
  for (const auto& text : Texts(doc.pages[0])) blanks += text == " ";
  EXPECT_EQ(blanks, 7);
  // The row counter ends one past the last data row, which equals the grid's row count of 2, so
  // the next request for data found nothing left.
  EXPECT_EQ(report.AmortReportRow, 2);
}

class LoanSpreadReportTest : public ReportsTest {
 protected:
  ui::RadioGroup& mode() { return form.Get<ui::RadioGroup>("rgCalculate"); }
};

TEST_F(LoanSpreadReportTest, SampleChartOfPaymentsWithItsStepsAndTwelveRowsOfBoxes) {
  ResetAllToSamples();
  ASSERT_EQ(mode().ItemIndex(), 0);
  PrintFrom("LS");
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].progressCaption, "Preparing Loan Spread Calculations");
  const auto& doc = previews[0].document;
  ASSERT_EQ(doc.PageCount(), 1);
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(doc.title, "Chart of Monthly Payments");
  EXPECT_EQ(After(page, "Loan Amount:"), "$100,000.00");
  EXPECT_EQ(After(page, "Interest Rate:"), "8.75%");
  EXPECT_EQ(After(page, "Term:"), "360 months");
  // The two totals differ by the loan itself: 100,000.00 + 183,212.15 = 283,212.15.
  EXPECT_EQ(After(page, "Total Interest Paid:"), "$183,212.15");
  EXPECT_EQ(After(page, "Total Amount Paid:"), "$283,212.15");
  EXPECT_TRUE(Has(page, "Loan Amounts incremented by $1000"));
  EXPECT_TRUE(Has(page, "Interest Rates incremented by 1/2%"));
  int boxes = 0;
  for (const auto& item : page.items) boxes += std::holds_alternative<reports::RectItem>(item);
  // One box for each cell of the table, twelve rows by eight columns.
  EXPECT_EQ(boxes, 12 * 8);
  const auto& grid = form.Get<ui::StringGrid>("grdLS");
  const auto texts = Texts(page);
  // Finds the table's top left cell and then reads on through the layout order, which must run
  // across the first row before going down.
  auto first = std::find(texts.begin(), texts.end(), grid.Cell(0, 0));
  ASSERT_NE(first, texts.end());
  for (int col = 0; col < 8; ++col) EXPECT_EQ(first[col], grid.Cell(col, 0)) << col;
  // The bottom right cell shows that the table was printed to its end.
  EXPECT_TRUE(Has(page, grid.Cell(7, 11)));
}

TEST_F(LoanSpreadReportTest, EachModeNamesItsAxesAndItsThreeGivenValues) {
  // x and y are the beginnings of the two axis lines, completed by a step label from the state.
  // captions lists the three given values in the order the header shows them.
  struct ModeCase {
    int mode;
    const char* title;
    const char* x;
    const char* y;
    std::vector<std::string> captions;
  };
  const std::vector<ModeCase> cases{
      {0,
       "Chart of Monthly Payments",
       "Loan Amounts incremented by ",
       "Interest Rates incremented by ",
       {"Loan Amount:", "Interest Rate:", "Term:"}},
      {1,
       "Chart of Loan Amounts",
       "Payment Amounts incremented by ",
       "Interest Rates incremented by ",
       {"Term:", "Interest Rate:", "Payment:"}},
      {2,
       "Chart of Interest Rates",
       "Loan Amounts incremented by ",
       "Payment Amounts incremented by ",
       {"Loan Amount:", "Payment:", "Term:"}},
      {3,
       "Chart of Terms in Months",
       "Loan Amounts incremented by ",
       "Payment Amounts incremented by ",
       {"Loan Amount:", "Interest Rate:", "Payment:"}},
  };
  ResetAllToSamples();
  // Picks the step label by the first word of the axis line, so in mode 1 "Payment Amounts
  // incremented by " is followed by "<payment step>". The three markers differ, so a label printed
  // on the wrong axis is noticed.
  auto step = [&](const std::string& axis) {
    if (axis.rfind("Loan", 0) == 0) return state.LoanStepLabel;
    if (axis.rfind("Interest", 0) == 0) return state.RateStepLabel;
    return state.PaymentStepLabel;
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    app.Dispatch(&form, [&] { mode().SetItemIndex(c.mode); });
    // Set after the table's rebuild: the report prints what the state holds.
    state.LoanStepLabel = "<loan step>";
    state.RateStepLabel = "<rate step>";
    state.PaymentStepLabel = "<payment step>";
    // Keeps the size check true for each pass of the loop, as the hook adds one preview per print.
    previews.clear();
    PrintFrom("LS");
    ASSERT_EQ(previews.size(), 1u);
    const ReportPage& page = previews[0].document.pages[0];
    EXPECT_EQ(previews[0].document.title, c.title);
    EXPECT_TRUE(Has(page, c.x + step(c.x))) << c.x;
    EXPECT_TRUE(Has(page, c.y + step(c.y))) << c.y;
    auto& r = reports.QRPaymentChart;
    EXPECT_EQ((std::vector<std::string>{r.Text("lbl1"), r.Text("lbl2"), r.Text("lbl3")}),
              c.captions);
    // Built anew for each mode from what the fields hold now, in the format each caption calls
    // for: a rate of 8.75 becomes "8.75%" and a term of 360 becomes "360 months".
    const std::map<std::string, std::string> values{
        {"Loan Amount:", Field("edtLoan").Text()},
        {"Interest Rate:",
         ui::FormatGeneral(Field("edtInterest").AsFloat(), 15, ui::CurrentRegionalSettings()) +
             "%"},
        {"Term:", std::to_string(Field("edtTerm").AsInteger()) + " months"},
        {"Payment:",
         ui::FormatCurrency(Field("edtPayment").AsFloat(), 10, 2, ui::CurrentRegionalSettings())}};
    // Looking the value up by its caption ties the two together: a header with the right values
    // under the wrong captions would fail. A caption not in the map makes at() throw.
    EXPECT_EQ(r.Text("lblOne"), values.at(c.captions[0]));
    EXPECT_EQ(r.Text("lblTwo"), values.at(c.captions[1]));
    EXPECT_EQ(r.Text("lblThree"), values.at(c.captions[2]));
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace plenivar::testing
