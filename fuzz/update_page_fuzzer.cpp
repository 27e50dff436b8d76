// The update page as any server may send it, through the real update check:
// its META lines are read without harm, a redirect leads only to another web
// address and only a few times, and the file name a download would propose
// is a bare, safe name.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finance/errors.h"
#include "fuzz_support.h"
#include "platform/application.h"
#include "platform/program_version.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar::fuzz {
namespace {

// The pages of one input: the home page, then each page a redirect reaches.
constexpr char kPageBreak = '\f';

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

struct Checker {
  Checker() : app(services, "/opt/plenivar/plenivar") {
    app.SetTitle("Plenivar");
    app.SetExceptionHandler([](ui::Component*, std::exception_ptr) {});
    services.httpFactory = [this] {
      auto client = std::make_unique<testing::ScriptedHttpClient>(*web);
      web->client = client.get();
      return client;
    };
    // The reply arrives while the wait window shows, as the event loop brings it.
    services.onModal = [this](ui::Form&) {
      if (web->client) web->client->Complete();
    };
  }
  testing::ScriptedServices services;
  ui::Application app;
  testing::ScriptedWeb* web = nullptr;
};

}  // namespace
}  // namespace plenivar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plenivar;
  using namespace plenivar::fuzz;
  static Checker checker;
  checker.services.messages.clear();

  std::vector<std::string> pages(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == kPageBreak)
      pages.emplace_back();
    else
      pages.back() += c;
  }
  testing::ScriptedWeb web;
  std::size_t served = 0;
  web.serve = [&](const std::string&) {
    return served < pages.size() ? testing::ScriptedReply{200, "OK", pages[served++]}
                                 : testing::ScriptedReply{404, "Not Found", ""};
  };
  checker.web = &web;

  bool available = false;
  {
    TWebFileInfo info(checker.app);
    ApplyMainWindowSettings(info, kProgramVersion);
    try {
      available = info.GetInfo();
    } catch (const ConvertError&) {
      // A date that is no date: said to the user by the application's handler.
    }
    Expect(web.requested.size() <= TWebFileInfo::kMaxRedirects + 1, "redirects are few");
    for (std::size_t i = 1; i < web.requested.size(); ++i)
      Expect(StartsWithNoCase(web.requested[i], "HTTP://") ||
                 StartsWithNoCase(web.requested[i], "HTTPS://"),
             "a redirect leads only to a web address");
    if (available) {
      info.IsNewerVersion();
      const std::string& proposed = info.DownloadFileName();
      Expect(proposed.find_first_of("/\\") == std::string::npos && proposed.size() <= 1000,
             "the proposed file name is a name, not a path");
      if (const std::optional<std::string> name = SafeFileName(proposed)) {
        Expect(!name->empty() && name->back() != '.' && name->back() != ' ',
               "a safe name has no trailing dot or blank");
        for (unsigned char c : *name)
          Expect(c >= 0x20 && c != 0x7f &&
                     std::string_view("/\\:<>\"|?*").find(static_cast<char>(c)) ==
                         std::string_view::npos,
                 "a safe name has no separator, device colon or reserved character");
      }
    }
  }
  checker.web = nullptr;
  return 0;
}
