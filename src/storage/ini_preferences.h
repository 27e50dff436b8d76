#pragma once
// The preferences file PLVR.INI and the main window's cache of it: the start-up
// read, and the preferences dialog's save.
#include <string>

#include "calculators/calculator_state.h"
#include "platform/regional_settings.h"
#include "platform/services.h"

namespace plenivar {

class TfrmPrefs;

// Reads every key into its cache field, the value set first and then in the
// table's order, then sets the eight
// closing-cost lock flags. A decimal key that is no number throws ConvertError:
// the fields read before it keep their new values, the lock flags stay unset.
// A file that exists but cannot be read gives every key its default, as a
// missing file does, and then throws std::runtime_error "Unable to read <path>".
void LoadIniDefaults(CalculatorState& state, const std::string& iniPath,
                     const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

// The start-up read that never stops start-up: a failure is shown in an error
// box with its message, and the caller goes on.
void LoadIniDefaultsAtStartUp(CalculatorState& state, const std::string& iniPath,
                              ui::Services& services,
                              const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

// Copies the dialog's fields into the cache, then writes the sections
// GeneralValues, Ratios, MQ and PmiValues, keeping the rest of the file. A
// refused write throws std::runtime_error "Unable to write to <path>" and the
// file stays as it was.
void SaveIniPreferences(const TfrmPrefs& prefs, CalculatorState& state, const std::string& iniPath,
                        const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

}  // namespace plenivar
