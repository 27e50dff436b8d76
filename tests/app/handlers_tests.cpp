// The application-wide error and hint handlers, help, About, Disclaimer and
// the close question.
#include "app/main_window.h"
#include "calculators/loan_spread_page.h"
#include "finance/errors.h"
#include "main_window_fixture.h"
#include "platform/error_trace.h"
#include "platform/program_version.h"
#include "reports/preview_window.h"

namespace plenivar::testing {
namespace {

// The breaks are "\n\r", in this order, and the tests compare the whole text, so a change to the
// message has to be made here as well.
constexpr const char* kMathText =
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.";

class HandlersTest : public MainWindowTest {
 protected:
  // Throws the given exception again, with its own type, inside a dispatched action, so it reaches
  // the application's handler as if an event of the named control had failed. The sender's name
  // matters: it appears in the error trace.
  void Raise(std::exception_ptr error, const std::string& senderName = "btnOpen") {
    ui::Component& sender = Sender(senderName);
    app.Dispatch(&sender, [&] { std::rethrow_exception(error); });
  }
  static std::exception_ptr Math() {
    return std::make_exception_ptr(MathError(MathErrorKind::Overflow));
  }
};

// No calculation fails here; the error is raised by hand while the loan spread page is showing.
// The entered values all differ from the sample case, so finding 100000, 8.75 and 360 again shows
// that the handler put them back. It also moves the focus to the loan.
TEST_F(HandlersTest, MathErrorOnTheLoanSpreadPageRestoresTheSampleCase) {
  Click("btnLSC");
  auto& ls = main().LoanSpread();
  ls.edtLoan().SetAsFloat(5);
  ls.edtInterest().SetAsFloat(-3000);
  ls.edtTerm().SetAsInteger(7);
  ls.edtPayment().SetAsFloat(1);
  Raise(Math());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, kMathText);
  EXPECT_EQ(services.messages[0].title, "Information");
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);
  EXPECT_DOUBLE_EQ(ls.edtLoan().AsFloat(), 100000);
  EXPECT_DOUBLE_EQ(ls.edtInterest().AsFloat(), 8.75);
  EXPECT_EQ(ls.edtTerm().AsInteger(), 360);
  EXPECT_EQ(main().ActiveControl(), &ls.edtLoan());
}

// The page showing decides, not the page with odd values: with QC in front, the 5 entered on the
// loan spread page stays.
TEST_F(HandlersTest, MathErrorElsewhereKeepsThePageValues) {
  Click("btnLSC");
  main().LoanSpread().edtLoan().SetAsFloat(5);
  Click("mnuPopQC");
  Raise(Math());
  EXPECT_EQ(services.MessageTexts(), (std::vector<std::string>{kMathText}));
  EXPECT_DOUBLE_EQ(main().LoanSpread().edtLoan().AsFloat(), 5);
  EXPECT_EQ(main().nbkMain().ActivePageName(), "QC");
}

// The handler's own work can fail with another math error. Here the spread page has been opened
// and left, and its values can no longer be calculated, so a handler that let the second error out
// would show the same box twice.
TEST_F(HandlersTest, AFailingRebuildOfTheSpreadTableShowsNoSecondMessage) {
  Click("btnLSC");
  Click("mnuPopQC");
  main().LoanSpread().edtTerm().SetAsInteger(360);
  main().LoanSpread().edtInterest().SetAsFloat(-1200);  // every rebuild now fails
  Raise(Math());
  EXPECT_EQ(services.MessageTexts(), (std::vector<std::string>{kMathText}));
  // Called directly, outside the dispatcher: the failing rebuild stays inside the handler.
  services.messages.clear();
  EXPECT_NO_THROW(main().handlers().AppOnException(&main(), Math()));
  EXPECT_EQ(services.MessageTexts(), (std::vector<std::string>{kMathText}));
}

// Three unrelated error types get the same box. The loan spread page is in front, as in the test
// of the math error, yet its 5 stays: the sample case comes back for math errors only.
TEST_F(HandlersTest, EveryOtherErrorGetsTheUnidentifiedMessageOnly) {
  Click("btnLSC");
  main().LoanSpread().edtLoan().SetAsFloat(5);
  for (auto error :
       {std::make_exception_ptr(ConvertError("2.5")), std::make_exception_ptr(ListError("index")),
        std::make_exception_ptr(std::runtime_error("disk"))}) {
    services.messages.clear();
    ::testing::internal::CaptureStderr();
    Raise(error);
    EXPECT_EQ(services.MessageTexts(),
              (std::vector<std::string>{"An unidentified error has occurred."}));
    // The box does not say what went wrong; the trace does.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "plenivar: an unidentified error in btnOpen: " + ui::ErrorText(error) + "\n");
  }
  EXPECT_DOUBLE_EQ(main().LoanSpread().edtLoan().AsFloat(), 5);
}

// In a hint with a bar, the part after it is the long one. A hint without a bar is shown whole,
// and an empty one clears the status bar.
TEST_F(HandlersTest, TheStatusBarShowsTheLongPartOfEveryHint) {
  app.SetCurrentHint("Open ...");
  EXPECT_EQ(main().StatusBar1().SimpleText(), "Open ...");
  app.SetCurrentHint("Print|Display Print Preview ...");
  EXPECT_EQ(main().StatusBar1().SimpleText(), "Display Print Preview ...");
  app.SetCurrentHint("");
  EXPECT_EQ(main().StatusBar1().SimpleText(), "");
}

TEST_F(HandlersTest, HelpButtonOpensTheTopicOfThePageShowing) {
  struct Case {
    const char* way;
    int topic;
  };
  for (auto [way, topic] :
       {Case{"mnuPopCalcsMain", 5}, Case{"btnQC", 20}, Case{"btnMQ", 30}, Case{"btnLSC", 40},
        Case{"btnAmort", 50}, Case{"btnECC", 70}, Case{"btnRC", 80}, Case{"btnRVB", 90},
        Case{"btnBW", 100}, Case{"btnPPC", 120}, Case{"btnHSP", 130}}) {
    // Starts from another page each time, so the click under test really has to change the page.
    // The menu page is the usual start; for the menu page itself it is QC.
    if (std::string(way) != "mnuPopCalcsMain")
      Click("mnuPopCalcsMain");
    else
      Click("btnQC");
    Click(way);
    services.helpCalls.clear();
    Click("btnHelp");
    ASSERT_EQ(services.helpCalls.size(), 1u) << way;
    EXPECT_EQ(services.helpCalls[0].command, ui::HelpCommand::Context);
    EXPECT_EQ(services.helpCalls[0].context, topic) << way;
    EXPECT_EQ(services.helpCalls[0].file, "/opt/plenivar/PLVR.hlp");
    services.helpCalls.clear();
    Click("mnuPopHelp");
    // at() throws when no help call was recorded, so a dead menu entry fails the test instead of
    // reading past the end of an empty list.
    EXPECT_EQ(services.helpCalls.at(0).context, topic) << way;
  }
}

TEST_F(HandlersTest, F1OpensTheTopicOfTheFocusedControlOrItsContainer) {
  // The menu page has no topic of its own and inherits the notebook's.
  main().SetFocus(*main().Find("btnQC"));
  // F1 and the help button differ on the menu page: the button opens topic 5, while F1 goes by the
  // focused control and arrives at 30.
  main().OnHelpKey(main());
  EXPECT_EQ(services.helpCalls.back().context, 30);
  Click("btnQC");  // the focus rests on the notebook, which stands for its page
  main().OnHelpKey(main());
  EXPECT_EQ(services.helpCalls.back().context, 20);
  Click("mnuPopLSC");
  main().OnHelpKey(main());
  EXPECT_EQ(services.helpCalls.back().context, 40);
  Click("mnuPopAmort");
  main().OnHelpKey(main());
  EXPECT_EQ(services.helpCalls.back().context, 50);
  Click("btnAddExtra");
  Click("btnRemove");  // a button of the extra-payment panel now has the focus
  // The topic of the nearest container wins: the panel's 45 is opened, not the 50 of the
  // amortization page around it.
  main().OnHelpKey(main());
  EXPECT_EQ(services.helpCalls.back().context, 45);
}

TEST_F(HandlersTest, GlossaryAndTheOtherHelpCommands) {
  Click("btnRVB");
  for (const char* entry : {"MnuHelpGlossary", "mnuPopGlossary", "mnuPopCalcsGlossary"}) {
    Click(entry);
    EXPECT_EQ(services.helpCalls.back().command, ui::HelpCommand::Context);
    // The same topic whatever page is showing; the help button would open 90 on this one.
    EXPECT_EQ(services.helpCalls.back().context, 5000) << entry;
  }
  Click("MnuHelpContents");
  EXPECT_EQ(services.helpCalls.back().command, ui::HelpCommand::Contents);
  Click("MnuHelpSearch");
  EXPECT_EQ(services.helpCalls.back().command, ui::HelpCommand::PartialKey);
  Click("MnuHelpHow");
  EXPECT_EQ(services.helpCalls.back().command, ui::HelpCommand::HelpOnHelp);
}

TEST_F(HandlersTest, AboutAndDisclaimerAreFreshModalWindowsEachTime) {
  Click("MnuHelpAbout");
  Click("imgProgram");
  Click("MnuHelpDisclaimer");
  Click("mnuPopCalcsDisclaimer");
  EXPECT_EQ(services.modalForms,
            (std::vector<std::string>{"AboutBox", "AboutBox", "frmDisclaim", "frmDisclaim"}));
  // The caption begins with a space, which is part of the expected text.
  EXPECT_EQ(services.modalCaptions[0], std::string(" About ") + kProgramTitle);
  EXPECT_EQ(services.modalCaptions[1], std::string(" About ") + kProgramTitle);
  EXPECT_EQ(services.modalCaptions[2], "Disclaimer");
}

TEST_F(HandlersTest, ClosingAsksToSaveOnlyWhenADocumentIsNamed) {
  Click("MnuFileExit");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(main().IsClosed());
  EXPECT_EQ(services.helpCalls.back().command, ui::HelpCommand::Quit);
  // Closing also lets go of the amortization mortgage, so code that runs after a close must expect
  // a null pointer here.
  EXPECT_EQ(main().State().AmortMortgage, nullptr);

  main().Reopen();
  main().SetCurrentFileName("/home/u/house.plv");
  // The answer has to be in place before the click, as the question is asked during the close. No
  // means closing without saving; it does not keep the window open.
  services.messageAnswers = {ui::MessageResult::No};
  Click("btnExit");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Save changes to /home/u/house.plv");
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Confirmation);
  EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::YesNo);
  EXPECT_TRUE(main().IsClosed());
}

}  // namespace
}  // namespace plenivar::testing

namespace plenivar::testing {
namespace {

TEST_F(HandlersTest, PrintShowsTheReportInTheOnePreviewWindowAndPrintSetupRunsTheDialog) {
  Click("btnLSC");
  std::vector<std::string> indicators;
  std::vector<ui::Form*> shown;
  // Plays the user while a modal window is up. OnShow runs first, so that the page indicator is
  // read from a window already prepared; the print button is clicked last. The lambda holds
  // references to the two lists above, so it must not be called after this test ends.
  services.onModal = [&](ui::Form& form) {
    shown.push_back(&form);
    app.Dispatch(&form, [&] { form.OnShow(form); });
    indicators.push_back(form.Get<ui::Label>("Label1").Caption());
    app.Dispatch(&form, [&] { form.Get<ui::Button>("bbPrint").Click(); });
  };
  Click("btnPrint");
  Click("MnuFilePrint");
  EXPECT_EQ(services.modalForms, (std::vector<std::string>{"frmPreview", "frmPreview"}));
  ASSERT_EQ(services.printed.size(), 2u);
  EXPECT_GE(services.printed[0].pageCount, 1);
  // The indicator must agree with what was then printed: a report of 3 pages has to read "Page 1
  // of 3".
  EXPECT_EQ(indicators[0], "Page 1 of " + std::to_string(services.printed[0].pageCount));
  // Comparing addresses shows that both commands used the main window's own preview and did not
  // build a second one.
  EXPECT_EQ(shown, (std::vector<ui::Form*>{&main().Preview(), &main().Preview()}));
  EXPECT_EQ(services.printerSetups, 0);
  Click("MnuFilePrintSetup");
  EXPECT_EQ(services.printerSetups, 1);
}

}  // namespace
}  // namespace plenivar::testing
