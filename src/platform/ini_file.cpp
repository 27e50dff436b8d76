#include "platform/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include "finance/errors.h"
#include "platform/number_format.h"

namespace plenivar::ui {

namespace {

namespace fs = std::filesystem;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// The section name of a "[Name]" line, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// A "Key=Value" line; comments (";") and lines without "=" are no entries.
std::optional<Entry> EntryOf(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Entry{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// Index of the first line of the named section's header, or lines.size().
std::size_t FindSection(const std::vector<std::string>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionOf(lines[i]);
    if (name && SameName(*name, section)) return i;
  }
  return lines.size();
}

// One past the last line of the section whose header is at `header`.
std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && !SectionOf(lines[i])) ++i;
  return i;
}

std::size_t FindKey(const std::vector<std::string>& lines, std::size_t header, std::size_t end,
                    std::string_view key) {
  for (std::size_t i = header + 1; i < end; ++i) {
    auto entry = EntryOf(lines[i]);
    if (entry && SameName(entry->key, key)) return i;
  }
  return end;
}

// A line break inside a name or value would add lines of its own to the file.
void CheckText(std::string_view text, const char* what) {
  if (text.find_first_of("\r\n") != std::string_view::npos)
    throw std::invalid_argument(std::string("line break in an INI ") + what);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string TemporaryName(const std::string& path) {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string suffix = ".tmp";
  for (int i = 0; i < 8; ++i) suffix.push_back("0123456789abcdef"[digit(device)]);
  return path + suffix;
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  // On disk before the rename, so a crash cannot leave an empty file in its place.
  ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::error_code error;
  const auto status = fs::status(path_, error);
  if (!fs::exists(status)) return;
  // A file that exists but cannot be read must not pass for an empty one: a
  // later Flush would replace it with only the keys written since.
  std::ifstream in;
  if (!fs::is_directory(status)) in.open(path_, std::ios::binary);
  if (!in.is_open()) throw std::runtime_error("Unable to read " + path_);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("Unable to read " + path_);
  exists_ = true;
  lines_ = SplitLines(text);
}

std::optional<std::string> IniFile::ReadString(const std::string& section,
                                               const std::string& key) const {
  std::size_t header = FindSection(lines_, section);
  if (header == lines_.size()) return std::nullopt;
  std::size_t end = SectionEnd(lines_, header);
  std::size_t line = FindKey(lines_, header, end, key);
  if (line == end) return std::nullopt;
  return std::string(EntryOf(lines_[line])->value);
}

double IniFile::ReadDecimal(const std::string& section, const std::string& key, double defaultValue,
                            const RegionalSettings& rs) const {
  auto text = ReadString(section, key);
  if (!text) return defaultValue;
  auto value = ParseNumberText(*text, rs);
  if (!value) throw ConvertError("'" + *text + "' is not a valid floating point value");
  return *value;
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
  auto text = ReadString(section, key);
  if (!text) return defaultValue;
  return ParseIntegerText(*text).value_or(defaultValue);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  CheckText(section, "section");
  CheckText(key, "key");
  CheckText(value, "value");
  std::size_t header = FindSection(lines_, section);
  if (header == lines_.size()) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + section + "]");
    lines_.push_back(key + "=" + value);
    return;
  }
  std::size_t end = SectionEnd(lines_, header);
  std::size_t line = FindKey(lines_, header, end, key);
  if (line != end) {
    // The key keeps its spelling in the file.
    lines_[line] = std::string(EntryOf(lines_[line])->key) + "=" + value;
    return;
  }
  // After the section's last line that is not blank, before the gap to the next section.
  std::size_t at = end;
  while (at > header + 1 && Trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), key + "=" + value);
}

void IniFile::WriteDecimal(const std::string& section, const std::string& key, double value,
                           const RegionalSettings& rs) {
  WriteString(section, key, NumberText(value, rs));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int64_t value) {
  WriteString(section, key, IntegerText(value));
}

void IniFile::Flush() {
  const std::runtime_error failure("Unable to write to " + path_);
  // A symbolic link keeps naming the file it names: that file is the one replaced.
  std::error_code statusError;
  std::string target = path_;
  if (fs::is_symlink(fs::symlink_status(path_, statusError))) {
    target = fs::weakly_canonical(path_, statusError).string();
    if (statusError) throw failure;
  }
  const auto old = fs::status(target, statusError);
  const bool replacing = fs::exists(old);
  if (replacing) {
    // A read-only file stays as it is, although its folder would allow the rename.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!fs::is_regular_file(old) || (old.permissions() & kWrite) == fs::perms::none) throw failure;
  }

  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  const std::string temporary = TemporaryName(target);
  std::error_code error;
  if (!WriteWhole(temporary, text)) {
    fs::remove(temporary, error);
    throw failure;
  }
  if (replacing) fs::permissions(temporary, old.permissions(), error);
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    throw failure;
  }
  exists_ = true;
}

}  // namespace plenivar::ui
