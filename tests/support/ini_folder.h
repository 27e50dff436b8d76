#pragma once
// A fresh folder of the test's own standing in for the program's folder, with
// the PLVR.INI path in it and the file's bytes written and read as they are.
// The folder goes away with the object, whatever permissions the test left.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace plenivar::testing {

class IniFolder {
 public:
  IniFolder() : path_((folder_ / "PLVR.INI").string()) {}

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  // The folder as the program names its own: with a trailing separator.
  std::string ProgramFolder() const { return folder_.Path().string() + "/"; }
  const std::string& Path() const { return path_; }

  void Write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  TempFolder folder_{"plenivar_ini"};
  std::string path_;
};

}  // namespace plenivar::testing
