// An update that ends the program: the main window's WebFileInfo takes its
// settings from PLVR.INI, and the save question comes before the update
// starts; a save that fails keeps the program and starts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "platform/application.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"
#include "support/temp_folder.h"
#include "support/test_signer.h"
#include "update/web_file_info.h"

namespace plenivar::testing {
namespace {

namespace fs = std::filesystem;
using ui::MessageResult;

// Plays a whole update with scripted web pages and answers, from the settings in PLVR.INI to the
// end of the program. The fixture writes the INI file, publishes a page, an update and its
// signature, and then starts the program; its test runs the update with three outcomes of the save
// question. The two tests without the fixture look at unusable settings and at a missing INI file.
// Page, file and signature have to match one another and the signer's key in the INI file.
const std::string kHome = "http://updates.example/plvr.htm";
const std::string kFileUrl = "http://updates.example/plvr107.exe";
// These exact bytes are both served and signed; serving anything else would no longer match the
// signature.
const std::string kUpdateBody = "the signed update";

class UpdateExitTest : public ::testing::Test {
 protected:
  UpdateExitTest() : app(services, (folder / "plenivar").string()) {
    fs::create_directories(folder / "Downloads");
    // The program object exists already, but the settings are read in Start(), so writing the file
    // here is early enough. The temporary stream closes at the end of the statement, which puts
    // the text on disk.
    std::ofstream(folder / "PLVR.INI", std::ios::binary)
        << "[Update]\r\nHomeURL=" << kHome << "\r\nPublicKey=" << signer.PublicKeyLine() << "\r\n";
    services.tempFolder = folder.string() + "/";
    services.httpFactory = [this] {
      auto client = std::make_unique<ScriptedHttpClient>(web);
      // Keeps a plain pointer for Complete(); ownership leaves with the returned unique_ptr, so
      // the pointer holds only as long as the receiver keeps the client.
      web.client = client.get();
      return client;
    };
    // Completes the scripted request while a modal form is up.
    services.onModal = [this](ui::Form&) { web.client->Complete(); };
    // The page announces version 1.0.07 and gives the addresses of the file and of its signature;
    // the text passed to Sign() names the same version.
    web.pages[kHome] = {200, "OK",
                        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.07\">\r\n"
                        "<META HTTP-EQUIV=\"url\" CONTENT=\"" +
                            kFileUrl +
                            "\">\r\n"
                            "<META HTTP-EQUIV=\"signature\" CONTENT=\"" +
                            kFileUrl + ".minisig\">\r\n"};
    web.pages[kFileUrl] = {200, "OK", kUpdateBody};
    web.pages[kFileUrl + ".minisig"] = {200, "OK", signer.Sign(kUpdateBody, "plenivar 1.0.07")};
    program.Start();
    program.MainWindow().Activate();
    services.messages.clear();
  }
  TfrmMain& main() { return program.MainWindow(); }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& m : services.messages) titles.push_back(m.title);
    return titles;
  }

  // The order of declaration counts: folder refers into temp, app's path is made from folder, and
  // program is built on app.
  const TempFolder temp{"plenivar_update_exit"};
  const fs::path& folder = temp.Path();
  TestSigner signer;
  ScriptedServices services;
  ScriptedWeb web;
  ui::Application app;
  Program program{app};
};

TEST_F(UpdateExitTest, TheSaveQuestionComesBeforeTheUpdateEndsTheProgram) {
  EXPECT_EQ(main().WebFileInfo().HomeURL(), kHome) << "from PLVR.INI";
  int endings = 0;
  app.OnTerminate = [&] { ++endings; };
  struct Case {
    const char* name;
    fs::path document;
    MessageResult answer;
    bool saved;
    bool started;
  };
  // The folder "gone" is not created, so a save into it fails. Answering No still starts the
  // update; only the failed save holds it back.
  const Case cases[] = {
      {"yes", folder / "house.plv", MessageResult::Yes, true, true},
      {"no", folder / "house.plv", MessageResult::No, false, true},
      {"a failing save", folder / "gone" / "house.plv", MessageResult::Yes, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves house.plv behind, which would make the second look as if it had saved.
    // Removing a file that does not exist is no error.
    fs::remove(c.document);
    services.messages.clear();
    services.shellOpened.clear();
    endings = 0;
    main().SetCurrentFileName(c.document.string());
    // Used in order: the first question, the install question and the save question.
    services.messageAnswers = {MessageResult::Yes, MessageResult::Yes, c.answer};
    services.saveAnswers = {(folder / "Downloads" / "plvr107.exe").string()};
    // True in the failing case as well, so the result does not tell whether the update was
    // started; shellOpened does.
    EXPECT_TRUE(main().WebFileInfo().DownloadUpdate());
    ASSERT_GE(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[1].text,
              "Do you want to install the update now?\rThis will close Plenivar.");
    EXPECT_EQ(services.messages[2].text, "Save changes to " + c.document.string());
    EXPECT_EQ(fs::exists(c.document), c.saved);
    EXPECT_EQ(!services.shellOpened.empty(), c.started);
    // A started update ends the program once; a failed save must not end it at all.
    EXPECT_EQ(endings, c.started ? 1 : 0);
    if (!c.started) {
      ASSERT_EQ(services.messages.size(), 4u) << "the failed save is reported";
      EXPECT_FALSE(main().IsClosed());
    }
  }
}

TEST(UpdateSettingsAtStartUpTest, AKeyOrAddressInPLVRINIThatCannotBeUsedIsSaidAndNothingFetched) {
  // The first pair has a usable address with a broken key, the second an address that lacks its
  // scheme.
  const std::pair<std::string, std::string> settings[] = {
      {"HomeURL=http://updates.example/plvr.htm\r\nPublicKey=RWQnot+a+key", "PublicKey"},
      {"HomeURL=updates.example/plvr.htm", "HomeURL"},
  };
  for (const auto& [lines, key] : settings) {
    SCOPED_TRACE(lines);
    ScriptedServices services;
    ScriptedWeb web;
    services.httpFactory = [&web] { return std::make_unique<ScriptedHttpClient>(web); };
    const TempFolder temp("plenivar_bad_ini");
    const fs::path& folder = temp.Path();
    std::ofstream(folder / "PLVR.INI", std::ios::binary) << "[Update]\r\n" << lines << "\r\n";
    ui::Application app(services, (folder / "plenivar").string());
    Program program{app};
    program.Start();
    // Drops what start-up reported, so the first message left comes from DownloadUpdate().
    services.messages.clear();
    EXPECT_FALSE(program.MainWindow().WebFileInfo().DownloadUpdate());
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages[0].title, "Update Settings");
    const std::string& text = services.messages[0].text;
    // Key, section and file path must appear together, so that the user can find the line to
    // correct.
    EXPECT_NE(text.find(key + " in section [Update] of " + (folder / "PLVR.INI").string()),
              std::string::npos)
        << text;
    // No request at all: the settings are checked before anything is fetched.
    EXPECT_TRUE(web.requested.empty());
  }
}

TEST(UpdateSettingsAtStartUpTest, WithoutPLVRINIThePageAndKeyAreTheBuiltInOnes) {
  ScriptedServices services;
  const TempFolder temp("plenivar_no_ini");
  const fs::path& folder = temp.Path();
  // The folder holds no PLVR.INI, so address and key cannot come from a file.
  ui::Application app(services, (folder / "plenivar").string());
  Program program{app};
  program.Start();
  TWebFileInfo& info = program.MainWindow().WebFileInfo();
  EXPECT_EQ(info.HomeURL(), "http://www.quellstone.example/plvr.htm");
  EXPECT_TRUE(info.HasPublicKey()) << "the built-in key decodes";
}

}  // namespace
}  // namespace plenivar::testing
