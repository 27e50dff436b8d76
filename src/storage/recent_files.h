#pragma once
// The recently-used list of documents (MRUFileList): up to ten paths, the most
// recent first, kept in the registry and offered in the File menu's "Reopen"
// submenu just above the separator before "E&xit".
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menu.h"
#include "platform/registry.h"

namespace plenivar {

// Under RegistryRoot::CurrentUser; values "F0" (the most recent) to "F9".
inline constexpr const char* kRecentFilesKey = "\\Quellstone\\PLVR\\PLVR.ini\\MRU Items";

// The width of a text in pixels, for fitting paths into the menu.
using TextWidth = std::function<int(std::string_view)>;
// An average character width of the menu font; the window may supply a measure.
int ApproximateTextWidth(std::string_view text);
// The path, or, when it is wider than `maxWidth`, the path with its directory
// names after the root replaced by "..." from the first one on until it fits.
// The file name is always kept whole.
std::string ShortenPath(const std::string& path, int maxWidth, const TextWidth& width);

class RecentFiles {
 public:
  static constexpr std::size_t kMaximum = 10;
  static constexpr int kCaptionWidth = 200;

  // Reads the list from the registry and places its menu items in `fileMenu`
  // above the item named `exitSeparatorName`; they are hidden while the list
  // is empty. The menu must outlive this object.
  RecentFiles(ui::Registry& registry, ui::MenuItem& fileMenu, const std::string& exitSeparatorName,
              TextWidth width = ApproximateTextWidth);
  // Writes the list back if it changed since the last Save; errors are dropped here.
  ~RecentFiles();
  RecentFiles(const RecentFiles&) = delete;
  RecentFiles& operator=(const RecentFiles&) = delete;

  const std::vector<std::string>& Items() const { return items_; }

  // Puts the path on top. A path already listed moves to the top and takes
  // the spelling given now; the eleventh entry is dropped. Spellings that
  // differ in letter case are one path where the file system says so (always
  // on Windows and macOS, on Linux only where both name one existing file).
  void Add(const std::string& path);
  // "&Clear MRU List".
  void Clear();
  // "&Remove Obsolete": drops the entries whose file no longer exists.
  void RemoveObsolete();

  // Erases the registry key and writes "F0".. from the list. Throws what the
  // registry throws (ui::RegistryError).
  void Save();

  // A chosen entry, with its full path; the entry stays in the list.
  std::function<void(ui::Component& sender, const std::string& path)> OnItemClick;

  // The submenu "Reopen" (for tests and the window's own checks).
  ui::MenuItem& ReopenMenu() const { return *reopen_; }

 private:
  void Load();
  void Changed();
  void UpdateMenu();

  ui::Registry& registry_;
  TextWidth width_;
  std::vector<std::string> items_;
  bool unsaved_ = false;
  ui::MenuItem* separator_ = nullptr;
  ui::MenuItem* reopen_ = nullptr;
  std::array<ui::MenuItem*, kMaximum> entries_{};
  ui::MenuItem* clear_ = nullptr;
  ui::MenuItem* removeObsolete_ = nullptr;
};

}  // namespace plenivar
