#pragma once
// What screen readers are told about the kit's widgets where Qt's own account
// is wrong: a radio item is a radio button even though the kit, not Qt, keeps
// its group exclusive; a tab of a tab row has the focus only while the row has
// it; a combo box is named by its label, not by its value; a dialog's button
// row leaves the focus to its button. The renderer names every control
// (form_renderer_accessible.cpp).
#include <QString>
#include <string>

namespace plenivar::qt {

// Installs the interfaces above, once per process.
void InstallAccessibleFactory();

// A caption or hint as a person would say it: no mnemonic marks, single blanks.
QString SpokenText(const std::string& text);

}  // namespace plenivar::qt
