/*
 * Holds string values in one public map, from root and key path to value names and their text,
 * which writing, reading, listing and erasing share, with keys and names matched exactly, letter
 * case included.
 */
#pragma once
// A registry in memory for tests; it can be told to refuse writes.
#include <map>
#include <string>
#include <utility>

#include "platform/registry.h"

namespace plenivar::testing {

class MemoryRegistry : public ui::Registry {
 public:
  void WriteString(ui::RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override {
    // Thrown before the map is touched, so a refused write changes nothing; reading and erasing
    // still work.
    if (refuseWrites) throw ui::RegistryError("Failed to set data for '" + name + "'");
    values[{root, key}][name] = value;
  }
  std::optional<std::string> ReadString(ui::RegistryRoot root, const std::string& key,
                                        const std::string& name) const override {
    auto k = values.find({root, key});
    if (k == values.end()) return std::nullopt;
    auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
  }
  std::vector<std::string> ValueNames(ui::RegistryRoot root,
                                      const std::string& key) const override {
    std::vector<std::string> names;
    if (auto k = values.find({root, key}); k != values.end())
      for (const auto& [name, value] : k->second) names.push_back(name);
    return names;
  }
  void EraseKey(ui::RegistryRoot root, const std::string& key) override {
    for (auto it = values.begin(); it != values.end();) {
      // The added backslash keeps the match to whole key names: erasing A\B takes A\B\C along but
      // leaves A\BC.
      const bool inside = it->first.first == root &&
                          (it->first.second == key || it->first.second.rfind(key + "\\", 0) == 0);
      // `erase` hands back the next position; the erased iterator must not be advanced.
      it = inside ? values.erase(it) : std::next(it);
    }
  }

  std::map<std::pair<ui::RegistryRoot, std::string>, std::map<std::string, std::string>> values;
  bool refuseWrites = false;
};

}  // namespace plenivar::testing
