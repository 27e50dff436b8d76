#pragma once
// The section [Update] of PLVR.INI: where the update page lives and the key
// that signs the maker's releases.
#include <string>

namespace plenivar {

struct UpdateSettings {
  std::string homeURL;
  std::string publicKey;
};

// The built-in values.
UpdateSettings DefaultUpdateSettings();
// Each key's value, or its built-in one when it is missing or empty. A file
// that exists but cannot be read throws std::runtime_error.
UpdateSettings ReadUpdateSettings(const std::string& iniPath);

}  // namespace plenivar
