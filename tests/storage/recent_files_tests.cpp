// The recently-used list: its registry values, its order and limit, its
// "Reopen" submenu with captions, and its write-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "storage/recent_files.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace plenivar::testing {
namespace {

namespace fs = std::filesystem;
using ui::RegistryRoot;

// The members are declared in the order they depend on one another, with the list after the
// services and the menus. They are destroyed the other way round, so the list's destructor can
// still write to the registry and reach the menu. A test stores registry values, calls Make, then
// works through the list or its menu items.
class RecentFilesTest : public ::testing::Test {
 protected:
  RecentFilesTest() {
    fileMenu.Add("mnuFileOpen", "&Open");
    fileMenu.Add("MnuFilePrint", "&Print");
    fileMenu.AddSeparator("mnuFileExitSeparator");
    fileMenu.Add("MnuFileExit", "E&xit");
  }

  // Whatever the list is to read must be stored before this call. The reference is good until the
  // list is reset or made again, as `emplace` destroys an existing list before it constructs the
  // next.
  RecentFiles& Make() {
    list.emplace(services.registry, fileMenu, "mnuFileExitSeparator");
    list->OnItemClick = [this](ui::Component&, const std::string& path) { chosen.push_back(path); };
    return *list;
  }
  void Store(const std::string& name, const std::string& path) {
    services.registry.WriteString(RegistryRoot::CurrentUser, kRecentFilesKey, name, path);
  }
  std::optional<std::string> Stored(const std::string& name) const {
    return services.registry.ReadString(RegistryRoot::CurrentUser, kRecentFilesKey, name);
  }
  std::vector<std::string> StoredNames() const {
    return services.registry.ValueNames(RegistryRoot::CurrentUser, kRecentFilesKey);
  }
  // The lookup covers the whole form and the result is dereferenced unchecked, so the name must
  // exist; a hidden item is found too.
  ui::MenuItem& Item(const std::string& name) { return *form.FindMenuItem(name); }
  std::vector<std::string> VisibleEntries() {
    std::vector<std::string> captions;
    for (const auto& item : list->ReopenMenu().Items())
      if (item->Visible() && !item->IsSeparator()) captions.push_back(item->Caption());
    return captions;
  }

  ScriptedServices services;
  ui::Application app{services, "/opt/plenivar/plenivar"};
  ui::Form form{app, "frmMain"};
  ui::Menu& mainMenu = form.AddMenu("MnuMain", ui::MenuKind::Main);
  ui::MenuItem& fileMenu = mainMenu.Add("mnuFile", "&File");
  std::optional<RecentFiles> list;
  std::vector<std::string> chosen;
};

// F0 gives a; F1 is empty and F2 missing, yet reading goes on to F3 for b; F4 repeats a and is
// dropped; F9 is the last slot read, giving c, and F10 lies past the limit of ten.
TEST_F(RecentFilesTest, ReadsTheRegistryInOrderSkippingGapsEmptiesAndRepeats) {
  Store("F0", "/docs/a.plv");
  Store("F1", "");
  Store("F3", "/docs/b.plv");
  Store("F4", "/docs/a.plv");
  Store("F9", "/docs/c.plv");
  Store("F10", "/docs/beyond.plv");
  EXPECT_EQ(Make().Items(),
            (std::vector<std::string>{"/docs/a.plv", "/docs/b.plv", "/docs/c.plv"}));
}

TEST_F(RecentFilesTest, KeepsTheMostRecentFirstAndAtMostTen) {
  RecentFiles& files = Make();
  for (int i = 1; i <= 11; ++i) files.Add("/docs/f" + std::to_string(i) + ".plv");
  ASSERT_EQ(files.Items().size(), 10u);
  EXPECT_EQ(files.Items().front(), "/docs/f11.plv");
  EXPECT_EQ(files.Items().back(), "/docs/f2.plv");

  // A path already listed moves up.
  files.Add("/docs/f5.plv");
  // Adding f5 again to a full list must push nothing out: its old place is given up, so the size
  // stays ten and the path is counted once.
  ASSERT_EQ(files.Items().size(), 10u);
  EXPECT_EQ(files.Items().front(), "/docs/f5.plv");
  EXPECT_EQ(std::count(files.Items().begin(), files.Items().end(), "/docs/f5.plv"), 1);
}

// Case.plv and case.plv are two documents where the file system tells letter
// case apart, and one (taking the spelling used last) where it does not.
TEST_F(RecentFilesTest, LetterCaseCountsWhereTheFileSystemCountsIt) {
  const TempFolder temp("plenivar_mru");
  const fs::path& folder = temp.Path();
  const std::string upper = (folder / "Case.plv").string();
  const std::string lower = (folder / "case.plv").string();
  std::ofstream(upper) << "x";
  // Only Case.plv has been written so far, so case.plv can exist only if the file system ignores
  // case. The probe has to come before the second file is made.
  const bool caseBlind = fs::exists(lower);
  if (!caseBlind) std::ofstream(lower) << "y";
  const std::string linked = (folder / "Doc.plv").string();
  const std::string link = (folder / "doc.plv").string();
  std::ofstream(linked) << "z";
  // A second spelling of one file, as a file system that ignores case has it.
  if (!caseBlind) fs::create_symlink(linked, link);
  // With no file on disk there is nothing to probe or compare, so the expected answer goes by
  // platform.
  const bool missingAreOne =
#if defined(_WIN32) || defined(__APPLE__)
      true;
#else
      false;
#endif
  struct Case {
    const char* what;
    std::string first, second;
    bool one;
  };
  const Case cases[] = {
      {"two existing files", upper, lower, caseBlind},
      {"no file yet", (folder / "New.plv").string(), (folder / "new.plv").string(), missingAreOne},
      {"one file under two spellings", link, linked, true},
      {"the same spelling", upper, upper, true},
  };
  RecentFiles& files = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.Clear();
    files.Add(c.first);
    files.Add(c.second);
    const auto expected =
        c.one ? std::vector<std::string>{c.second} : std::vector<std::string>{c.second, c.first};
    EXPECT_EQ(files.Items(), expected);
  }
}

TEST_F(RecentFilesTest, SaveErasesTheKeyAndWritesTheListFromF0) {
  // Ten old values and a stray one make leftovers visible: writing over F0 and F1 alone would
  // leave F2 to F9 and Stray behind.
  for (int i = 0; i < 10; ++i) Store("F" + std::to_string(i), "/old/" + std::to_string(i) + ".plv");
  Store("Stray", "x");
  RecentFiles& files = Make();
  files.Clear();
  files.Add("/docs/b.plv");
  files.Add("/docs/a.plv");
  files.Save();
  std::vector<std::string> names = StoredNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"F0", "F1"}));
  EXPECT_EQ(Stored("F0"), "/docs/a.plv");
  EXPECT_EQ(Stored("F1"), "/docs/b.plv");

  // A direct Save passes the error on. The refusal stays in force through teardown, where the
  // list's destructor meets it again.
  services.registry.refuseWrites = true;
  EXPECT_THROW(files.Save(), ui::RegistryError);
}

TEST_F(RecentFilesTest, WritesBackAtDestructionWithoutThrowingAndLeavesTheMenuHarmless) {
  Make().Add("/docs/a.plv");
  list.reset();
  EXPECT_EQ(Stored("F0"), "/docs/a.plv");

  Make().Add("/docs/b.plv");
  // Destructors are noexcept by default, so an error leaving the write-back would end the whole
  // test program.
  services.registry.refuseWrites = true;
  EXPECT_NO_THROW(list.reset());
  Item("mnuReopen0").Click();  // the item outlives the list and does nothing
  EXPECT_TRUE(chosen.empty());
}

TEST_F(RecentFilesTest, TheReopenSubmenuSitsAboveTheExitSeparatorWhileTheListHasEntries) {
  RecentFiles& files = Make();
  const auto& items = fileMenu.Items();
  const auto exitAt = std::find_if(items.begin(), items.end(), [&](const auto& item) {
    return item.get() == &Item("mnuFileExitSeparator");
  });
  const auto exit = static_cast<std::size_t>(exitAt - items.begin());
  // `exit` is unsigned, so a value below 2 would wrap in `exit - 2` and index far outside the
  // vector.
  ASSERT_GE(exit, 2u);
  EXPECT_TRUE(items[exit - 2]->IsSeparator());
  EXPECT_EQ(items[exit - 1].get(), &files.ReopenMenu());
  EXPECT_EQ(files.ReopenMenu().Caption(), "Reopen");
  EXPECT_FALSE(items[exit - 2]->Visible());
  EXPECT_FALSE(files.ReopenMenu().Visible());

  // Adding from 10 down to 1 makes /d/1.plv the most recent, so each file's number equals its
  // place in the menu.
  for (int i = 10; i >= 1; --i) files.Add("/d/" + std::to_string(i) + ".plv");
  EXPECT_TRUE(items[exit - 2]->Visible());
  EXPECT_TRUE(files.ReopenMenu().Visible());
  const std::vector<std::string> captions = VisibleEntries();
  ASSERT_EQ(captions.size(), 12u);
  EXPECT_EQ(captions[0], "&1 /d/1.plv");
  EXPECT_EQ(captions[8], "&9 /d/9.plv");
  EXPECT_EQ(captions[9], "&0 /d/10.plv");
  EXPECT_EQ(captions[10], "&Clear MRU List");
  EXPECT_EQ(captions[11], "&Remove Obsolete");

  files.Clear();
  files.Add("/R&D/x.plv");
  // A single & in a caption marks the access key, so one in a path is doubled to show as itself.
  EXPECT_EQ(VisibleEntries().front(), "&1 /R&&D/x.plv");
  files.Add("/home/somebody/documents/plenivar/2024/house.plv");
  EXPECT_EQ(VisibleEntries().front(), "&1 /.../plenivar/2024/house.plv");
}

TEST_F(RecentFilesTest, ChoosingAnEntryGivesItsFullPathAndKeepsTheList) {
  RecentFiles& files = Make();
  const std::string longPath = "/home/somebody/documents/plenivar/2024/house.plv";
  files.Add("/docs/other.plv");
  files.Add(longPath);
  Item("mnuReopen0").Click();
  Item("mnuReopen1").Click();
  Item("mnuReopen2").Click();  // hidden: no entry
  EXPECT_EQ(chosen, (std::vector<std::string>{longPath, "/docs/other.plv"}));
  EXPECT_EQ(files.Items(), (std::vector<std::string>{longPath, "/docs/other.plv"}));
}

TEST_F(RecentFilesTest, ClearAndRemoveObsoleteFromTheMenu) {
  const TempFolder temp("plenivar_mru");
  const fs::path& folder = temp.Path();
  const std::string kept = (folder / "kept.plv").string();
  std::ofstream(kept) << "x";
  RecentFiles& files = Make();
  // Neither this file nor the one under /nowhere is created. They stand on both sides of the kept
  // one, so removal has to work at the front and at the back of the list.
  files.Add((folder / "gone.plv").string());
  files.Add(kept);
  files.Add("/nowhere/missing.plv");

  Item("mnuReopenRemoveObsolete").Click();
  EXPECT_EQ(files.Items(), std::vector<std::string>{kept});
  Item("mnuReopenClear").Click();
  EXPECT_TRUE(files.Items().empty());
  EXPECT_FALSE(files.ReopenMenu().Visible());
}

TEST(ShortenPathTest, DropsFolderNamesAfterTheRootUntilThePathFits) {
  const TextWidth onePixelPerByte = [](std::string_view text) {
    return static_cast<int>(text.size());
  };
  struct Case {
    const char* path;
    int width;
    const char* shown;
  };
  // At width 20, dropping home alone gives /.../user/docs/file.plv, 23 wide, so user goes too and
  // 18 fits. At 12 even /.../file.plv is 13, so the root is dropped as well. A file name is never
  // cut: the last two come back whole though wider than 5.
  const Case cases[] = {
      {"/home/user/docs/file.plv", 24, "/home/user/docs/file.plv"},
      {"/home/user/docs/file.plv", 20, "/.../docs/file.plv"},
      {"/home/user/docs/file.plv", 12, ".../file.plv"},
      {"C:\\Users\\me\\Documents\\loans\\house.plv", 22, "C:\\...\\loans\\house.plv"},
      {"/verylongfilename.plv", 5, "/verylongfilename.plv"},
      {"verylongfilename.plv", 5, "verylongfilename.plv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ShortenPath(c.path, c.width, onePixelPerByte), c.shown);
  }
  // The two bytes are one UTF-8 character, an accented e, so the width must count characters, not
  // bytes.
  EXPECT_EQ(ApproximateTextWidth("\xC3\xA9"), ApproximateTextWidth("e"));
}

}  // namespace
}  // namespace plenivar::testing
