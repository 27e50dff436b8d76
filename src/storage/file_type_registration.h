#pragma once
// The registration of the document type ".plv" with the system's shell: its
// file type, description, icon and open command.
#include <string>

#include "platform/registry.h"
#include "platform/services.h"

namespace plenivar {

// Writes, under the classes root, the default values of the extension's key,
// the file type's key, its "\DefaultIcon" (when `iconText` is not empty) and
// its "\shell\open\command". An empty file-type name becomes the extension
// followed by "_auto_file". An empty extension or program path writes nothing,
// and so does a program path that a quoted command could not hold. A refused
// write throws ui::RegistryError; the values written before it stay.
void RegisterFileType(ui::Registry& registry, std::string extension, std::string fileTypeName,
                      const std::string& description, const std::string& iconText,
                      const std::string& programPath);

// The program's own registration: ".plv", "Plenivar", the program's first icon.
void RegisterAFile(ui::Registry& registry, const std::string& exePath);

// The same at start-up, which must go on: a refused write is shown in an error
// box. Where the services name a freedesktop data folder, the desktop's own
// files there take the registry's place (desktop_registration.h).
void RegisterAFileAtStartUp(ui::Services& services, const std::string& exePath);

}  // namespace plenivar
