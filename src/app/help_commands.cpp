// Help by context number, and the About and Disclaimer windows.
#include "app/about_box.h"
#include "app/disclaimer_window.h"
#include "app/main_window.h"
#include "calculators/calculator_table.h"
#include "platform/application.h"
#include "platform/services.h"

namespace plenivar {

namespace {

constexpr int kGlossaryTopic = 5000;

}  // namespace

void TfrmMain::OpenHelp(ui::HelpCommand command, int context) {
  Services().Help(App().HelpFile(), command, context);
}

void TfrmMain::btnHelpClick(ui::Component&) {
  if (const CalculatorRow* row = FindCalculatorRow(nbkMain_->ActivePageName()))
    OpenHelp(ui::HelpCommand::Context, row->helpContext);
  else
    OpenHelp(ui::HelpCommand::Contents, 0);
}

void TfrmMain::HelpKeyPressed(ui::Component&) {
  int context = ActiveHelpContext();
  if (context == 0)
    OpenHelp(ui::HelpCommand::Contents, 0);
  else
    OpenHelp(ui::HelpCommand::Context, context);
}

void TfrmMain::MnuHelpContentsClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::Contents, 0);
}
void TfrmMain::MnuHelpSearchClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::PartialKey, 0);
}
void TfrmMain::MnuHelpHowClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::HelpOnHelp, 0);
}
void TfrmMain::MnuHelpGlossaryClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::Context, kGlossaryTopic);
}
void TfrmMain::MnuFilePageSetupClick(ui::Component&) {}

void TfrmMain::MnuHelpAboutClick(ui::Component&) {
  RepaintMainWindow();
  TAboutBox AboutBox(App());
  AboutBox.FormShow(AboutBox);
  Services().ShowModal(AboutBox);
}

void TfrmMain::MnuHelpDisclaimerClick(ui::Component&) {
  RepaintMainWindow();
  TfrmDisclaim frmDisclaim(App());
  Services().ShowModal(frmDisclaim);
}

}  // namespace plenivar
