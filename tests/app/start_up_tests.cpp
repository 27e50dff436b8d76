// Start-up reads PLVR.INI beside the program and registers the document type;
// whatever those meet, start-up completes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/program.h"
#include "calculators/prepayment_page.h"
#include "platform/application.h"
#include "support/ini_folder.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

// Starts a new program on a folder that may hold PLVR.INI and checks the state, the registrations
// and the messages that start-up leaves. A test prepares the folder and the scripted services
// first and then calls Start(), which builds the application and the program and runs start-up. A
// problem met on the way must give one message while the remaining steps still take place. The
// members are destroyed in reverse order: the program before its application, and both before the
// services and the folder.
class StartUpTest : public ::testing::Test {
 public:
  // The program path lies in the INI folder, which makes that folder the one start-up reads from.
  // For another run in the same test, reset program and then app first; assigning app alone would
  // destroy the application while the old program built on it still exists.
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
  // Program path and %1 are both quoted, so that a path with blanks stays one argument.
  EXPECT_EQ(services.registry.ReadString(ui::RegistryRoot::ClassesRoot,
                                         "plv_auto_file\\shell\\open\\command", ""),
            "\"" + exe + "\" \"%1\"");
  // HRatio=30 replaces the default of 28, while the debt ratio, which the file does not name, gets
  // its default of 36.
  EXPECT_DOUBLE_EQ(main.State().HousingRatio, 30);
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36);
  // InterimInterestDays=20 lands in element 0, whose default is 15.
  EXPECT_EQ(main.State().EscrowMonthDefaults[0], 20);
  EXPECT_EQ(main.State().Locks.RatiosLocked, 1);
  EXPECT_EQ(app->HelpFile(), ini.Folder().string() + "/PLVR.hlp");
}

TEST_F(StartUpTest, ARefusedRegistrationIsReportedAndStartUpGoesOn) {
  services.registry.refuseWrites = true;
  TfrmMain& main = Start();
  // Registration writes more than one key, yet a refusal is reported just once.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(main.nbkMain().ActivePageName(), "Menu");
  EXPECT_TRUE(main.Find("btnPrint")->Enabled());
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36) << "the INI read still ran";
}

// On a freedesktop system the desktop's own files take the registry's place.
TEST_F(StartUpTest, OnAFreedesktopSystemTheDocumentTypeGoesToTheDataFolder) {
  // With this folder set, the document type goes into files below it instead of the registry.
  services.freedesktopDataFolder = (ini.Folder() / "data").string();
  Start();
  EXPECT_TRUE(services.messages.empty());
  std::ifstream entry(ini.Folder() / "data/applications/plenivar.desktop", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(entry), std::istreambuf_iterator<char>()};
  // The leading line break ties the match to the start of a line; %f is the desktop entry's field
  // for a single file.
  EXPECT_NE(text.find("\nExec=\"" + (ini.Folder() / "plenivar").string() + "\" %f\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(std::filesystem::exists(ini.Folder() / "data/mime/packages/plenivar.xml"));
  EXPECT_TRUE(services.registry.values.empty()) << "nothing went to the registry";

  // A data folder that cannot take the files is reported, and start-up goes on.
  program.reset();
  // Comes after the program, which was built on this application.
  app.reset();
  // A regular file stands where the folder should be, so no subfolder can be made below it,
  // whatever the user's rights.
  std::ofstream(ini.Folder() / "blocked", std::ios::binary) << "x";
  services.freedesktopDataFolder = (ini.Folder() / "blocked").string();
  TfrmMain& main = Start();
  // The first start left the list empty, so this message comes from the second one.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_NE(
      services.messages[0].text.find("Unable to write to " + (ini.Folder() / "blocked").string()),
      std::string::npos);
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36) << "the INI read still ran";
  EXPECT_EQ(main.nbkMain().ActivePageName(), "Menu");
}

TEST_F(StartUpTest, ABadIniValueIsReportedAndStartUpGoesOn) {
  ini.Write("[Ratios]\r\nHRatio=abc\r\n");
  TfrmMain& main = Start();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "'abc' is not a valid floating point value");
  // The read stopped at the bad key: what follows it keeps the window's zero.
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 0);
  EXPECT_DOUBLE_EQ(main.State().PmiRateTable[0], 0);
  // The failed read does not cut off the rest of start-up: printing is on and a schedule exists.
  EXPECT_TRUE(main.Find("btnPrint")->Enabled());
  EXPECT_NE(main.State().AmortMortgage, nullptr);
}

// A PLVR.INI that cannot be read is reported, and the run goes on with the
// defaults of a missing file; the file is not replaced.
void ExpectDefaultsFromUnreadableIni(
    StartUpTest& test, const std::function<void(const std::filesystem::path&)>& make) {
  const std::filesystem::path ini = test.ini.Path();
  // remove_all, because an earlier round may have left a folder at this path; make then puts the
  // unreadable thing there.
  std::filesystem::remove_all(ini);
  make(ini);
  // Type, permissions and size are noted before start-up and compared afterwards, to show that it
  // did not replace the file. The size is taken for a regular file only, as file_size fails on a
  // folder.
  const auto before = std::filesystem::status(ini);
  const bool regular = std::filesystem::is_regular_file(before);
  const auto size = regular ? std::filesystem::file_size(ini) : 0;
  test.services.messages.clear();
  TfrmMain& main = test.Start();
  ASSERT_EQ(test.services.messages.size(), 1u);
  EXPECT_EQ(test.services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_NE(test.services.messages[0].text.find(ini.string()), std::string::npos)
      << test.services.messages[0].text;
  // A bad value leaves zeros for the keys after it; an unreadable file must instead give the full
  // set of defaults.
  EXPECT_DOUBLE_EQ(main.State().HousingRatio, 28);
  EXPECT_DOUBLE_EQ(main.State().DebtRatio, 36);
  EXPECT_DOUBLE_EQ(main.State().PmiRateTable[1], 0.0052);
  EXPECT_EQ(main.State().EscrowMonthDefaults, (std::array<std::int32_t, 4>{15, 3, 12, 2}));
  EXPECT_EQ(main.State().Locks, ClosingCostLocks::AllLocked());
  EXPECT_DOUBLE_EQ(main.Prepayment().edtPPCExtraAmount().AsFloat(), 100)
      << "the sample set that a missing DefaultValueSet names";
  EXPECT_EQ(std::filesystem::status(ini).type(), before.type());
  EXPECT_EQ(std::filesystem::status(ini).permissions(), before.permissions());
  if (regular) {
    EXPECT_EQ(std::filesystem::file_size(ini), size);
  }
  // Ends this run so that the caller can start another one on the same fixture, the program going
  // before its application.
  test.program.reset();
  test.app.reset();
}

TEST_F(StartUpTest, AnUnreadableIniFileGivesTheDefaultsAndStaysAsItIs) {
  for (const char* what : {"a folder", "far too large"}) {
    SCOPED_TRACE(what);
    ExpectDefaultsFromUnreadableIni(*this, [what](const std::filesystem::path& path) {
      // The large file is 2 << 20 = 2,097,152 semicolons, a single comment line in INI terms, so
      // its size is the one thing wrong with it.
      if (std::string(what) == "a folder")
        std::filesystem::create_directory(path);
      else
        std::ofstream(path, std::ios::binary) << std::string(2 << 20, ';');
    });
  }
}

TEST_F(StartUpTest, AnIniFileWithoutReadPermissionGivesTheDefaults) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  ExpectDefaultsFromUnreadableIni(*this, [](const std::filesystem::path& path) {
    // The content is valid, so a read that did succeed would show as 30 instead of the default 28.
    std::ofstream(path, std::ios::binary) << "[Ratios]\r\nHRatio=30\r\n";
    // Replaces the whole permission set, so nobody keeps a read bit.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  });
  // The helper has compared the permissions by now, so they may change again.
  std::filesystem::permissions(ini.Path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace plenivar::testing
