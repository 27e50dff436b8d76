/*
 * Puts new content into a file in one of two ways: through a temporary file beside it that is
 * renamed over it, or, on POSIX systems, by overwriting the open file in an order that marks an
 * unfinished write. OldFileAt records what ReplaceThroughTemporary has to carry over to the new
 * file, and the outcome of that call tells its caller why a rename was not possible. TemporaryPath
 * and RemoveStaleTemporaries build and recognise the same names, so the two must change together.
 * No state is kept between calls except what is on disk.
 */
#include "platform/file_writing.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef PLENIVAR_POSIX_FILES
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plenivar::ui::files {

namespace {

constexpr std::u8string_view kTemporaryTag = u8".plenivar-";
constexpr std::u8string_view kTemporaryEnd = u8".tmp";
constexpr std::size_t kTemporaryDigits = 8;

std::u8string TemporaryPrefix(const fs::path& target) {
  std::u8string prefix(1, u8'.');
  prefix += target.filename().u8string();
  prefix += kTemporaryTag;
  return prefix;
}

// The exact length is checked first, which keeps the comparisons and the digit loop inside the
// name. For "a.txt" the prefix is ".a.txt.plenivar-" (16), so only names of 16 + 8 + 4 = 28 units
// go further.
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

}  // namespace

// The name is in the target's own folder, so the later rename stays within one folder. Eight
// random hex digits make a clash unlikely but do not rule it out; both versions of
// ReplaceThroughTemporary handle a name that is taken.
fs::path TemporaryPath(const fs::path& target) {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::u8string name = TemporaryPrefix(target);
  for (std::size_t i = 0; i < kTemporaryDigits; ++i)
    name.push_back(u8"0123456789abcdef"[digit(device)]);
  name += kTemporaryEnd;
  return target.parent_path() / name;
}

void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code error;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // Collected first and removed after the loop, because it is unspecified whether a directory
  // iterator still sees entries removed while it runs.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (IsTemporaryOf(target, it->path().filename().u8string()) &&
        it->symlink_status(error).type() == fs::file_type::regular)
      stale.push_back(it->path());
  for (const fs::path& path : stale) fs::remove(path, error);
}

std::optional<fs::path> ResolveLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    // A path that does not exist is no link either, so a link to a missing file resolves to the
    // name where that file would be created.
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    // A relative link counts from the folder of the link itself: "/a/link" holding "b/c" leads to
    // "/a/b/c".
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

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
  // On an error hard_link_count returns the largest possible value, which would read as a file
  // with many links.
  if (error) old.links = 1;
#endif
  return old;
}

#ifdef PLENIVAR_POSIX_FILES
// pwrite may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// bytes at offset 1 are written, the next call offers 6 at offset 5. The descriptor's own position
// is not moved.
bool WriteAll(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno; this gives the caller a reason to report.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> ReadAll(int fd, std::size_t maxBytes) {
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    // The subtraction cannot wrap, since bytes never grows beyond maxBytes. A file of exactly
    // maxBytes is accepted; one byte more gives EFBIG.
    if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
      errno = EFBIG;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// Each fsync fixes the order on disk, so the first byte cannot arrive before the rest. Writing
// "abc" over "wxyz" goes through "\0xyz", "\0bcz" and "\0bc" to "abc"; the truncation removes the
// old tail while the mark still stands.
bool OverwriteInPlace(int fd, std::string_view bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  // Empty text has no first byte to hold back, and substr(1) would throw on it.
  if (bytes.empty()) return ::ftruncate(fd, 0) == 0 && ::fsync(fd) == 0;
  return WriteAll(fd, std::string_view("\0", 1), 0) && ::fsync(fd) == 0 &&
         WriteAll(fd, bytes.substr(1), 1) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0 &&
         WriteAll(fd, bytes.substr(0, 1), 0) && ::fsync(fd) == 0;
}

Replacement ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                                    const std::optional<OldFile>& old, unsigned newMode) {
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = TemporaryPath(target);
    // Private until it has the old file's mode: that may be narrower than the umask's.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                old ? 0600 : static_cast<mode_t>(newMode));
    // Success also passes here, and the loop condition then ends the loop. Only a name already
    // taken leads to another attempt, with a new random name.
    if (fd >= 0 || errno == EEXIST) continue;
    // No new file here, for a reason that a write into the existing file does not share.
    if (errno == EACCES || errno == EPERM || errno == ENAMETOOLONG)
      return {Temporary::Refused, errno};
    return {Temporary::Failed, errno};
  }
  if (fd < 0) return {Temporary::Failed, EEXIST};
  auto discard = [&](Temporary outcome) {
    // Saved first, because close and unlink may change errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Replacement{outcome, error};
  };
  if (old) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return discard(Temporary::Failed);
    // Ownership is changed only where it differs, as an ordinary user may not be allowed to change
    // it. It comes before fchmod because a change of owner can clear the set-user-ID and
    // set-group-ID bits.
    if ((info.st_uid != old->owner || info.st_gid != old->group) &&
        ::fchown(fd, old->owner, old->group) != 0)
      return discard(Temporary::Unfaithful);
    if (::fchmod(fd, static_cast<mode_t>(old->permissions)) != 0) return discard(Temporary::Failed);
  }
  // On disk before the rename, so a crash cannot leave an empty file in its place.
  if (!WriteAll(fd, bytes, 0) || ::fsync(fd) != 0) return discard(Temporary::Failed);
  // close can still report a failed write, so it must succeed before the rename. The descriptor is
  // gone after it, which is why this path does not use discard.
  if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return {Temporary::Failed, error};
  }
  return {Temporary::Replaced, 0};
}

// A rename changes the folder, not the file, so the folder needs its own sync to make the new
// entry last through a crash. Failures are ignored.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
Replacement ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                                    const std::optional<OldFile>& old, unsigned) {
  std::error_code error;
  const fs::path temporary = TemporaryPath(target);
  // The stream below opens with trunc and would empty an existing file, so a taken name is refused
  // first.
  if (fs::exists(fs::symlink_status(temporary, error))) return {Temporary::Failed, EEXIST};
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return {Temporary::Failed, errno};
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  const bool ok = out.good();
  out.close();
  if (ok && !out.fail()) {
    if (old) fs::permissions(temporary, old->permissions, error);
    fs::rename(temporary, target, error);
    if (!error) return {Temporary::Replaced, 0};
  }
  fs::remove(temporary, error);
  return {Temporary::Failed, errno};
}

void SyncFolder(const fs::path&) {}
#endif

}  // namespace plenivar::ui::files
