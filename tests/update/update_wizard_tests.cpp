// The update wizard with scripted services: the check when it opens, what it
// shows for a newer version, none, and a failed check, and the way to the
// download dialogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/program_version.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"
#include "support/test_signer.h"
#include "update/update_wizard.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

// Runs TfrmUpdate and ShowUpdate against scripted services, with no real window or network.
// Requests from `info` reach a ScriptedHttpClient, which answers from web.pages, and onModal plays
// the user for the modal forms. Activating the wizard starts the check, which opens a wait window,
// and the labels then show the result. `info` keeps a successful result from one wizard to the
// next, so a test that wants a new request calls SetActive(false) first.
const std::string kHome = "http://www.quellstone.example/plvr.htm";

std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

class UpdateWizardTest : public ::testing::Test {
 protected:
  UpdateWizardTest() : app(services, "/opt/plenivar/plenivar"), info(app) {
    app.SetTitle("Plenivar");
    // The caller owns the client. The raw pointer kept in `web` lets onModal finish the request,
    // and always means the client made last.
    services.httpFactory = [this] {
      auto client = std::make_unique<testing::ScriptedHttpClient>(web);
      web.client = client.get();
      return client;
    };
    services.onModal = [this](ui::Form& form) {
      if (form.Name() == "frmUpdate") {
        // The window opens and becomes active, then the user looks and closes it.
        form.Activate();
        if (whileOpen) whileOpen(dynamic_cast<TfrmUpdate&>(form));
        form.Close();
        return;
      }
      // A form other than the wizard is taken for a wait window: completing the pending request is
      // what ends it.
      web.client->Complete();
    };
    ApplyMainWindowSettings(info, "1.0.06");
    info.SetHomeURL(kHome);
  }
  void Serve(const std::string& body) { web.pages[kHome] = {200, "OK", body}; }

  // Declared in order of use: `app` is built on `services` and `info` on `app`. Destruction runs
  // the other way, so `info` goes before what it refers to.
  testing::ScriptedServices services;
  ui::Application app;
  testing::ScriptedWeb web;
  TWebFileInfo info;
  std::function<void(TfrmUpdate&)> whileOpen;
};

TEST_F(UpdateWizardTest, OpensWithTheRunningVersionAndNothingKnown) {
  // Constructed but not activated, so the labels still hold their first texts and no request has
  // gone out.
  TfrmUpdate wizard(app, info);
  EXPECT_EQ(wizard.Caption(), "Quellstone Software's Update Wizard");
  EXPECT_EQ(wizard.ClientWidth(), 411);
  EXPECT_EQ(wizard.ClientHeight(), 220);
  EXPECT_EQ(wizard.lblCurrentVersion.Caption(), kProgramVersion);
  EXPECT_EQ(wizard.lblCurrentCompileDate.Caption(), "May 9, 2000");
  EXPECT_EQ(wizard.lblApplicationName.Caption(), " Plenivar");
  EXPECT_EQ(wizard.lblUpdateStatus.Caption(), "Update Status:  Unknown");
  EXPECT_EQ(wizard.lblVersion.Caption(), "Status Unknown");
  EXPECT_FALSE(wizard.btnRetrieveUpdate.Visible());
  EXPECT_FALSE(wizard.btnCheckForUpdate.Visible());
  EXPECT_FALSE(wizard.lblReadMe.Visible());
  EXPECT_FALSE(wizard.lblURL.Visible());
  EXPECT_EQ(wizard.btnClose.Caption(), " &Close Update Wizard");
  EXPECT_TRUE(web.requested.empty()) << "the check waits until the window is open";
}

TEST_F(UpdateWizardTest, ShowsWhatTheCheckFound) {
  struct Case {
    const char* page;
    const char* status;
    const char* version;
    bool retrieve;
  };
  // Version fields count as numbers, so 1.0.6 equals the running 1.0.06 and is no update. Without
  // a version line the label stays empty, while date and addresses are still shown.
  const Case cases[] = {
      {"1.0.07", "Update Information", "1.0.07", true},
      {"1.0.06", "No Updated Version Available", "1.0.06", false},
      {"1.0.6", "No Updated Version Available", "1.0.6", false},
      {nullptr, "No Updated Version Available", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page ? c.page : "no version line");
    Serve((c.page ? Meta("version", c.page) : "") + Meta("date", "September 19, 2000") +
          Meta("url", "http://www.quellstone.example/dl/plvr107.exe") +
          Meta("readme", "http://www.quellstone.example/readme.txt"));
    // Drops the result of the round before; otherwise the new wizard would show the previous page.
    info.SetActive(false);
    TfrmUpdate wizard(app, info);
    wizard.Activate();
    EXPECT_EQ(wizard.lblUpdateStatus.Caption(), c.status);
    EXPECT_EQ(wizard.lblUpdateStatus.FontColor(), ui::Color::Red);
    EXPECT_EQ(wizard.lblVersion.Caption(), c.version);
    EXPECT_EQ(wizard.lblVersion.FontColor(), ui::Color::Blue);
    EXPECT_EQ(wizard.lblDate.Caption(), "September 19, 2000");
    EXPECT_EQ(wizard.lblURL.Caption(), "http://www.quellstone.example/dl/plvr107.exe");
    EXPECT_EQ(wizard.lblReadMe.Caption(), "http://www.quellstone.example/readme.txt");
    EXPECT_EQ(wizard.btnRetrieveUpdate.Visible(), c.retrieve);
    EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(UpdateWizardTest, AFailedCheckKeepsEverythingUnknownAndSaysWhy) {
  // No page is served, so the check fails with "Host not found".
  TfrmUpdate wizard(app, info);
  wizard.Activate();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Plain);
  EXPECT_EQ(services.messages[0].text, "Get Info failed due to:\r\nHost not found");
  EXPECT_EQ(wizard.lblUpdateStatus.Caption(), "Update Status:  Unknown");
  EXPECT_EQ(wizard.lblVersion.Caption(), "Status Unknown");
  EXPECT_EQ(wizard.lblVersion.FontColor(), ui::Color::Silver);
  EXPECT_FALSE(wizard.btnRetrieveUpdate.Visible());
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
}

TEST_F(UpdateWizardTest, ChecksOnceWhenOpenedAndAgainOnlyAfterAFailure) {
  Serve(Meta("version", "1.0.07"));
  // Runs in both openings, which makes four activations in all against a single request.
  whileOpen = [](TfrmUpdate& wizard) {
    wizard.Activate();  // a box the check opened has closed
    EXPECT_TRUE(wizard.btnRetrieveUpdate.Visible());
  };
  ShowUpdate(app, info);
  ShowUpdate(app, info);
  EXPECT_EQ(web.requested.size(), 1u) << "a successful check is kept for the run";
  EXPECT_EQ(services.modalForms,
            (std::vector<std::string>{"frmUpdate", "frmWebFileInfoWait", "frmUpdate"}));
  EXPECT_EQ(services.processMessagesCalls, 2);

  // Forgets the kept result. With no page left both openings fail, adding two requests to the
  // first: 1 + 2 = 3.
  info.SetActive(false);
  web.pages.clear();
  // The hook expects a visible retrieve button, which a failed check does not show.
  whileOpen = nullptr;
  ShowUpdate(app, info);
  ShowUpdate(app, info);
  EXPECT_EQ(web.requested.size(), 3u) << "after a failure each opening asks again";
}

TEST_F(UpdateWizardTest, RetrieveRunsTheDialogueWithoutANewRequest) {
  Serve(Meta("version", "1.0.07") + Meta("readme", "http://www.quellstone.example/readme.txt") +
        Meta("signature", "http://www.quellstone.example/plvr107.exe.minisig"));
  // The page needs its signature line for the second box to be a question; without one it would
  // say that the update cannot be checked. The key may be a random one, as nothing is downloaded.
  info.SetPublicKey(testing::TestSigner().PublicKeyLine());
  // The first No declines the read-me, the second the download.
  services.messageAnswers = {ui::MessageResult::No, ui::MessageResult::No};
  whileOpen = [](TfrmUpdate& wizard) { wizard.btnRetrieveUpdate.Click(); };
  ShowUpdate(app, info);
  EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rWould you like to view "
            "the ReadMe file?");
  EXPECT_EQ(services.messages[1].text,
            "Current version is 1.0.06.\rVersion 1.0.07 is available.\rDownload the update?");
}

}  // namespace
}  // namespace plenivar
