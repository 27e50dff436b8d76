#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_writing.h"
#include "platform/safety_copy.h"
#include "platform/utf8_path.h"

#ifdef PLENIVAR_POSIX_FILES
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plenivar::ui {

namespace {

namespace fs = std::filesystem;
using files::OldFile;
using files::Temporary;

// A file that is no text of ours to keep a copy of.
constexpr std::size_t kMaxCopyBytes = std::size_t{64} << 20;

#ifdef PLENIVAR_POSIX_FILES
std::string WhatIsAt(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// A new file where a temporary one cannot be made (its name would be too long).
void CreateInPlace(const fs::path& target, std::string_view bytes, const std::string& failure) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError(failure, errno);
  bool ok = files::WriteAll(fd, bytes, 0) && ::fsync(fd) == 0;
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(target.c_str());
    throw FileError(failure, error);
  }
}

// Overwrites the file itself, keeping its owner, mode and every hard link,
// with a whole copy of the old text kept until the new one is on disk. A
// failed write puts the old text back; should that fail too, the copy stays
// and the message says where.
void WriteInPlace(const fs::path& target, std::string_view bytes, const std::string& failure) {
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError(failure, errno);
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw FileError(failure);
  const std::optional<std::string> current = files::ReadAll(fd, kMaxCopyBytes);
  if (!current) throw FileError(failure, errno);

  // What is in the file now is the old text, unless an earlier save of it was
  // cut short: then the copy that save kept is.
  std::string old = *current;
  std::optional<fs::path> copy = files::LeftoverCopy(target);
  if (copy && files::IsUnfinished(*current)) {
    std::ifstream in(*copy, std::ios::binary);
    if (!in.is_open()) throw FileError(failure, EIO);
    old.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw FileError(failure, EIO);
  } else {
    copy = files::KeepCopy(target, old);
    if (!copy) throw FileError(failure, errno);
  }

  if (!files::OverwriteInPlace(fd, bytes)) {
    const int error = errno;
    if (files::OverwriteInPlace(fd, old)) {
      files::DiscardCopies(target);
      throw FileError(failure, error);
    }
    throw FileError(failure + " (its earlier text is kept in " + Utf8Of(*copy) + ")", error);
  }
  closer.fd = -1;
  if (::close(fd) != 0) throw FileError(failure, errno);
}
#else
void CreateInPlace(const fs::path&, std::string_view, const std::string& failure) {
  throw FileError(failure);
}
void WriteInPlace(const fs::path&, std::string_view, const std::string& failure) {
  throw FileError(failure);
}
#endif

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const std::string failure = "Unable to read " + path;
  const fs::path file = PathOf(path);
#ifdef PLENIVAR_POSIX_FILES
  // Opened without waiting, so that a pipe cannot block; only a regular file is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError(failure, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const mode_t mode = info.st_mode;
    ::close(fd);
    throw FileError(failure, 0, FileError::Kind::NotAFile, WhatIsAt(mode));
  }
  const std::string tooLarge = path + " is larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    throw FileError(tooLarge, 0, FileError::Kind::TooLarge);
  }
  std::optional<std::string> bytes = files::ReadAll(fd, maxBytes);
  const int error = errno;
  ::close(fd);
  if (!bytes && error == EFBIG) throw FileError(tooLarge, 0, FileError::Kind::TooLarge);
  if (!bytes) throw FileError(failure, error);
  return std::move(*bytes);
#else
  std::error_code error;
  if (!fs::is_regular_file(fs::status(file, error)))
    throw FileError(failure, 0, FileError::Kind::NotAFile, "not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw FileError(failure);
  std::string bytes;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > maxBytes - bytes.size())
      throw FileError(path + " is larger than " + std::to_string(maxBytes) + " bytes", 0,
                      FileError::Kind::TooLarge);
    bytes.append(buffer, got);
  }
  if (in.bad()) throw FileError(failure);
  return bytes;
#endif
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::string failure = "Unable to write to " + path;
  const std::optional<fs::path> resolved = files::ResolveLinks(PathOf(path));
  if (!resolved) throw FileError(failure);
  const fs::path& target = *resolved;
  const std::optional<OldFile> old = files::OldFileAt(target);
  if (old) {
    // A read-only file stays as it is, although its folder would allow the rename.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!old->regular || (old->permissions & kWrite) == fs::perms::none) throw FileError(failure);
  }

  // A rename keeps the old file whole until the new one is complete, but only
  // where it changes nothing else: a file with other hard links, or one whose
  // owner a new file cannot take, is written in place, as is one in a folder
  // that refuses a new file for a reason of its own (permissions, the name's
  // length). Any other failure leaves the old file as it was.
  bool inPlace = old && old->links > 1;
  if (!inPlace) {
    const files::Replacement replaced = files::ReplaceThroughTemporary(target, bytes, old, 0666);
    switch (replaced.outcome) {
      case Temporary::Replaced:
        files::SyncFolder(target.parent_path());
        break;
      case Temporary::Refused:
      case Temporary::Unfaithful:
        inPlace = true;
        break;
      case Temporary::Failed:
        throw FileError(failure, replaced.error);
    }
  }
  if (inPlace) {
    if (old)
      WriteInPlace(target, bytes, failure);
    else
      CreateInPlace(target, bytes, failure);
  }
  files::RemoveStaleTemporaries(target);
  files::DiscardCopies(target);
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
