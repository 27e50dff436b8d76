#pragma once
// A tmpfs of a few blocks and inodes mounted in a test's own folder, so that
// a test can fill it up. Mounting needs root (or CAP_SYS_ADMIN); where the
// machine refuses, Mounted() is false and SkipReason() says why.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace plenivar::testing {

class SmallFileSystem {
 public:
  // `options` as for mount -o: "size=64k,nr_inodes=16".
  explicit SmallFileSystem(const std::string& options) : root_(folder_ / "fs") {
    std::filesystem::create_directory(root_);
    if (::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0)
      mounted_ = true;
    else
      reason_ = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& SkipReason() const { return reason_; }
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const {
    return root_ / child;
  }

  // Takes every block left: a file grown until the system refuses.
  void FillBlocks(const std::string& name = "filler") const {
    std::ofstream out(root_ / name, std::ios::binary);
    const std::string chunk(4096, 'f');
    while (out.write(chunk.data(), static_cast<std::streamsize>(chunk.size())) && out.flush()) {
    }
  }
  // Takes every inode left: empty files made until the system refuses.
  void FillInodes() const {
    for (int i = 0;; ++i) {
      std::ofstream out(root_ / ("inode" + std::to_string(i)), std::ios::binary);
      if (!out.is_open()) return;
    }
  }

 private:
  TempFolder folder_{"plenivar_small_fs"};
  std::filesystem::path root_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace plenivar::testing
