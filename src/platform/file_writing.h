#pragma once
// The steps of a careful write, shared by whole-file saves (text_file.h) and
// the safety copies of saves written in place (safety_copy.h). Failures set
// errno for the caller's message.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/types.h>
#define PLENIVAR_POSIX_FILES 1
#endif

namespace plenivar::ui::files {

namespace fs = std::filesystem;

// ".<name>.plenivar-<8 hex digits>.tmp" beside `target`: recognisably ours,
// so what a killed write leaves is removed by the next one that succeeds.
fs::path TemporaryPath(const fs::path& target);
void RemoveStaleTemporaries(const fs::path& target);

// The file a chain of symbolic links finally names (the path itself when it
// is no link); nothing for a loop or a link that cannot be read.
std::optional<fs::path> ResolveLinks(fs::path path);

// The file being replaced, as far as a faithful replacement must keep it.
struct OldFile {
  fs::perms permissions = fs::perms::none;
  bool regular = false;
  std::uintmax_t links = 1;
#ifdef PLENIVAR_POSIX_FILES
  uid_t owner = 0;
  gid_t group = 0;
#endif
};
std::optional<OldFile> OldFileAt(const fs::path& target);

enum class Temporary {
  Replaced,    // written, given the old file's owner and mode, renamed over it
  Refused,     // the folder takes no new file for a reason writing in place does not share
  Unfaithful,  // a rename would change the file's owner
  Failed,      // anything else; the old file is untouched
};
struct Replacement {
  Temporary outcome = Temporary::Failed;
  int error = 0;  // errno of a failure
};

// Creates a new temporary file beside `target` (never an existing file or
// link), puts `bytes` on disk with the old file's owner and mode (else
// `newMode`) and renames it over `target`.
Replacement ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                                    const std::optional<OldFile>& old, unsigned newMode);

void SyncFolder(const fs::path& folder);

#ifdef PLENIVAR_POSIX_FILES
bool WriteAll(int fd, std::string_view bytes, off_t offset);
// Reads a regular file from its start, up to `maxBytes`.
std::optional<std::string> ReadAll(int fd, std::size_t maxBytes);
// Overwrites the open file with `bytes`. Its first byte is a zero until the
// rest is on disk and only then becomes the text's own: no text file starts
// with a zero byte, so a write cut short never passes for a complete one.
bool OverwriteInPlace(int fd, std::string_view bytes);
#endif

// Whether a file's text is one an in-place write left unfinished.
inline bool IsUnfinished(std::string_view text) {
  return !text.empty() && text.front() == '\0';
}

}  // namespace plenivar::ui::files
