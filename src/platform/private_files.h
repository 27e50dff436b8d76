#pragma once
// Files that a download writes: a folder of the program's own inside a shared
// temporary folder, and a new file that takes a final name only once it is
// complete. Neither ever opens a file or link that was there before.
#include <memory>
#include <string>

namespace plenivar::ui {

// A fresh folder inside `parent`, readable by its owner only, removed with
// everything in it when this object goes.
class PrivateFolder {
 public:
  // Throws std::runtime_error when no folder can be made.
  explicit PrivateFolder(const std::string& parent);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // With a trailing separator.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file created under a temporary name beside `target` (`target`.part, or
// with a random part when that name is taken), renamed to `target` by Commit;
// otherwise it is removed when this object goes. A regular file
// `target`.part that a killed download left is removed first.
class PendingFile {
 public:
  // Throws std::runtime_error "The file <target> could not be created".
  explicit PendingFile(std::string target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& Target() const { return target_; }
  const std::string& TemporaryName() const { return temporary_; }
  bool IsOpen() const { return fd_ >= 0; }

  // False when the bytes could not be written.
  bool Write(const char* data, std::size_t size);
  // Puts the bytes on the disk and closes the file; false when that failed.
  bool Finish();
  // Renames the finished file to the target (replacing a file or link of that
  // name, never what a link names); false when it cannot.
  bool Commit();
  // Closes and removes the temporary file.
  void Discard();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace plenivar::ui
