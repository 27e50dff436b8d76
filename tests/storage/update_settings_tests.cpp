// The section [Update] of PLVR.INI: each key's value, or its built-in one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "storage/ini_path.h"
#include "storage/update_settings.h"
#include "support/temp_folder.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;

TEST(UpdateSettingsTest, EachKeyOrItsBuiltInValue) {
  const testing::TempFolder temp("plenivar_update_ini");
  const fs::path& folder = temp.Path();
  const std::string path = IniPath(folder.string() + "/");
  const UpdateSettings defaults = DefaultUpdateSettings();
  EXPECT_EQ(defaults.homeURL, "http://www.quellstone.example/plvr.htm");
  EXPECT_FALSE(defaults.publicKey.empty());

  struct Case {
    const char* name;
    std::string file;
    std::string homeURL;
    std::string publicKey;
  };
  // In "both keys" the section and key names are found whatever their letter case, and the blanks
  // around the URL are trimmed. A blank value counts as missing, and each key falls back on its
  // own, as "one key" shows.
  const Case cases[] = {
      {"no file", "", defaults.homeURL, defaults.publicKey},
      {"both keys",
       "[GeneralValues]\r\nLoan=1\r\n[update]\r\nhomeurl = https://updates.example/p.htm \r\n"
       "PublicKey=RWQkey\r\n",
       "https://updates.example/p.htm", "RWQkey"},
      {"empty values", "[Update]\r\nHomeURL=\r\nPublicKey=  \r\n", defaults.homeURL,
       defaults.publicKey},
      {"one key", "[Update]\r\nPublicKey=RWQother\r\n", defaults.homeURL, "RWQother"},
      {"another section's keys", "[Other]\r\nHomeURL=http://x.example/\r\n", defaults.homeURL,
       defaults.publicKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file; `remove` just returns false when there is none.
    fs::remove(path);
    // Binary mode keeps the CR LF pairs as written on every platform. The temporary stream closes
    // at the end of the statement, so the bytes are in the file before it is read.
    if (!c.file.empty()) std::ofstream(path, std::ios::binary) << c.file;
    const UpdateSettings read = ReadUpdateSettings(path);
    EXPECT_EQ(read.homeURL, c.homeURL);
    EXPECT_EQ(read.publicKey, c.publicKey);
    if (c.file.empty()) {
      EXPECT_FALSE(fs::exists(path)) << "reading creates nothing";
    }
  }
}

}  // namespace
}  // namespace plenivar
