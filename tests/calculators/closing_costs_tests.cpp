// Estimated Closing Costs: the six cases of the calculation, the mortgage-
// insurance bands, the totals, the page's reset and its entry.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "closing_costs_fixture.h"

namespace plenivar::testing {
namespace {

// ---------------------------------------------------------------- insurance

struct PmiCase {
  // The term chooses between two rate tables: 15 years or less use the lower one, 16 or more the
  // higher.
  std::int32_t years;
  double loanToValue;
  // A yearly fraction of the loan: 0.0052 on 112,500 is 585 a year, or 48.75 a month.
  double rate;
};

// Up to 80 % and above 97 % the premium is zero. Each bound belongs to the band below it: 85 still
// gives 0.0032, while 85.01 gives 0.0052. Terms of zero or less fall into the short table, and a
// negative loan-to-value counts as no insurance.
TEST_F(ClosingCostsTest, PmiPremiumBandsIncludeTheirUpperBound) {
  const PmiCase cases[] = {
      {30, 80, 0},      {30, 80.0001, 0.0032}, {30, 85, 0.0032}, {30, 85.01, 0.0052},
      {30, 90, 0.0052}, {30, 95, 0.0078},      {30, 96, 0.0090}, {30, 97, 0.0090},
      {30, 97.5, 0},    {16, 85, 0.0032},      {15, 85, 0.0019}, {15, 90, 0.0023},
      {15, 95, 0.0056}, {15, 97, 0.0079},      {0, 88, 0.0023},  {-3, 93, 0.0056},
      {30, -5, 0},
  };
  for (const PmiCase& c : cases)
    EXPECT_EQ(ecc().DeterminePMIPremium(c.years, c.loanToValue), c.rate)
        << c.years << " years, loan-to-value " << c.loanToValue;
}

// ------------------------------------------------------------ qualification

struct QualifyingCase {
  const char* name;
  double percent;
  double rate;
  // These are the amounts the fields show after rounding; monthly is principal and interest plus
  // tax, insurance and pmi.
  double price, downPayment, loan, pmi, principalAndInterest, monthly, pmiPercent;
  double housingRatio, debtRatio;  // as the two-digit fields show them
};

// The lower ratio limit, 990, less 180 of tax and insurance leaves 810 a month for the loan. At 7
// % that carries about 121,749; times 1.2 this is 146,099, rounded to 146,000. The down payment
// and the loan are then taken from the rounded price. With insurance the loan is found twice: the
// first one's premium of about 52.76 cuts the 810 to 757.24, which leads to 125,000.
TEST_F(ClosingCostsTest, QualificationFindsThePriceTheRatiosAllow) {
  const QualifyingCase cases[] = {
      // Loan-to-value exactly 80: no insurance; the debt limit (990) is the lower.
      {"no insurance", 20, 7, 146000, 29200, 116800, 0, 777.07, 957.07, 0, 24, 35},
      // The first loan's insurance lowers the second loan.
      {"insured", 10, 7, 125000, 12500, 112500, 48.75, 748.47, 977.22, 0.0052, 24, 36},
      {"zero rate", 10, 0, 271000, 27100, 243900, 105.69, 677.5, 963.19, 0.0052, 24, 35},
  };
  for (const QualifyingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All inputs are typed anew for each case; the price is a result here and is never typed.
    TypeWorkedExample(c.percent, c.rate);
    Calc();
    EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), c.price);
    EXPECT_EQ(ecc().edtEccCDownPayment().AsFloat(), c.downPayment);
    EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), c.loan);
    EXPECT_EQ(ecc().edtEccCpmi().AsFloat(), c.pmi);
    // The fee panel repeats the monthly premium in a field of its own, and the two must agree.
    EXPECT_EQ(ecc().edtClosingPMI().AsFloat(), c.pmi);
    EXPECT_EQ(ecc().edtEccCPandI().AsFloat(), c.principalAndInterest);
    EXPECT_EQ(ecc().edtEccCMonthlyPayment().AsFloat(), c.monthly);
    // Tax and insurance do not depend on the price, so they are the same in every case.
    EXPECT_EQ(ecc().edtEccCMonthlyTax().AsFloat(), 150);
    EXPECT_EQ(ecc().edtEccCMonthlyInsurance().AsFloat(), 30);
    EXPECT_EQ(ecc().edtPMIPercent().AsFloat(), c.pmiPercent);
    EXPECT_EQ(ecc().edtEccCHousingRatio().AsFloat(), c.housingRatio);
    EXPECT_EQ(ecc().edtEccCDebtRatio().AsFloat(), c.debtRatio);
  }
  EXPECT_TRUE(escaped.empty());
}

// Prices are rounded to whole thousands, with ties going to the even one: 1,500 becomes 2,000 but
// 4,500 becomes 4,000. The third case, exactly 3,000, needs no rounding.
TEST_F(ClosingCostsTest, QualifiedPriceRoundsHalfThousandsToEven) {
  // Rate 0, one year, a quarter down: the price is 1.25 x 12 x the housing limit.
  struct Case {
    double housingRatio;
    double price;
  };
  for (const Case& c : {Case{10, 2000}, Case{30, 4000}, Case{20, 3000}}) {
    ecc().edtECCIncome().SetAsFloat(1000);
    ecc().edtEccHousingRatio().SetAsFloat(c.housingRatio);
    // A debt limit of 990 lies above each housing limit, so the housing ratio alone decides.
    // Income 1,000 at 10 % allows 100 a month, and 100 x 12 x 1.25 is 1,500.
    ecc().edtEccDebtRatio().SetAsFloat(99);
    ecc().edtEccTerm().SetAsInteger(1);
    ecc().edtEccDownPaymentPercent().SetAsFloat(25);
    Calc();
    EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), c.price) << c.housingRatio;
    // The down payment follows the rounded price, not the exact one.
    EXPECT_EQ(ecc().edtEccCDownPayment().AsFloat(), c.price / 4);
  }
}

TEST_F(ClosingCostsTest, NothingLeftForTheLoanGivesZeroPriceAndRatiosWithoutIncome) {
  TypeWorkedExample(20);
  ecc().edtECCIncome().SetAsFloat(0);  // the debt limit is then -450
  // An old price has to be overwritten with zero, not left standing when nothing can be afforded.
  ecc().edtEccCPurchasePrice().SetAsFloat(99000);
  Calc();
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 0);
  EXPECT_EQ(ecc().edtEccCDownPayment().AsFloat(), 0);
  EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), 0);
  // Tax of 150 and insurance of 30 are still due without a loan.
  EXPECT_EQ(ecc().edtEccCMonthlyPayment().AsFloat(), 180);
  // The ratios divide by income, so zero income must yield 0 here and not an error.
  EXPECT_EQ(ecc().edtEccCHousingRatio().AsFloat(), 0);
  EXPECT_EQ(ecc().edtEccCDebtRatio().AsFloat(), 0);
  EXPECT_TRUE(escaped.empty());
}

// ------------------------------------- typed amounts, by which of the three are locked

struct TypedCase {
  const char* name;
  // 1 means the amount is locked, 0 that the user types it.
  std::int32_t priceLocked, downPaymentLocked, loanLocked;
  // A typed value of 1 is a dummy in a field the calculation must replace; if it survives, the
  // comparison fails.
  double typedPrice, typedDownPayment, typedLoan, typedPercent;
  double price, downPayment, loan, percent, pmi;
};

// Two known amounts give the third by sum or difference, and the percent is then derived from
// them: 15,000 of 150,000 is 10. A loan alone is divided by what the percent leaves, so 135,000 /
// 0.9 is 150,000. With only the down payment unlocked, the price in the field is still used as it
// stands. A price of zero gives a percent of 0, with no division by it.
TEST_F(ClosingCostsTest, EachLockCaseComputesTheUntypedAmounts) {
  const TypedCase cases[] = {
      {"price typed", 0, 1, 1, 150000, 1, 1, 10, 150000, 15000, 135000, 10, 58.5},
      // The percent that the amounts give chooses the insurance, not the stale one typed.
      {"price and down payment typed", 0, 0, 1, 150000, 15000, 1, 20, 150000, 15000, 135000, 10,
       58.5},
      {"price and down payment typed at 20 %", 0, 0, 1, 150000, 30000, 1, 10, 150000, 30000, 120000,
       20, 0},
      {"down payment typed", 1, 0, 1, 150000, 15000, 1, 20, 150000, 15000, 135000, 10, 58.5},
      {"down payment and loan typed", 1, 0, 0, 1, 15000, 135000, 20, 150000, 15000, 135000, 10,
       58.5},
      {"loan typed", 1, 1, 0, 1, 1, 135000, 10, 150000, 15000, 135000, 10, 58.5},
      {"loan typed without down payment", 1, 1, 0, 1, 1, 135000, 0, 135000, 0, 135000, 0, 0},
      {"price and down payment typed, price zero", 0, 0, 1, 0, 15000, 1, 20, 0, 15000, -15000, 0,
       0},
      {"down payment typed, price zero", 1, 0, 1, 0, 15000, 1, 20, 0, 15000, -15000, 0, 0},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The example comes first because it fills the same page; the locks and amounts of the case
    // are then set over it.
    TypeWorkedExample(c.typedPercent);
    state.Locks.PurchasePriceLocked = c.priceLocked;
    state.Locks.DownPaymentLocked = c.downPaymentLocked;
    state.Locks.LoanAmountLocked = c.loanLocked;
    ecc().edtEccCPurchasePrice().SetAsFloat(c.typedPrice);
    ecc().edtEccCDownPayment().SetAsFloat(c.typedDownPayment);
    ecc().edtEccCLoanAmount().SetAsFloat(c.typedLoan);
    Calc();
    EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), c.price);
    EXPECT_EQ(ecc().edtEccCDownPayment().AsFloat(), c.downPayment);
    EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), c.loan);
    // A typed percent is overwritten when a down payment was typed, and kept when it was an input.
    EXPECT_EQ(ecc().edtEccDownPaymentPercent().AsFloat(), c.percent);
    // 135,000 x 0.0052 / 12 is 58.50. A loan of the full price also shows 0, since 100 % lies
    // above the highest band.
    EXPECT_EQ(ecc().edtEccCpmi().AsFloat(), c.pmi);
  }
  EXPECT_TRUE(escaped.empty());
}

// The price would be the loan divided by 1 - 100 %, which is a division by zero. The error must
// come before price or down payment is written, so the old amounts stay.
TEST_F(ClosingCostsTest, WholeDownPaymentOnATypedLoanIsAMathErrorThatKeepsPriceAndDownPayment) {
  TypeWorkedExample(100);
  state.Locks.LoanAmountLocked = 0;
  ecc().edtEccCLoanAmount().SetAsFloat(135000);
  ecc().edtEccCPurchasePrice().SetAsFloat(111000);
  ecc().edtEccCDownPayment().SetAsFloat(22000);
  // A marker for a result that is written after the price; if it is still there, the calculation
  // went no further.
  ecc().edtEccCPandI().SetAsFloat(5);
  Calc();
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_TRUE(IsMathError(0));
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 111000);
  EXPECT_EQ(ecc().edtEccCDownPayment().AsFloat(), 22000);
  EXPECT_EQ(ecc().edtEccCPandI().AsFloat(), 5) << "the run ends at the error";
  // The monthly tax is worked out ahead of the price, so an aborted run leaves the page partly
  // updated.
  EXPECT_EQ(ecc().edtEccCMonthlyTax().AsFloat(), 150) << "written before the error";
}

TEST_F(ClosingCostsTest, AbsurdMagnitudesRaiseMathErrors) {
  TypeWorkedExample(20);
  // 1e308 still fits in a double, so it is the arithmetic on it that overflows, and this must
  // surface as an error instead of an infinite result.
  ecc().edtECCIncome().SetAsFloat(1e308);
  ecc().edtEccDebtRatio().SetAsFloat(99);
  Calc();
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_TRUE(IsMathError(0));
}

// ------------------------------------------------------------------ totals

// Fees, escrow counts and an ordinary typed case to put them on.
class ClosingCostsTotalsTest : public ClosingCostsTest {
 protected:
  void TypeFees() {
    // Without the final 500 these add up to 1357.
    const double fees[] = {275, 47, 275, 525, 10, 55, 20, 125, 25, 500};  // AF ... SellerPaid
    const std::vector<ui::PictureField*> fields = {
        &ecc().edtAF(), &ecc().edtCR(),  &ecc().edtTSF(), &ecc().edtLPF(), &ecc().edtTIF(),
        &ecc().edtTS(), &ecc().edtSTT(), &ecc().edtRF(),  &ecc().edtOF(),  &ecc().edtSellerPaid()};
    // The two lists are matched by position, so their order must stay the same.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetAsFloat(fees[i]);
  }
};

TEST_F(ClosingCostsTotalsTest, ClosingCostsEscrowsAndCashAddTheirItems) {
  TypeWorkedExample(10);
  state.Locks.PurchasePriceLocked = 0;  // price typed: 150,000, loan 135,000, insurance 58.50
  ecc().edtEccCPurchasePrice().SetAsFloat(150000);
  ecc().edtEccOriginationPoints().SetAsFloat(1);
  ecc().edtEccDiscountPoints().SetAsFloat(0.5);
  TypeFees();
  ecc().edtIIDays().SetAsInteger(15);
  ecc().edtPTIMonths().SetAsInteger(3);
  ecc().edtHOIPMonths().SetAsInteger(12);
  ecc().edtHOIIMonths().SetAsInteger(2);
  ecc().edtPMIIMonths().SetAsInteger(2);
  Calc();
  // One point is one percent of the loan: 135,000 x 0.01. The half point below gives 675 in the
  // same way.
  EXPECT_EQ(ecc().edtOriginationFee().AsFloat(), 1350);
  EXPECT_EQ(ecc().edtLOF().AsFloat(), 675);
  // 675 + 1350 + fees without the seller's 500 (1357) + one month's insurance 58.50.
  EXPECT_EQ(ecc().edtEccCClosingCosts().AsFloat(), 3440.5);
  EXPECT_EQ(ecc().edtII().AsFloat(), 388.36);  // 7 % of 135,000 for 15 of 365 days
  // Two months of the 58.50 premium. The other reserves are counts times monthly amounts too: 12 x
  // 30, 2 x 30 and 3 x 150.
  EXPECT_EQ(ecc().edtPMII().AsFloat(), 117);
  EXPECT_EQ(ecc().edtHOIP().AsFloat(), 360);
  EXPECT_EQ(ecc().edtHOII().AsFloat(), 60);
  EXPECT_EQ(ecc().edtPTI().AsFloat(), 450);
  // 388.36 + 117 + 360 + 60 + 450.
  EXPECT_EQ(ecc().edtEccCEscrows().AsFloat(), 1375.36);
  // The seller's share lowers only the cash.
  EXPECT_EQ(ecc().edtEccCCashRequiredToClose().AsFloat(), 15000 + 3440.5 + 1375.36 - 500);

  // A reserve typed while its lock is off is kept.
  state.Locks.PmiReserveLocked = 0;
  // The calculated reserve was 117, so typing 10 lowers the escrows by 107, from 1375.36 to
  // 1268.36.
  ecc().edtPMII().SetAsFloat(10);
  Calc();
  EXPECT_EQ(ecc().edtPMII().AsFloat(), 10);
  EXPECT_EQ(ecc().edtEccCEscrows().AsFloat(), 1268.36);
}

// Each item is rounded to cents before it is added, so a total always matches the figures above it
// on the page. Adding exact values and rounding once would show 0.01 for the closing costs.
TEST_F(ClosingCostsTotalsTest, TotalsAddItemsAsTheirFieldsShowThem) {
  // Price 1,000, nothing down: both point fees are 0.006, shown as 0.01 each.
  state.Locks.PurchasePriceLocked = 0;
  // With no percent typed the loan is the full 1,000, and 0.0006 % of it is 0.006.
  ecc().edtEccCPurchasePrice().SetAsFloat(1000);
  ecc().edtEccOriginationPoints().SetAsFloat(0.0006);
  ecc().edtEccDiscountPoints().SetAsFloat(0.0006);
  // A month of tax, first-year and renewal insurance: 0.0042 each, shown as 0.
  ecc().edtECCTax().SetAsFloat(0.05);
  ecc().edtECCInsurance().SetAsFloat(0.05);
  ecc().edtPTIMonths().SetAsInteger(1);
  ecc().edtHOIPMonths().SetAsInteger(1);
  ecc().edtHOIIMonths().SetAsInteger(1);
  Calc();
  EXPECT_EQ(ecc().edtEccCClosingCosts().AsFloat(), 0.02) << "the exact fees add up to 0.012";
  EXPECT_EQ(ecc().edtEccCEscrows().AsFloat(), 0) << "the exact items add up to 0.0125";
  EXPECT_EQ(ecc().edtEccCCashRequiredToClose().AsFloat(), 0.02);
}

// A negative tax must not turn into a negative reserve, so the prepaid tax stops at zero.
TEST_F(ClosingCostsTotalsTest, NoPrepaidItemsWithoutTaxOrInsurance) {
  TypeWorkedExample(20);
  ecc().edtECCTax().SetAsFloat(-1200);
  ecc().edtECCInsurance().SetAsFloat(0);
  ecc().edtPTIMonths().SetAsInteger(3);
  ecc().edtHOIPMonths().SetAsInteger(12);
  ecc().edtHOIIMonths().SetAsInteger(2);
  Calc();
  EXPECT_EQ(ecc().edtPTI().AsFloat(), 0);
  EXPECT_EQ(ecc().edtHOIP().AsFloat(), 0);
  EXPECT_EQ(ecc().edtHOII().AsFloat(), 0);
  // The monthly figure is not cut off at zero: -1200 / 12 is shown as it is.
  EXPECT_EQ(ecc().edtEccCMonthlyTax().AsFloat(), -100);
}

// ------------------------------------------------------- print and repaint

TEST_F(ClosingCostsTest, CalculationRepaintsAndTurnsPrintingOn) {
  Calc();
  EXPECT_EQ(host.repaints, 1);
  // The exact list shows that a run switches printing on once and does nothing else to it.
  EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
}

TEST_F(ClosingCostsTest, LeavingAnyNumericFieldRecomputes) {
  TypeWorkedExample(20);
  // The list also holds result fields, which must recompute on leaving just like the inputs.
  std::vector<ui::PictureField*> fields = ecc().ValueFields();
  for (ui::PictureField* f :
       {&ecc().edtOriginationFee(), &ecc().edtSellerPaid(), &ecc().edtClosingPMI(), &ecc().edtIP()})
    fields.push_back(f);
  // The count guards the loop: a field dropped from the list would otherwise go unchecked without
  // notice. A newly added field means changing it.
  ASSERT_EQ(fields.size(), 50u);
  for (ui::PictureField* field : fields) {
    // A wrong price is set before each exit, so every handler has to restore 146,000 by itself.
    ecc().edtEccCPurchasePrice().SetAsFloat(1);
    ASSERT_TRUE(field->OnExit) << field->Name();
    field->OnExit(*field);
    EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 146000) << field->Name();
  }
}

// ------------------------------------------------------------------- reset

// The sample inputs, and the results the calculation gives them.
TEST_F(ClosingCostsTest, SampleResetComputesItsResults) {
  ResetTo(1);
  EXPECT_TRUE(escaped.empty());
  struct Expect {
    ui::PictureField& field;
    double value;
  };
  const Expect expected[] = {
      {ecc().edtECCIncome(), 4000},
      {ecc().edtEccDebtRatio(), 40},
      {ecc().edtEccCPurchasePrice(), 170000},
      {ecc().edtEccCDownPayment(), 34000},
      {ecc().edtEccCLoanAmount(), 136000},
      {ecc().edtEccCPandI(), 904.81},
      {ecc().edtEccCMonthlyTax(), 150},
      {ecc().edtEccCMonthlyInsurance(), 30},
      {ecc().edtEccCpmi(), 0},
      {ecc().edtEccCMonthlyPayment(), 1084.81},
      {ecc().edtEccCClosingCosts(), 1327},
      {ecc().edtEccCEscrows(), 1261.23},
      {ecc().edtEccCCashRequiredToClose(), 36588.23},
      {ecc().edtEccCHousingRatio(), 27},
      {ecc().edtEccCDebtRatio(), 38},
      {ecc().edtII(), 391.23},
      {ecc().edtPMII(), 0},  // no insurance at 80 % of the price, so no reserve
      {ecc().edtHOIP(), 360},
      {ecc().edtHOII(), 60},
      {ecc().edtPTI(), 450},  // 3 months of 150
      {ecc().edtPMIPercent(), 0},
      {ecc().edtPMIIMonths(), 2},
  };
  for (const Expect& e : expected) EXPECT_EQ(e.field.AsFloat(), e.value) << e.field.Name();
}

TEST_F(ClosingCostsTest, ResetRelocksRecomputesAndLeavesPrintingOff) {
  ResetTo(1);
  Click(ecc().btnUnlockPurchasePrice());
  // This typed price must not survive the reset, which locks the field again and computes 170,000.
  ecc().edtEccCPurchasePrice().SetAsFloat(500000);
  // Drops the switches of the first reset, so the checks below see those of the second alone.
  host.switches.clear();
  ResetTo(1);
  EXPECT_EQ(state.Locks.PurchasePriceLocked, 1);
  EXPECT_TRUE(ecc().btnUnlockPurchasePrice().Visible());
  EXPECT_FALSE(ecc().btnLockPurchasePrice().Visible());
  EXPECT_TRUE(ecc().edtEccCPurchasePrice().ReadOnly());
  EXPECT_TRUE(ecc().edtECCIncome().Enabled());
  EXPECT_TRUE(ecc().edtECCDebt().Enabled());
  EXPECT_EQ(ecc().edtECCIncome().FontColor(), ui::Color::WindowText);
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 170000);
  EXPECT_EQ(form.ActiveControl(), &ecc().edtECCIncome());
  ASSERT_FALSE(host.switches.empty());
  // Only the last switch counts, because a calculation turns printing on; the reset has to turn it
  // off afterwards.
  EXPECT_EQ(host.switches.back(), "off");
  EXPECT_FALSE(host.printing);
}

TEST_F(ClosingCostsTest, ZeroResetClearsEveryValueAndMovesNoFocus) {
  ResetTo(1);
  ecc().edtSellerPaid().SetAsFloat(500);
  // The term is not the field that a sample reset focuses, so a moved focus would show.
  form.SetFocus(ecc().edtEccTerm());
  ResetTo(0);
  EXPECT_TRUE(escaped.empty());
  for (ui::PictureField* field : ecc().ValueFields()) {
    // The cash is left out because the seller's 500, which the reset keeps, is still subtracted
    // from it.
    if (field != &ecc().edtEccCCashRequiredToClose()) {
      EXPECT_EQ(field->AsFloat(), 0) << field->Name();
    }
  }
  EXPECT_EQ(ecc().edtSellerPaid().AsFloat(), 500) << "no reset sets it";
  EXPECT_EQ(ecc().edtEccCCashRequiredToClose().AsFloat(), -500);
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccTerm());
  EXPECT_FALSE(host.printing);
}

TEST_F(ClosingCostsTest, AnyNonZeroValueSetGivesTheSamples) {
  // The sample set is chosen by any value other than 0, not by 1 in particular.
  ResetTo(2);
  EXPECT_EQ(ecc().edtECCIncome().AsFloat(), 4000);
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 170000);
}

TEST_F(ClosingCostsTest, ResetOnAHiddenPageKeepsTheFocusElsewhere) {
  Click(ecc().btnUnlockLoanAmount());
  book->SetActivePage("MQ");
  // Taken after the page change, since that may itself move the focus.
  const ui::Control* before = form.ActiveControl();
  ResetTo(1);
  EXPECT_EQ(form.ActiveControl(), before);
  // Only the focus depends on the page being shown; locks, read-only state and results are reset
  // all the same.
  EXPECT_EQ(state.Locks.LoanAmountLocked, 1);
  EXPECT_TRUE(ecc().edtEccCLoanAmount().ReadOnly());
  EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), 136000);
}

// ------------------------------------------------------------------- entry

TEST_F(ClosingCostsTest, EnteringCopiesTheCachedRatiosThenComputes) {
  TypeWorkedExample(20);
  // Both ratios are set to wrong values that entering must replace with the cached 28 and 36. The
  // price of 146,000 shows that the copying comes before the calculation, as 50 % would allow
  // more.
  ecc().edtEccHousingRatio().SetAsFloat(50);
  ecc().edtEccDebtRatio().SetAsFloat(50);
  Dispatch(form, [&] { ecc().EnterPage(form); });
  EXPECT_EQ(ecc().edtEccHousingRatio().AsFloat(), 28);
  EXPECT_EQ(ecc().edtEccDebtRatio().AsFloat(), 36);
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 146000);
  EXPECT_EQ(form.ActiveControl(), &ecc().edtECCIncome());
  EXPECT_EQ(host.switches, std::vector<std::string>{"on"});
}

TEST_F(ClosingCostsTest, EnteringWithATypedAmountFocusesTheRate) {
  Click(ecc().btnUnlockDownPayment());
  // Moves the focus to the page control first, so the rate field can only get it from entering the
  // page.
  form.SetFocus(*book);
  Dispatch(form, [&] { ecc().EnterPage(form); });
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccInterest());
}

// ------------------------------------------------------------------ layout

// About the widest an 11 px Arial caption gets, per character.
constexpr int kCharWidth = 6;

int TextWidth(const std::string& caption) {
  int chars = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    ++chars;
  }
  return chars * kCharWidth;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 and one starting there are fine.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Bounds are relative to the parent, so each control is checked against every container up to the
// page, and then against the page itself in page coordinates.
TEST_F(ClosingCostsTest, ControlsFitThePageAndTheirCaptionsWithoutOverlapping) {
  // Open both panels (one at a time in use) so their rows are checked too.
  ecc().pnlClosing().Show();
  ecc().pnlEscrow().Show();
  std::vector<ui::Control*> mine;
  for (const auto& control : form.Controls())
    if (control->IsInside(ecc().GetPage()) && control.get() != &ecc().GetPage())
      mine.push_back(control.get());
  // Keeps the loops below from passing merely because few or no controls were found.
  ASSERT_GT(mine.size(), 100u);
  for (ui::Control* c : mine) {
    ui::Rect r = c->Bounds();
    for (ui::Control* p = c->Parent(); p != &ecc().GetPage(); p = p->Parent()) {
      EXPECT_LE(c->Bounds().left + c->Bounds().width, p->Bounds().width) << c->Name();
      EXPECT_LE(c->Bounds().top + c->Bounds().height, p->Bounds().height) << c->Name();
      // Adding each parent's offset turns the position into page coordinates: a field at 10 in a
      // panel at 100 ends up at 110.
      r.left += p->Bounds().left;
      r.top += p->Bounds().top;
    }
    EXPECT_GE(r.left, 0) << c->Name();
    EXPECT_GE(r.top, 0) << c->Name();
    EXPECT_LE(r.left + r.width, 587) << c->Name();
    EXPECT_LE(r.top + r.height, 380) << c->Name();
    EXPECT_GT(r.width, 0) << c->Name();

    // Labels are checked even when empty, other controls only if they have a caption.
    if (c->Kind() == ui::ControlKind::Label || !c->Caption().empty()) {
      const int lines =
          c->Kind() == ui::ControlKind::Label && static_cast<ui::Label*>(c)->WordWrap()
              ? c->Bounds().height / 14
              : 1;
      // A wrapping label gets one line per 14 px of height: at 60 x 28 it has two lines, room for
      // 120 px of text or 20 characters. Everything else has to fit on one line.
      EXPECT_GE(c->Bounds().width * lines, TextWidth(c->Caption())) << c->Name();
    }
    // Visible siblings never cover each other; panels lie over the page by design.
    if (!c->Visible() || c->Kind() == ui::ControlKind::Panel) continue;
    for (ui::Control* other : mine) {
      // Only controls with the same parent are compared, since their bounds share one origin and
      // need no conversion.
      if (other != c && other->Parent() == c->Parent() && other->Visible() &&
          other->Kind() != ui::ControlKind::Panel) {
        EXPECT_FALSE(Overlap(c->Bounds(), other->Bounds()))
            << c->Name() << " and " << other->Name();
      }
    }
  }
  // These must stay hidden even now that both panels are shown, so their own visibility has to be
  // off.
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{
           &ecc().edtHiddenOriginationPoints(), &ecc().edtHiddenDiscountPoints(),
           &ecc().edtPMIIMonths(), &ecc().edtIP(), &ecc().cbClosingCostsDefaults(),
           &ecc().cbEscrowDefaults(), &ecc().btnLockRatios(), &ecc().btnUnlockRatios(),
           &ecc().btnLockTitleInsurance(), &ecc().btnUnlockTitleInsurance(),
           &ecc().btnLockStateTransferTax(), &ecc().btnUnlockStateTransferTax(),
           &ecc().btnLockPMI(), &ecc().btnUnlockPMI()})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

}  // namespace
}  // namespace plenivar::testing
