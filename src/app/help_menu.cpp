// Help by context number, and the About and Disclaimer windows.
#include "app/help_menu.h"

#include "app/about_box.h"
#include "app/disclaimer_window.h"
#include "app/main_window.h"
#include "calculators/calculator_table.h"
#include "platform/application.h"

namespace plenivar {

namespace {

constexpr int kGlossaryTopic = 5000;

}  // namespace

void HelpMenu::OpenHelp(ui::HelpCommand command, int context) {
  main_.Services().Help(main_.App().HelpFile(), command, context);
}

void HelpMenu::btnHelpClick(ui::Component&) {
  if (const CalculatorRow* row = FindCalculatorRow(main_.nbkMain().ActivePageName()))
    OpenHelp(ui::HelpCommand::Context, row->helpContext);
  else
    OpenHelp(ui::HelpCommand::Contents, 0);
}

void HelpMenu::HelpKeyPressed(ui::Component&) {
  int context = main_.ActiveHelpContext();
  if (context == 0)
    OpenHelp(ui::HelpCommand::Contents, 0);
  else
    OpenHelp(ui::HelpCommand::Context, context);
}

void HelpMenu::MnuHelpContentsClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::Contents, 0);
}
void HelpMenu::MnuHelpSearchClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::PartialKey, 0);
}
void HelpMenu::MnuHelpHowClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::HelpOnHelp, 0);
}
void HelpMenu::MnuHelpGlossaryClick(ui::Component&) {
  OpenHelp(ui::HelpCommand::Context, kGlossaryTopic);
}

void HelpMenu::MnuHelpAboutClick(ui::Component&) {
  main_.RepaintMainWindow();
  TAboutBox AboutBox(main_.App());
  AboutBox.FormShow(AboutBox);
  main_.Services().ShowModal(AboutBox);
}

void HelpMenu::MnuHelpDisclaimerClick(ui::Component&) {
  main_.RepaintMainWindow();
  TfrmDisclaim frmDisclaim(main_.App());
  main_.Services().ShowModal(frmDisclaim);
}

}  // namespace plenivar
