/*
 * Keeps a list of paths in memory, mirrors it in the registry and shows it as a submenu. The
 * constructor loads the list and then builds the menu items; Add, Clear and RemoveObsolete edit
 * the list and end in Changed, which marks it unsaved and refreshes the menu. Only Save writes to
 * the registry, and the destructor calls it when changes are pending. The entry items are created
 * once and tied to positions, so a change of the list alters captions and visibility, not the
 * items.
 */
#include "storage/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/error_trace.h"
#include "platform/utf8_path.h"

namespace plenivar {

namespace {

using ui::PathOf;

// Bytes outside A to Z pass through, so UTF-8 sequences stay intact and accented letters count as
// different in either case.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Two spellings of one document, by the rules of the file system it is on:
// where both files exist the system says whether they are one; otherwise
// letter case counts except on the systems whose file systems ignore it.
bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // Paths that differ in more than ASCII letter case are never one, even where a link makes them
  // lead to the same file.
  if (!SameIgnoringCase(a, b)) return false;
  std::error_code error;
  const std::filesystem::path first = PathOf(a);
  const std::filesystem::path second = PathOf(b);
  // The error_code overloads keep a failing check from throwing; a path that cannot be checked
  // counts as missing and falls to the platform rule below.
  if (std::filesystem::exists(first, error) && std::filesystem::exists(second, error))
    return std::filesystem::equivalent(first, second, error);
#if defined(_WIN32) || defined(__APPLE__)
  return true;
#else
  return false;
#endif
}

std::string ValueName(std::size_t index) {
  std::string name(1, 'F');
  name += std::to_string(index);
  return name;
}

// A "&" in a path is text, not a mnemonic.
std::string MenuText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

// An error during the check also gives false, so RemoveObsolete drops an entry whose path cannot
// be examined.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(PathOf(path), error);
}

}  // namespace

int ApproximateTextWidth(std::string_view text) {
  constexpr int kAverageCharWidth = 7;
  // Characters, not bytes: a UTF-8 continuation byte adds nothing.
  int characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return characters * kAverageCharWidth;
}

// With "C:\Work\Loans\May\a.txt" the tries are "C:\...\Loans\May\a.txt", "C:\...\May\a.txt" and
// "C:\...\a.txt"; the first that fits wins.
std::string ShortenPath(const std::string& path, int maxWidth, const TextWidth& width) {
  if (width(path) <= maxWidth) return path;
  const std::size_t first = path.find_first_of("/\\");
  const std::size_t last = path.find_last_of("/\\");
  // With fewer than two separators there is no folder to drop, so the path is returned even if it
  // is too wide.
  if (first == std::string::npos || first == last) return path;
  const char separator = path[last];
  const std::string root = path.substr(0, first + 1);
  const std::string name = path.substr(last + 1);
  std::vector<std::string> folders;
  std::size_t start = first + 1;
  while (start < last) {
    std::size_t end = path.find_first_of("/\\", start);
    // Doubled separators give empty names, which are skipped. The search cannot fail, as `last`
    // itself is a separator at or after `start`.
    if (end > start) folders.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t dropped = 1; dropped <= folders.size(); ++dropped) {
    std::string candidate = root + "...";
    for (std::size_t i = dropped; i < folders.size(); ++i) candidate += separator + folders[i];
    candidate += separator + name;
    if (width(candidate) <= maxWidth) return candidate;
  }
  // The last resort gives up the root too and is returned without measuring.
  return "..." + std::string(1, separator) + name;
}

RecentFiles::RecentFiles(ui::Registry& registry, ui::MenuItem& fileMenu,
                         const std::string& exitSeparatorName, TextWidth width)
    : registry_(registry), width_(std::move(width)) {
  const auto& items = fileMenu.Items();
  auto exit = std::find_if(items.begin(), items.end(),
                           [&](const auto& item) { return item->Name() == exitSeparatorName; });
  if (exit == items.end()) throw std::invalid_argument("no menu item named " + exitSeparatorName);
  // An index is kept because inserting may invalidate the iterator. Up to here and through Load
  // the menu is untouched, so an exception leaves it as it was.
  const std::size_t at = static_cast<std::size_t>(exit - items.begin());
  Load();
  separator_ = &fileMenu.Insert(at, "mnuReopenSeparator", "-");
  reopen_ = &fileMenu.Insert(at + 1, "mnuReopen", "Reopen");
  for (std::size_t i = 0; i < kMaximum; ++i) {
    entries_[i] = &reopen_->Add("mnuReopen" + std::to_string(i), {});
    entries_[i]->OnClick = [this, i](ui::Component& sender) {
      // The position is resolved at the click, so the handler follows the current list.
      if (i >= items_.size() || !OnItemClick) return;
      const std::string path = items_[i];  // the handler may change the list
      OnItemClick(sender, path);
    };
  }
  reopen_->AddSeparator("mnuReopenItemsSeparator");
  clear_ = &reopen_->Add("mnuReopenClear", "&Clear MRU List");
  clear_->OnClick = [this](ui::Component&) { Clear(); };
  removeObsolete_ = &reopen_->Add("mnuReopenRemoveObsolete", "&Remove Obsolete");
  removeObsolete_->OnClick = [this](ui::Component&) { RemoveObsolete(); };
  UpdateMenu();
}

RecentFiles::~RecentFiles() {
  // The items stay with the menu; they must not call into a destroyed list.
  for (ui::MenuItem* entry : entries_) entry->OnClick = nullptr;
  clear_->OnClick = nullptr;
  removeObsolete_->OnClick = nullptr;
  if (!unsaved_) return;
  // An exception that left a destructor would end the program.
  try {
    Save();
  } catch (...) {
    ui::TraceError("the recently-used list was not saved", std::current_exception());
  }
}

void RecentFiles::Load() {
  items_.clear();
  for (std::size_t i = 0; i < kMaximum; ++i) {
    auto path = registry_.ReadString(ui::RegistryRoot::CurrentUser, kRecentFilesKey, ValueName(i));
    if (!path || path->empty()) continue;
    // Of two spellings of one path the lower-numbered, more recent one stays. Empty or missing
    // values leave no gap in the list.
    const bool listed = std::any_of(items_.begin(), items_.end(),
                                    [&](const std::string& item) { return SamePath(item, *path); });
    if (!listed) items_.push_back(std::move(*path));
  }
  unsaved_ = false;
}

void RecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  // Erasing first lets a known path move up without pushing out another entry.
  std::erase_if(items_, [&](const std::string& item) { return SamePath(item, path); });
  items_.insert(items_.begin(), path);
  if (items_.size() > kMaximum) items_.resize(kMaximum);
  Changed();
}

void RecentFiles::Clear() {
  items_.clear();
  Changed();
}

void RecentFiles::RemoveObsolete() {
  std::erase_if(items_, [](const std::string& item) { return !FileExists(item); });
  Changed();
}

void RecentFiles::Save() {
  // Without erasing, a list that shrank from five entries to three would leave the old "F3" and
  // "F4" behind.
  registry_.EraseKey(ui::RegistryRoot::CurrentUser, kRecentFilesKey);
  for (std::size_t i = 0; i < items_.size(); ++i)
    registry_.WriteString(ui::RegistryRoot::CurrentUser, kRecentFilesKey, ValueName(i), items_[i]);
  // Reached only when every write succeeded; after an exception the list still counts as unsaved.
  unsaved_ = false;
}

void RecentFiles::Changed() {
  unsaved_ = true;
  UpdateMenu();
}

void RecentFiles::UpdateMenu() {
  const bool any = !items_.empty();
  separator_->SetVisible(any);
  reopen_->SetVisible(any);
  for (std::size_t i = 0; i < kMaximum; ++i) {
    ui::MenuItem& entry = *entries_[i];
    if (i < items_.size()) {
      // The mnemonics run from 1 to 9, and the tenth entry gets 0.
      const char number = i < 9 ? static_cast<char>('1' + i) : '0';
      // Shortening comes before escaping, so that a doubled "&" is not measured as extra width.
      entry.SetCaption(std::string("&") + number + " " +
                       MenuText(ShortenPath(items_[i], kCaptionWidth, width_)));
    }
    entry.SetVisible(i < items_.size());
  }
}

}  // namespace plenivar
