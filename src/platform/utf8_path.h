#pragma once
// The program keeps paths as UTF-8 text; the file system library takes them so.
#include <filesystem>
#include <string>

namespace plenivar::ui {

inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace plenivar::ui
