/*
 * Passes the main window and its shared state on to the preferences functions.
 */
#include "app/preferences_menu.h"

#include "app/main_window.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

void PreferencesMenu::mnuPreferencesSetValuesClick(ui::Component&) {
  ShowPreferencesDialog(main_, main_.State(), main_.Bounds());
}

void PreferencesMenu::SetDefaultCalculator(ui::Component& sender) {
  // The qualification selects the namespace's function; unqualified, this member's own name would
  // hide it.
  plenivar::SetDefaultCalculator(sender, main_, main_.State());
}

}  // namespace plenivar
