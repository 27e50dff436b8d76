#pragma once
// The hidden Preferences menu: the preferences dialog (also the hidden
// btnPrefs) and the default calculator's check items.
#include "app/command_group.h"
#include "platform/component.h"

namespace plenivar {

class PreferencesMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  void mnuPreferencesSetValuesClick(ui::Component& sender);
  void SetDefaultCalculator(ui::Component& sender);
};

}  // namespace plenivar
