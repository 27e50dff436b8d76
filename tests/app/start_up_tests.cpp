// Start-up reads PLVR.INI beside the program and registers the document type;
// whatever those meet, start-up completes.
#include <gtest/gtest.h>

#include "app/program.h"
#include "calculators/prepayment_page.h"
#include "platform/application.h"
#include "support/ini_folder.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  TfrmMain& Start() {
    app = std::make_unique<ui::Application>(services, (ini.Folder() / "plenivar").string());
    program = std::make_unique<Program>(*app);
    program->Start();
    return program->MainWindow();
  }

  IniFolder ini;
  ScriptedServices services;
  std::unique_ptr<ui::Application> app;
  std::unique_ptr<Program> program;
};

TEST_F(StartUpTest, RegistersTheDocumentTypeAndReadsTheIniDefaults) {
  ini.Write("[Ratios]\r\nHRatio=30\r\n[Escrows]\r\nInterimInterestDays=20\r\n");
  TfrmMain& main = Start();
  EXPECT_TRUE(services.messages.empty());
  const std::string exe = (ini.Folder() / "plenivar").string();
  EXPECT_EQ(services.registry.ReadString(ui::RegistryRoot::ClassesRoot, ".plv", ""),
            "plv_auto_file");
  EXPECT_EQ(services.registry.ReadString(ui::RegistryRoot::ClassesRoot,
                                         "plv_auto_file\\shell\\open\\command", ""),
            "\"" + exe + "\" \"%1\"");
  EXPECT_DOUBLE_EQ(main.State().HousingRatio, 30);
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36);
  EXPECT_EQ(main.State().EscrowMonthDefaults[0], 20);
  EXPECT_EQ(main.State().Locks.RatiosLocked, 1);
  EXPECT_EQ(app->HelpFile(), ini.Folder().string() + "/PLVR.hlp");
}

TEST_F(StartUpTest, ARefusedRegistrationIsReportedAndStartUpGoesOn) {
  services.registry.refuseWrites = true;
  TfrmMain& main = Start();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(main.nbkMain().ActivePageName(), "Menu");
  EXPECT_TRUE(main.PrintingAllowed());
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36) << "the INI read still ran";
}

TEST_F(StartUpTest, ABadIniValueIsReportedAndStartUpGoesOn) {
  ini.Write("[Ratios]\r\nHRatio=abc\r\n");
  TfrmMain& main = Start();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "'abc' is not a valid floating point value");
  // The read stopped at the bad key: what follows it keeps the window's zero.
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 0);
  EXPECT_DOUBLE_EQ(main.State().PmiRateTable[0], 0);
  EXPECT_TRUE(main.PrintingAllowed());
  EXPECT_NE(main.State().AmortMortgage, nullptr);
}

}  // namespace
}  // namespace plenivar::testing
