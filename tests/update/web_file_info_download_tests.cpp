// The download and install dialogue with a scripted web: the questions, the
// save dialog, the progress window meeting the data, cancel, failures, the
// size bound, the stall limit, the signature that guards every start, the
// files it writes and the safe file name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"
#include "support/temp_folder.h"
#include "support/test_signer.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::ScriptedReply;
using ui::MessageResult;

// Takes TWebFileInfo through the whole update dialogue: page, question, save dialog, signature,
// file, install question and start. Answers are queued in `services` before the call and replies
// in `web.pages`; onModal stands in for the user while a window is open. The tests then read back
// the boxes shown, the addresses requested, the files left and what the shell was asked to open.
// The page result is kept in `info` between calls, so the order of ServePage, SetActive and
// clearing web.requested decides what a request list contains. SafeFileName is tested on its own
// at the end.
const std::string kHome = "http://www.quellstone.example/plvr.htm";
const std::string kFileUrl = "http://www.quellstone.example/dl/plvr107.exe";
const std::string kSignatureUrl = "http://www.quellstone.example/dl/plvr107.exe.minisig";
const std::string kReadMeUrl = "http://www.quellstone.example/readme.txt";
constexpr const char* kProgressForm = "frmWebDlProgress";
// 10006 bytes, more than two portions of 4096, so the progress tests see several steps. The last
// word differs from the filling, which shows up a file that was cut short.
const std::string kUpdateBody = std::string(10000, 'U') + "update";

std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

// `shownReason` is the text as it stands in the box, with its closing full stop.
std::string DownloadError(const std::string& shownReason) {
  return "Error occurred while downloading update.\rError: \"" + shownReason + "\"";
}

// Starts a test in the state where an update succeeds: the page offers 1.0.07 against the running
// 1.0.06, and the file and a matching signature are served. A test then changes just the part it
// is about.
class WebFileInfoDownloadTest : public ::testing::Test {
 protected:
  WebFileInfoDownloadTest()
      : temp(folder.Path()),
        chosen(temp / "Downloads"),
        app(services, "/opt/plenivar/plenivar"),
        info(app) {
    // The program's temporary folder and the user's chosen one are kept apart, so that a leftover
    // can be told from a saved file.
    fs::create_directories(temp / "tmp");
    fs::create_directories(chosen);
    services.tempFolder = (temp / "tmp").string() + "/";
    app.SetTitle("Plenivar");
    // The client belongs to the caller; `web` keeps a plain pointer to the newest one, through
    // which onModal and the tests send data or complete the request.
    services.httpFactory = [this] {
      auto client = std::make_unique<testing::ScriptedHttpClient>(web);
      web.client = client.get();
      return client;
    };
    // Plays the user for each modal window. A progress window goes to onProgress if a test has set
    // it; otherwise it is served like the wait window, by completing the request. What is left is
    // the read-me window, whose text is kept before it is closed.
    services.onModal = [this](ui::Form& form) {
      if (form.Name() == kProgressForm && onProgress) {
        onProgress(dynamic_cast<TWebDlProgress&>(form));
      } else if (form.Name() == kProgressForm || form.Name() == "frmWebFileInfoWait") {
        web.client->Complete();
      } else {
        shownText = form.Get<ui::Memo>("memReadMe").Text();
        form.Close();
      }
      // A window still open here would block the real program, so whatever ended the request must
      // have closed it too.
      EXPECT_TRUE(form.IsClosed()) << form.Name();
    };
    Configure(info);
    info.OnDownloadProgress = [this](ui::Component&, int received, int size) {
      progress.push_back({received, size});
    };
    // Relies on `signer` and `info` being built already: the key given in Configure and the
    // signature served below come from the same signer.
    ServePage(kSignatureUrl);
    web.pages[kFileUrl] = ScriptedReply{200, "OK", kUpdateBody};
    web.pages[kSignatureUrl] =
        ScriptedReply{200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.07")};
  }

  // Apart from the constructor so that a second component, as in the test of the read-me for the
  // shell, gets the same version, page and key.
  void Configure(TWebFileInfo& component) {
    ApplyMainWindowSettings(component, "1.0.06");
    ApplyInstallationSettings(component, kHome, signer.PublicKeyLine(), "PLVR.INI");
  }

  void ServePage(const std::string& signature, const std::string& url = kFileUrl,
                 const std::string& extra = "", const std::string& version = "1.0.07") {
    // An empty `signature` leaves the whole line out of the page instead of writing an empty
    // value. `extra` is added as it is and has to be a complete line.
    web.pages[kHome] =
        ScriptedReply{200, "OK",
                      Meta("version", version) + Meta("url", url) +
                          (signature.empty() ? "" : Meta("signature", signature)) + extra};
    // Drops a page result kept from before, so that the next call fetches the page just set.
    info.SetActive(false);
  }
  void Answer(std::initializer_list<MessageResult> answers) {
    // Replaces answers left over from an earlier call, unlike SaveAs, which adds to its queue.
    services.messageAnswers.assign(answers.begin(), answers.end());
  }
  // The save dialog's answer: the proposed name in the chosen folder.
  void SaveAs(const fs::path& path, int filter = 1) {
    // Path and filter go into two queues in step. The filter counts from 1: 1 is *.EXE, 2 is *.ZIP
    // and 3 is all files. A cancelled dialog is a std::nullopt pushed to saveAnswers.
    services.saveAnswers.push_back(path.string());
    services.saveFilterAnswers.push_back(filter);
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& m : services.messages) titles.push_back(m.title);
    return titles;
  }
  static std::vector<fs::path> FilesIn(const fs::path& folder) {
    // Looks at one level only, and in no fixed order, so the callers compare a single entry, a
    // count or emptiness.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
  }
  fs::path Saved() const { return chosen / "plvr107.exe"; }

  // The order matters: `temp` and `chosen` come from `folder`, `app` from `services` and `info`
  // from `app`. `folder` is destroyed last, after the objects that may still have files in it.
  testing::TempFolder folder{"plenivar_dl"};
  fs::path temp;
  fs::path chosen;
  testing::TestSigner signer;
  testing::ScriptedServices services;
  ui::Application app;
  testing::ScriptedWeb web;
  TWebFileInfo info;
  // While empty, progress windows simply run to completion.
  std::function<void(TWebDlProgress&)> onProgress;
  std::vector<std::pair<int, int>> progress;
  std::string shownText;
};

TEST_F(WebFileInfoDownloadTest, ANewerVersionIsSavedWhereTheUserChoseCheckedAndStarted) {
  // Starting the update and leaving the program are separate options; both are set here, hence the
  // second box speaks of closing Plenivar.
  info.SetOptions({TWfiOption::wfioRunUpdate, TWfiOption::wfioExitDuringUpdate});
  Answer({MessageResult::Yes, MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());

  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Install Update"}));
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rDownload the update?");
  EXPECT_EQ(services.messages[1].text,
            "Do you want to install the update now?\rThis will close Plenivar.");
  ASSERT_EQ(services.saveDialogs.size(), 1u);
  EXPECT_EQ(services.saveDialogs[0].filter,
            "Application (*.EXE)|*.EXE|Zipped File|*.ZIP|All Files (*.*)|*.*");
  EXPECT_EQ(services.saveDialogs[0].fileName, "plvr107.exe");
  // The signature is fetched before the file, so a wrong one costs no download.
  EXPECT_EQ(web.requested, (std::vector<std::string>{kHome, kSignatureUrl, kFileUrl}));
  EXPECT_EQ(services.modalCaptions,
            (std::vector<std::string>{"Please Wait", "Please Wait", "Download Progress"}));
  EXPECT_EQ(info.LocalFileName(), Saved().string());
  EXPECT_EQ(ReadText(Saved()), kUpdateBody);
  EXPECT_EQ(FilesIn(chosen), std::vector<fs::path>{Saved()}) << "no temporary name left";
  EXPECT_TRUE(FilesIn(temp / "tmp").empty());
  EXPECT_EQ(services.shellOpened, std::vector<std::string>{Saved().string()});
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(info.ProgressForm(), nullptr);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), std::make_pair(10006, 10006));
  // The first report comes after one portion of 4096 bytes, the last one at 10000 + 6 = 10006.
  EXPECT_EQ(progress.front(), std::make_pair(4096, 10006));
}

TEST_F(WebFileInfoDownloadTest, TheProgressWindowShowsCountsAndNeverMovesBack) {
  // Without wfioRunUpdate there is no install question, so one Yes is enough for the whole
  // dialogue.
  info.SetOptions({});
  Answer({MessageResult::Yes});
  SaveAs(Saved());
  std::vector<std::string> texts;
  onProgress = [&](TWebDlProgress& form) {
    EXPECT_EQ(form.lblDownloading.Caption(), "Downloading Update");
    web.client->Send(4096);
    texts.push_back(form.lblProgress.Caption());
    // 4096 x 100 / 10006 is 40.9, cut to 40.
    EXPECT_EQ(form.pbarProgress.Position(), 40);
    // Called directly, with numbers that have nothing to do with the running download: 1234567 of
    // 2345678 is 52.6 percent, shown as 52.
    info.ShowDownloadProgress(1234567, 2345678);
    texts.push_back(form.lblProgress.Caption());
    EXPECT_EQ(form.pbarProgress.Position(), 52);
    info.ShowDownloadProgress(10, 2345678);
    EXPECT_EQ(form.pbarProgress.Position(), 52) << "the bar never moves back";
    // A size of -1 stands for an unknown total: the text then leaves out "of".
    info.ShowDownloadProgress(5000, -1);
    texts.push_back(form.lblProgress.Caption());
    // 150 of 160 MiB is 93.75 percent, cut to 93. The 157,286,400 bytes received, times 100, are
    // far more than 32 bits hold.
    info.ShowDownloadProgress(std::int64_t{150} << 20, std::int64_t{160} << 20);
    EXPECT_EQ(form.pbarProgress.Position(), 93) << "no overflow of received x 100";
    web.client->Complete();
  };
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(texts, (std::vector<std::string>{"4,096 of 10,006 bytes received.",
                                             "1,234,567 of 2,345,678 bytes received.",
                                             "5,000 bytes received."}));
  EXPECT_TRUE(services.shellOpened.empty()) << "without RunUpdate nothing is started";
  EXPECT_TRUE(fs::exists(Saved()));
}

TEST_F(WebFileInfoDownloadTest, AFileWithoutTheMakersSignatureForTheOfferedVersionIsNotKept) {
  const testing::TestSigner stranger;
  // `fileFetched` tells the two stages apart. The key, the comment and the format are judged from
  // the signature alone; only a signature for other content needs the file before it can be
  // refused.
  struct Case {
    const char* name;
    ScriptedReply signature;
    std::string shownReason;
    bool fileFetched;
  };
  const Case cases[] = {
      {"signed by another key",
       {200, "OK", stranger.Sign(kUpdateBody, "plenivar 1.0.07")},
       "The signature is not the maker's.",
       false},
      {"changed after signing",
       {200, "OK", signer.Sign("the file as it was signed", "plenivar 1.0.07")},
       "The downloaded file does not carry the maker's signature.",
       true},
      {"another version",
       {200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.08")},
       "The signature is for \"plenivar 1.0.08\", not for plenivar 1.0.07.",
       false},
      {"an older version offered as newer",
       {200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.05")},
       "The signature is for \"plenivar 1.0.05\", not for plenivar 1.0.07.",
       false},
      {"another program",
       {200, "OK", signer.Sign(kUpdateBody, "otherprog 1.0.07")},
       "The signature is for \"otherprog 1.0.07\", not for plenivar 1.0.07.",
       false},
      {"too large",
       {200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.07") + std::string(5000, '\n')},
       "The signature is larger than 4 KiB.",
       false},
      {"not a signature",
       {200, "OK", "<html>Hello</html>"},
       "The signature is not in the minisign format.",
       false},
      {"not found", {404, "Not Found", ""}, "Not Found.", false},
  };
  info.SetOptions({TWfiOption::wfioRunUpdate});
  // Fetches the page before the loop. The counts below then hold only the signature request, and
  // the file request where there is one.
  ASSERT_TRUE(info.GetInfo());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    web.requested.clear();
    // Only the signature changes from round to round; page and file stay good, so a refusal has no
    // other cause.
    web.pages[kSignatureUrl] = c.signature;
    Answer({MessageResult::Yes});
    SaveAs(Saved());
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Download Error"}));
    EXPECT_EQ(services.messages[1].text, DownloadError(c.shownReason));
    EXPECT_EQ(web.requested.size(), c.fileFetched ? 2u : 1u) << "the signature comes first";
    // Checked while the chosen folder is otherwise empty, so a temporary name left behind would
    // fail here too.
    EXPECT_TRUE(FilesIn(chosen).empty());
  }
  EXPECT_TRUE(services.shellOpened.empty());
  EXPECT_FALSE(app.Terminated());

  // An older version signed for what it is is no update at all.
  services.messages.clear();
  // Page, file and signature now agree on 1.0.05, which is below the running 1.0.06. The refusal
  // therefore comes from comparing versions and not from the signature.
  ServePage(kSignatureUrl, kFileUrl, "", "1.0.05");
  web.pages[kSignatureUrl] = {200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.05")};
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), std::vector<std::string>{"No Update Found"});
  // Nor is it fetched when asked for directly.
  EXPECT_FALSE(info.DownloadUpdateTo(Saved().string()));
  EXPECT_EQ(info.LastError(), "Version 1.0.05 is not newer than 1.0.06");
  EXPECT_TRUE(FilesIn(chosen).empty());
}

TEST_F(WebFileInfoDownloadTest, TheSignatureIsCheckedAgainRightBeforeTheStart) {
  // Both options are needed: the exit question is asked only when the program is to end for the
  // update.
  info.SetOptions({TWfiOption::wfioRunUpdate, TWfiOption::wfioExitDuringUpdate});
  std::vector<std::string> steps;
  // The exit question comes after the install question and before the start;
  // here the file changes meanwhile.
  info.OnExitQuery = [&] {
    steps.push_back("exit question");
    // The stream is a temporary and closes at the end of the statement, so the added byte is on
    // disk when the file is checked again.
    std::ofstream(Saved(), std::ios::binary | std::ios::app) << "x";
    return true;
  };
  Answer({MessageResult::Yes, MessageResult::Yes});
  SaveAs(Saved());
  // True although nothing was started: the result speaks of the download, which had passed its own
  // check before the file changed.
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(steps, std::vector<std::string>{"exit question"});
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Install Update", "Error"}));
  EXPECT_EQ(services.messages[2].text,
            "Can not start program.\rThe downloaded file does not carry the maker's signature. "
            "The file has been deleted.");
  EXPECT_TRUE(services.shellOpened.empty());
  // A file that fails the second check is deleted, so it cannot be started by hand later.
  EXPECT_FALSE(fs::exists(Saved()));
  EXPECT_FALSE(app.Terminated());
}

TEST_F(WebFileInfoDownloadTest, TheExitQuestionCanKeepTheProgramAndTheUpdateWaits) {
  info.SetOptions({TWfiOption::wfioRunUpdate, TWfiOption::wfioExitDuringUpdate});
  // A No stops both the start and the end of the program. DownloadUpdate still returns true, as
  // the file has been saved.
  info.OnExitQuery = [] { return false; };
  Answer({MessageResult::Yes, MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_TRUE(services.shellOpened.empty());
  EXPECT_FALSE(app.Terminated());
  EXPECT_EQ(ReadText(Saved()), kUpdateBody) << "the download stays for later";

  // Without the exit the question is not asked.
  info.SetOptions({TWfiOption::wfioRunUpdate});
  Answer({MessageResult::Yes, MessageResult::Yes, MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  // OnExitQuery is still set and would still answer no, so the start shows that it was not asked.
  EXPECT_EQ(services.shellOpened, std::vector<std::string>{Saved().string()});
  EXPECT_FALSE(app.Terminated());
}

TEST_F(WebFileInfoDownloadTest, WhatCannotBeCheckedIsSaidBeforeTheQuestionAndNotFetched) {
  // An address that is not a web address counts the same as a missing line, with the same text.
  const std::pair<const char*, std::string> signatures[] = {
      {"no signature line", ""}, {"not a web address", "file:///etc/plvr107.exe.minisig"}};
  for (const auto& [name, signature] : signatures) {
    SCOPED_TRACE(name);
    services.messages.clear();
    web.requested.clear();
    ServePage(signature);
    // No answers are queued: the box is a warning and not a question, and the dialogue ends with
    // it.
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(Titles(), std::vector<std::string>{"Update Available"});
    EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(services.messages[0].text,
              "Current version is 1.0.06.\rVersion 1.0.07 is available.\rThe update page offers "
              "no signature for the update, so it cannot be checked and is not downloaded.");
    EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  }
  EXPECT_TRUE(services.saveDialogs.empty());
  EXPECT_TRUE(FilesIn(chosen).empty());
}

TEST_F(WebFileInfoDownloadTest, InstallationSettingsThatCannotBeUsedAreSaidAndNothingIsFetched) {
  struct Case {
    std::string homeURL;
    std::string key;
    std::string problem;
  };
  // A bad key and a bad page address each end the dialogue before the first request. The text
  // names the entry and the settings file, so that the user can find the line to change.
  const Case cases[] = {
      {kHome, "RWQ-not-a-key",
       "The maker's key (PublicKey in section [Update] of /opt/plenivar/PLVR.INI) is not a "
       "minisign public key."},
      {"ftp://www.quellstone.example/plvr.htm", signer.PublicKeyLine(),
       "The update page's address \"ftp://www.quellstone.example/plvr.htm\" (HomeURL in section "
       "[Update] of /opt/plenivar/PLVR.INI) is not a web address."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.homeURL + " " + c.key);
    // A new component for each case, so that settings and errors of the case before cannot show
    // through.
    TWebFileInfo fresh(app);
    ApplyMainWindowSettings(fresh, "1.0.06");
    ApplyInstallationSettings(fresh, c.homeURL, c.key, "/opt/plenivar/PLVR.INI");
    // Cleared after the settings are applied, so the two boxes expected below come from
    // DownloadUpdate itself.
    services.messages.clear();
    web.requested.clear();
    EXPECT_FALSE(fresh.DownloadUpdate());
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Settings", "Connection Error"}));
    EXPECT_EQ(services.messages[0].text, c.problem + "\rNothing was fetched.");
    EXPECT_EQ(fresh.LastError(), c.problem);
    EXPECT_TRUE(web.requested.empty());
  }

  // A secure address is a web address too.
  TWebFileInfo secure(app);
  ApplyMainWindowSettings(secure, "1.0.06");
  ApplyInstallationSettings(secure, "HTTPS://www.quellstone.example/plvr.htm",
                            signer.PublicKeyLine(), "PLVR.INI");
  // The scheme is recognised in either letter case, and the address is kept as it was given.
  EXPECT_EQ(secure.HomeURL(), "HTTPS://www.quellstone.example/plvr.htm");
  EXPECT_TRUE(secure.HasPublicKey());
}

TEST_F(WebFileInfoDownloadTest, FailedDownloadsReportTheirReasonAndLeaveNoFile) {
  // `error` is what LastError returns, `shownReason` what the box shows. The box adds a full stop
  // where there is none: "Not Found" becomes "Not Found.", while a text that already ends in one
  // is left alone.
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::function<void(TWebDlProgress&)> whileShowing;
    std::string error;
    std::string shownReason;
  };
  const Case cases[] = {
      {"cancel",
       {200, "OK", kUpdateBody},
       [this](TWebDlProgress& form) {
         // 4096 of the 10006 bytes have arrived when the user cancels, so there is a partial file
         // to clear away.
         web.client->Send(4096);
         form.btnCancel.Click();
         EXPECT_TRUE(form.Cancelled());
       },
       "Connection aborted on request",
       "Connection aborted on request."},
      {"closing the window cancels",
       {200, "OK", kUpdateBody},
       [](TWebDlProgress& form) { form.Close(); },
       "Connection aborted on request",
       "Connection aborted on request."},
      {"not found", {404, "Not Found", "<html>gone</html>"}, nullptr, "Not Found", "Not Found."},
      {"no reason phrase", {503, "", ""}, nullptr, "HTTP status 503", "HTTP status 503."},
      {"connection lost",
       {0, "Connection reset", "part", 2},
       nullptr,
       "Connection reset",
       "Connection reset."},
      {"announced too large",
       {200, "OK", "MZ", 0, (std::int64_t{200} << 20) + 1},
       nullptr,
       "The update file is larger than 200 MiB.",
       "The update file is larger than 200 MiB."},
      {"stalled",
       {200, "OK", kUpdateBody},
       [](TWebDlProgress& form) {
         // Fires the stall timer with no data arriving in between; two ticks are enough to end the
         // download. The loop stops as soon as the form has closed.
         for (int tick = 0; tick < 2 && !form.IsClosed(); ++tick) form.Timers()[0]->Fire();
       },
       "The update server stopped sending the file.",
       "The update server stopped sending the file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    // Page and signature stay as the fixture set them, so the dialogue gets as far as the file in
    // each case.
    web.pages[kFileUrl] = c.reply;
    // A nullptr gives an empty function, and onModal then completes the request itself.
    onProgress = c.whileShowing;
    Answer({MessageResult::Yes});
    SaveAs(Saved());
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Download Error"}));
    EXPECT_EQ(services.messages[1].text, DownloadError(c.shownReason));
    EXPECT_EQ(info.LastError(), c.error);
    EXPECT_TRUE(FilesIn(chosen).empty());
    // The pointer to the progress window must be reset on the failure paths as well, since the
    // window is gone by now.
    EXPECT_EQ(info.ProgressForm(), nullptr);
  }
  EXPECT_TRUE(services.shellOpened.empty());
}

TEST_F(WebFileInfoDownloadTest, AStreamThatKeepsSendingIsNotStalled) {
  info.SetOptions({});
  onProgress = [this](TWebDlProgress& form) {
    // Three ticks, one more than the stalled case needs, each with 1000 new bytes before it. If
    // data did not start the count afresh, the request would have ended by now.
    for (int tick = 0; tick < 3; ++tick) {
      web.client->Send(1000);
      form.Timers()[0]->Fire();
    }
    EXPECT_TRUE(web.client->Running());
    web.client->Complete();
  };
  Answer({MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(ReadText(Saved()), kUpdateBody);
}

TEST_F(WebFileInfoDownloadTest, OnlyWebAddressesAndSafeNamesAreFetched) {
  for (const std::string url : {"file:///etc/passwd", "ftp://www.quellstone.example/plvr107.exe"}) {
    SCOPED_TRACE(url);
    services.messages.clear();
    web.requested.clear();
    ServePage(kSignatureUrl, url);
    Answer({MessageResult::Yes});
    SaveAs(Saved());
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text,
              DownloadError("The download address is not a web address."));
    // Not even the signature is requested: the address of the file is judged first.
    EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  }
  // A name that is not safe is not proposed, and not used for a folder target.
  for (const std::string url :
       {"http://www.quellstone.example/dl/..", "http://www.quellstone.example/dl/"}) {
    SCOPED_TRACE(url);
    ServePage(kSignatureUrl, url);
    // The user cancels the save dialog. Only the name proposed in it matters here.
    services.saveAnswers.push_back(std::nullopt);
    Answer({MessageResult::Yes});
    EXPECT_FALSE(info.DownloadUpdate());
    EXPECT_EQ(services.saveDialogs.back().fileName, "");
    // A target ending in a slash means a folder, so the name has to come from the address. With
    // ".." or nothing as its last part there is none, and the call fails.
    EXPECT_FALSE(info.DownloadUpdateTo(chosen.string() + "/"));
    EXPECT_EQ(info.LastError(), "The update page names no usable file name");
  }
  EXPECT_TRUE(FilesIn(chosen).empty());
}

TEST_F(WebFileInfoDownloadTest, TheSaveDialogsTypeGivesANameWithoutExtensionOne) {
  info.SetOptions({});
  struct Case {
    std::string typed;
    int filter;
    std::string saved;
  };
  // The chosen type adds its extension only where the name has none: "update" becomes
  // "update.EXE", "update.bin" stays. The dot in "sub.d/update" belongs to the folder and does not
  // count.
  const Case cases[] = {
      {"update", 1, "update.EXE"},
      {"update", 2, "update.ZIP"},
      {"update", 3, "update"},
      {"update.bin", 1, "update.bin"},
      {"sub.d/update", 1, "sub.d/update.EXE"},
  };
  fs::create_directories(chosen / "sub.d");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " " + std::to_string(c.filter));
    Answer({MessageResult::Yes});
    SaveAs(chosen / c.typed, c.filter);
    EXPECT_TRUE(info.DownloadUpdate());
    EXPECT_EQ(info.LocalFileName(), (chosen / c.saved).string());
    EXPECT_EQ(ReadText(chosen / c.saved), kUpdateBody);
    // Cleared away so that no later round, nor the replace question below, meets a file from this
    // one.
    fs::remove(chosen / c.saved);
  }

  // Cancel: nothing fetched after the page.
  web.requested.clear();
  Answer({MessageResult::Yes});
  services.saveAnswers.push_back(std::nullopt);
  EXPECT_FALSE(info.DownloadUpdate());
  // The page was fetched in the first round and is kept, so cancelling leaves the list empty.
  EXPECT_TRUE(web.requested.empty());

  // The name the extension makes is asked about as the dialog asks about its own.
  std::ofstream(chosen / "update.EXE") << "the user's own file";
  services.messages.clear();
  // The dialog returned "update", so it could not have asked about "update.EXE". The program has
  // to ask itself, and the No here must leave the user's file as it is.
  Answer({MessageResult::Yes, MessageResult::No});
  SaveAs(chosen / "update");
  EXPECT_FALSE(info.DownloadUpdate());
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Confirm Save As"}));
  EXPECT_EQ(services.messages[1].text,
            (chosen / "update.EXE").string() + " already exists.\rDo you want to replace it?");
  EXPECT_EQ(ReadText(chosen / "update.EXE"), "the user's own file");
  Answer({MessageResult::Yes, MessageResult::Yes});
  SaveAs(chosen / "update");
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(ReadText(chosen / "update.EXE"), kUpdateBody);
}

TEST_F(WebFileInfoDownloadTest, LinksPlantedAtTheNamesUsedAreNeverFollowed) {
  info.SetOptions({});
  // Outside the chosen folder. Writing through either link would change this file, which is how
  // the test notices it.
  const fs::path victim = temp / "victim";
  std::ofstream(victim) << "not to be touched";
  for (const fs::path& link : {chosen / "plvr107.exe.part", chosen / "plvr107.exe"})
    fs::create_symlink(victim, link);
  Answer({MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(ReadText(victim), "not to be touched");
  EXPECT_FALSE(fs::is_symlink(Saved())) << "the link at the chosen name is replaced";
  EXPECT_EQ(ReadText(Saved()), kUpdateBody);
  // Only the link at the final name is replaced. The one at the .part name stays, and the download
  // has to manage without that name.
  EXPECT_TRUE(fs::is_symlink(chosen / "plvr107.exe.part")) << "not ours to remove";
  EXPECT_EQ(FilesIn(chosen).size(), 2u);
}

// A download killed midway leaves <name>.part in the chosen folder; the next
// download to that name removes it first, and leaves only the update.
TEST_F(WebFileInfoDownloadTest, APartFileAKilledDownloadLeftIsRemovedByTheNextDownloadThere) {
  info.SetOptions({});
  std::ofstream(chosen / "plvr107.exe.part", std::ios::binary) << "half an unsigned update";
  // Shows that the clean-up goes by the exact name, here plvr107.exe.part, and not by the ending.
  std::ofstream(chosen / "other.exe.part", std::ios::binary) << "not of this name";
  Answer({MessageResult::Yes});
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(ReadText(Saved()), kUpdateBody);
  EXPECT_FALSE(fs::exists(chosen / "plvr107.exe.part"));
  EXPECT_EQ(FilesIn(chosen).size(), 2u) << "the update and the other name's part file";
}

TEST_F(WebFileInfoDownloadTest, AnswersThatEndTheDialogue) {
  // No to the download: nothing fetched but the page.
  Answer({MessageResult::No});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  EXPECT_TRUE(services.saveDialogs.empty());

  // No to the install: the file stays, nothing starts.
  Answer({MessageResult::Yes, MessageResult::No});
  SaveAs(Saved());
  // Declining the install does not undo the download, so the result is still true.
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_TRUE(fs::exists(Saved()));
  EXPECT_TRUE(services.shellOpened.empty());

  // The shell cannot start it: said so, and the program goes on.
  services.shellOpenSucceeds = false;
  services.messages.clear();
  Answer({MessageResult::Yes, MessageResult::Yes});
  // The file of the part before still lies at this name. It is replaced without a box of the
  // program's own, because the save dialog returned the full name.
  SaveAs(Saved());
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Install Update", "Error"}));
  EXPECT_EQ(services.messages[2].text, "Can not start program.");
  // The program may end only after the shell has started the update; otherwise the user would be
  // left with neither.
  EXPECT_FALSE(app.Terminated());
}

TEST_F(WebFileInfoDownloadTest, NoNewerVersionOrNoPageEndsWithItsBox) {
  // 1.0.6 and the running 1.0.06 are the same version when read as numbers, so there is nothing
  // newer.
  web.pages[kHome].body = Meta("version", "1.0.6");
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), std::vector<std::string>{"No Update Found"});
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);

  services.messages.clear();
  // Without this the page kept from the first call would be used and the missing one would go
  // unnoticed.
  info.SetActive(false);
  web.pages.erase(kHome);
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), std::vector<std::string>{"Connection Error"});
  EXPECT_EQ(services.messages[0].text,
            "Could not retrieve version information from the Internet.\rError: \"Host not "
            "found.\"");
}

TEST_F(WebFileInfoDownloadTest, TheReadMeIsOfferedFetchedAndShownBeforeTheDownload) {
  ServePage(kSignatureUrl, kFileUrl, Meta("readme", kReadMeUrl));
  web.pages[kReadMeUrl] = ScriptedReply{200, "OK", "What is new in 1.0.07"};
  // The Yes is for the read-me and the No for the download, so the call returns false although the
  // read-me was shown.
  Answer({MessageResult::Yes, MessageResult::No});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rWould you like to view "
            "the ReadMe file?");
  EXPECT_EQ(services.modalCaptions,
            (std::vector<std::string>{"Please Wait", "Please Wait", "Read Me"}));
  // Taken from the window's memo by onModal before it closed the window.
  EXPECT_EQ(shownText, "What is new in 1.0.07");
  EXPECT_EQ(services.messages[1].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rDownload the update?");

  // A read-me that cannot be fetched shows no window; the dialogue goes on.
  for (const ScriptedReply& readMe :
       {ScriptedReply{404, "Not Found", ""}, ScriptedReply{200, "OK", std::string(1100000, 'r')}}) {
    // The second reply has status 200 but is 1,100,000 bytes long. It has to end like the 404: a
    // wait window, no read-me window and then the download question.
    SCOPED_TRACE(readMe.status);
    services.messages.clear();
    services.modalCaptions.clear();
    web.pages[kReadMeUrl] = readMe;
    Answer({MessageResult::Yes, MessageResult::No});
    EXPECT_FALSE(info.DownloadUpdate());
    // One wait window only, for the read-me, as the page is still known from the call above.
    EXPECT_EQ(services.modalCaptions, std::vector<std::string>{"Please Wait"});
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Update Available"}));
  }
}

TEST_F(WebFileInfoDownloadTest, AReadMeForTheShellIsOpenedOnlyWhenSignedFromAPrivateFolder) {
  const std::string readMeUrl = "http://www.quellstone.example/whatsnew.html";
  const std::string readMe = "<html>What is new in 1.0.07</html>";
  // Held by pointer so that the test can destroy it before the end and look at what becomes of its
  // folder.
  auto reader = std::make_unique<TWebFileInfo>(app);
  Configure(*reader);
  // Names the page's tag for a read-me that the shell opens, as against the plain one shown in the
  // program's own window.
  reader->InfoTags().ReadMeExtTag = "readmeext";
  ServePage(kSignatureUrl, kFileUrl, Meta("readmeext", readMeUrl));
  web.pages[readMeUrl] = ScriptedReply{200, "OK", readMe};
  // A link where an earlier version put the file, in the shared folder.
  const fs::path victim = temp / "victim";
  std::ofstream(victim) << "not to be touched";
  // If the read-me were written straight into the temporary folder under its own name, this link
  // would send it into `victim`.
  fs::create_symlink(victim, temp / "tmp" / "whatsnew.html");

  struct Case {
    const char* name;
    ScriptedReply signature;
    std::string error;  // empty: opened
  };
  // The signed case has to stay first: it fills `privateFolder`, which the failing cases look
  // into.
  const Case cases[] = {
      {"signed", {200, "OK", signer.Sign(readMe, "plenivar 1.0.07")}, ""},
      {"no signature", {404, "Not Found", ""}, "Can not start program.\rNot Found."},
      {"signed for another file",
       {200, "OK", signer.Sign("another read-me", "plenivar 1.0.07")},
       "Can not start program.\rThe downloaded file does not carry the maker's signature."},
      {"signed by another key",
       {200, "OK", testing::TestSigner().Sign(readMe, "plenivar 1.0.07")},
       "Can not start program.\rThe signature is not the maker's."},
  };
  std::string privateFolder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    services.shellOpened.clear();
    // The read-me's signature is looked for at its own address with ".minisig" added, not at the
    // address in the page's signature line.
    web.pages[readMeUrl + ".minisig"] = c.signature;
    Answer({MessageResult::Yes});
    // True in the failing cases too. What went wrong is told by the box and by the shell not being
    // called.
    EXPECT_TRUE(reader->ShowReadMe(true));
    if (c.error.empty()) {
      ASSERT_EQ(services.shellOpened.size(), 1u);
      const fs::path opened = services.shellOpened[0];
      EXPECT_EQ(opened.filename(), "whatsnew.html");
      // The path is tmp, then the private folder, then whatsnew.html: one level between the shared
      // folder and the file.
      EXPECT_EQ(opened.parent_path().parent_path(), temp / "tmp");
      // Exactly the owner's rights and none for others, so no other user can put a file in the
      // checked one's place.
      EXPECT_EQ(fs::status(opened.parent_path()).permissions(), fs::perms::owner_all);
      EXPECT_EQ(ReadText(opened), readMe);
      privateFolder = opened.parent_path().string();
      EXPECT_EQ(Titles(), std::vector<std::string>{"Update Available"});
    } else {
      EXPECT_TRUE(services.shellOpened.empty());
      ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Error"}));
      EXPECT_EQ(services.messages[1].text, c.error);
      // The failing cases use the same folder and must leave nothing in it; the one entry is the
      // read-me opened in the first case.
      EXPECT_EQ(FilesIn(privateFolder).size(), 1u) << "only the file opened before";
    }
  }
  EXPECT_EQ(ReadText(victim), "not to be touched");
  // Destroying the component removes the private folder along with the read-me in it.
  reader.reset();
  EXPECT_FALSE(fs::exists(privateFolder)) << "removed when the program ends";
}

TEST(SafeFileNameTest, KeepsOnlyASafeLastPart) {
  // Slash, backslash and colon all end a part, and the last part is kept: "C:evil.exe" gives
  // "evil.exe". Leading dots and trailing dots and spaces are then taken off, so "run.exe. . "
  // gives "run.exe".
  const std::pair<const char*, const char*> kept[] = {
      {"plvr107.exe", "plvr107.exe"},
      {"dl/plvr107.exe", "plvr107.exe"},
      {"..\\..\\Startup\\run.exe", "run.exe"},
      {"C:\\Windows\\System32\\evil.dll", "evil.dll"},
      {"C:evil.exe", "evil.exe"},
      // Never a hidden file: the leading dots go.
      {"../../../home/user/.bashrc", "bashrc"},
      {"...plvr107.exe", "plvr107.exe"},
      {"run.exe. . ", "run.exe"},
      {"plvr 1.0.7.zip", "plvr 1.0.7.zip"},
      {"file.exe:stream", "stream"},
  };
  for (const auto& [proposed, name] : kept) EXPECT_EQ(SafeFileName(proposed), name) << proposed;
  // Some have nothing left once dots and spaces are off, others hold characters that Windows does
  // not allow in names. CON, nul and Com1 are its device names, refused in any letter case and
  // with an extension too.
  const char* refused[] = {"",        ".",        "..",        "...", "a/..",          "dl/",
                           "C:",      " ",        "evil?.exe", "a<b", "new\nline.exe", "CON",
                           "nul.txt", "Com1.exe", "a\"b"};
  for (const char* proposed : refused) EXPECT_EQ(SafeFileName(proposed), std::nullopt) << proposed;
}

}  // namespace
}  // namespace plenivar
