#pragma once
// The registry through QSettings: the native registry on Windows, a settings
// file in the user's configuration folder elsewhere.
#include <QString>
#include <memory>

#include "platform/registry.h"

class QSettings;

namespace plenivar::qt {

class QtRegistry : public ui::Registry {
 public:
  // `fileName` empty: the system's own store; else a settings file of that name (tests).
  explicit QtRegistry(const QString& fileName = {});
  ~QtRegistry() override;

  void WriteString(ui::RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override;
  std::optional<std::string> ReadString(ui::RegistryRoot root, const std::string& key,
                                        const std::string& name) const override;
  std::vector<std::string> ValueNames(ui::RegistryRoot root, const std::string& key) const override;
  void EraseKey(ui::RegistryRoot root, const std::string& key) override;

 private:
  QSettings& Store(ui::RegistryRoot root) const;
  std::unique_ptr<QSettings> classes_;
  std::unique_ptr<QSettings> user_;
};

}  // namespace plenivar::qt
