#pragma once
// The system's registry of settings: keys holding named string values. The
// value named "" is the key's default value.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plenivar::ui {

enum class RegistryRoot { ClassesRoot, CurrentUser };

// A write the registry refused: "Failed to create key %s" or
// "Failed to set data for '%s'".
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Creates the key when it is missing.
  virtual void WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                           const std::string& value) = 0;
  virtual std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                                const std::string& name) const = 0;
  // The names of the key's values, in no particular order.
  virtual std::vector<std::string> ValueNames(RegistryRoot root, const std::string& key) const = 0;
  // Removes the key with its values and subkeys; a missing key is no error.
  virtual void EraseKey(RegistryRoot root, const std::string& key) = 0;
};

}  // namespace plenivar::ui
