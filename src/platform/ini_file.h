#pragma once
// A profile (INI) file: "[Section]" lines with "Key=Value" lines under them.
// Section and key names match without regard to letter case; values are taken
// without surrounding blanks. Reading a missing file, section or key yields
// nothing and creates nothing. Writes change the text in memory and keep every
// other line as it was; Flush puts the whole text on disk at once (a temporary
// file in the same folder renamed over the old one), so a failed write leaves
// the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/regional_settings.h"

namespace plenivar::ui {

class IniFile {
 public:
  // Reads the file when it exists; lines end at CR LF, LF or CR. A file that a
  // killed write in place left unfinished is first put back from the copy of
  // its earlier text that the write kept (safety_copy.h).
  explicit IniFile(std::string path);

  const std::string& Path() const { return path_; }
  bool Exists() const { return exists_; }

  std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;
  // The decimal form: a number text in the regional form. Missing: the default;
  // present but not a number (empty included): ConvertError
  // "'<text>' is not a valid floating point value".
  double ReadDecimal(const std::string& section, const std::string& key, double defaultValue,
                     const RegionalSettings& rs) const;
  // The integer form: optional sign and digits, "0x" or "$" for hexadecimal;
  // missing or not such a number: the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;

  // Replaces the key's value where it exists, else adds the key at the end of
  // its section, adding the section at the end of the text when it is missing.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteDecimal(const std::string& section, const std::string& key, double value,
                    const RegionalSettings& rs);
  void WriteInteger(const std::string& section, const std::string& key, std::int64_t value);

  // Writes the text (8-bit, CR LF between lines); on failure throws
  // std::runtime_error "Unable to write to <path>" and the file on disk is unchanged.
  void Flush();

 private:
  std::string path_;
  bool exists_ = false;
  std::vector<std::string> lines_;
};

}  // namespace plenivar::ui
