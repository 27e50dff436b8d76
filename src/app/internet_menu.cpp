#include "app/internet_menu.h"

#include <utility>

#include "app/main_window.h"
#include "platform/program_info.h"
#include "platform/services.h"
#include "update/update_wizard.h"

namespace plenivar {

namespace {

const std::pair<const char*, std::string> kLinks[] = {
    {"urlQuellstone", std::string(kMakerWebAddress) + "/"},
    {"urlFreeware", std::string(kMakerWebAddress) + "/freeware.htm"},
    {"urlSuggest", std::string(kMakerWebAddress) + "/suggest.htm"},
    {"UrlEmailSuggest", "mailto:suggestions@quellstone.example"},
    {"UrlEmailSupport", "mailto:support@quellstone.example"},
};

}  // namespace

void InternetMenu::BuildLinks(ui::Page& menuPage) {
  for (const auto& [name, address] : kLinks) {
    auto& link = main_.Add<ui::Label>(&menuPage, name, address, ui::LabelStyle::Link);
    link.SetUrl(address);
    link.SetVisible(false);
  }
}

void InternetMenu::FollowLink(const std::string& labelName) {
  auto& link = main_.Get<ui::Label>(labelName);
  // As a click on the label: the shell opens the address; a failure only beeps.
  if (!link.Url().empty() && !main_.Services().ShellOpen(link.Url())) main_.Services().Beep();
  if (link.OnClick) link.OnClick(link);
}

void InternetMenu::ShowUpdate(ui::Component&) {
  plenivar::ShowUpdate(main_.App(), main_.WebFileInfo());
}

void InternetMenu::mnuInternetWebHomeClick(ui::Component&) {
  FollowLink("urlQuellstone");
}
void InternetMenu::mnuInternetWebFreewareClick(ui::Component&) {
  FollowLink("urlFreeware");
}
void InternetMenu::mnuInternetWebSuggestClick(ui::Component&) {
  FollowLink("urlSuggest");
}
void InternetMenu::mnuInternetEmailSuggestClick(ui::Component&) {
  FollowLink("UrlEmailSuggest");
}
void InternetMenu::mnuInternetEmailSupportClick(ui::Component&) {
  FollowLink("UrlEmailSupport");
}

}  // namespace plenivar
