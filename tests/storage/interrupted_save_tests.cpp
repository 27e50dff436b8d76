// A save written in place (a document with a second hard link, or in a folder
// that takes no new file) killed at random moments: every trial ends with the
// old text, the new one, or the old text put back from the copy the save
// kept, and no copy is left once the document has been opened again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/safety_copy.h"
#include "platform/text_file.h"
#include "storage/document_file.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace plenivar::testing {

// From document_file_tests.cpp.
std::vector<std::string> SampleDocumentLines();

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;
// On a tmpfs a save takes well under a millisecond; on a disk its syncs take
// tens, and fewer trials keep the test short.
constexpr int kTrialsInMemory = 300;
constexpr int kTrialsOnDisk = 40;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rewrites the file itself, keeping its inode and links.
void Overwrite(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The sample document with a long month text, so that writing it takes a
// while, and one whose every number is longer, so that the new text does not
// fit where the old one was.
constexpr std::size_t kMonthTextBytes = 500 * 1000;
std::string OldText() {
  std::vector<std::string> lines = SampleDocumentLines();
  lines[147] = std::string(kMonthTextBytes, 'o');
  return ui::JoinLines(lines);
}
std::string NewText() {
  std::vector<std::string> lines = SampleDocumentLines();
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (i != 120 && lines[i].find('.') != std::string::npos) lines[i] += "125";
  lines[147] = std::string(kMonthTextBytes, 'n');
  return ui::JoinLines(lines);
}

struct Outcomes {
  int untouched = 0;  // killed before the save began to write: the old text, no copy
  int saved = 0;      // the new text
  int restored = 0;   // unfinished: the old text put back from the copy
  int staleCopy = 0;  // a whole text with a copy that the next open removed
  int Total() const { return untouched + saved + restored + staleCopy; }
};

class InterruptedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    fs::create_directory(DataFolder());
    ::setenv("XDG_DATA_HOME", DataFolder().c_str(), 1);
  }
  void TearDown() override {
    if (saved_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
  }

  // Whether a whole copy of the old text is kept: the save writes in place.
  bool CopyKept(const fs::path& path) const {
    for (const fs::path& folder : {path.parent_path(), DataFolder() / "plenivar"}) {
      std::error_code error;
      for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().ends_with(".plenivar-copy")) return true;
    }
    return false;
  }

  // One save of `text` in a child, which says when it begins; killed `delay`
  // after that, or after the copy of the old text appears when `fromCopy`,
  // or left to finish when there is no delay. How long it ran from there.
  Clock::duration SaveInChild(const fs::path& path, const std::string& text, bool unprivileged,
                              bool fromCopy, std::optional<Clock::duration> delay) {
    int ready[2];
    if (::pipe(ready) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      if (unprivileged && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
      if (::write(ready[1], "r", 1) != 1) ::_exit(4);
      try {
        ui::WriteWholeFile(path.string(), text);
      } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not start";
    ::close(ready[0]);
    int status = 0;
    bool ended = false;
    if (fromCopy) {
      const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
      while (!CopyKept(path) && Clock::now() < limit)
        if (::waitpid(child, &status, WNOHANG) == child) {
          ended = true;
          break;
        }
    }
    const Clock::time_point start = Clock::now();
    if (delay && !ended) {
      while (Clock::now() - start < *delay) {
      }
      ::kill(child, SIGKILL);
    }
    if (!ended) ::waitpid(child, &status, 0);
    const Clock::duration took = Clock::now() - start;
    if (!delay) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    return took;
  }

  // What `check` returns, run as the user who saves: in a child that gives
  // up root when the saves do.
  static int AsSaver(bool unprivileged, const std::function<int()>& check) {
    if (!unprivileged) return check();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(0);
      int result = 0;
      try {
        result = check();
      } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
      }
      ::_exit(result);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  }

  // Kills saves of the new text over the old one at random moments, and
  // opens the document after each.
  Outcomes KillTrials(const fs::path& path, bool unprivileged, const fs::path& link = {}) {
    const std::string oldText = OldText();
    const std::string newText = NewText();
    // How long a whole save runs, and how long from the moment its copy of
    // the old text appears.
    auto median = [&](bool fromCopy) {
      std::vector<Clock::duration> runs;
      for (int i = 0; i < 5; ++i) {
        Overwrite(path, oldText);
        runs.push_back(SaveInChild(path, newText, unprivileged, fromCopy, std::nullopt));
        EXPECT_EQ(Read(path), newText);
      }
      std::sort(runs.begin(), runs.end());
      return runs[2];
    };
    const Clock::duration whole = median(false);
    const Clock::duration inPlace = median(true);
    std::mt19937 random(20270102);

    Outcomes outcomes;
    for (int trial = 0; trial < Trials(); ++trial) {
      // Every other kill falls at any moment of the save, the others while
      // the file is written in place, whatever else the machine is doing.
      const bool fromCopy = trial % 2 == 1;
      const Clock::duration span = fromCopy ? inPlace : whole + whole / 2;
      const Clock::duration delay(
          std::uniform_int_distribution<long long>(0, span.count())(random));
      Overwrite(path, oldText);
      SaveInChild(path, newText, unprivileged, fromCopy, delay);
      // Opened by the user who saved it, whose private folder holds the copy.
      const int opened = AsSaver(unprivileged, [&] {
        const bool copyLeft = ui::LeftoverCopyOf(path.string()).has_value();
        const bool restored = DocumentFile::RecoverInterruptedSave(path.string());
        const bool copyGone = !ui::LeftoverCopyOf(path.string());
        return (copyLeft ? 1 : 0) | (restored ? 2 : 0) | (copyGone ? 4 : 0);
      });
      const bool copyLeft = (opened & 1) != 0;
      const bool restored = (opened & 2) != 0;
      EXPECT_TRUE(opened & 4) << "a copy is left after trial " << trial;
      const std::string text = Read(path);
      if (text != oldText && text != newText) {
        ADD_FAILURE() << "trial " << trial << ": neither text (" << text.size() << " bytes)";
      } else if (restored) {
        ++outcomes.restored;
      } else if (copyLeft) {
        ++outcomes.staleCopy;
      } else {
        ++(text == oldText ? outcomes.untouched : outcomes.saved);
      }
      if (!link.empty()) {
        EXPECT_EQ(Read(link), text) << "trial " << trial;
      }
    }
    std::cout << "kill trials " << (disk_.Mounted() ? "on a tmpfs: " : "on the disk: ")
              << outcomes.Total() << " (old text untouched " << outcomes.untouched << ", new text "
              << outcomes.saved << ", old text restored from its copy " << outcomes.restored
              << ", whole text with a stale copy " << outcomes.staleCopy << ")\n";
    // Whichever way the kills fell, some of them caught the save while it wrote.
    EXPECT_GT(outcomes.restored + outcomes.staleCopy, 0);
    return outcomes;
  }

  // Where the documents lie: a tmpfs of the test's own where one can be mounted.
  fs::path Folder() const { return disk_.Mounted() ? disk_.Root() : folder_.Path(); }
  int Trials() const { return disk_.Mounted() ? kTrialsInMemory : kTrialsOnDisk; }
  // The user's private data folder, beside the documents.
  fs::path DataFolder() const { return Folder() / "data"; }

  TempFolder folder_{"plenivar_killed_saves"};
  SmallFileSystem disk_{"size=8m,nr_inodes=1024"};

 private:
  std::string saved_;
};

TEST_F(InterruptedSaveTest, AKilledSaveOfAHardLinkedDocumentEndsWithOneWholeText) {
  const fs::path path = Folder() / "house.plv";
  Overwrite(path, OldText());
  fs::create_hard_link(path, Folder() / "link.plv");
  const Outcomes outcomes = KillTrials(path, false, Folder() / "link.plv");
  EXPECT_EQ(outcomes.Total(), Trials());
  EXPECT_EQ(fs::hard_link_count(path), 2u);
}

TEST_F(InterruptedSaveTest, AKilledSaveInAFolderThatTakesNoNewFileEndsWithOneWholeText) {
  const bool root = ::geteuid() == 0;
  const fs::path folder = Folder() / "shared";
  fs::create_directory(folder);
  // Open to the saving user on the way down, closed at the last folder.
  fs::permissions(Folder(), fs::perms(0755));
  if (disk_.Mounted()) fs::permissions(disk_.Root().parent_path(), fs::perms(0755));
  const fs::path path = folder / "house.plv";
  Overwrite(path, OldText());
  fs::permissions(path, fs::perms(0666));
  fs::permissions(folder, fs::perms(0555));
  // The saving user's own data folder takes the copy.
  if (root) {
    ASSERT_EQ(::chown(DataFolder().c_str(), kNobody, kNobody), 0);
  }
  const Outcomes outcomes = KillTrials(path, root);
  EXPECT_EQ(outcomes.Total(), Trials());
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "nothing but the document in its folder";
}

}  // namespace
}  // namespace plenivar::testing
