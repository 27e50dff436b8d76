#pragma once
// A fresh folder of the test's own standing in for the program's folder, with
// the PLVR.INI path in it and the file's bytes written and read as they are.
// The folder goes away with the object, whatever permissions the test left.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace plenivar::testing {

class IniFolder {
 public:
  IniFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenivar_ini_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    path_ = (folder_ / "PLVR.INI").string();
  }
  ~IniFolder() {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }
  IniFolder(const IniFolder&) = delete;
  IniFolder& operator=(const IniFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // The folder as the program names its own: with a trailing separator.
  std::string ProgramFolder() const { return folder_.string() + "/"; }
  const std::string& Path() const { return path_; }

  void Write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace plenivar::testing
