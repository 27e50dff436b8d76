/*
 * Reads both update values through key definitions that also supply the built-in ones.
 */
#include "storage/update_settings.h"

#include "platform/ini_file.h"
#include "settings/ini_keys.h"

namespace plenivar {

UpdateSettings DefaultUpdateSettings() {
  // Both members are strings, so swapped initializers would still compile.
  return {ini::UpdateHomeURLKey().textDefault, ini::UpdatePublicKeyKey().textDefault};
}

UpdateSettings ReadUpdateSettings(const std::string& iniPath) {
  const ui::IniFile file(iniPath);
  return {ini::ReadText(file, ini::UpdateHomeURLKey()),
          ini::ReadText(file, ini::UpdatePublicKeyKey())};
}

}  // namespace plenivar
