#pragma once
// The user's own folder for what the program keeps of theirs between runs:
// $XDG_DATA_HOME/plenivar (by default ~/.local/share/plenivar); where that
// cannot be a folder of this user's alone, "plenivar-<user id>" in the
// temporary folder. Owner-only.
#include <string>

namespace plenivar::ui {

// With a trailing separator; empty when no such folder can be had. Made
// when `create`; else only one that is there already counts.
std::string PrivateDataFolder(bool create = true);

}  // namespace plenivar::ui
