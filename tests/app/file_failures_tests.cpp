// What the user is told, and what is left on the disk, when a file fails
// them: a save on a full disk, a document an interrupted save left
// unfinished, and things opened as documents that are not documents.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "app/main_window.h"
#include "calculators/rent_vs_buy_page.h"
#include "main_window_fixture.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace plenivar::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileFailuresTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    saved_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", data_.Path().c_str(), 1);
    Click("mnuPopCalcsQC");
    Click("mnuResetAllSamples");
  }
  void TearDown() override {
    if (saved_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
  }
  void SaveAs(const fs::path& path) {
    services.saveAnswers.push_back(path.string());
    Click("mnuFileSaveAs");
  }
  void Open(const fs::path& path) {
    services.openAnswers.push_back(path.string());
    Click("mnuFileOpen");
  }
  double Gain() { return main().RentVsBuy().edtRVBGain().AsFloat(); }

  TempFolder folder_{"plenivar_file_failures"};
  TempFolder data_{"plenivar_data"};

 private:
  std::string saved_;
};

TEST_F(FileFailuresTest, ASaveOnAFullDiskSaysWhyAndLeavesTheDocument) {
  SmallFileSystem disk("size=64k,nr_inodes=3");
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  SaveAs(disk / "house.plv");
  const std::string saved = Read(disk / "house.plv");
  disk.FillBlocks();
  disk.FillInodes();

  // Another document, whose text is longer than the space left.
  main().RentVsBuy().edtRVBGain().SetAsFloat(123456789.125);
  services.messages.clear();
  Click("mnuFileSave");
  EXPECT_EQ(services.MessageTexts(),
            std::vector<std::string>{"Unable to write to " + (disk / "house.plv").string() +
                                     ": no space left on the device"});
  EXPECT_EQ(Read(disk / "house.plv"), saved);
  EXPECT_EQ(main().CurrentFileName(), (disk / "house.plv").string());
}

// What a save of a hard-linked document killed while it overwrote the file
// leaves: the file begun anew, and the copy of its earlier text beside it.
TEST_F(FileFailuresTest, OpeningADocumentAnInterruptedSaveLeftRestoresItsEarlierText) {
  const fs::path path = folder_ / "house.plv";
  SaveAs(path);
  const std::string earlier = Read(path);
  const double gain = Gain();
  fs::create_hard_link(path, folder_ / "link.plv");
  const fs::path copy = folder_ / ".house.plv.plenivar-copy";
  std::ofstream(copy, std::ios::binary) << earlier;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(1, '\0') + "3\r\n45.";

  Click("mnuResetAllZero");
  services.messages.clear();
  Open(path);
  EXPECT_EQ(services.MessageTexts(),
            std::vector<std::string>{"A save of " + path.string() +
                                     " was interrupted and left the document incomplete.\n\r"
                                     "Its earlier text has been restored from the copy that save "
                                     "kept."});
  EXPECT_EQ(Read(folder_ / "link.plv"), earlier) << "restored in place, under both names";
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_DOUBLE_EQ(Gain(), gain) << "and then opened";
  EXPECT_EQ(main().CurrentFileName(), path.string());

  // A copy left by a save that had written the whole new text is stale: it
  // goes without a word, and the document is opened as it is.
  std::ofstream(copy, std::ios::binary) << "an older text";
  services.messages.clear();
  Open(path);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(Read(path), earlier);

  // Save finds the same leftovers, puts the earlier text back first and then saves.
  std::ofstream(copy, std::ios::binary) << earlier;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(1, '\0');
  services.messages.clear();
  Click("mnuFileSave");
  ASSERT_EQ(services.MessageTexts().size(), 1u);
  EXPECT_EQ(services.MessageTexts()[0].rfind("A save of " + path.string() + " was interrupted", 0),
            0u);
  EXPECT_EQ(Read(folder_ / "link.plv"), earlier);
  EXPECT_FALSE(fs::exists(copy));
}

// A pipe, a device and a file far too large are refused by name and reason,
// before anything is read from them; the previous document stays current.
TEST_F(FileFailuresTest, WhatIsNotADocumentIsRefusedWithTheReasonAndChangesNothing) {
  SaveAs(folder_ / "house.plv");
  const double gain = Gain();
  ASSERT_EQ(::mkfifo((folder_ / "pipe.plv").c_str(), 0600), 0);
  {
    std::ofstream large(folder_ / "large.plv", std::ios::binary);
    large.seekp(100 * 1000 * 1000 - 1);
    large.put('0');
  }
  fs::create_directory(folder_ / "folder.plv");
  struct Case {
    fs::path path;
    std::string reason;
  };
  for (const Case& c : {
           Case{folder_ / "pipe.plv", "it is a named pipe, not a file."},
           Case{"/dev/zero", "it is a device, not a file."},
           Case{folder_ / "folder.plv", "it is a folder, not a file."},
           Case{folder_ / "large.plv", "it is larger than 1 MiB, and no document is."},
       }) {
    SCOPED_TRACE(c.path);
    main().SetCurrentFileName((folder_ / "house.plv").string());
    services.messages.clear();
    // No writer ever opens the pipe: an Open that waited for one would hang here.
    auto opened = std::async(std::launch::async, [&] { Open(c.path); });
    ASSERT_EQ(opened.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    opened.get();
    EXPECT_EQ(
        services.MessageTexts(),
        std::vector<std::string>{c.path.string() + " cannot be a Plenivar document: " + c.reason});
    EXPECT_DOUBLE_EQ(Gain(), gain);
    EXPECT_EQ(main().CurrentFileName(), (folder_ / "house.plv").string());
  }
}

}  // namespace
}  // namespace plenivar::testing
