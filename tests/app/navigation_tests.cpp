// Start-up state, the 43 ways to a page, the print switch and the menus.
#include <map>
#include <set>

#include "app/main_window.h"
#include "app/popup_calculator.h"
#include "calculators/loan_spread_page.h"
#include "main_window_fixture.h"
#include "platform/menu.h"
#include "platform/program_version.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Drives the started main window through its pages and checks what start-up and a page change
// leave behind. The table in Ways() ties a page to its title, the controls that lead to it and
// whether printing is on there; EntriesOf() narrows a row to its menu entries, and tests loop over
// both to compare the whole menu state. Other tests cover focus, a pending field exit, a second
// instance and the popup calculator. Regional settings are global, so the test that changes them
// puts them back.
struct Way {
  std::string page;
  std::string title;
  std::vector<std::string> senders;
  bool printing;
};

// Built on first use and shared by the tests. A new page or sender changes the total checked in
// EverySenderReachesItsPage: ten pages have four senders and Menu has three, so 10 * 4 + 3 = 43.
const std::vector<Way>& Ways() {
  static const std::vector<Way> ways = {
      {"LS",
       "Loan Spread Calculator",
       {"btnLSC", "mnuCalculatorsLSC", "mnuPopLSC", "mnuPopCalcsLSC"},
       true},
      {"BW",
       "Bi-weekly Payments",
       {"btnBW", "MnuCalculatorsBW", "mnuPopBW", "mnuPopCalcsBW"},
       true},
      {"Menu", "Main Menu", {"mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain"}, false},
      {"QC",
       "Quick Calculators",
       {"btnQC", "MnuCalculatorsQC", "mnuPopQC", "mnuPopCalcsQC"},
       false},
      {"RC",
       "Refinancing Calculator",
       {"btnRC", "MnuCalculatorsRC", "mnuPopRC", "mnuPopCalcsRC"},
       true},
      {"Amort",
       "Loan Amortizations",
       {"btnAmort", "MnuCalculatorsAmort", "mnuPopAmort", "mnuPopCalcsAmort"},
       true},
      {"MQ",
       "Mortgage Qualifier",
       {"btnMQ", "MnuCalculatorsMQ", "mnuPopMQ", "mnuPopCalcsMQ"},
       true},
      {"ECC",
       "Estimated Closing Costs",
       {"btnECC", "MnuCalculatorsECC", "mnuPopECC", "mnuPopCalcsECC"},
       true},
      {"RVB",
       "Rent vs. Buy Calculator",
       {"btnRVB", "mnuCalculatorsRVB", "mnuPopRVB", "mnuPopCalcsRVB"},
       true},
      {"PPC",
       "Prepayment Calculator",
       {"btnPPC", "mnuCalculatorsPPC", "mnuPopPPC", "mnuPopCalcsPPC"},
       true},
      {"HSP",
       "Home Seller's Proceeds",
       {"btnHSP", "mnuCalculatorsHSP", "mnuPopHSP", "mnuPopCalcsHSP"},
       true},
  };
  return ways;
}

// The three menu entries of a page, the main-menu button excluded.
std::vector<std::string> EntriesOf(const Way& way) {
  std::vector<std::string> entries;
  // rfind with position 0 can match only at the start of the string, so this is a prefix test:
  // btnLSC is dropped, mnuPopLSC is kept.
  for (const auto& s : way.senders)
    if (s.rfind("btn", 0) != 0) entries.push_back(s);
  return entries;
}

TEST_F(MainWindowTest, StartsOnTheMenuPageWithPrintingOn) {
  EXPECT_EQ(main().Caption(), kProgramTitle);
  EXPECT_EQ(app.Title(), "Plenivar");
  EXPECT_EQ(main().nbkMain().ActivePageName(), "Menu");
  EXPECT_EQ(main().lblCalculatorName().Caption(), "Main Menu");
  EXPECT_EQ(main().StatusBar1().SimpleText(), " Welcome to Plenivar by Quellstone Software, LLC!");
  // Printing is on here although the Menu row of Ways() says false: this is the start-up state,
  // while a later return to the page leaves it off.
  EXPECT_TRUE(Enabled("btnPrint"));
  EXPECT_TRUE(Enabled("MnuFilePrint"));
  EXPECT_FALSE(Enabled("btnReset"));
  EXPECT_EQ(app.HelpFile(), "/opt/plenivar/PLVR.hlp");
  EXPECT_EQ(main().ProgramFolder(), "/opt/plenivar/");
  EXPECT_EQ(app.HintPause(), 500);
  EXPECT_FALSE(main().Menus()[2]->AutoPopup()) << "mnuPopCalcs opens only from its button";
  // The entries of the page showing are disabled, so at start-up just the three of the Menu row
  // are off.
  for (const auto& way : Ways())
    for (const auto& entry : EntriesOf(way)) EXPECT_EQ(Enabled(entry), way.page != "Menu") << entry;
  // SetUp() clears the messages but not this list, so it still holds what start-up showed.
  EXPECT_EQ(services.shownForms, (std::vector<std::string>{"SplashScreen"}));
  EXPECT_TRUE(program.SplashScreen().Timer1().Enabled());
  EXPECT_EQ(program.SplashScreen().Timer1().Interval(), 5000);
}

TEST_F(MainWindowTest, EverySenderReachesItsPage) {
  int senders = 0;
  for (const auto& way : Ways()) {
    // The starting page differs from the target, because the entries of the page showing are
    // disabled and a click on them would do nothing. HSP serves as the start, and QC takes its
    // place for HSP's own senders.
    for (const auto& sender : way.senders) {
      // From a calculator page, so that the way to the menu page is open too.
      Click(way.page == "HSP" ? "btnQC" : "btnHSP");
      // The btn senders are tried from the menu page, the menu entries straight from the
      // calculator page.
      if (sender.rfind("btn", 0) == 0) Click("mnuCalculatorsMain");
      ++senders;
      Click(sender);
      SCOPED_TRACE(sender);
      EXPECT_EQ(main().nbkMain().ActivePageName(), way.page);
      EXPECT_EQ(main().lblCalculatorName().Caption(), way.title);
      EXPECT_EQ(Enabled("btnPrint"), way.printing);
      EXPECT_EQ(Enabled("MnuFilePrint"), way.printing);
      EXPECT_EQ(Enabled("btnReset"), way.page != "Menu");
      // With LS showing, for example, its three entries are off and those of the other ten pages
      // are on.
      for (const auto& other : Ways())
        for (const auto& entry : EntriesOf(other))
          EXPECT_EQ(Enabled(entry), other.page != way.page) << entry;
    }
  }
  // A row or sender dropped from the table would otherwise go unnoticed, since the loops would
  // simply check less.
  EXPECT_EQ(senders, 43);
}

TEST_F(MainWindowTest, EnteringACalculatorFocusesItsFirstInput) {
  struct Case {
    const char* way;
    const char* focus;
  };
  for (auto [way, focus] :
       {Case{"mnuPopLSC", "edtLoan"}, Case{"mnuPopBW", "edtMortgageAmount"},
        Case{"mnuPopQC", "nbkMain"}, Case{"mnuPopRC", "edtOldLoan"},
        Case{"mnuPopAmort", "edtMortAmt"}, Case{"mnuPopMQ", "edtIncome1"},
        Case{"mnuPopRVB", "edtRVBMonthlyRent"}, Case{"mnuPopPPC", "edtPPCAmountBorrowed"},
        Case{"mnuPopHSP", "edtHSPHouseSalesPrice"}}) {
    Click(way);
    // An ASSERT, because the next line dereferences the control.
    ASSERT_NE(main().ActiveControl(), nullptr) << way;
    EXPECT_EQ(main().ActiveControl()->Name(), focus) << way;
  }
  // In the loan-amount mode the loan is computed, so the payment is typed first.
  main().LoanSpread().rgCalculate().SetItemIndex(1);
  // The loop ended on HSP, so the LS entry is enabled again and this click enters the page anew.
  Click("mnuPopLSC");
  EXPECT_EQ(main().ActiveControl()->Name(), "edtPayment");
}

TEST_F(MainWindowTest, DisabledEntriesAndOtherSendersDoNothing) {
  Click("mnuPopMain");  // disabled on the menu page
  EXPECT_EQ(main().nbkMain().ActivePageName(), "Menu");
  // btnOpen is in no row of Ways(). Handed straight to the handler, it must leave page and title
  // as they were.
  main().calculatorsMenu().gotoChosenCalculator(Sender("btnOpen"));
  EXPECT_EQ(main().lblCalculatorName().Caption(), "Main Menu");
}

TEST_F(MainWindowTest, QuickCalculatorsEndsWithPrintingOffEvenWhenTheFieldLeftComputes) {
  Click("btnLSC");
  auto& loan = main().LoanSpread().edtLoan();
  main().SetFocus(loan);
  // Makes sure the field really has the focus; otherwise no exit would be pending and the checks
  // below would prove nothing.
  ASSERT_EQ(main().ActiveControl(), &loan);
  Click("mnuPopCalcsQC");  // a menu takes no focus: the field's exit is still pending
  EXPECT_EQ(main().nbkMain().ActivePageName(), "QC");
  // The exit of edtLoan falls into the page change, so whatever it does to the print switch must
  // not outlast the arrival on QC.
  EXPECT_FALSE(Enabled("btnPrint"));
  EXPECT_EQ(main().ActiveControl(), &main().nbkMain());
  Click("mnuCalculatorsMain");
  // Back on the menu page printing stays off, unlike right after start-up.
  EXPECT_FALSE(Enabled("btnPrint"));
  EXPECT_FALSE(Enabled("btnReset"));
}

TEST_F(MainWindowTest, ActivationKeepsTheRightHandButtonsAtTheRightEdge) {
  // SetUp() has activated the window once already, so this second call also shows that the buttons
  // do not drift from one activation to the next.
  main().Activate();
  EXPECT_EQ(main().Find("btnExit")->Bounds().left, 611 - 29);
  EXPECT_EQ(main().Find("btnCalculators")->Bounds().left, 611 - 177);
}

TEST_F(MainWindowTest, MenuButtonsTurnRedUnderThePointer) {
  auto& button = *main().Find("btnMQ");
  button.OnMouseEnter(button);
  EXPECT_EQ(button.FontColor(), ui::Color::Red);
  // Leaving has to undo the colour set on entering, or the button would stay red.
  button.OnMouseLeave(button);
  EXPECT_EQ(button.FontColor(), ui::Color::Black);
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsAndHiddenEntries) {
  struct Entry {
    const char* name;
    const char* caption;
    bool visible;
  };
  // Captions are compared to the letter: the two Disclaimer entries differ by the blank before the
  // dots.
  for (auto [name, caption, visible] :
       {Entry{"mnuFileNew", "&New", false}, Entry{"MnuFilePageSetup", "Page Setup...", false},
        Entry{"mnuView", "&View", false}, Entry{"mnuPreferences", "&Preferences", false},
        Entry{"mnuPopCalcsDisclaimer", "&Disclaimer ...", true},
        Entry{"mnuPopDisclaimer", "&Disclaimer...", true},
        Entry{"mnuResetAllSamples", "Use Sample Values for &ALL Calculators", true},
        Entry{"mnuCalculatorsRVB", "Rent &vs Buy Calculator", true}}) {
    auto* item = main().FindMenuItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Caption(), caption);
    EXPECT_EQ(item->Visible(), visible) << name;
  }
  EXPECT_EQ(main().FindMenuItem("mnuFileOpen")->ShortCut(), "Ctrl+O");
  EXPECT_FALSE(main().Find("btnNew")->Visible());
  EXPECT_FALSE(main().Find("btnPrefs")->Visible());
}

TEST_F(MainWindowTest, SecondStartHandsOverAndShowsNoWindow) {
  // The second program gets its own services and application, so it can run beside the fixture's
  // started one, which must still show its window at the end.
  ScriptedServices second;
  second.otherInstanceRunning = true;
  ui::Application secondApp(second, "/opt/plenivar/plenivar");
  Program secondProgram(secondApp);
  secondProgram.Start();
  EXPECT_FALSE(secondProgram.ShowMainWindow());
  EXPECT_TRUE(secondApp.Terminated());
  // The first instance has the title "Plenivar" after Start(), so an empty one shows that this
  // start-up stopped before setting it, though the instance name was claimed.
  EXPECT_EQ(secondApp.Title(), "");
  EXPECT_EQ(second.claimedInstances, (std::vector<std::string>{"Plenivar"}));
  EXPECT_TRUE(program.ShowMainWindow());
}

TEST_F(MainWindowTest, ThePopupCalculatorIsModalAndComputes) {
  // The callback plays the user while the form is modal, so it is set before the click that opens
  // the form.
  services.onModal = [](ui::Form& form) {
    auto& calculator = dynamic_cast<PopupCalculator&>(form);
    for (char key : std::string("12.5*4=")) calculator.Press(key);
    // 12.5 * 4 is 50, shown without a decimal point.
    EXPECT_EQ(calculator.Get<ui::Label>("lblCalculatorDisplay").Caption(), "50");
    // Goes on from the result on the display: 50 / 0 must give the error text, not a number.
    calculator.Press('/');
    calculator.Press('0');
    calculator.Press('=');
    EXPECT_EQ(calculator.Get<ui::Label>("lblCalculatorDisplay").Caption(), "Error");
    form.Close();
  };
  Click("btnPopupCalculator");
  // Expectations inside a callback that did not run would fail nobody; the recorded caption proves
  // the form was opened modally.
  EXPECT_EQ(services.modalCaptions, (std::vector<std::string>{"Popup Calculator"}));
}

// Typed characters work as its buttons; the regional decimal separator is its ".".
TEST_F(MainWindowTest, ThePopupCalculatorTakesTypedCharacters) {
  // Set before the calculator is built and put back on the last line, which is reached even after
  // a failed check, since an EXPECT does not leave the test.
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  PopupCalculator calculator(app);
  // The comma is the German decimal separator and the carriage return acts as "=", so this is 2.5
  // * 4 = 10.
  for (char32_t ch : std::u32string(U"2,5*4\r")) EXPECT_TRUE(calculator.OnKeyPress(calculator, ch));
  EXPECT_EQ(calculator.Get<ui::Label>("lblCalculatorDisplay").Caption(), "10");
  // The first digit starts a new number instead of extending the 10; the backspace then turns 123
  // into 12.
  for (char32_t ch : std::u32string(U"123\b")) calculator.OnKeyPress(calculator, ch);
  EXPECT_EQ(calculator.Get<ui::Label>("lblCalculatorDisplay").Caption(), "12");
  // Escape clears the display to 0.
  calculator.OnKeyPress(calculator, U'\x1b');
  EXPECT_EQ(calculator.Get<ui::Label>("lblCalculatorDisplay").Caption(), "0");
  EXPECT_FALSE(calculator.OnKeyPress(calculator, U'a')) << "left to the window";
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
}

}  // namespace
}  // namespace plenivar::testing
