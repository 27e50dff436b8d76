#include "storage/ini_preferences.h"

#include <exception>
#include <stdexcept>

#include "platform/ini_file.h"
#include "settings/ini_keys.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

namespace {

constexpr const char* kErrorTitle = "Error";

}  // namespace

void LoadIniDefaults(CalculatorState& state, const std::string& iniPath,
                     const ui::RegionalSettings& rs) {
  state.LoanSpreadMode = 0;
  state.ValueSet = 0;
  // A file that cannot be read counts as a missing one, every key taking its
  // default, and the failure is passed on once they are in place. The file
  // itself is left for the user to mend: no writer replaces what it cannot read.
  std::exception_ptr unreadable;
  const ui::IniFile file = [&] {
    try {
      return ui::IniFile(iniPath);
    } catch (const std::runtime_error&) {
      unreadable = std::current_exception();
      return ui::IniFile(std::string());
    }
  }();
  // Each field takes its value as soon as it is read, so a failed read keeps
  // the ones before it.
  const ini::Key& valueSet = ini::ValueSetKey();
  ini::SetCachedValue(valueSet, state, ini::ReadValue(file, valueSet, rs));
  for (const ini::Key& key : ini::Keys())
    if (key.readAtStartUp && &key != &valueSet)
      ini::SetCachedValue(key, state, ini::ReadValue(file, key, rs));

  state.Locks.LockAll();
  if (unreadable) std::rethrow_exception(unreadable);
}

void LoadIniDefaultsAtStartUp(CalculatorState& state, const std::string& iniPath,
                              ui::Services& services, const ui::RegionalSettings& rs) {
  try {
    LoadIniDefaults(state, iniPath, rs);
  } catch (const std::runtime_error& error) {
    // A bad preferences file must not keep the program from starting.
    services.ShowMessage(ui::MessageKind::Error, kErrorTitle, error.what(), ui::MessageButtons::Ok);
  }
}

void SaveIniPreferences(const TfrmPrefs& prefs, CalculatorState& state, const std::string& iniPath,
                        const ui::RegionalSettings& rs) {
  ini::TakeOwnedKeys(ini::KeyOwner::PreferencesDialog, prefs, state);
  // Read first, so that every section and key the dialog does not own stays.
  ui::IniFile file(iniPath);
  ini::WriteOwnedKeys(ini::KeyOwner::PreferencesDialog, file, state, rs);
  file.Flush();
}

}  // namespace plenivar
