#include "storage/update_settings.h"

#include "calculators/ini_keys.h"
#include "platform/ini_file.h"

namespace plenivar {

UpdateSettings DefaultUpdateSettings() {
  return {ini::UpdateHomeURLKey().textDefault, ini::UpdatePublicKeyKey().textDefault};
}

UpdateSettings ReadUpdateSettings(const std::string& iniPath) {
  const ui::IniFile file(iniPath);
  return {ini::ReadText(file, ini::UpdateHomeURLKey()),
          ini::ReadText(file, ini::UpdatePublicKeyKey())};
}

}  // namespace plenivar
