#include "platform/ini_file.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "finance/errors.h"
#include "platform/number_format.h"
#include "platform/safety_copy.h"
#include "platform/text_file.h"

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

// A profile file larger than this is no profile file.
constexpr std::size_t kMaxIniBytes = 1 << 20;

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::error_code error;
  if (!fs::exists(fs::status(path_, error))) return;
  // A file that exists but cannot be read must not pass for an empty one: a
  // later Flush would replace it with only the keys written since.
  std::string text = ReadWholeFile(path_, kMaxIniBytes);
  // Left unfinished by a killed write in place: the earlier text comes back
  // from the copy that write kept.
  if (RestoreIfUnfinished(path_, text)) text = ReadWholeFile(path_, kMaxIniBytes);
  lines_ = SplitLines(text);
  exists_ = true;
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
  std::string text = JoinLines(lines_);
  if (!lines_.empty()) text += "\r\n";
  WriteWholeFile(path_, text);
  exists_ = true;
}

}  // namespace plenivar::ui
