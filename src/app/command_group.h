#pragma once
// The main window's handlers come in one group per menu; each group reaches
// the window's pages and controls through the window that owns it. Bind ties a
// control's or menu entry's event to a group's handler.
#include <memory>

#include "platform/component.h"

namespace plenivar {

class TfrmMain;

class CommandGroup {
 public:
  explicit CommandGroup(TfrmMain& main) : main_(main) {}
  CommandGroup(const CommandGroup&) = delete;
  CommandGroup& operator=(const CommandGroup&) = delete;

 protected:
  TfrmMain& main_;
};

template <class Commands>
ui::Event Bind(Commands& commands, void (Commands::*handler)(ui::Component&)) {
  return [&commands, handler](ui::Component& sender) { (commands.*handler)(sender); };
}

// For commands the window makes after its menus: reached when the event runs.
template <class Commands>
ui::Event Bind(const std::unique_ptr<Commands>& commands,
               void (Commands::*handler)(ui::Component&)) {
  return [&commands, handler](ui::Component& sender) { ((*commands).*handler)(sender); };
}

}  // namespace plenivar
