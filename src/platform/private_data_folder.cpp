/*
 * Finds a folder for the user's data by going through Candidates in order and returning the first
 * that IsOwnFolder accepts. With create, a candidate is made before it is checked; without it, the
 * disk is only looked at. An empty result means that none passed.
 */
#include "platform/private_data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#define PLENIVAR_POSIX_FILES 1
#endif

namespace plenivar::ui {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::vector<fs::path> Candidates() {
  std::vector<fs::path> candidates;
#ifdef PLENIVAR_POSIX_FILES
  const std::string data = Environment("XDG_DATA_HOME");
  const std::string home = Environment("HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME, since it would depend on the
  // current folder.
  if (!data.empty() && data.front() == '/')
    candidates.push_back(fs::path(data) / "plenivar");
  else if (!home.empty() && home.front() == '/')
    candidates.push_back(fs::path(home) / ".local/share/plenivar");
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  if (!error) candidates.push_back(temp / ("plenivar-" + std::to_string(::geteuid())));
#else
  const std::string local = Environment("LOCALAPPDATA");
  if (!local.empty()) candidates.push_back(fs::path(local) / "Plenivar");
#endif
  return candidates;
}

// A folder, not a link, that only this user can enter.
bool IsOwnFolder(const fs::path& folder) {
#ifdef PLENIVAR_POSIX_FILES
  struct stat info {};
  // lstat looks at a link itself rather than its goal, so a link fails S_ISDIR. Any group or other
  // permission fails too: 0750 & 077 is 050.
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
#else
  std::error_code error;
  return fs::is_directory(fs::symlink_status(folder, error));
#endif
}

}  // namespace

std::string PrivateDataFolder(bool create) {
  for (const fs::path& folder : Candidates()) {
    if (!create) {
      if (IsOwnFolder(folder)) return (folder / "").string();
      continue;
    }
    std::error_code error;
    // Errors here and in making the folder itself are ignored because IsOwnFolder decides: a
    // folder that already exists makes mkdir fail yet may still pass.
    fs::create_directories(folder.parent_path(), error);
#ifdef PLENIVAR_POSIX_FILES
    ::mkdir(folder.c_str(), 0700);
#else
    fs::create_directory(folder, error);
#endif
    if (IsOwnFolder(folder)) return (folder / "").string();
  }
  return {};
}

}  // namespace plenivar::ui
