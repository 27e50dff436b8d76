#include "storage/file_type_registration.h"

#include <algorithm>
#include <stdexcept>

#include "storage/desktop_registration.h"

namespace plenivar {

namespace {

// A quote or a line break in the path would end the quoted program name early
// and let the rest of the path pass as further words of the command.
bool QuotablePath(const std::string& path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '"' || c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace

void RegisterFileType(ui::Registry& registry, std::string extension, std::string fileTypeName,
                      const std::string& description, const std::string& iconText,
                      const std::string& programPath) {
  std::erase(extension, '.');
  if (extension.empty() || programPath.empty() || !QuotablePath(programPath)) return;
  const std::string dotted = "." + extension;
  constexpr auto kRoot = ui::RegistryRoot::ClassesRoot;
  if (fileTypeName.empty()) fileTypeName = extension + "_auto_file";
  registry.WriteString(kRoot, dotted, "", fileTypeName);
  registry.WriteString(kRoot, fileTypeName, "", description);
  if (!iconText.empty()) registry.WriteString(kRoot, fileTypeName + "\\DefaultIcon", "", iconText);
  registry.WriteString(kRoot, fileTypeName + "\\shell\\open\\command", "",
                       "\"" + programPath + "\" \"%1\"");
}

void RegisterAFile(ui::Registry& registry, const std::string& exePath) {
  RegisterFileType(registry, ".plv", "", "Plenivar", exePath + ",0", exePath);
}

void RegisterAFileAtStartUp(ui::Services& services, const std::string& exePath) {
  try {
    const std::string dataFolder = services.FreedesktopDataFolder();
    if (dataFolder.empty())
      RegisterAFile(services.GetRegistry(), exePath);
    else
      RegisterDesktopFileType(dataFolder, exePath);
  } catch (const std::runtime_error& error) {
    services.ShowMessage(ui::MessageKind::Error, "Error", error.what(), ui::MessageButtons::Ok);
  }
}

}  // namespace plenivar
