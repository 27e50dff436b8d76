/*
 * Keeps, finds, puts back and removes the copy that guards a file while it is overwritten in
 * place. CopyPlaces works out the candidate paths from the target and the private data folder, so
 * a later run can find what KeepCopy left without a record of it. The functions that take a string
 * resolve links first, so a link and the file it names lead to the same copy. RestoreFromCopy
 * discards the copies last, since until the target is rewritten the copy may be the only whole
 * text.
 */
#include "platform/safety_copy.h"

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_writing.h"
#include "platform/private_data_folder.h"
#include "platform/utf8_path.h"

#ifdef PLENIVAR_POSIX_FILES
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plenivar::ui {

namespace files {

namespace {

constexpr std::u8string_view kCopyEnd = u8".plenivar-copy";
// Leaves room for the rest of the name within the usual limit of 255 bytes.
constexpr std::size_t kMaxNameInFolder = 120;

// FNV-1a: names the copies of two documents of one name in different folders apart.
std::uint64_t PathHash(const std::u8string& path) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char8_t c : path) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

fs::path BesideCopy(const fs::path& target) {
  std::u8string name(1, u8'.');
  name += target.filename().u8string();
  name += kCopyEnd;
  return target.parent_path() / name;
}

fs::path PrivateCopy(const fs::path& folder, const fs::path& target) {
  std::error_code error;
  // The hash covers the absolute path with its dot parts folded, so a relative spelling of the
  // same path gives the same name.
  const fs::path absolute = fs::absolute(target, error).lexically_normal();
  std::u8string name = target.filename().u8string().substr(0, kMaxNameInFolder);
  static constexpr char8_t kDigits[] = u8"0123456789abcdef";
  std::uint64_t hash = PathHash(absolute.u8string());
  std::u8string digits(16, u8'0');
  // Fills from the last digit back, lowest four bits first: a hash of 0x1f puts f at index 15 and
  // 1 at index 14, and leaves zeros before them.
  for (int i = 15; i >= 0; --i, hash >>= 4)
    digits[static_cast<std::size_t>(i)] = kDigits[hash & 15];
  name += u8'.';
  name += digits;
  name += kCopyEnd;
  return folder / name;
}

// Where a copy of `target` may be, in the order they are tried.
std::vector<fs::path> CopyPlaces(const fs::path& target, bool create) {
  std::vector<fs::path> places{BesideCopy(target)};
  const std::string folder = PrivateDataFolder(create);
  if (!folder.empty()) places.push_back(PrivateCopy(PathOf(folder), target));
  return places;
}

// The status is that of the name itself, so a symbolic link there is not taken for a copy; a
// missing path gives false as well.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

}  // namespace

#ifdef PLENIVAR_POSIX_FILES
std::optional<fs::path> KeepCopy(const fs::path& target, std::string_view text) {
  int error = 0;
  for (const fs::path& copy : CopyPlaces(target, true)) {
    const Replacement made = ReplaceThroughTemporary(copy, text, std::nullopt, 0600);
    if (made.outcome == Temporary::Replaced) {
      // The copy's name has to be on disk too before the caller starts to overwrite the target.
      SyncFolder(copy.parent_path());
      return copy;
    }
    error = made.error;
  }
  // Set last, as calls made since the failure may have changed errno; the error is that of the
  // last place tried.
  errno = error;
  return std::nullopt;
}
#else
std::optional<fs::path> KeepCopy(const fs::path&, std::string_view) {
  errno = ENOSYS;
  return std::nullopt;
}
#endif

std::optional<fs::path> LeftoverCopy(const fs::path& target) {
  for (const fs::path& copy : CopyPlaces(target, false))
    if (IsRegularFile(copy)) return copy;
  return std::nullopt;
}

void DiscardCopies(const fs::path& target) {
  // Goes on after a match, because each place may hold a copy or stale temporaries. A removal that
  // fails is passed over without a throw.
  for (const fs::path& copy : CopyPlaces(target, false)) {
    std::error_code error;
    if (IsRegularFile(copy) && fs::remove(copy, error)) SyncFolder(copy.parent_path());
    RemoveStaleTemporaries(copy);
  }
}

}  // namespace files

namespace {

std::optional<std::filesystem::path> Resolved(const std::string& path) {
  return files::ResolveLinks(PathOf(path));
}

}  // namespace

std::optional<std::string> LeftoverCopyOf(const std::string& path) {
  const auto target = Resolved(path);
  if (!target) return std::nullopt;
  const auto copy = files::LeftoverCopy(*target);
  if (!copy) return std::nullopt;
  return Utf8Of(*copy);
}

void RestoreFromCopy(const std::string& path) {
  const std::string failure = "Unable to write to " + path;
  const auto target = Resolved(path);
  const auto copy = target ? files::LeftoverCopy(*target) : std::nullopt;
  if (!copy) throw FileError(failure);
#ifdef PLENIVAR_POSIX_FILES
  constexpr std::size_t kMaxCopyBytes = std::size_t{64} << 20;
  const int in = ::open(copy->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) throw FileError("Unable to read " + Utf8Of(*copy), errno);
  const std::optional<std::string> text = files::ReadAll(in, kMaxCopyBytes);
  // Saved before close, which may set errno itself.
  const int readError = errno;
  ::close(in);
  if (!text) throw FileError("Unable to read " + Utf8Of(*copy), readError);
  const int out = ::open(target->c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (out < 0) throw FileError(failure, errno);
  struct stat info {};
  // Asks the opened descriptor, not the path, so the file checked is the one written.
  if (::fstat(out, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(out);
    throw FileError(failure);
  }
  bool ok = files::OverwriteInPlace(out, *text);
  const int writeError = errno;
  // The close comes first in the condition so that it also runs after a failed write.
  ok = ::close(out) == 0 && ok;
  if (!ok) throw FileError(failure, writeError);
  files::DiscardCopies(*target);
#else
  throw FileError(failure);
#endif
}

bool RestoreIfUnfinished(const std::string& path, std::string_view text) {
  // The text is tested first, so ordinary text costs no search for a copy.
  if (!files::IsUnfinished(text) || !LeftoverCopyOf(path)) return false;
  RestoreFromCopy(path);
  return true;
}

void DiscardCopiesOf(const std::string& path) {
  if (const auto target = Resolved(path)) files::DiscardCopies(*target);
}

}  // namespace plenivar::ui
