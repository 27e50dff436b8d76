#pragma once
// The storage folder: the INI file of preferences and defaults, the document
// file with its commands and recently-used list, the value sets, the document
// type's registration and the preferences dialog. It reaches the calculators
// through their pages and the shared state; it never includes the main window.
#include <string>

namespace plenivar {

// The one path of PLVR.INI for every reader and writer: in the program folder.
std::string IniPath(const std::string& programFolder);

}  // namespace plenivar
