// The download and install dialogue with a scripted web: the questions, the
// progress window meeting the data, cancel, failures, the size bound, the
// stall limit, the checksum that guards the start and the safe file name.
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
#include "update/sha256.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedReply;

const std::string kHome = "http://www.quellstone.example/plvr.htm";
const std::string kFileUrl = "http://www.quellstone.example/dl/plvr107.exe";
const std::string kReadMeUrl = "http://www.quellstone.example/readme.txt";
constexpr const char* kProgressForm = "frmWebDlProgress";
const std::string kUpdateBody = std::string(10000, 'U') + "update";

std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class WebFileInfoDownloadTest : public ::testing::Test {
 protected:
  WebFileInfoDownloadTest()
      : temp(fs::temp_directory_path() /
             ("plenivar_dl_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        app(services, "/opt/plenivar/plenivar"),
        info(app) {
    fs::remove_all(temp);
    fs::create_directories(temp);
    services.tempFolder = temp.string() + "/";
    app.SetTitle("Plenivar");
    services.httpFactory = [this] {
      auto client = std::make_unique<testing::ScriptedHttpClient>(web);
      web.client = client.get();
      return client;
    };
    services.onModal = [this](ui::Form& form) {
      if (form.Name() == kProgressForm && onProgress) {
        onProgress(dynamic_cast<TWebDlProgress&>(form));
      } else if (form.Name() == kProgressForm || form.Name() == "frmWebFileInfoWait") {
        web.client->Complete();
      } else {
        shownText = form.Get<ui::Memo>("memReadMe").Text();
        form.Close();
      }
      EXPECT_TRUE(form.IsClosed()) << form.Name();
    };
    ApplyMainWindowSettings(info, "1.0.06");
    info.OnDownloadProgress = [this](ui::Component&, int received, int size) {
      progress.push_back({received, size});
    };
    ServePage(Sha256::Hex(Sha256::Of(kUpdateBody)));
    web.pages[kFileUrl] = ScriptedReply{200, "OK", kUpdateBody};
  }
  ~WebFileInfoDownloadTest() override { fs::remove_all(temp); }

  void ServePage(const std::string& checksum, const std::string& url = kFileUrl,
                 const std::string& extra = "") {
    web.pages[kHome] =
        ScriptedReply{200, "OK",
                      Meta("version", "1.0.07") + Meta("url", url) +
                          (checksum.empty() ? "" : Meta("sha256", checksum)) + extra};
  }
  void Answer(std::initializer_list<ui::MessageResult> answers) {
    services.messageAnswers.assign(answers.begin(), answers.end());
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& m : services.messages) titles.push_back(m.title);
    return titles;
  }
  std::vector<fs::path> FilesInTemp() const {
    return {fs::directory_iterator(temp), fs::directory_iterator()};
  }
  fs::path Saved() const { return temp / "plvr107.exe"; }

  fs::path temp;
  testing::ScriptedServices services;
  ui::Application app;
  testing::ScriptedWeb web;
  TWebFileInfo info;
  std::function<void(TWebDlProgress&)> onProgress;
  std::vector<std::pair<int, int>> progress;
  std::string shownText;
};

using ui::MessageResult;

TEST_F(WebFileInfoDownloadTest, ANewerVersionIsDownloadedCheckedAndStarted) {
  info.SetOptions({TWfiOption::wfioRunUpdate, TWfiOption::wfioExitDuringUpdate});
  Answer({MessageResult::Yes, MessageResult::Yes});
  EXPECT_TRUE(info.DownloadUpdate());

  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Install Update"}));
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rDownload the update?");
  EXPECT_EQ(services.messages[1].text,
            "Do you want to install the update now?\rThis will close Plenivar.");
  EXPECT_EQ(services.modalCaptions, (std::vector<std::string>{"Please Wait", "Download Progress"}));
  EXPECT_TRUE(services.saveDialogs.empty()) << "the update goes to the temporary folder";
  EXPECT_EQ(info.LocalFileName(), Saved().string());
  EXPECT_EQ(ReadFile(Saved()), kUpdateBody);
  EXPECT_EQ(FilesInTemp(), std::vector<fs::path>{Saved()}) << "no temporary name left";
  EXPECT_EQ(services.shellOpened, std::vector<std::string>{Saved().string()});
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(info.ProgressForm(), nullptr);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), std::make_pair(10006, 10006));
  EXPECT_EQ(progress.front(), std::make_pair(4096, 10006));
}

TEST_F(WebFileInfoDownloadTest, TheProgressWindowShowsCountsAndNeverMovesBack) {
  info.SetOptions({});
  Answer({MessageResult::Yes});
  std::vector<std::string> texts;
  onProgress = [&](TWebDlProgress& form) {
    EXPECT_EQ(form.lblDownloading.Caption(), "Downloading Update");
    web.client->Send(4096);
    texts.push_back(form.lblProgress.Caption());
    EXPECT_EQ(form.pbarProgress.Position(), 40);
    info.ShowDownloadProgress(1234567, 2345678);
    texts.push_back(form.lblProgress.Caption());
    EXPECT_EQ(form.pbarProgress.Position(), 52);
    info.ShowDownloadProgress(10, 2345678);
    EXPECT_EQ(form.pbarProgress.Position(), 52) << "the bar never moves back";
    info.ShowDownloadProgress(5000, -1);
    texts.push_back(form.lblProgress.Caption());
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

TEST_F(WebFileInfoDownloadTest, ADownloadThatDoesNotMatchItsChecksumIsDeletedNotStarted) {
  ServePage(Sha256::Hex(Sha256::Of("another file")));
  Answer({MessageResult::Yes, MessageResult::Yes});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Error"}));
  EXPECT_EQ(services.messages[1].kind, ui::MessageKind::Warning);
  EXPECT_EQ(services.messages[1].text,
            "Can not start program.\rThe downloaded file does not match the checksum on the "
            "update page, so it has been deleted.");
  EXPECT_TRUE(services.shellOpened.empty());
  EXPECT_TRUE(FilesInTemp().empty());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(WebFileInfoDownloadTest, TheCheckBeforeTheStartDeletesAChangedFile) {
  info.SetOptions({});
  Answer({MessageResult::Yes});
  ASSERT_TRUE(info.DownloadUpdate());
  EXPECT_TRUE(info.CheckUpdateFile(Saved().string()));
  std::ofstream(Saved(), std::ios::app) << "x";
  EXPECT_FALSE(info.CheckUpdateFile(Saved().string()));
  EXPECT_FALSE(fs::exists(Saved()));
}

TEST_F(WebFileInfoDownloadTest, WithoutAChecksumNothingIsDownloaded) {
  for (const std::string& checksum : {std::string(), std::string("not-a-checksum")}) {
    services.messages.clear();
    web.requested.clear();
    ServePage(checksum);
    info.SetActive(false);
    Answer({MessageResult::Yes});
    EXPECT_FALSE(info.DownloadUpdate());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Download Error"}));
    EXPECT_EQ(services.messages[1].text,
              "The update page names no checksum for the update file, so the update cannot be "
              "checked.\rNothing was downloaded.");
    EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  }
  EXPECT_TRUE(FilesInTemp().empty());
}

TEST_F(WebFileInfoDownloadTest, FailedDownloadsReportTheirReasonAndLeaveNoFile) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::function<void(TWebDlProgress&)> whileShowing;
    std::string error;
  };
  const Case cases[] = {
      {"cancel",
       {200, "OK", kUpdateBody},
       [this](TWebDlProgress& form) {
         web.client->Send(4096);
         form.btnCancel.Click();
         EXPECT_TRUE(form.Cancelled());
       },
       "Connection aborted on request"},
      {"closing the window cancels",
       {200, "OK", kUpdateBody},
       [](TWebDlProgress& form) { form.Close(); },
       "Connection aborted on request"},
      {"not found", {404, "Not Found", "<html>gone</html>"}, nullptr, "Not Found"},
      {"no reason phrase", {503, "", ""}, nullptr, "HTTP status 503"},
      {"connection lost", {0, "Connection reset", "part", 2}, nullptr, "Connection reset"},
      {"announced too large",
       {200, "OK", "MZ", 0, (std::int64_t{200} << 20) + 1},
       nullptr,
       "The update file is larger than 200 MiB."},
      {"stalled",
       {200, "OK", kUpdateBody},
       [](TWebDlProgress& form) {
         for (int tick = 0; tick < 2 && !form.IsClosed(); ++tick) form.Timers()[0]->Fire();
       },
       "The update server stopped sending the file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    web.pages[kFileUrl] = c.reply;
    onProgress = c.whileShowing;
    Answer({MessageResult::Yes});
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Download Error"}));
    EXPECT_EQ(services.messages[1].text,
              "Error occurred while downloading update.\rError: \"" + c.error + ".\"");
    EXPECT_EQ(info.LastError(), c.error);
    EXPECT_TRUE(FilesInTemp().empty());
    EXPECT_EQ(info.ProgressForm(), nullptr);
  }
  EXPECT_TRUE(services.shellOpened.empty());
}

TEST_F(WebFileInfoDownloadTest, AStreamThatKeepsSendingIsNotStalled) {
  info.SetOptions({});
  onProgress = [this](TWebDlProgress& form) {
    for (int tick = 0; tick < 3; ++tick) {
      web.client->Send(1000);
      form.Timers()[0]->Fire();
    }
    EXPECT_TRUE(web.client->Running());
    web.client->Complete();
  };
  Answer({MessageResult::Yes});
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(ReadFile(Saved()), kUpdateBody);
}

TEST_F(WebFileInfoDownloadTest, OnlyWebAddressesAndSafeNamesAreFetched) {
  const std::pair<std::string, std::string> cases[] = {
      {"file:///etc/passwd", "The download address is not a web address."},
      {"ftp://www.quellstone.example/plvr107.exe", "The download address is not a web address."},
      {"http://www.quellstone.example/dl/..", "The update page names no usable file name"},
      {"http://www.quellstone.example/dl/", "The update page names no usable file name"},
  };
  for (const auto& [url, error] : cases) {
    SCOPED_TRACE(url);
    services.messages.clear();
    web.requested.clear();
    ServePage(Sha256::Hex(Sha256::Of(kUpdateBody)), url);
    info.SetActive(false);
    Answer({MessageResult::Yes});
    EXPECT_FALSE(info.DownloadUpdate());
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text,
              "Error occurred while downloading update.\rError: \"" + error + ".\"");
    EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  }
}

TEST_F(WebFileInfoDownloadTest, AnExistingFileOutsideTheTemporaryFolderIsNotOverwritten) {
  ASSERT_TRUE(info.GetInfo());
  const fs::path elsewhere = temp / "documents";
  fs::create_directories(elsewhere);
  services.tempFolder = (temp / "tmp").string() + "/";
  fs::create_directories(temp / "tmp");
  const fs::path mine = elsewhere / "plvr107.exe";
  std::ofstream(mine) << "the user's own file";
  EXPECT_FALSE(info.DownloadUpdateTo(mine.string()));
  EXPECT_EQ(info.LastError(), "The file " + mine.string() + " already exists");
  EXPECT_EQ(ReadFile(mine), "the user's own file");

  // In the temporary folder an older download of ours is replaced.
  std::ofstream(temp / "tmp" / "plvr107.exe") << "old";
  EXPECT_TRUE(info.DownloadUpdateTo(services.tempFolder));
  EXPECT_EQ(ReadFile(temp / "tmp" / "plvr107.exe"), kUpdateBody);
}

TEST_F(WebFileInfoDownloadTest, AnswersThatEndTheDialogue) {
  // No to the download: nothing fetched but the page.
  Answer({MessageResult::No});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(web.requested, std::vector<std::string>{kHome});

  // No to the install: the file stays, nothing starts.
  Answer({MessageResult::Yes, MessageResult::No});
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_TRUE(fs::exists(Saved()));
  EXPECT_TRUE(services.shellOpened.empty());

  // The shell cannot start it: said so, and the program goes on.
  services.shellOpenSucceeds = false;
  services.messages.clear();
  Answer({MessageResult::Yes, MessageResult::Yes});
  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Install Update", "Error"}));
  EXPECT_EQ(services.messages[2].text, "Can not start program.");
  EXPECT_FALSE(app.Terminated());
}

TEST_F(WebFileInfoDownloadTest, NoNewerVersionOrNoPageEndsWithItsBox) {
  web.pages[kHome].body = Meta("version", "1.0.6");
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), std::vector<std::string>{"No Update Found"});
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);

  services.messages.clear();
  info.SetActive(false);
  web.pages.erase(kHome);
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(Titles(), std::vector<std::string>{"Connection Error"});
  EXPECT_EQ(services.messages[0].text,
            "Could not retrieve version information from the Internet.\rError: \"Host not "
            "found.\"");
}

TEST_F(WebFileInfoDownloadTest, TheReadMeIsOfferedFetchedAndShownBeforeTheDownload) {
  ServePage(Sha256::Hex(Sha256::Of(kUpdateBody)), kFileUrl, Meta("readme", kReadMeUrl));
  web.pages[kReadMeUrl] = ScriptedReply{200, "OK", "What is new in 1.0.07"};
  Answer({MessageResult::Yes, MessageResult::No});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rWould you like to view "
            "the ReadMe file?");
  EXPECT_EQ(services.modalCaptions,
            (std::vector<std::string>{"Please Wait", "Please Wait", "Read Me"}));
  EXPECT_EQ(shownText, "What is new in 1.0.07");
  EXPECT_EQ(services.messages[1].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rDownload the update?");

  // A read-me that cannot be fetched shows no window; the dialogue goes on.
  services.messages.clear();
  services.modalCaptions.clear();
  web.pages[kReadMeUrl] = ScriptedReply{404, "Not Found", ""};
  Answer({MessageResult::Yes, MessageResult::No});
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_EQ(services.modalCaptions, std::vector<std::string>{"Please Wait"});
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Update Available", "Update Available"}));
}

TEST(SafeFileNameTest, KeepsOnlyASafeLastPart) {
  const std::pair<const char*, const char*> kept[] = {
      {"plvr107.exe", "plvr107.exe"},
      {"dl/plvr107.exe", "plvr107.exe"},
      {"..\\..\\Startup\\run.exe", "run.exe"},
      {"C:\\Windows\\System32\\evil.dll", "evil.dll"},
      {"C:evil.exe", "evil.exe"},
      {"../../../home/user/.bashrc", ".bashrc"},
      {"run.exe. . ", "run.exe"},
      {"plvr 1.0.7.zip", "plvr 1.0.7.zip"},
      {"file.exe:stream", "stream"},
  };
  for (const auto& [proposed, name] : kept) EXPECT_EQ(SafeFileName(proposed), name) << proposed;
  const char* refused[] = {"",        ".",        "..",        "...", "a/..",          "dl/",
                           "C:",      " ",        "evil?.exe", "a<b", "new\nline.exe", "CON",
                           "nul.txt", "Com1.exe", "a\"b"};
  for (const char* proposed : refused) EXPECT_EQ(SafeFileName(proposed), std::nullopt) << proposed;
}

}  // namespace
}  // namespace plenivar
