/*
 * Makes new folders and files under names that must not exist yet, trying random suffixes when a
 * name is taken. PrivateFolder deletes its tree on destruction. A PendingFile is used in the order
 * Write, Finish, Commit: Finish must close the file before Commit will rename it, and the
 * destructor discards whatever was not committed.
 */
#include "platform/private_files.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/utf8_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace plenivar::ui {

namespace {

namespace fs = std::filesystem;

std::string RandomSuffix() {
  static std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string suffix;
  for (int i = 0; i < 10; ++i) suffix.push_back("0123456789abcdef"[digit(device)]);
  return suffix;
}

constexpr int kAttempts = 16;

#if defined(__unix__) || defined(__APPLE__)
int CreateNew(const std::string& path) {
  // O_EXCL refuses a name that exists, even as a dangling link. The mode 0666 is cut down by the
  // umask, so the file gets the user's usual permissions.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
bool MakeOwnFolder(const std::string& path) {
  return ::mkdir(path.c_str(), 0700) == 0;
}
#else
int CreateNew(const std::string& path) {
  return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
bool MakeOwnFolder(const std::string& path) {
  std::error_code error;
  return fs::create_directory(PathOf(path), error);
}
#endif

}  // namespace

PrivateFolder::PrivateFolder(const std::string& parent) {
  std::string base = parent;
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string candidate = base + "plenivar-" + RandomSuffix();
    if (MakeOwnFolder(candidate)) {
      path_ = candidate + "/";
      return;
    }
    // Only a taken name is worth another suffix; other errors end the tries.
    if (errno != EEXIST) break;
  }
  throw std::runtime_error("No temporary folder could be made in " + parent);
}

PrivateFolder::~PrivateFolder() {
  // The error_code overload is used because an exception leaving a destructor would end the
  // program.
  std::error_code error;
  fs::remove_all(PathOf(path_), error);
}

PendingFile::PendingFile(std::string target) : target_(std::move(target)) {
  // What a download to the same name that was killed left: a regular file of
  // that name, never a link or a folder planted there.
  {
    std::error_code error;
    const fs::path stale = PathOf(target_ + ".part");
    if (fs::symlink_status(stale, error).type() == fs::file_type::regular) fs::remove(stale, error);
  }
  for (int attempt = 0; attempt < kAttempts && fd_ < 0; ++attempt) {
    temporary_ = target_;
    // For "a.zip" the first name is "a.zip.part"; later ones look like "a.zip.0123456789.part".
    if (attempt > 0) temporary_.append(".").append(RandomSuffix());
    temporary_.append(".part");
    fd_ = CreateNew(temporary_);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    temporary_.clear();
    throw std::runtime_error("The file " + target_ + " could not be created");
  }
}

PendingFile::~PendingFile() {
  if (!committed_) Discard();
}

bool PendingFile::Write(const char* data, std::size_t size) {
  // A write may take fewer bytes than asked or be interrupted by a signal; the loop goes on from
  // the first unwritten byte.
  while (fd_ >= 0 && size > 0) {
#if defined(__unix__) || defined(__APPLE__)
    const ssize_t n = ::write(fd_, data, size);
#else
    const int n = ::_write(fd_, data, static_cast<unsigned>(size));
#endif
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

bool PendingFile::Finish() {
  if (fd_ < 0) return false;
#if defined(__unix__) || defined(__APPLE__)
  bool ok = ::fsync(fd_) == 0;
  // The close stands before ok in the condition so that it runs even if the sync failed.
  ok = ::close(fd_) == 0 && ok;
#else
  bool ok = ::_commit(fd_) == 0;
  ok = ::_close(fd_) == 0 && ok;
#endif
  // Reset even on failure. Commit sees only that the file is closed, so the caller must heed a
  // false result.
  fd_ = -1;
  return ok;
}

bool PendingFile::Commit() {
  if (fd_ >= 0 || temporary_.empty()) return false;
  std::error_code error;
  fs::rename(PathOf(temporary_), PathOf(target_), error);
  if (error) return false;
  committed_ = true;
  return true;
}

void PendingFile::Discard() {
  // Closed first, as Windows does not normally remove a file that is still open.
  if (fd_ >= 0) {
#if defined(__unix__) || defined(__APPLE__)
    ::close(fd_);
#else
    ::_close(fd_);
#endif
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    std::error_code error;
    fs::remove(PathOf(temporary_), error);
    temporary_.clear();
  }
}

}  // namespace plenivar::ui
