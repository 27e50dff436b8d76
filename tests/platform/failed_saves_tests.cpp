// Saves that fail: on a file system with no room left, by blocks or by
// inodes, the old file stays as it was and the message says why, whether the
// save goes through a temporary file or is written in place; a file that a
// killed write in place left unfinished is put back from its copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/file_error.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace plenivar::ui {
namespace {

namespace fs = std::filesystem;
using testing::SmallFileSystem;
using testing::TempFolder;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The message of the save's refusal; empty when it did not fail.
std::string Refusal(const fs::path& path, const std::string& bytes) {
  try {
    WriteWholeFile(path.string(), bytes);
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

// The user's private data folder, where copies go that cannot lie beside
// their file, is the test's own.
class FailedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("XDG_DATA_HOME");
    if (saved) saved_ = saved;
    hadData_ = saved != nullptr;
    UseDataFolder(data_.Path());
  }
  void TearDown() override {
    if (hadData_)
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  static void UseDataFolder(const fs::path& folder) {
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }

  TempFolder data_{"plenivar_data"};
  // An old document of two kilobytes, a new one of sixteen.
  const std::string old_ = std::string(2000, 'o');
  const std::string new_ = std::string(16000, 'n');

 private:
  std::string saved_;
  bool hadData_ = false;
};

TEST_F(FailedSaveTest, ASaveOnAFullFileSystemLeavesTheOldFileWholeAndSaysWhy) {
  struct Case {
    const char* full;
    const char* options;
    bool blocks;
    bool inodes;
  };
  for (const Case& c : {Case{"by blocks", "size=64k,nr_inodes=64", true, false},
                        Case{"by inodes", "size=256k,nr_inodes=8", false, true},
                        Case{"by both", "size=64k,nr_inodes=3", true, true}}) {
    SCOPED_TRACE(c.full);
    SmallFileSystem disk(c.options);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    const fs::path path = disk / "house.plv";
    Put(path, old_);
    if (c.blocks) disk.FillBlocks();
    if (c.inodes) disk.FillInodes();
    const std::set<std::string> before = Names(disk.Root());

    EXPECT_EQ(Refusal(path, new_),
              "Unable to write to " + path.string() + ": no space left on the device");
    EXPECT_EQ(Read(path), old_);
    EXPECT_EQ(Names(disk.Root()), before) << "nothing left behind";
  }
}

// A file with another hard link is written in place: with no room for the
// copy of its old text, beside it or in the private folder, it is not touched.
TEST_F(FailedSaveTest, AnInPlaceSaveWithNoRoomForTheCopyIsRefusedBeforeItBegins) {
  SmallFileSystem disk("size=64k,nr_inodes=64");
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  fs::create_directory(disk / "data");
  UseDataFolder(disk / "data");
  const fs::path path = disk / "house.plv";
  Put(path, old_);
  fs::create_hard_link(path, disk / "link.plv");
  disk.FillBlocks();
  const std::set<std::string> before = Names(disk.Root());

  EXPECT_EQ(Refusal(path, new_),
            "Unable to write to " + path.string() + ": no space left on the device");
  EXPECT_EQ(Read(disk / "link.plv"), old_);
  EXPECT_EQ(fs::hard_link_count(path), 2u);
  EXPECT_EQ(Names(disk.Root()), before);
  EXPECT_TRUE(fs::is_empty(disk / "data" / "plenivar"));
}

// The copy fits elsewhere, the longer new text does not fit the file: the
// old text goes back into the file, under both its names.
TEST_F(FailedSaveTest, AnInPlaceSaveThatRunsOutOfRoomPutsTheOldTextBack) {
  SmallFileSystem disk("size=64k,nr_inodes=64");
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  const fs::path path = disk / "house.plv";
  Put(path, old_);
  fs::create_hard_link(path, disk / "link.plv");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  disk.FillBlocks();
  const std::set<std::string> before = Names(disk.Root());

  EXPECT_EQ(Refusal(path, new_),
            "Unable to write to " + path.string() + ": no space left on the device");
  EXPECT_EQ(Read(path), old_);
  EXPECT_EQ(Read(disk / "link.plv"), old_);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, info.st_ino);
  EXPECT_EQ(Names(disk.Root()), before);
  EXPECT_TRUE(fs::is_empty(data_ / "plenivar")) << "the copy went once the old text was back";

  // With room again the same save goes through, in place.
  fs::remove(disk / "filler");
  EXPECT_EQ(Refusal(path, new_), "");
  EXPECT_EQ(Read(disk / "link.plv"), new_);
}

// What a killed write in place of PLVR.INI leaves (the file begun anew, the
// copy of its earlier text beside it) is put back when the file is next read.
TEST_F(FailedSaveTest, AnIniFileAKilledWriteLeftUnfinishedIsReadFromItsCopy) {
  const fs::path path = data_ / "PLVR.INI";
  const std::string earlier = "[Ratios]\r\nHRatio=28\r\n";
  Put(data_ / ".PLVR.INI.plenivar-copy", earlier);
  Put(path, std::string(1, '\0') + "Ratios]\r\nHRa");
  const IniFile ini(path.string());
  EXPECT_EQ(ini.ReadString("Ratios", "HRatio"), "28");
  EXPECT_EQ(Read(path), earlier);
  EXPECT_FALSE(fs::exists(data_ / ".PLVR.INI.plenivar-copy"));

  // A whole file is read as it is, whatever copy lies beside it.
  Put(data_ / ".PLVR.INI.plenivar-copy", "[Ratios]\r\nHRatio=99\r\n");
  EXPECT_EQ(IniFile(path.string()).ReadString("Ratios", "HRatio"), "28");
}

}  // namespace
}  // namespace plenivar::ui
