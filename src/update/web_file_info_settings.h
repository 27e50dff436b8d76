#pragma once
// How the program sets up its one TWebFileInfo: which META lines it reads, and
// the installation's settings: where the update page lives and the maker's key.
#include <string>

#include "update/web_file_info.h"

namespace plenivar {

// The names of the update page's META lines.
TWfiTags UpdatePageTags();
// The settings the main window gives its WebFileInfo at creation; the
// properties not named here keep their defaults.
void ApplyMainWindowSettings(TWebFileInfo& info, const std::string& currentVersion);
// The update page's address and the maker's public key. A value that cannot
// be used is not taken: every check then says what is wrong and fetches nothing.
void ApplyInstallationSettings(TWebFileInfo& info, const std::string& homeURL,
                               const std::string& publicKey, const std::string& settingsFile);

}  // namespace plenivar
