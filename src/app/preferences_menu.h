#pragma once
// The hidden Preferences menu: the preferences dialog (also the hidden
// btnPrefs) and the default calculator's check items.
#include "platform/component.h"

namespace plenivar {

class TfrmMain;

class PreferencesMenu {
 public:
  explicit PreferencesMenu(TfrmMain& main) : main_(main) {}

  void mnuPreferencesSetValuesClick(ui::Component& sender);
  void SetDefaultCalculator(ui::Component& sender);

 private:
  TfrmMain& main_;
};

}  // namespace plenivar
