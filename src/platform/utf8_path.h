#pragma once
// The program keeps paths as UTF-8 text; the file system library takes them so.
#include <filesystem>
#include <string>

namespace plenivar::ui {

inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace plenivar::ui
