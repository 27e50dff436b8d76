// Whole-file writes: replaced through a temporary file where that keeps the
// file as it was (owner, permission bits, hard links), written in place where
// it would not or the folder takes no new file, and tidy after a killed save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace plenivar::ui {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class TextFileTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_ / name; }
  static void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static struct stat Stat(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.insert(entry.path().filename().string());
    return names;
  }
  // Runs `save` as an unprivileged user: directly when the test is not root,
  // else in a child process that has given up root. True when it did not throw.
  static bool SaveUnprivileged(const std::function<void()>& save) {
    auto attempt = [&] {
      try {
        save();
        return true;
      } catch (const std::runtime_error&) {
        return false;
      }
    };
    if (::geteuid() != 0) return attempt();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
      ::_exit(attempt() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not give up root";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  const plenivar::testing::TempFolder temp_{"plenivar_text"};
  const fs::path& folder_ = temp_.Path();
};

TEST_F(TextFileTest, AReplacedFileKeepsItsPermissionBitsAndOwner) {
  const fs::path path = Path("house.plv");
  for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Put(path, "old");
    fs::permissions(path, mode);
    WriteWholeFile(path.string(), "new");
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }
  // Only root can hand a file to another user; its save then keeps that owner.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    const ino_t before = Stat(path).st_ino;
    WriteWholeFile(path.string(), "newer");
    EXPECT_EQ(Stat(path).st_uid, kNobody);
    EXPECT_EQ(Stat(path).st_gid, kNobody);
    EXPECT_NE(Stat(path).st_ino, before) << "still replaced through a temporary file";
  }
  EXPECT_EQ(Names(), std::set<std::string>{"house.plv"});
}

// Each case must be written in place: the file keeps its inode, and every
// name it has shows the new text.
TEST_F(TextFileTest, WhereARenameWouldChangeTheFileItIsWrittenInPlace) {
  const fs::path path = Path("house.plv");
  Put(path, "an old text longer than the new one");
  fs::create_hard_link(path, Path("copy.plv"));
  const ino_t inode = Stat(path).st_ino;
  WriteWholeFile(path.string(), "new");
  EXPECT_EQ(Stat(path).st_ino, inode);
  EXPECT_EQ(Read(Path("copy.plv")), "new");
  EXPECT_EQ(Stat(path).st_nlink, 2u);

  // No temporary file can have a name this long beside it.
  const fs::path longName = Path(std::string(240, 'n') + ".plv");
  Put(longName, "old");
  const ino_t longInode = Stat(longName).st_ino;
  WriteWholeFile(longName.string(), "new");
  EXPECT_EQ(Stat(longName).st_ino, longInode);
  EXPECT_EQ(Read(longName), "new");
  const fs::path newLong = Path(std::string(240, 'm') + ".plv");
  WriteWholeFile(newLong.string(), "first");
  EXPECT_EQ(Read(newLong), "first");
  EXPECT_EQ(Names().size(), 4u) << "no temporary file left";
}

TEST_F(TextFileTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  const fs::path path = Path("house.plv");
  Put(path, "old");
  fs::permissions(path, fs::perms(0666));
  fs::permissions(folder_, fs::perms(0555));
  EXPECT_TRUE(SaveUnprivileged([&] { WriteWholeFile(path.string(), "new"); }));
  EXPECT_EQ(Read(path), "new");
  // A new file cannot be made there at all.
  EXPECT_FALSE(SaveUnprivileged([&] { WriteWholeFile(Path("new.plv").string(), "x"); }));
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_EQ(Names(), std::set<std::string>{"house.plv"});
}

TEST_F(TextFileTest, AFileWhoseOwnerANewFileCannotHaveIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give this user a file another user owns";
  const fs::path path = Path("house.plv");
  Put(path, "old");
  fs::permissions(path, fs::perms(0666));
  fs::permissions(folder_, fs::perms(0777));
  const struct stat before = Stat(path);
  EXPECT_TRUE(SaveUnprivileged([&] { WriteWholeFile(path.string(), "new"); }));
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Stat(path).st_uid, before.st_uid);
  EXPECT_EQ(Stat(path).st_ino, before.st_ino);
  EXPECT_EQ(Names(), std::set<std::string>{"house.plv"});
}

// A killed save leaves ".<name>.plenivar-<8 hex digits>.tmp"; the next
// successful save of that document removes it, and nothing else.
TEST_F(TextFileTest, ASuccessfulSaveRemovesTheTemporaryFilesAKilledSaveOfItLeft) {
  const std::set<std::string> kept = {
      "house.plv",
      ".house.plv.plenivar-0123abcd.tmp.keep",
      ".house.plv.plenivar-0123ABCD.tmp",
      ".house.plv.plenivar-0123abc.tmp",
      ".other.plv.plenivar-0123abcd.tmp",
      "house.plv.plenivar-0123abcd.tmp",
  };
  for (const std::string& name : kept) Put(Path(name), "x");
  Put(Path(".house.plv.plenivar-0123abcd.tmp"), "half a docu");
  Put(Path(".house.plv.plenivar-ffff0000.tmp"), "");
  fs::create_directory(Path(".house.plv.plenivar-aaaaaaaa.tmp"));
  WriteWholeFile(Path("house.plv").string(), "new");
  std::set<std::string> expected = kept;
  expected.insert(".house.plv.plenivar-aaaaaaaa.tmp");  // a folder is no file of ours
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Read(Path("house.plv")), "new");
}

}  // namespace
}  // namespace plenivar::ui
