#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/utf8_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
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

fs::path TemporaryPath(const fs::path& target) {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::u8string suffix = u8".tmp";
  for (int i = 0; i < 8; ++i) suffix.push_back(u8"0123456789abcdef"[digit(device)]);
  fs::path name = target.filename();
  name += suffix;
  return target.parent_path() / name;
}

#ifdef PLENIVAR_POSIX_FILES
// Creates `path` (never an existing file or link) and puts the bytes on disk.
// Returns false when the file was not created; `created` tells whether it exists.
bool WriteNewFile(const fs::path& path, std::string_view bytes, bool& created) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  created = fd >= 0;
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  // On disk before the rename, so a crash cannot leave an empty file in its place.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
bool WriteNewFile(const fs::path& path, std::string_view bytes, bool& created) {
  std::error_code error;
  created = false;
  if (fs::exists(fs::symlink_status(path, error))) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  created = out.is_open();
  if (!created) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  bool ok = out.good();
  out.close();
  return ok && !out.fail();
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
  std::error_code error;
  const auto old = fs::status(target, error);
  const bool replacing = fs::exists(old);
  if (replacing) {
    // A read-only file stays as it is, although its folder would allow the rename.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!fs::is_regular_file(old) || (old.permissions() & kWrite) == fs::perms::none) throw failure;
  }

  fs::path temporary;
  bool created = false;
  bool written = false;
  for (int attempt = 0; attempt < 8 && !created; ++attempt) {
    temporary = TemporaryPath(target);
    written = WriteNewFile(temporary, bytes, created);
  }
  if (!written) {
    if (created) fs::remove(temporary, error);
    throw failure;
  }
  if (replacing) fs::permissions(temporary, old.permissions(), error);
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    throw failure;
  }
  SyncFolder(target.parent_path());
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
