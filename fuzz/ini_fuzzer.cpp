// PLVR.INI as anyone may have left it: the start-up read takes it or says
// why not, a key the program writes reads back as written while every other
// key stays, and the program's own file reads and writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "finance/errors.h"
#include "fuzz_support.h"
#include "platform/ini_file.h"
#include "platform/regional_settings.h"
#include "settings/ini_keys.h"
#include "storage/ini_preferences.h"

namespace plenivar::fuzz {
namespace {

constexpr ini::KeyOwner kWriters[] = {ini::KeyOwner::PreferencesDialog, ini::KeyOwner::FeePanel,
                                      ini::KeyOwner::EscrowPanel};

std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  return text.substr(first);
}

// The start-up read, then every key the program writes written back from it.
void ReadAndWriteBack(const std::string& path, const ui::RegionalSettings& rs) {
  CalculatorState state;
  try {
    LoadIniDefaults(state, path, rs);
  } catch (const ConvertError&) {
    // A bad number: the keys before it are read, as at start-up.
  }
  ui::IniFile file(path);
  for (ini::KeyOwner owner : kWriters) ini::WriteOwnedKeys(owner, file, state, rs);
  file.Flush();
}

}  // namespace
}  // namespace plenivar::fuzz

// The input: one byte choosing the regional settings and a key, then the
// value to write, up to the first NUL byte, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plenivar;
  using namespace plenivar::fuzz;
  static WorkFolder folder;
  const std::string path = folder.File("PLVR.INI");
  if (size == 0) return 0;
  const ui::RegionalSettings rs =
      data[0] & 1 ? ui::RegionalSettings::Germany() : ui::RegionalSettings::UnitedStates();
  const auto keys = ini::Keys();
  const ini::Key& chosen = keys[(data[0] >> 1) % keys.size()];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string value = rest.substr(0, nul);
  const std::string text = nul == std::string::npos ? rest : rest.substr(nul + 1);

  // A value written to one key reads back (without its surrounding blanks)
  // and leaves every other key as it was.
  WriteBytes(path, text);
  std::optional<ui::IniFile> file;
  try {
    file.emplace(path);
  } catch (const std::runtime_error&) {
    return 0;  // larger than any profile file: refused, and left alone
  }
  std::vector<std::optional<std::string>> before;
  for (const ini::Key& key : keys) before.push_back(file->ReadString(key.section, key.name));
  try {
    file->WriteString(chosen.section, chosen.name, value);
  } catch (const std::invalid_argument&) {
    Expect(value.find_first_of("\r\n") != std::string::npos, "only a line break is refused");
    return 0;
  }
  file->Flush();
  const ui::IniFile back(path);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto now = back.ReadString(keys[i].section, keys[i].name);
    if (&keys[i] == &chosen)
      Expect(now == Trimmed(value), "a written value reads back");
    else
      Expect(now == before[i], "a write leaves the other keys alone");
  }

  // Once the program has written its keys, reading and writing them again
  // changes nothing. (The first write can change what the next read gets
  // past: a bad number it replaced stopped the first read.)
  WriteBytes(path, text);
  try {
    ReadAndWriteBack(path, rs);
  } catch (const std::runtime_error&) {
    return 0;
  }
  ReadAndWriteBack(path, rs);
  const std::string written = ReadBytes(path);
  ReadAndWriteBack(path, rs);
  Expect(ReadBytes(path) == written, "the program's own file reads and writes back unchanged");
  return 0;
}
