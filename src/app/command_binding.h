#pragma once
// An event of a control or menu item bound to a handler of one of the main
// window's command groups.
#include "platform/component.h"

namespace plenivar {

template <class Commands>
ui::Event Bind(Commands& commands, void (Commands::*handler)(ui::Component&)) {
  return [&commands, handler](ui::Component& sender) { (commands.*handler)(sender); };
}

}  // namespace plenivar
