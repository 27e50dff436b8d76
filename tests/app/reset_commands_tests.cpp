// The Reset button's menu on the page showing.
#include "app/main_window.h"
#include "calculators/biweekly_page.h"
#include "calculators/prepayment_page.h"
#include "main_window_fixture.h"

namespace plenivar::testing {
namespace {

// Runs the reset commands against the calculator pages and the shared ValueSet, where 1 goes with
// the sample values and 0 with zeros. One test resets a single page, one lets a math error cause
// the reset, and one uses the hidden New button on a window filled with samples.
TEST_F(MainWindowTest, ResetThisCalculatorSetsTheValueSetAndOnlyThatPage) {
  Click("mnuPopBW");
  auto& bw = main().Biweekly();
  auto& ppc = main().Prepayment();
  // Marks the other page, so that a reset spilling over to it would overwrite the mark.
  ppc.edtPPCAmountBorrowed().SetAsFloat(5000);
  Click("mnuResetSamples");
  EXPECT_EQ(main().State().ValueSet, 1);
  EXPECT_DOUBLE_EQ(bw.edtMortgageAmount().AsFloat(), 100000);
  EXPECT_DOUBLE_EQ(bw.edtInterestSaved().AsFloat(), 56671.28);
  EXPECT_DOUBLE_EQ(ppc.edtPPCAmountBorrowed().AsFloat(), 5000) << "another page is left alone";
  EXPECT_EQ(main().ActiveControl(), &bw.edtMortgageAmount());

  Click("mnuResetThisZero");
  EXPECT_EQ(main().State().ValueSet, 0);
  EXPECT_DOUBLE_EQ(bw.edtMortgageAmount().AsFloat(), 0);
  EXPECT_DOUBLE_EQ(bw.edtInterestSaved().AsFloat(), 0);
}

TEST_F(MainWindowTest, TheValueSetLastChosenDecidesTheResetAfterAMathError) {
  Click("mnuPopBW");
  Click("mnuResetSamples");
  auto& bw = main().Biweekly();
  bw.edtMortgageAmount().SetAsFloat(1e308);  // the total paid overflows
  // Dispatch handles an error from CalcBW as the event loop would. ValueSet is still 1, so the
  // page returns to its samples, and no message appears.
  app.Dispatch(&bw.edtMortgageAmount(), [&] { bw.CalcBW(bw.edtMortgageAmount()); });
  EXPECT_TRUE(services.messages.empty());
  EXPECT_DOUBLE_EQ(bw.edtMortgageAmount().AsFloat(), 100000);
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

// The hidden New button runs start-up's resets: every calculator at zero.
TEST_F(MainWindowTest, TheHiddenNewButtonResetsEveryCalculatorAndKeepsTheName) {
  Click("mnuPopCalcsBW");
  Click("mnuResetAllSamples");
  main().SetCurrentFileName("/home/u/house.plv");
  auto& button = *main().Find("btnNew");
  app.Dispatch(&button, [&] { button.OnClick(button); });
  EXPECT_DOUBLE_EQ(main().Biweekly().edtMortgageAmount().AsFloat(), 0);
  // The samples command had set this to 1.
  EXPECT_EQ(main().State().ValueSet, 0);
  EXPECT_EQ(main().CurrentFileName(), "/home/u/house.plv");
}

}  // namespace
}  // namespace plenivar::testing
