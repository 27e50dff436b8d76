// The files a download writes: the private folder and the file that takes its
// name only when complete, with links planted where they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/private_files.h"
#include "support/temp_folder.h"

namespace plenivar::ui {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The fixture plants one file before each test, so Count() starts at 1 and a leftover temporary
// file shows up as one too many.
class PrivateFilesTest : public ::testing::Test {
 protected:
  // The unnamed stream dies at the end of the statement, so the text is flushed and closed before
  // a test body runs.
  PrivateFilesTest() { std::ofstream(victim()) << "not to be touched"; }
  fs::path victim() const { return folder / "victim"; }
  // Counts direct entries, a symbolic link as itself; what lies inside a subfolder adds nothing.
  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  // Must stay declared above `folder`, which binds to its path and which victim() already uses in
  // the constructor.
  plenivar::testing::TempFolder made{"plenivar_files"};
  const fs::path& folder = made.Path();
};

TEST_F(PrivateFilesTest, APrivateFolderIsFreshOwnerOnlyAndGoesWithItsContent) {
  std::string first;
  {
    PrivateFolder one(folder.string());
    PrivateFolder two(folder.string() + "/");
    first = one.Path();
    EXPECT_NE(one.Path(), two.Path());
    // Path() ends in a separator, so the first parent_path() strips just that: "/t/x/" gives
    // "/t/x", and the second gives "/t".
    EXPECT_EQ(fs::path(one.Path()).parent_path().parent_path(), folder);
    EXPECT_EQ(fs::status(one.Path()).permissions(), fs::perms::owner_all);
    std::ofstream(one.Path() + "readme.txt") << "inside";
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(Count(), 1u);
  EXPECT_THROW(PrivateFolder((folder / "missing").string()), std::runtime_error);
}

TEST_F(PrivateFilesTest, APendingFileNeverOpensWhatIsThereAndTakesItsNameOnlyWhenCommitted) {
  const fs::path target = folder / "plvr107.exe";
  // Both links lead to the victim, so a write that followed either one would change its text,
  // which is checked below.
  fs::create_symlink(victim(), folder / "plvr107.exe.part");
  fs::create_symlink(victim(), target);
  {
    PendingFile file(target.string());
    EXPECT_NE(file.TemporaryName(), (folder / "plvr107.exe.part").string());
    EXPECT_TRUE(file.Write("new ", 4));
    EXPECT_TRUE(file.Write("update", 6));
    EXPECT_TRUE(file.Finish());
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(ReadText(victim()), "not to be touched");
  EXPECT_FALSE(fs::is_symlink(target)) << "the link itself is replaced";
  EXPECT_EQ(ReadText(target), "new update");
  EXPECT_EQ(Count(), 3u) << "the victim, the planted link and the file";

  // Not committed, or discarded: nothing stays.
  {
    PendingFile unfinished((folder / "other.exe").string());
    // With the plain ".part" name free it is used as is; the case above had it taken and got
    // another.
    EXPECT_EQ(unfinished.TemporaryName(), (folder / "other.exe.part").string());
    EXPECT_TRUE(unfinished.Write("part", 4));
    EXPECT_TRUE(fs::exists(unfinished.TemporaryName()));
  }
  PendingFile discarded((folder / "third.exe").string());
  discarded.Discard();
  EXPECT_FALSE(discarded.Write("x", 1));
  EXPECT_FALSE(discarded.Commit());
  // `discarded` is still alive here, so Discard() itself must have removed the temporary file, not
  // the destructor.
  EXPECT_EQ(Count(), 3u);

  EXPECT_THROW(PendingFile((folder / "missing" / "plvr107.exe").string()), std::runtime_error);
}

}  // namespace
}  // namespace plenivar::ui
