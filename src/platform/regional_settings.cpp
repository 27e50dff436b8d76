/*
 * Holds one program-wide set of regional settings, created on first use with the United States
 * defaults and replaced as a whole by SetCurrentRegionalSettings.
 */
#include "platform/regional_settings.h"

namespace plenivar::ui {
namespace {

RegionalSettings& Settings() {
  static RegionalSettings settings = RegionalSettings::UnitedStates();
  return settings;
}

}  // namespace

const RegionalSettings& CurrentRegionalSettings() {
  return Settings();
}

void SetCurrentRegionalSettings(const RegionalSettings& settings) {
  Settings() = settings;
}

}  // namespace plenivar::ui
