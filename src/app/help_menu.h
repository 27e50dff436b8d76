#pragma once
// The Help menu, the Help button, the popup menus' help entries and F1: help
// topics by context number, and the About and Disclaimer windows.
#include "app/command_group.h"
#include "platform/component.h"
#include "platform/services.h"

namespace plenivar {

class HelpMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  // btnHelp and the context menu's "Help": the topic of the page showing.
  void btnHelpClick(ui::Component& sender);
  void MnuHelpContentsClick(ui::Component& sender);
  void MnuHelpSearchClick(ui::Component& sender);
  void MnuHelpHowClick(ui::Component& sender);
  void MnuHelpGlossaryClick(ui::Component& sender);
  // Also the picture on the menu page.
  void MnuHelpAboutClick(ui::Component& sender);
  void MnuHelpDisclaimerClick(ui::Component& sender);
  // F1: the topic of the focused control or its nearest container that has one.
  void HelpKeyPressed(ui::Component& sender);

 private:
  void OpenHelp(ui::HelpCommand command, int context);
};

}  // namespace plenivar
