#pragma once
// The document type on a freedesktop desktop, where no registry holds the
// association: a MIME type for "*.plv", a desktop entry that opens such files
// with this program, and the program's icon, all in the user's data folder
// (XDG_DATA_HOME). Like the registry entries they are rewritten at every
// start, so a moved program is found again; a file whose text has not
// changed is left alone, and the desktop's caches are refreshed only after
// a change.
#include <functional>
#include <string>
#include <vector>

#include "platform/run_program.h"

namespace plenivar {

inline constexpr const char* kDocumentMimeType = "application/x-plenivar";

// A file of the registration: where it goes under the data folder, and its text.
struct DesktopFile {
  std::string relativePath;
  std::string text;
};

// The MIME package, the desktop entry and the icon for the program at
// `programPath`. Empty when the path cannot stand in a desktop entry (a
// control character, text that is not UTF-8).
std::vector<DesktopFile> DesktopRegistrationFiles(const std::string& programPath);

using ProgramRunner =
    std::function<ui::ProgramRun(const std::string&, const std::vector<std::string>&)>;

// Writes the files under `dataFolder` (creating its folders) where their text
// differs from what is there, then runs update-mime-database and
// update-desktop-database on what changed; a tool that is not installed is
// no error. Throws std::runtime_error "Unable to write to <path>" when a file
// cannot be written (the files written before it stay), and
// "<tool> could not refresh <folder>" when a tool fails.
void RegisterDesktopFileType(const std::string& dataFolder, const std::string& programPath,
                             const ProgramRunner& run = ui::RunProgram);

}  // namespace plenivar
