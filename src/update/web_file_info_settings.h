#pragma once
// How the program sets up its one TWebFileInfo: where the update page lives
// and which META lines it reads.
#include <string>

#include "update/web_file_info.h"

namespace plenivar {

// The maker's web host; a setting of the installation.
inline constexpr const char* kUpdateHost = "www.quellstone.example";
inline constexpr const char* kUpdatePagePath = "/plvr.htm";

// "http://" + kUpdateHost + kUpdatePagePath.
std::string UpdateHomeURL();
// The names of the update page's META lines.
TWfiTags UpdatePageTags();
// The settings the main window gives its WebFileInfo at creation; the
// properties not named here keep their defaults.
void ApplyMainWindowSettings(TWebFileInfo& info, const std::string& currentVersion);

}  // namespace plenivar
