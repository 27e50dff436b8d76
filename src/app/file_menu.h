#pragma once
// The File menu's own commands. Its document entries ("&Open", "&Close",
// "&Save", "Save &As...", "Reopen") are DocumentCommands' (storage), "&Print"
// and "Print Setup..." the PrintCommand's (reports); the main window's menus
// bind them.
#include "app/command_group.h"
#include "platform/component.h"

namespace plenivar {

class FileMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  // The hidden New button: every calculator anew, the document name kept.
  void CreateNewFile(ui::Component& sender);
  // The hidden "Page Setup...": does nothing.
  void MnuFilePageSetupClick(ui::Component& sender);
  // "E&xit", btnExit and the context menu's "E&xit": closes the main window.
  void MnuFileExitClick(ui::Component& sender);
};

}  // namespace plenivar
