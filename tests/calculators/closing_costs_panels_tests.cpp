// The fee and escrow panels: opening, closing, their INI sections in a real
// file, their totals, the focus on their OK buttons and the opening buttons.
#include <filesystem>
#include <string>
#include <vector>

#include "closing_costs_fixture.h"

namespace plenivar::testing {
namespace {

// These tests open the fee and escrow panels with simulated clicks, type into them, close them
// with OK, and compare the fields, the INI file and the shared state. The class adds helpers to
// the fixture: one collects the fee fields in a fixed order, one checks the type of an escaped
// exception, and one asserts that both panels are shut and both opening buttons work again.
// Opening a panel loads its INI section into the state and then the fields; OK recomputes the
// panel's total, saves the fields and hides the panel. Exceptions that leave a handler gather in
// escaped, so their count shows which click failed.
class ClosingCostsPanelsTest : public ClosingCostsTest {
 protected:
  // The order is that of the keys in [ClosingCosts] and of ClosingCostDefaults, so a whole vector
  // can be compared at once. A new fee has to take the same position in all three.
  std::vector<double> Fees() {
    std::vector<double> values;
    for (ui::PictureField* f :
         {&ecc().edtAF(), &ecc().edtCR(), &ecc().edtTSF(), &ecc().edtLPF(), &ecc().edtTIF(),
          &ecc().edtTS(), &ecc().edtSTT(), &ecc().edtRF(), &ecc().edtOF(), &ecc().edtSellerPaid()})
      values.push_back(f->AsFloat());
    return values;
  }
  // The dynamic_cast also accepts classes derived from ConvertError, and gives a null pointer for
  // any unrelated exception.
  bool IsConvertError(std::size_t index) {
    return EscapedKind(index, [](const std::exception& e) {
      return dynamic_cast<const ConvertError*>(&e) != nullptr;
    });
  }
  // Both opening buttons are checked whichever panel was used, because opening either one disables
  // both.
  void ExpectPanelsClosed() {
    EXPECT_FALSE(ecc().pnlClosing().Visible());
    EXPECT_FALSE(ecc().pnlEscrow().Visible());
    EXPECT_TRUE(ecc().btnCalcClosing().Enabled());
    EXPECT_TRUE(ecc().btnCalcEscrows().Enabled());
  }
  // Without the last entry, the seller's share, these add up to 1152, the base of the closing
  // costs expected further down.
  const std::vector<double> kDefaultFees = {300, 42, 85, 0, 200, 100, 75, 50, 300, 0};
};

TEST_F(ClosingCostsPanelsTest, WithoutAnIniFileTheFeePanelShowsAndSavesTheDefaults) {
  ExpectPanelsClosed();
  Click(ecc().btnCalcClosing());
  EXPECT_TRUE(ecc().pnlClosing().Visible());
  EXPECT_FALSE(ecc().btnCalcClosing().Enabled());
  EXPECT_FALSE(ecc().btnCalcEscrows().Enabled());
  EXPECT_EQ(Fees(), kDefaultFees);
  EXPECT_EQ(std::vector<double>(state.ClosingCostDefaults.begin(), state.ClosingCostDefaults.end()),
            kDefaultFees);
  EXPECT_EQ(form.ActiveControl(), &ecc().edtAF());
  EXPECT_FALSE(std::filesystem::exists(ini.Path())) << "reading creates nothing";

  Click(ecc().btnClosePnlClosing());
  EXPECT_TRUE(escaped.empty());
  ExpectPanelsClosed();
  // The whole text is compared, so key order, CRLF line ends and number format are fixed: whole
  // amounts are written without decimals.
  EXPECT_EQ(ini.Read(),
            "[ClosingCosts]\r\nAppraisalFee=300\r\nCreditReport=42\r\nTaxServiceFee=85\r\n"
            "LendersInspectionFee=0\r\nTitleInsurance=200\r\nTitleSearch=100\r\n"
            "EscrowClosingFee=75\r\nRecordingFee=50\r\nOtherFees=300\r\nSellerPaid=0\r\n");
}

TEST_F(ClosingCostsPanelsTest, FeesSavedOnOkComeBackOnTheNextOpening) {
  ini.Write("[Ratios]\r\nHRatio=30\r\n");
  Click(ecc().btnCalcClosing());
  TypeAndLeave(ecc().edtAF(), "350.5");
  Click(ecc().btnClosePnlClosing());
  EXPECT_NE(ini.Read().find("AppraisalFee=350.5\r\n"), std::string::npos);
  // Searching backwards from position 0 can only match at the very start, so this means the file
  // still begins with the old section.
  EXPECT_EQ(ini.Read().rfind("[Ratios]\r\nHRatio=30\r\n", 0), 0u) << "other sections stay";

  // Values from elsewhere (a document, a reset) give way to the file's.
  ResetTo(1);
  // The reset must really change the field first; otherwise the 350.5 below could be left over
  // from the typing.
  EXPECT_EQ(ecc().edtAF().AsFloat(), 275);
  Click(ecc().btnCalcClosing());
  EXPECT_EQ(ecc().edtAF().AsFloat(), 350.5);
  EXPECT_EQ(ecc().edtCR().AsFloat(), 42);
  EXPECT_EQ(state.ClosingCostDefaults[0], 350.5);
}

TEST_F(ClosingCostsPanelsTest, FeePanelTotalIsTheCalculationsClosingCosts) {
  TypeWorkedExample(10);  // 48.75 of insurance a month
  Click(ecc().btnCalcClosing());
  TypeAndLeave(ecc().edtSellerPaid(), "1000");
  const double calculated = ecc().edtEccCClosingCosts().AsFloat();
  // The default fees of 1152 and one month of insurance give 1200.75; the 1000 just typed is
  // absent.
  EXPECT_EQ(calculated, 1152 + 48.75) << "the seller's share is not a closing cost";
  // The seller's 1000 is subtracted here instead, from the down payment of 12500 plus closing
  // costs and escrows.
  EXPECT_EQ(ecc().edtEccCCashRequiredToClose().AsFloat(),
            12500 + calculated + ecc().edtEccCEscrows().AsFloat() - 1000);
  // Zeroing the result proves that OK writes the total itself and does not just leave the earlier
  // value standing.
  ecc().edtEccCClosingCosts().SetAsFloat(0);
  Click(ecc().btnClosePnlClosing());
  EXPECT_EQ(ecc().edtEccCClosingCosts().AsFloat(), calculated);
}

TEST_F(ClosingCostsPanelsTest, EscrowCountsAreSavedAndKeptForTheRun) {
  Click(ecc().btnCalcEscrows());
  EXPECT_TRUE(ecc().pnlEscrow().Visible());
  EXPECT_FALSE(ecc().btnCalcClosing().Enabled());
  EXPECT_EQ(form.ActiveControl(), &ecc().edtIIDays());
  EXPECT_EQ(ecc().edtIIDays().AsInteger(), 15);
  EXPECT_EQ(ecc().edtPTIMonths().AsInteger(), 3);
  EXPECT_EQ(ecc().edtHOIPMonths().AsInteger(), 12);
  EXPECT_EQ(ecc().edtHOIIMonths().AsInteger(), 2);

  // Typing the example while the panel is open leaves the loaded counts alone; only the days are
  // changed by hand, from 15 to 20.
  TypeWorkedExample(20);
  TypeAndLeave(ecc().edtIIDays(), "20");
  const double escrows = ecc().edtEccCEscrows().AsFloat();
  // 116,800 x 0.07 is 8,176 a year; times 20 / 365 that is exactly 448, so rounding plays no part.
  EXPECT_EQ(ecc().edtII().AsFloat(), 448);  // 7 % of 116,800 for 20 of 365 days
  ecc().edtEccCEscrows().SetAsFloat(0);
  Click(ecc().btnClosePnlEscrow());
  EXPECT_TRUE(escaped.empty());
  ExpectPanelsClosed();
  EXPECT_EQ(ecc().edtEccCEscrows().AsFloat(), escrows);
  // Just the four visible counts are written. The months of mortgage insurance have no key, which
  // is why their field is checked separately at the end.
  EXPECT_EQ(ini.Read(),
            "[Escrows]\r\nInterimInterestDays=20\r\nPropertyTaxMonths=3\r\n"
            "HomeownersFirstYear=12\r\nHomeownersRenewalMonths=2\r\n");
  EXPECT_EQ(state.EscrowMonthDefaults[0], 20);

  ResetTo(1);
  // The reset puts the sample's 15 days back into the field, so the 20 after the next opening must
  // come from what OK kept.
  EXPECT_EQ(ecc().edtIIDays().AsInteger(), 15);
  Click(ecc().btnCalcEscrows());
  EXPECT_EQ(ecc().edtIIDays().AsInteger(), 20);
  EXPECT_EQ(ecc().edtPMIIMonths().AsInteger(), 2) << "the hidden count is not touched";
}

TEST_F(ClosingCostsPanelsTest, WhileAPanelIsOpenNeitherOpeningButtonResponds) {
  Click(ecc().btnCalcEscrows());
  // The click lands on a disabled button and must have no effect, so the fee panel stays hidden.
  Click(ecc().btnCalcClosing());
  EXPECT_FALSE(ecc().pnlClosing().Visible());
  Click(ecc().btnClosePnlEscrow());
  Click(ecc().btnCalcClosing());
  Click(ecc().btnCalcEscrows());
  EXPECT_TRUE(ecc().pnlClosing().Visible());
  EXPECT_FALSE(ecc().pnlEscrow().Visible());
}

TEST_F(ClosingCostsPanelsTest, TabOnOkWrapsToThePanelsFirstFieldUntilItCloses) {
  struct Panel {
    ui::Button& open;
    ui::Button& ok;
    ui::PictureField& first;
    ui::PictureField& last;
  };
  const Panel panels[] = {
      {ecc().btnCalcClosing(), ecc().btnClosePnlClosing(), ecc().edtAF(), ecc().edtSellerPaid()},
      {ecc().btnCalcEscrows(), ecc().btnClosePnlEscrow(), ecc().edtIIDays(), ecc().edtHOIIMonths()},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.ok.Name());
    Click(p.open);
    // Starting on the last field makes the next two steps cover the end of the tab order: first
    // OK, then the wrap to the first field.
    form.SetFocus(p.last);
    form.SelectNext();
    EXPECT_EQ(form.ActiveControl(), &p.ok) << "the last typed field, then OK";
    form.SelectNext();
    EXPECT_EQ(form.ActiveControl(), &p.first);
    // The wrap moved the focus to the first field, so OK gets it back; the panel then closes while
    // its own button is focused.
    form.SetFocus(p.ok);
    Click(p.ok);
    // Closing leaves the focus outside the hidden panel.
    EXPECT_NE(form.ActiveControl(), &p.first);
    // No focus at all is accepted, but a focused control must be on screen.
    EXPECT_TRUE(form.ActiveControl() == nullptr || form.ActiveControl()->IsShowing());
  }
}

// Reading stops at the first value that is not a number. The state keeps what was read until then,
// while the fields change only after a complete read.
TEST_F(ClosingCostsPanelsTest, ABadFeeStopsTheOpeningAndOkStillSavesTheFields) {
  ini.Write("[ClosingCosts]\r\nAppraisalFee=310\r\nTaxServiceFee=abc\r\nOtherFees=5\r\n");
  ResetTo(1);
  // These are the sample fees from the reset, and none of them may change when the opening fails.
  const std::vector<double> before = Fees();
  Click(ecc().btnCalcClosing());
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_TRUE(IsConvertError(0));
  EXPECT_TRUE(ecc().pnlClosing().Visible());
  EXPECT_FALSE(ecc().btnCalcClosing().Enabled());
  EXPECT_FALSE(ecc().btnCalcEscrows().Enabled());
  EXPECT_EQ(Fees(), before);
  EXPECT_EQ(state.ClosingCostDefaults[0], 310);
  // CreditReport is missing from the file, so its default is used; a missing key is no error,
  // unlike the text abc after it.
  EXPECT_EQ(state.ClosingCostDefaults[1], 42);
  EXPECT_EQ(state.ClosingCostDefaults[2], 0) << "not read";

  Click(ecc().btnClosePnlClosing());
  // The count is still one, so OK raised nothing new although the opening had failed.
  ASSERT_EQ(escaped.size(), 1u);
  ExpectPanelsClosed();
  // OK saves what the fields show: 275 replaces both the unreadable abc and the 310 that had
  // reached the state but not the field.
  EXPECT_NE(ini.Read().find("TaxServiceFee=275\r\n"), std::string::npos);
  EXPECT_NE(ini.Read().find("AppraisalFee=275\r\n"), std::string::npos);
}

// A refused save is reported, and the panel closes all the same: OK is its
// only way out.
TEST_F(ClosingCostsPanelsTest, ARefusedSaveIsReportedAndThePanelStillCloses) {
  // The file has to exist before its write permission can be taken away.
  ini.Write("[Escrows]\r\nInterimInterestDays=15\r\n");
  std::filesystem::permissions(ini.Path(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  const std::string original = ini.Read();

  TypeWorkedExample(20);
  Click(ecc().btnCalcClosing());
  TypeAndLeave(ecc().edtAF(), "400");
  const double closingCosts = ecc().edtEccCClosingCosts().AsFloat();
  // The total must come back although the save fails, so it cannot depend on a successful write.
  ecc().edtEccCClosingCosts().SetAsFloat(0);
  Click(ecc().btnClosePnlClosing());
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_EQ(EscapedKind(0,
                        [](const std::exception& e) {
                          return std::string(e.what()).find("Unable to write to") == 0;
                        }),
            true);
  ExpectPanelsClosed();
  EXPECT_EQ(ecc().edtEccCClosingCosts().AsFloat(), closingCosts);

  Click(ecc().btnCalcEscrows());
  TypeAndLeave(ecc().edtIIDays(), "25");
  Click(ecc().btnClosePnlEscrow());
  // The second panel adds its own error to the first one; escaped is not cleared between them.
  ASSERT_EQ(escaped.size(), 2u);
  ExpectPanelsClosed();
  EXPECT_EQ(state.EscrowMonthDefaults[0], 25) << "the counts stay for this run";
  EXPECT_EQ(ini.Read(), original);
}

TEST_F(ClosingCostsPanelsTest, LeavingAPanelFieldRecomputesThePage) {
  TypeWorkedExample(20);
  Click(ecc().btnCalcClosing());
  TypeAndLeave(ecc().edtOF(), "1300");
  // The new 1300 replaces the default 300. With 20 % down there is no insurance to add, so the sum
  // is 2152.
  EXPECT_EQ(ecc().edtEccCClosingCosts().AsFloat(), 300 + 42 + 85 + 200 + 100 + 75 + 50 + 1300);
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 146000);
}

TEST_F(ClosingCostsPanelsTest, OpeningButtonsTurnRedUnderTheMouse) {
  for (ui::Button* b : {&ecc().btnCalcClosing(), &ecc().btnCalcEscrows()}) {
    EXPECT_EQ(b->Hint(), "View line items");
    EXPECT_FALSE(b->TabStop());
    // The handlers are called directly, so no pointer movement has to be simulated.
    b->OnMouseEnter(*b);
    EXPECT_EQ(b->FontColor(), ui::Color::Red);
    b->OnMouseLeave(*b);
    EXPECT_EQ(b->FontColor(), ui::Color::Black);
  }
}

}  // namespace
}  // namespace plenivar::testing
