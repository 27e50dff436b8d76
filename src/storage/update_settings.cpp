#include "storage/update_settings.h"

#include "platform/ini_file.h"
#include "storage/ini_preferences.h"

namespace plenivar {

UpdateSettings DefaultUpdateSettings() {
  return {ini::kHomeURL.defaultValue, ini::kPublicKey.defaultValue};
}

UpdateSettings ReadUpdateSettings(const std::string& iniPath) {
  const ui::IniFile file(iniPath);
  const auto read = [&](const ini::Key<const char*>& key) {
    const std::optional<std::string> value = file.ReadString(ini::kUpdate, key.name);
    return value && !value->empty() ? *value : std::string(key.defaultValue);
  };
  return {read(ini::kHomeURL), read(ini::kPublicKey)};
}

}  // namespace plenivar
