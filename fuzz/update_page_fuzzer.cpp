// The update check and download as any server may answer them, through the
// real component: the pages, the update file, its signature and the version
// the signature names all come from the input. Whatever they are, a
// redirect leads only to another web address and only a few times, the save
// dialog proposes only a bare, safe name, every message shows the server's
// text without raw control characters, and nothing is started unless the
// maker's key signed exactly the bytes started, for the version offered,
// which is newer than this one.
//
// An input is four parts separated by '\v': the pages ('\f' between the home
// page and each page a redirect reaches), the bytes of the update file (also
// served for a read-me), the trusted comment of its signature, and the
// signature file. When the last part is empty the target signs the update
// file itself with the maker's key and the comment given, so that valid
// signatures reach the rules on versions; otherwise the part is served as it
// is, and the key's secret half, which is the target's alone, stands for the
// maker's that no server has.
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
#include "support/test_signer.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char kPartBreak = '\v';
constexpr char kPageBreak = '\f';

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::vector<std::string> Split(std::string_view text, char separator, std::size_t atMost) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator && parts.size() < atMost)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

struct Input {
  std::vector<std::string> pages;
  std::string update;
  std::string trustedComment;
  std::string signature;  // empty: signed by the target
};

Input Parse(std::string_view bytes) {
  std::vector<std::string> parts = Split(bytes, kPartBreak, 4);
  parts.resize(4);
  return {Split(parts[0], kPageBreak, SIZE_MAX), parts[1], parts[2], parts[3]};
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
    services.onModal = [this](ui::Form& form) {
      if (form.Name() == "frmReadMe")
        form.Close();
      else if (web->client)
        web->client->Complete();
    };
    services.tempFolder = work.File("tmp") + "/";
    fs::create_directories(work.File("tmp"));
  }
  WorkFolder work;
  testing::ScriptedServices services;
  ui::Application app;
  testing::TestSigner maker;
  testing::ScriptedWeb* web = nullptr;
};

void ExpectSafeName(const std::string& name, const char* promise) {
  if (name.empty()) return;
  Expect(name.front() != '.' && name.back() != '.' && name.back() != ' ', promise);
  for (unsigned char c : name)
    Expect(c >= 0x20 && c != 0x7f &&
               std::string_view("/\\:<>\"|?*").find(static_cast<char>(c)) == std::string_view::npos,
           promise);
}

}  // namespace
}  // namespace plenivar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plenivar;
  using namespace plenivar::fuzz;
  namespace tested = plenivar::testing;
  static Checker checker;
  tested::ScriptedServices& services = checker.services;
  services.messages.clear();
  services.shellOpened.clear();
  services.saveDialogs.clear();
  services.modalForms.clear();
  services.modalCaptions.clear();
  services.unexpected.clear();
  services.messageAnswers.assign(16, ui::MessageResult::Yes);
  const fs::path downloads = checker.work.File("downloads");
  fs::remove_all(downloads);
  fs::create_directories(downloads);
  services.saveAnswers = {(downloads / "update").string()};
  services.saveFilterAnswers = {3};

  const Input input = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const bool signedByMaker = input.signature.empty();
  const std::string signature =
      signedByMaker ? checker.maker.Sign(input.update, input.trustedComment) : input.signature;
  tested::ScriptedWeb web;
  bool checking = true;
  std::size_t served = 0;
  web.serve = [&](const std::string& url) {
    if (checking)
      return served < input.pages.size() ? tested::ScriptedReply{200, "OK", input.pages[served++]}
                                         : tested::ScriptedReply{404, "Not Found", ""};
    return tested::ScriptedReply{200, "OK", EndsWith(url, ".minisig") ? signature : input.update};
  };
  checker.web = &web;

  {
    TWebFileInfo info(checker.app);
    ApplyMainWindowSettings(info, kProgramVersion);
    ApplyInstallationSettings(info, "http://www.quellstone.example/plvr.htm",
                              checker.maker.PublicKeyLine(), "PLVR.INI");
    info.SetOptions({TWfiOption::wfioDisplayReadMe, TWfiOption::wfioRunUpdate});
    bool available = false;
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
      const std::string& proposed = info.DownloadFileName();
      Expect(proposed.find_first_of("/\\") == std::string::npos && proposed.size() <= 1000,
             "the proposed file name is a name, not a path");
      if (const std::optional<std::string> name = SafeFileName(proposed))
        ExpectSafeName(*name, "a safe name is a bare, visible name");

      checking = false;
      try {
        info.DownloadUpdate();
      } catch (const ConvertError&) {
      }
      for (const ui::FileDialogOptions& dialog : services.saveDialogs)
        ExpectSafeName(dialog.fileName, "the save dialog proposes only a safe name");
      const bool mayStart =
          signedByMaker &&
          input.trustedComment == TWebFileInfo::kSignedProduct + info.ProductVersion() &&
          TWebFileInfo::IsNewerBuildNumber(kProgramVersion, info.ProductVersion());
      for (const std::string& started : services.shellOpened) {
        Expect(mayStart, "only what the maker signed for a newer version offered is started");
        Expect(ReadBytes(started) == input.update, "what is started is what was signed");
      }
      for (const auto& entry : fs::directory_iterator(downloads))
        Expect(entry.path().extension() != ".part", "no part file stays");
    }
    for (const auto& message : services.messages)
      for (unsigned char c : message.text)
        Expect(c >= 0x20 || c == '\r', "a message shows the server's control characters escaped");
  }
  checker.web = nullptr;
  return 0;
}
