#pragma once
// The keys of the preferences file PLVR.INI, each described once: where it
// lives, its type and built-in default, the cached field it feeds, who writes
// it back and the control that shows it. The start-up read, the preferences
// dialog and the closing-cost panels all work from this one table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/picture_field.h"
#include "platform/regional_settings.h"
#include "settings/preference_values.h"

namespace plenivar::ini {

enum class KeyType {
  Decimal,  // a number text in the regional form; a bad one is a ConvertError
  Integer,  // digits, "0x" or "$" for hexadecimal; a bad one gives the default
  Text,     // taken as it is; a missing or empty one gives the default
};

// Who writes the key back to the file.
enum class KeyOwner {
  PreferencesDialog,  // its save writes the sections GeneralValues, Ratios, MQ and PmiValues
  FeePanel,           // the closing-cost fee panel's OK
  EscrowPanel,        // the escrow panel's OK
  Installation,       // set when the program is installed; read when needed, never cached
  Nobody,
};

struct Key {
  const char* section;
  const char* name;
  KeyType type;
  double defaultValue;
  KeyOwner owner;
  // The control that shows the key: an entry field, or a radio group whose
  // first item stands for 0 and second for any other value. Null when none does.
  const char* control;
  bool readAtStartUp;
  // The cached field, by the key's type; none for a text key.
  double& (*decimalField)(PreferenceValues&);
  std::int32_t& (*integerField)(PreferenceValues&);
  const char* textDefault;
};

// Every key, in the order the preferences dialog writes them, then the rest
// in the order of the file's sections.
std::span<const Key> Keys();
// The key the start-up read takes first: the value set chooses the values.
const Key& ValueSetKey();
// The installation's update settings: the update page's address, and the
// maker's public key (the key line of a minisign .pub file).
const Key& UpdateHomeURLKey();
const Key& UpdatePublicKeyKey();

// The key's value in the file, or its default when the key is missing.
double ReadValue(const ui::IniFile& file, const Key& key, const ui::RegionalSettings& rs);
std::string ReadText(const ui::IniFile& file, const Key& key);
void WriteValue(ui::IniFile& file, const Key& key, double value, const ui::RegionalSettings& rs);

double CachedValue(const Key& key, PreferenceValues& state);
void SetCachedValue(const Key& key, PreferenceValues& state, double value);

// The key the named control shows, and the kind of entry field that holds its value.
const Key& KeyShownBy(std::string_view control);
ui::FieldType FieldTypeOf(const Key& key);

// The value of the key's control on `form`, and the control set to a value.
double ControlValue(const Key& key, const ui::Form& form);
void ShowInControl(const Key& key, const ui::Form& form, double value);

// The owner's keys: read from the file into the cache, and written from the
// cache to the file (not flushed). A failed read keeps the keys before it.
void ReadOwnedKeys(KeyOwner owner, const ui::IniFile& file, PreferenceValues& state,
                   const ui::RegionalSettings& rs);
void WriteOwnedKeys(KeyOwner owner, ui::IniFile& file, PreferenceValues& state,
                    const ui::RegionalSettings& rs);
// Between the cache and the owner's controls on `form`, for the keys that have one.
void ShowOwnedKeys(KeyOwner owner, const ui::Form& form, PreferenceValues& state);
void TakeOwnedKeys(KeyOwner owner, const ui::Form& form, PreferenceValues& state);

}  // namespace plenivar::ini
