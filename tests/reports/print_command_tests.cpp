// The print command: which report each page previews, and the texts it fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic_controls.h"
#include "platform/choice_controls.h"
#include "platform/program_version.h"
#include "report_fixture.h"

namespace plenivar::testing {
namespace {

// One row is the whole expected outcome of printing from one page. A null `title` means that
// printing does nothing there, and the caption and progress text are then null as well.
struct PageCase {
  const char* page;
  const char* title;  // nullptr: no preview
  // Expected in the printer's `progressCaption` in every row that has a preview, and also as the
  // caption of the progress window where one is shown.
  const char* caption;
  // The value of `state.CalcsReportKind` after printing. MQ, BW and RC set 2, 3 and 4; the other
  // pages must leave it at 0.
  int kind;
  const char* progress;  // the progress window's first message; nullptr: no window
};

TEST_F(ReportsTest, EachCalculatorPagePreviewsExactlyItsOwnReport) {
  // All rows run in turn on one fixture, so state left by one report is seen by the next. ECC
  // after Menu and LS after RC depend on that: LS must bring the kind back from 4 to 0.
  const std::vector<PageCase> cases{
      {"Menu", nullptr, nullptr, 0, nullptr},
      {"QC", nullptr, nullptr, 0, nullptr},
      {"ECC", "Estimated Closing Costs", "Preparing Estimated Closing Costs", 0,
       "Preparing page 1 of Estimated Closing Costs"},
      {"MQ", "Mortgage Qualifier", "Preview of Mortgage Qualifier", 2, nullptr},
      {"BW", "Biweekly Mortgage Payments", "Preview of Biweekly Mortgage Payments", 3, nullptr},
      {"RC", "Refinancing", "Preview of Refinancing", 4, nullptr},
      {"LS", "Chart of Monthly Payments", "Preparing Loan Spread Calculations", 0,
       "Preparing page 1 of Results"},
      {"Amort", "Loan Amortization Schedule", "Preparing Amortization Schedule", 0,
       "Preparing page 1 of Amortization Schedule"},
      {"RVB", "Rent vs. Buy Comparison", "Preview of Rent vs. Buy Worksheet", 0,
       "Preparing page 1 of Rent Vs. Buy Worksheet"},
      {"PPC", "Mortgage Prepayment Results", "Preparing Mortgage Prepayment Results", 0,
       "Preparing page 1"},
      {"HSP", "Home Seller's Proceeds", "Preparing Home Seller Proceeds", 0,
       "Preparing page 1 of Home Sellers Proceeds"},
      // After a calculations report: the kind starts at 0 again.
      {"Menu", nullptr, nullptr, 0, nullptr},
  };
  // The progress window as it is shown, and whether it is gone by the preview.
  std::vector<std::string> progress;
  // Caption and message are joined into one string, so a single comparison covers both texts and
  // the number of windows shown.
  services.onShow = [&](ui::Form& window) {
    progress.push_back(window.Caption() + " | " + window.Get<ui::Label>("lblProgress").Caption());
  };
  bool progressClosedAtPreview = false;
  // This hook takes the place of any set before, so it has to fill `previews` itself for the
  // checks below. It runs as the preview would open, the moment at which the progress window must
  // already be gone.
  reports.printer.previewHook = [&](const reports::ReportDocument& doc) {
    previews.push_back({doc, reports.printer.progressCaption});
    progressClosedAtPreview = reports.progress.Window().IsClosed();
  };
  ResetAllToSamples();
  // Headings of the four calculations bands: only the enabled one prints.
  const std::vector<std::pair<int, std::string>> bandHeadings{
      {1, "Loan Variables"},
      {2, "Your Personal Financial Variables"},
      {3, "Your Mortgage Variables"},
      {4, "Savings from Refinancing"}};
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.page);
    // Both lists are emptied for each row, so the counts that follow belong to this page alone.
    previews.clear();
    progress.clear();
    PrintFrom(c.page);
    // An ASSERT leaves the whole test, not just this row, as the remaining checks would make no
    // sense after an error.
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(state.CalcsReportKind, c.kind);
    if (c.progress) {
      EXPECT_EQ(progress, std::vector<std::string>{std::string(c.caption) + " | " + c.progress});
    } else {
      EXPECT_TRUE(progress.empty());
    }
    // Pages without a report must not open a preview, and there is no document to look at further.
    if (!c.title) {
      EXPECT_TRUE(previews.empty());
      continue;
    }
    if (c.progress) {
      EXPECT_TRUE(progressClosedAtPreview);
    }
    ASSERT_EQ(previews.size(), 1u);
    const auto& doc = previews[0].document;
    EXPECT_EQ(doc.title, c.title);
    EXPECT_EQ(previews[0].progressCaption, c.caption);
    // US Letter in millimetres: 8.5 by 11 inches at 25.4 mm each.
    EXPECT_DOUBLE_EQ(doc.pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(doc.pageHeight, 279.4);
    const auto& first = doc.pages[0];
    EXPECT_TRUE(Has(first, kProgramTitle));
    EXPECT_TRUE(Has(first, "www.quellstone.example"));
    EXPECT_TRUE(Has(first, std::string("Printed at ") + kPrintedAt));
    // For MQ, with kind 2, only "Your Personal Financial Variables" may appear. For kind 0 none of
    // the four may, and as no row has kind 1, "Loan Variables" must be missing everywhere.
    for (const auto& [kind, heading] : bandHeadings) EXPECT_EQ(Has(first, heading), kind == c.kind);
    // Everything inside the printable area (12.7 mm margins).
    for (const auto& page : doc.pages)
      for (const auto& item : page.items)
        if (const auto* text = std::get_if<reports::TextItem>(&item)) {
          // Texts have to lie between 12.7 and 203.2 mm across and end by 266.7 mm down. The 1e-9
          // allows for rounding in the sums of floating-point positions and sizes.
          EXPECT_GE(text->box.x, 12.7 - 1e-9) << text->text;
          EXPECT_LE(text->box.x + text->box.width, 215.9 - 12.7 + 1e-9) << text->text;
          EXPECT_LE(text->box.y + text->box.height, 279.4 - 12.7 + 1e-9) << text->text;
        }
  }
}

TEST_F(ReportsTest, HomeSellersProceedsPrintsTheSampleSaleAndItsNetGain) {
  ResetAllToSamples();
  PrintFrom("HSP");
  ASSERT_EQ(previews.size(), 1u);
  const auto& page = previews[0].document.pages[0];
  EXPECT_EQ(After(page, "House Sales Price:"), "$100,000.00");
  EXPECT_EQ(After(page, "Estimated Closing Month:"), "July");
  EXPECT_EQ(After(page, "COSTS:"), "$8,088.33");
  // The gain is the price less the costs: 100,000.00 - 8,088.33 = 91,911.67.
  EXPECT_EQ(After(page, "NET GAIN:"), "$91,911.67");
  EXPECT_TRUE(Has(page, "What's the Net Gain After the Sale?"));
}

TEST_F(ReportsTest, TheClosingMonthIsPrintedAsTheBoxHoldsIt) {
  ResetAllToSamples();
  // The box accepts free text, and the report must pass it on unchanged instead of matching it to
  // a month.
  form.Get<ui::ComboBox>("cbHSPClosingMonth").SetText("sometime in May");
  PrintFrom("HSP");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(After(previews[0].document.pages[0], "Estimated Closing Month:"), "sometime in May");
}

// One rate, four forms: without "%" on Biweekly, general with "%" on the
// Qualifier and Refinancing, three decimals on Prepayment.
TEST_F(ReportsTest, ARateIsPrintedInTheFormOfEachReport) {
  ResetAllToSamples();
  for (const char* field : {"edtMortgageInterest", "edtMQir1", "edtOldInterestRate",
                            "edtNewInterestRate", "edtPPCInterest"})
    Field(field).SetAsFloat(8.75);
  // The prepayment details checked at the end need an extra amount; this is the $100.00 in that
  // sentence.
  Field("edtPPCExtraAmount").SetAsFloat(100);
  // The order fixes the indexes in `previews`: PPC comes last and is therefore previews[3].
  PrintFrom("BW");
  PrintFrom("MQ");
  PrintFrom("RC");
  PrintFrom("PPC");
  ASSERT_EQ(previews.size(), 4u);
  // The three calculations reports share QRCalcs but fill different labels, so all can be read
  // after the last one has run. lblIR and lblir1 are two separate labels.
  EXPECT_EQ(reports.QRCalcs.Text("lblIR"), "8.75");
  EXPECT_EQ(reports.QRCalcs.Text("lblir1"), "8.75%");
  EXPECT_EQ(reports.QRCalcs.Text("qrEdtOldInterestRate"), "8.75%");
  EXPECT_EQ(reports.QRCalcs.Text("qrEdtNewInterestRate"), "8.75%");
  EXPECT_EQ(After(previews[3].document.pages[0], "Interest Rate"), "8.750%");
  EXPECT_EQ(reports.QrPrepaymentResults.Text("qrlblPrepayDetails"),
            "$100.00, applied to all payments,");
}

TEST_F(ReportsTest, RefinancingSentenceFollowsTheSaleCaption) {
  ResetAllToSamples();
  // The caption is set by hand, so the test shows that the report takes its opening words from the
  // label and does not work them out again.
  form.Get<ui::Label>("LblSell").SetCaption("If you sell in 48 months,");
  PrintFrom("RC");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_TRUE(Has(previews[0].document.pages[0],
                  "If you sell in 48 months, your new loan will save you money as indicated "
                  "below."));
}

class ClosingCostsReportTest : public ReportsTest {
 protected:
  void SetFigures() {
    // The reset has to come first, or the samples would overwrite the figures set below.
    ResetAllToSamples();
    Field("edtEccOriginationPoints").SetAsFloat(1.5);
    Field("edtEccDiscountPoints").SetAsFloat(0.75);
    Field("edtECCDebt").SetAsFloat(400);
    Field("edtEccCMonthlyPayment").SetAsFloat(1234.56);
    Field("edtEccCDownPayment").SetAsFloat(20000);
    Field("edtEccCClosingCosts").SetAsFloat(3500.25);
    Field("edtEccCEscrows").SetAsFloat(1200.5);
    Field("edtSellerPaid").SetAsFloat(1000);
  }
};

TEST_F(ClosingCostsReportTest, PointsCaptionsAndTheComputedTotals) {
  SetFigures();
  PrintFrom("ECC");
  ASSERT_EQ(previews.size(), 1u);
  const auto& page = previews[0].document.pages[0];
  EXPECT_TRUE(Has(page, "Origination Fee  1.5%"));
  EXPECT_TRUE(Has(page, "Discount Points  0.75%"));
  // 400 of debt and the payment of 1,234.56 make 1,634.56.
  EXPECT_EQ(After(page, "TOTAL MONTHLY DEBT"), "$1,634.56");
  // Down payment, closing costs and escrows: 20,000 + 3,500.25 + 1,200.50 = 24,700.75. Taking off
  // the 1,000 paid by the seller leaves 23,700.75 for the buyer.
  EXPECT_EQ(After(page, "TOTAL FUNDS TO CLOSE"), "$24,700.75");
  EXPECT_EQ(After(page, "(Minus) Seller Paid Costs"), "$1,000.00");
  EXPECT_EQ(After(page, "TOTAL BUYER PAID FUNDS TO CLOSE"), "$23,700.75");
  EXPECT_TRUE(Has(page, "Tax-related Service Fee"));
  EXPECT_TRUE(Has(page, "Booklet which you must receive at closing."));
}

TEST_F(ClosingCostsReportTest, CommaDecimalSettingsReachEveryFormat) {
  SetFigures();
  // The settings change after the fields are filled and before printing, so the same figures must
  // come out in the new format.
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  PrintFrom("ECC");
  ASSERT_EQ(previews.size(), 1u);
  const auto& page = previews[0].document.pages[0];
  EXPECT_TRUE(Has(page, "Origination Fee  1,5%"));
  EXPECT_TRUE(Has(page, "Discount Points  0,75%"));
  // The bytes are the euro sign in UTF-8. The amount equals the $1,634.56 of the test above: only
  // separators, symbol and its position differ.
  EXPECT_EQ(After(page, "TOTAL MONTHLY DEBT"), "1.634,56 \xE2\x82\xAC");
  EXPECT_EQ(After(page, "TOTAL BUYER PAID FUNDS TO CLOSE"), "23.700,75 \xE2\x82\xAC");
}

TEST_F(ReportsTest, PrintSetupRunsTheInstalledDialog) {
  int dialogs = 0;
  // Without a dialog the command must do nothing and raise no error; the count of 1 below comes
  // from the second click alone.
  app.Dispatch(&form, [&] { print.MnuFilePrintSetupClick(form); });  // none installed yet
  print.printerSetupDialog = [&] { ++dialogs; };
  app.Dispatch(&form, [&] { print.MnuFilePrintSetupClick(form); });
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace plenivar::testing
