#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/utf8_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define PLENIVAR_POSIX_FILES 1
#endif

namespace plenivar::ui {

namespace {

namespace fs = std::filesystem;

// The file a symbolic link finally names, so that saving through the link
// replaces that file instead of the link.
fs::path ResolveLinks(fs::path path, const std::runtime_error& failure) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path next = fs::read_symlink(path, error);
    if (error) throw failure;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  throw failure;
}

// Temporary files are hidden beside the document and carry its name, so a
// save that was killed leaves ".house.plv.plenivar-1a2b3c4d.tmp", which is
// recognisably ours and removed by the next successful save.
constexpr std::u8string_view kTemporaryTag = u8".plenivar-";
constexpr std::u8string_view kTemporaryEnd = u8".tmp";
constexpr std::size_t kTemporaryDigits = 8;

std::u8string TemporaryPrefix(const fs::path& target) {
  std::u8string prefix(1, u8'.');
  prefix += target.filename().u8string();
  prefix += kTemporaryTag;
  return prefix;
}

fs::path TemporaryPath(const fs::path& target) {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::u8string name = TemporaryPrefix(target);
  for (std::size_t i = 0; i < kTemporaryDigits; ++i)
    name.push_back(u8"0123456789abcdef"[digit(device)]);
  name += kTemporaryEnd;
  return target.parent_path() / name;
}

bool IsTemporaryOf(const fs::path& target, const std::u8string& name) {
  const std::u8string prefix = TemporaryPrefix(target);
  if (name.size() != prefix.size() + kTemporaryDigits + kTemporaryEnd.size()) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - kTemporaryEnd.size(), kTemporaryEnd.size(), kTemporaryEnd) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < prefix.size() + kTemporaryDigits; ++i) {
    const char8_t c = name[i];
    if (!((c >= u8'0' && c <= u8'9') || (c >= u8'a' && c <= u8'f'))) return false;
  }
  return true;
}

// What a killed save of this document may have left beside it.
void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code error;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (IsTemporaryOf(target, it->path().filename().u8string()) &&
        it->symlink_status(error).type() == fs::file_type::regular)
      stale.push_back(it->path());
  for (const fs::path& path : stale) fs::remove(path, error);
}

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

std::optional<OldFile> OldFileAt(const fs::path& target) {
  std::error_code error;
  const auto status = fs::status(target, error);
  if (!fs::exists(status)) return std::nullopt;
  OldFile old;
  old.permissions = status.permissions();
  old.regular = fs::is_regular_file(status);
#ifdef PLENIVAR_POSIX_FILES
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    old.links = info.st_nlink;
    old.owner = info.st_uid;
    old.group = info.st_gid;
  }
#else
  old.links = fs::hard_link_count(target, error);
  if (error) old.links = 1;
#endif
  return old;
}

enum class Temporary {
  Replaced,    // written, given the old file's owner and mode, renamed over it
  NotCreated,  // the folder takes no new file (no write permission, name too long, ...)
  Unfaithful,  // a rename would change the file's owner
  Failed,      // a write or the rename failed
};

#ifdef PLENIVAR_POSIX_FILES
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates the temporary file (never an existing file or link), puts the bytes
// on disk with the old file's owner and mode, and renames it over the target.
Temporary ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                                  const std::optional<OldFile>& old) {
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = TemporaryPath(target);
    // Private until it has the old file's mode: that may be narrower than the umask's.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return Temporary::NotCreated;
  }
  if (fd < 0) return Temporary::NotCreated;
  auto discard = [&](Temporary result) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return result;
  };
  if (old) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return discard(Temporary::Failed);
    if ((info.st_uid != old->owner || info.st_gid != old->group) &&
        ::fchown(fd, old->owner, old->group) != 0)
      return discard(Temporary::Unfaithful);
    if (::fchmod(fd, static_cast<mode_t>(old->permissions)) != 0) return discard(Temporary::Failed);
  }
  // On disk before the rename, so a crash cannot leave an empty file in its place.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return discard(Temporary::Failed);
  if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return Temporary::Failed;
  }
  return Temporary::Replaced;
}

// Overwrites the file itself, keeping its owner, mode and every hard link.
bool WriteInPlace(const fs::path& target, std::string_view bytes, bool create) {
  const int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT | O_EXCL : 0);
  int fd = ::open(target.c_str(), flags, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
Temporary ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                                  const std::optional<OldFile>& old) {
  std::error_code error;
  const fs::path temporary = TemporaryPath(target);
  if (fs::exists(fs::symlink_status(temporary, error))) return Temporary::Failed;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return Temporary::NotCreated;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  const bool ok = out.good();
  out.close();
  if (ok && !out.fail()) {
    if (old) fs::permissions(temporary, old->permissions, error);
    fs::rename(temporary, target, error);
    if (!error) return Temporary::Replaced;
  }
  fs::remove(temporary, error);
  return Temporary::Failed;
}

bool WriteInPlace(const fs::path& target, std::string_view bytes, bool) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return out.good();
}

void SyncFolder(const fs::path&) {}
#endif

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const std::runtime_error failure("Unable to read " + path);
  const fs::path file = PathOf(path);
  std::error_code error;
  // Only a regular file: a device or a pipe could block or never end.
  if (!fs::is_regular_file(fs::status(file, error))) throw failure;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw failure;
  std::string bytes;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > maxBytes - bytes.size())
      throw std::runtime_error(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    bytes.append(buffer, got);
  }
  if (in.bad()) throw failure;
  return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::runtime_error failure("Unable to write to " + path);
  const fs::path target = ResolveLinks(PathOf(path), failure);
  const std::optional<OldFile> old = OldFileAt(target);
  if (old) {
    // A read-only file stays as it is, although its folder would allow the rename.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!old->regular || (old->permissions & kWrite) == fs::perms::none) throw failure;
  }

  // A rename keeps the old file whole until the new one is complete, but only
  // where it changes nothing else: a file with other hard links, or one whose
  // owner a new file cannot take, is written in place.
  bool written = false;
  if (old && old->links > 1) {
    written = WriteInPlace(target, bytes, false);
  } else {
    switch (ReplaceThroughTemporary(target, bytes, old)) {
      case Temporary::Replaced:
        SyncFolder(target.parent_path());
        written = true;
        break;
      case Temporary::NotCreated:
      case Temporary::Unfaithful:
        written = WriteInPlace(target, bytes, !old);
        break;
      case Temporary::Failed:
        break;
    }
  }
  if (!written) throw failure;
  RemoveStaleTemporaries(target);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += separator;
    text += lines[i];
  }
  return text;
}

}  // namespace plenivar::ui
