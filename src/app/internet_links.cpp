// The Internet menu's web pages and mail addresses, held by hidden link labels
// of the menu page.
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

void TfrmMain::BuildLinks(ui::Page& menuPage) {
  for (const auto& [name, address] : kLinks) {
    auto& link = Add<ui::Label>(&menuPage, name, address, ui::LabelStyle::Link);
    link.SetUrl(address);
    link.SetVisible(false);
  }
}

void TfrmMain::FollowLink(const std::string& labelName) {
  auto& link = Get<ui::Label>(labelName);
  // As a click on the label: the shell opens the address; a failure only beeps.
  if (!link.Url().empty() && !Services().ShellOpen(link.Url())) Services().Beep();
  if (link.OnClick) link.OnClick(link);
}

void TfrmMain::ShowUpdate(ui::Component&) {
  plenivar::ShowUpdate(App(), *WebFileInfo_);
}

void TfrmMain::mnuInternetWebHomeClick(ui::Component&) {
  FollowLink("urlQuellstone");
}
void TfrmMain::mnuInternetWebFreewareClick(ui::Component&) {
  FollowLink("urlFreeware");
}
void TfrmMain::mnuInternetWebSuggestClick(ui::Component&) {
  FollowLink("urlSuggest");
}
void TfrmMain::mnuInternetEmailSuggestClick(ui::Component&) {
  FollowLink("UrlEmailSuggest");
}
void TfrmMain::mnuInternetEmailSupportClick(ui::Component&) {
  FollowLink("UrlEmailSupport");
}

}  // namespace plenivar
