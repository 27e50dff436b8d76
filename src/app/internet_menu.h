#pragma once
// The Internet menu: the maker's web pages and mail addresses, held by hidden
// link labels of the menu page, and "Check for &New Version ..." (also
// btnUpdate), which opens the update wizard.
#include <string>

#include "app/command_group.h"
#include "platform/component.h"
#include "platform/notebook.h"

namespace plenivar {

class InternetMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  void mnuInternetWebHomeClick(ui::Component& sender);
  void mnuInternetWebFreewareClick(ui::Component& sender);
  void mnuInternetWebSuggestClick(ui::Component& sender);
  void mnuInternetEmailSuggestClick(ui::Component& sender);
  void mnuInternetEmailSupportClick(ui::Component& sender);
  void ShowUpdate(ui::Component& sender);

  // The hidden link labels, on the menu page.
  void BuildLinks(ui::Page& menuPage);

 private:
  void FollowLink(const std::string& labelName);
};

}  // namespace plenivar
