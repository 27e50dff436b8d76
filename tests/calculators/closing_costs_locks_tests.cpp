// The lock buttons of price, down payment and loan amount: flags, looks,
// buttons, income and debt, and the focus, on the showing and a hidden page.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "closing_costs_fixture.h"

namespace plenivar::testing {
namespace {

// Clicks lock and unlock buttons and checks that the page follows the three flags in state.Locks.
// A flag of 1 means the amount is computed and its field locked, 0 that the user types it; the
// flags together form one of the cases lettered A to F below. Tests usually click a path, compare
// Flags with the expected case, then call ExpectConsistent, which derives the expected buttons,
// colours and enabled inputs from the same flags. ResetTo(0) brings the page back to the case with
// all three locked, so paths can be run one after another.
class ClosingCostsLocksTest : public ClosingCostsTest {
 protected:
  // The order is price, down payment, loan amount, and the flag literals in the tests rely on it.
  // The result is a snapshot, so it has to be taken again after a click.
  std::array<int, 3> Flags() const {
    return {state.Locks.PurchasePriceLocked, state.Locks.DownPaymentLocked,
            state.Locks.LoanAmountLocked};
  }
  // The visible buttons and the looks agree with the flags.
  void ExpectConsistent(const std::string& path) {
    SCOPED_TRACE(path);
    struct Pair {
      // A copy is enough here, because the pairs are built anew on each call and nothing is
      // clicked while they are in use.
      int flag;
      ui::Button& lock;
      ui::Button& unlock;
      ui::PictureField& field;
    };
    const Pair pairs[] = {
        {state.Locks.PurchasePriceLocked, ecc().btnLockPurchasePrice(),
         ecc().btnUnlockPurchasePrice(), ecc().edtEccCPurchasePrice()},
        {state.Locks.DownPaymentLocked, ecc().btnLockDownPayment(), ecc().btnUnlockDownPayment(),
         ecc().edtEccCDownPayment()},
        {state.Locks.LoanAmountLocked, ecc().btnLockLoanAmount(), ecc().btnUnlockLoanAmount(),
         ecc().edtEccCLoanAmount()},
    };
    for (const Pair& p : pairs) {
      // The visible button offers the next change rather than showing the present state: a typed
      // field has its lock button, a computed one its unlock button.
      EXPECT_EQ(p.lock.Visible(), p.flag == 0) << p.field.Name();
      EXPECT_EQ(p.unlock.Visible(), p.flag == 1) << p.field.Name();
      ExpectLockedLook(p.field, p.flag == 1);
    }
    // Income and debt serve as inputs only when all three amounts are computed; a single typed
    // amount disables and greys both.
    const bool qualifying = Flags() == std::array<int, 3>{1, 1, 1};
    for (ui::PictureField* f : {&ecc().edtECCIncome(), &ecc().edtECCDebt()}) {
      EXPECT_EQ(f->Enabled(), qualifying) << f->Name();
      EXPECT_EQ(f->FontColor(), qualifying ? ui::Color::WindowText : ui::Color::GrayText);
    }
    // The percent works the opposite way to the down payment: it can be entered while the down
    // payment is computed, and is disabled and yellow once the down payment is typed.
    auto& percent = ecc().edtEccDownPaymentPercent();
    EXPECT_EQ(percent.Enabled(), state.Locks.DownPaymentLocked == 1);
    EXPECT_EQ(percent.BackColor(),
              state.Locks.DownPaymentLocked == 1 ? ui::Color::Window : ui::Color::Yellow);
  }
  // The click search below stores positions in this list as its paths and loops over six of them,
  // so the list and that loop bound must change together.
  std::vector<ui::Button*> Buttons() {
    return {&ecc().btnUnlockPurchasePrice(), &ecc().btnLockPurchasePrice(),
            &ecc().btnUnlockDownPayment(),   &ecc().btnLockDownPayment(),
            &ecc().btnUnlockLoanAmount(),    &ecc().btnLockLoanAmount()};
  }
};

TEST_F(ClosingCostsLocksTest, StartsInTheQualificationCase) {
  ExpectConsistent("start");
  for (ui::Button* b : Buttons()) {
    EXPECT_EQ(b->Style(), ui::ButtonStyle::Picture) << b->Name();
    EXPECT_FALSE(b->TabStop()) << b->Name();
    EXPECT_EQ(b->HelpContext(), 70) << b->Name();
    EXPECT_EQ(b->Bounds().width, 32);
    EXPECT_EQ(b->Bounds().height, 22);
  }
  EXPECT_EQ(ecc().btnUnlockPurchasePrice().Hint(), "Click to unlock purchase price");
  EXPECT_EQ(ecc().btnLockLoanAmount().Hint(), "Click to lock loan amount");
}

// The transition table: from each case, each visible button, to the case it gives.
TEST_F(ClosingCostsLocksTest, EveryVisibleButtonLeadsToItsCase) {
  using Flags3 = std::array<int, 3>;
  // The path always begins at the case with all three locked, so later cases need the clicks that
  // lead up to them.
  struct Step {
    std::vector<const char*> path;  // buttons from the start
    Flags3 flags;
  };
  // Each of the six cases shows one button per amount, which gives these 18 rows. Unlocking the
  // price or the loan amount also locks the other: from B, {0, 0, 1}, unlocking the loan gives {1,
  // 0, 0}, not {0, 0, 0}.
  const Step steps[] = {
      {{"btnUnlockPurchasePrice"}, {0, 1, 1}},                          // F -> A
      {{"btnUnlockDownPayment"}, {1, 0, 1}},                            // F -> C
      {{"btnUnlockLoanAmount"}, {1, 1, 0}},                             // F -> E
      {{"btnUnlockPurchasePrice", "btnLockPurchasePrice"}, {1, 1, 1}},  // A -> F
      {{"btnUnlockPurchasePrice", "btnUnlockDownPayment"}, {0, 0, 1}},  // A -> B
      {{"btnUnlockPurchasePrice", "btnUnlockLoanAmount"}, {1, 1, 0}},   // A -> E
      {{"btnUnlockPurchasePrice", "btnUnlockDownPayment", "btnLockPurchasePrice"},
       {1, 0, 1}},  // B -> C
      {{"btnUnlockPurchasePrice", "btnUnlockDownPayment", "btnLockDownPayment"},
       {0, 1, 1}},  // B -> A
      {{"btnUnlockPurchasePrice", "btnUnlockDownPayment", "btnUnlockLoanAmount"},
       {1, 0, 0}},                                                      // B -> D
      {{"btnUnlockDownPayment", "btnUnlockPurchasePrice"}, {0, 0, 1}},  // C -> B
      {{"btnUnlockDownPayment", "btnLockDownPayment"}, {1, 1, 1}},      // C -> F
      {{"btnUnlockDownPayment", "btnUnlockLoanAmount"}, {1, 0, 0}},     // C -> D
      {{"btnUnlockDownPayment", "btnUnlockLoanAmount", "btnUnlockPurchasePrice"},
       {0, 0, 1}},                                                                         // D -> B
      {{"btnUnlockDownPayment", "btnUnlockLoanAmount", "btnLockDownPayment"}, {1, 1, 0}},  // D -> E
      {{"btnUnlockDownPayment", "btnUnlockLoanAmount", "btnLockLoanAmount"}, {1, 0, 1}},   // D -> C
      {{"btnUnlockLoanAmount", "btnUnlockPurchasePrice"}, {0, 1, 1}},                      // E -> A
      {{"btnUnlockLoanAmount", "btnUnlockDownPayment"}, {1, 0, 0}},                        // E -> D
      {{"btnUnlockLoanAmount", "btnLockLoanAmount"}, {1, 1, 1}},                           // E -> F
  };
  for (const Step& step : steps) {
    ResetTo(0);
    std::string path;
    for (const char* name : step.path) {
      auto& button = form.Get<ui::Button>(name);
      // Stops the test here, since a click on a hidden button would make the rest of the path
      // meaningless.
      ASSERT_TRUE(button.Visible()) << name << " after" << path;
      Click(button);
      path += std::string(" ") + name;
    }
    EXPECT_EQ(Flags(), step.flags) << path;
    ExpectConsistent(path);
  }
  EXPECT_TRUE(escaped.empty());
}

// Every sequence of clicks on the visible buttons, up to five deep: price and
// loan amount are never both typed, and buttons and looks follow the flags.
TEST_F(ClosingCostsLocksTest, NoSequenceOfClicksTypesBothPriceAndLoan) {
  std::set<std::array<int, 3>> seen;
  // The single empty path stands for the starting case, so the first round tries each button
  // directly from there.
  std::vector<std::vector<int>> frontier = {{}};
  for (int depth = 0; depth < 5; ++depth) {
    std::vector<std::vector<int>> next;
    for (const std::vector<int>& path : frontier) {
      for (int b = 0; b < 6; ++b) {
        // The whole path is replayed for each button, because the click tried just before has
        // already moved the page to another case.
        ResetTo(0);
        for (int i : path) Click(*Buttons()[i]);
        // Visibility can only be judged after the replay, since it depends on the case reached.
        // Three buttons show in each case, so the paths grow threefold per round: 3, 9, 27, 81 and
        // 243.
        if (!Buttons()[b]->Visible()) continue;
        Click(*Buttons()[b]);
        // Checked after every click rather than at the end of a path, so a forbidden state that a
        // later click would repair is still caught.
        ASSERT_FALSE(state.Locks.PurchasePriceLocked == 0 && state.Locks.LoanAmountLocked == 0);
        seen.insert(Flags());
        std::vector<int> longer = path;
        longer.push_back(b);
        ExpectConsistent("depth " + std::to_string(depth + 1));
        next.push_back(longer);
      }
    }
    frontier = std::move(next);
  }
  // Three flags have eight combinations; the two with both price and loan amount at 0 are ruled
  // out, which leaves six.
  EXPECT_EQ(seen.size(), 6u) << "all six cases are reachable";
}

TEST_F(ClosingCostsLocksTest, UnlockingOneOfPriceAndLoanLocksTheOther) {
  Click(ecc().btnUnlockPurchasePrice());
  // This goes from A to E with one click: the price is locked as a side effect, and the focus
  // lands on the newly typed amount.
  Click(ecc().btnUnlockLoanAmount());
  EXPECT_TRUE(ecc().edtEccCPurchasePrice().ReadOnly());
  EXPECT_TRUE(ecc().btnUnlockPurchasePrice().Visible());
  EXPECT_FALSE(ecc().edtEccCLoanAmount().ReadOnly());
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccCLoanAmount());

  Click(ecc().btnUnlockPurchasePrice());
  EXPECT_TRUE(ecc().edtEccCLoanAmount().ReadOnly());
  EXPECT_FALSE(ecc().edtEccCPurchasePrice().ReadOnly());
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccCPurchasePrice());
}

TEST_F(ClosingCostsLocksTest, LockingTheLastAmountEnablesIncomeAndFocusesIt) {
  Click(ecc().btnUnlockDownPayment());
  Click(ecc().btnUnlockLoanAmount());  // D: the focus rests on the loan amount
  Click(ecc().btnLockLoanAmount());    // C: one amount still typed
  // The focus stays on the loan amount although that field is now locked, because the down payment
  // is still typed and income is not yet an input.
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccCLoanAmount());
  EXPECT_FALSE(ecc().edtECCIncome().TabStop()) << "a lock that leaves a typed amount";
  // This sets the last flag to 1, which turns income and debt into inputs and tab stops.
  Click(ecc().btnLockDownPayment());
  EXPECT_EQ(form.ActiveControl(), &ecc().edtECCIncome());
  EXPECT_TRUE(ecc().edtECCIncome().TabStop());
  EXPECT_TRUE(ecc().edtECCDebt().TabStop());
}

TEST_F(ClosingCostsLocksTest, TheFieldLeftComputesUnderTheNewFlags) {
  TypeWorkedExample(20);
  Click(ecc().btnUnlockPurchasePrice());
  TypeAndLeave(ecc().edtEccCPurchasePrice(), "150000");
  // With 20 percent down the loan is 150000 x 0.8 = 120000.
  EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), 120000);
  // The price must hold the focus before the lock click, otherwise the handler's move to the
  // income would not leave it and nothing would compute.
  form.SetFocus(ecc().edtEccCPurchasePrice());
  // The lock button takes no focus; the handler's move to the income makes
  // the price field compute, now as the qualification case.
  Click(ecc().btnLockPurchasePrice());
  // The typed 150000 is overwritten, as the price now follows from income and debt; the loan is
  // again 80 percent, 146000 x 0.8 = 116800.
  EXPECT_EQ(ecc().edtEccCPurchasePrice().AsFloat(), 146000);
  EXPECT_EQ(ecc().edtEccCLoanAmount().AsFloat(), 116800);
}

TEST_F(ClosingCostsLocksTest, TabVisitsInputsThenTheTypedAmounts) {
  auto tabOrder = [&] {
    std::vector<std::string> names;
    form.SetFocus(ecc().edtECCIncome());
    // The walk ends when it returns to the income field. The limit of 16 keeps it finite if the
    // focus never gets back there, and leaves room for stops beyond the twelve expected.
    for (int i = 0; i < 16; ++i) {
      names.push_back(form.ActiveControl()->Name());
      form.SelectNext();
      if (form.ActiveControl() == &ecc().edtECCIncome()) break;
    }
    return names;
  };
  const std::vector<std::string> inputs = {"edtECCIncome",
                                           "edtECCDebt",
                                           "edtEccInterest",
                                           "edtEccOriginationPoints",
                                           "edtEccDiscountPoints",
                                           "edtEccTerm",
                                           "edtEccDownPaymentPercent",
                                           "edtECCTax",
                                           "edtECCInsurance",
                                           "edtECCAssociationFee",
                                           "edtEccHousingRatio",
                                           "edtEccDebtRatio"};
  EXPECT_EQ(tabOrder(), inputs);

  // Case D types both amounts; income, debt and percent are then disabled, so
  // the walk starts from the rate.
  Click(ecc().btnUnlockDownPayment());
  Click(ecc().btnUnlockLoanAmount());
  std::vector<std::string> names;
  form.SetFocus(ecc().edtEccInterest());
  // Ten names are recorded, but the last SelectNext moves once more, so the loan amount is checked
  // as the active control after the loop.
  for (int i = 0; i < 10; ++i) {
    names.push_back(form.ActiveControl()->Name());
    form.SelectNext();
  }
  const std::vector<std::string> expected = {
      "edtEccInterest",  "edtEccOriginationPoints", "edtEccDiscountPoints", "edtEccTerm",
      "edtECCTax",       "edtECCInsurance",         "edtECCAssociationFee", "edtEccHousingRatio",
      "edtEccDebtRatio", "edtEccCDownPayment"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(form.ActiveControl(), &ecc().edtEccCLoanAmount());
}

TEST_F(ClosingCostsLocksTest, WholeProgramLockActionsWorkOnAHiddenPage) {
  Click(ecc().btnUnlockDownPayment());
  Click(ecc().btnUnlockLoanAmount());
  book->SetActivePage("MQ");
  // Read after the page switch, because the switch may move the focus itself; only the effect of
  // the lock action is to be measured.
  const ui::Control* before = form.ActiveControl();
  Dispatch(form, [&] { ecc().LockComputedFields(form); });
  // Starting from D, {1, 0, 0}, the action locks both typed amounts at once, even though the page
  // is hidden.
  EXPECT_EQ(Flags(), (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(form.ActiveControl(), before);
  book->SetActivePage("ECC");
  ExpectConsistent("locked while hidden");

  // Nothing to lock: nothing runs.
  Dispatch(form, [&] { ecc().LockComputedFields(form); });
  ExpectConsistent("again");
}

TEST_F(ClosingCostsLocksTest, NeverShownPairsSwitchTheirFields) {
  struct Pair {
    ui::Button& lock;
    ui::Button& unlock;
    ui::PictureField& field;
    // A reference, unlike the copy in ExpectConsistent, because the flag is read again after each
    // handler has run.
    std::int32_t& flag;
    // Null means that locking leaves the focus where it is, on the pair's own field.
    ui::PictureField* focusAfterLock;
  };
  const Pair pairs[] = {
      {ecc().btnLockRatios(), ecc().btnUnlockRatios(), ecc().edtEccHousingRatio(),
       state.Locks.RatiosLocked, nullptr},
      {ecc().btnLockTitleInsurance(), ecc().btnUnlockTitleInsurance(), ecc().edtTIF(),
       state.Locks.TitleInsuranceLocked, &ecc().edtTS()},
      {ecc().btnLockStateTransferTax(), ecc().btnUnlockStateTransferTax(), ecc().edtSTT(),
       state.Locks.StateTransferTaxLocked, &ecc().edtRF()},
      {ecc().btnLockPMI(), ecc().btnUnlockPMI(), ecc().edtPMII(), state.Locks.PmiReserveLocked,
       &ecc().edtHOIPMonths()},
  };
  ecc().pnlClosing().Show();
  ecc().pnlEscrow().Show();
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.field.Name());
    EXPECT_FALSE(p.lock.Visible());
    EXPECT_FALSE(p.unlock.Visible());
    // Taken before either handler runs, so the check after locking covers both of them.
    const bool readOnly = p.field.ReadOnly();
    // 33 differs from both values that locking may leave, 28 for the housing ratio and 0 for the
    // others, so the later check proves that the field was rewritten.
    p.field.SetAsFloat(33);
    // The handler is called directly because neither button of these pairs is visible.
    Dispatch(form, [&] { p.unlock.OnClick(p.unlock); });
    EXPECT_EQ(p.flag, 0);
    EXPECT_EQ(p.field.BackColor(), ui::Color::Window);
    EXPECT_TRUE(p.field.TabStop());
    EXPECT_EQ(form.ActiveControl(), &p.field);
    Dispatch(form, [&] { p.lock.OnClick(p.lock); });
    EXPECT_EQ(p.flag, 1);
    EXPECT_EQ(p.field.BackColor(), ui::Color::Yellow);
    EXPECT_EQ(p.field.FontColor(), ui::Color::Black);
    EXPECT_FALSE(p.field.TabStop());
    EXPECT_EQ(p.field.ReadOnly(), readOnly) << "read-only is left alone";
    EXPECT_EQ(p.field.AsFloat(), &p.field == &ecc().edtEccHousingRatio() ? 28 : 0);
    EXPECT_EQ(form.ActiveControl(), p.focusAfterLock ? p.focusAfterLock : &p.field);
  }
  // The debt ratio has no row among the pairs, so it is checked separately once they have all run.
  EXPECT_EQ(ecc().edtEccDebtRatio().AsFloat(), 40);
}

}  // namespace
}  // namespace plenivar::testing
