// Writes the fuzz targets' first inputs, each a file the program itself
// writes (or, for the update page, reads): documents of both value sets,
// the PLVR.INI its commands write, and update pages with and without a
// redirect. Usage: plenivar_fuzz_seeds <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "fuzz_support.h"
#include "platform/application.h"
#include "platform/ini_file.h"
#include "platform/regional_settings.h"
#include "settings/ini_keys.h"
#include "storage/document_commands.h"
#include "storage/ini_preferences.h"
#include "support/scripted_services.h"
#include "update/web_file_info_settings.h"

namespace plenivar::fuzz {
namespace {

namespace fs = std::filesystem;

void WriteDocuments(const fs::path& folder) {
  testing::ScriptedServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  Program program(app);
  program.Start();
  TfrmMain& main = program.MainWindow();
  auto save = [&main](const fs::path& path) {
    main.SetCurrentFileName(path.string());
    main.Documents().btnSaveClick(main);
  };
  main.resetMenu().mnuResetAllZeroClick(main);
  save(folder / "zero.plv");
  main.resetMenu().mnuResetAllSamplesClick(main);
  save(folder / "samples.plv");
}

void WriteIniFiles(const fs::path& folder) {
  // The built-in defaults, as the dialog and the two panels write them.
  const ui::RegionalSettings regions[] = {ui::RegionalSettings::UnitedStates(),
                                          ui::RegionalSettings::Germany()};
  const char* names[] = {"us.ini", "de.ini"};
  for (int i = 0; i < 2; ++i) {
    // The first byte chooses the regional settings and the key the target writes.
    const fs::path path = folder / names[i];
    CalculatorState state;
    LoadIniDefaults(state, (folder / "missing.ini").string(), regions[i]);
    ui::IniFile file((folder / "PLVR.INI").string());
    for (auto owner :
         {ini::KeyOwner::PreferencesDialog, ini::KeyOwner::FeePanel, ini::KeyOwner::EscrowPanel})
      ini::WriteOwnedKeys(owner, file, state, regions[i]);
    file.Flush();
    const std::string text = ReadBytes((folder / "PLVR.INI").string());
    fs::remove(folder / "PLVR.INI");
    WriteBytes(path.string(), std::string(1, static_cast<char>(i)) + "2500" + '\0' + text);
  }
}

std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

// The pages, then after '\v' the update file, the trusted comment of its
// signature, and (empty: made by the target) the signature file.
void WriteUpdatePages(const fs::path& folder) {
  const TWfiTags tags = UpdatePageTags();
  const std::string page =
      "<HTML><HEAD>\r\n" + Meta(tags.ProductNameTag, "Plenivar") + Meta(tags.VersionTag, "1.0.07") +
      Meta(tags.DateTag, "May 9, 2001") +
      Meta(tags.DownloadTag, "http://www.quellstone.example/plvr107.exe") +
      Meta(tags.SignatureTag, "http://www.quellstone.example/plvr107.exe.minisig") +
      Meta(tags.ReadMeTag, "http://www.quellstone.example/readme.txt") + "</HEAD></HTML>\r\n";
  const std::string signedUpdate = std::string("\vMZ the update\vplenivar 1.0.07\v");
  WriteBytes((folder / "page.htm").string(), page + signedUpdate);
  WriteBytes(
      (folder / "redirect.htm").string(),
      Meta(tags.RedirectTag, "http://www.quellstone.example/new.htm") + '\f' + page + signedUpdate);
  WriteBytes((folder / "older.htm").string(), page + "\vMZ the update\vplenivar 1.0.05\v");
  WriteBytes((folder / "unsigned.htm").string(),
             page + "\vMZ the update\vplenivar 1.0.07\vuntrusted comment: \nRWQ=\n");
}

}  // namespace
}  // namespace plenivar::fuzz

int main(int argc, char** argv) {
  using namespace plenivar::fuzz;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  for (const char* target : {"document", "ini", "update_page"})
    fs::create_directories(root / target);
  WriteDocuments(root / "document");
  WriteIniFiles(root / "ini");
  WriteUpdatePages(root / "update_page");
  return 0;
}
