// The main window's four menus, each entry with its handler, in menu order.
#include <initializer_list>

#include "app/main_window.h"
#include "calculators/calculator_table.h"
#include "reports/print_command.h"
#include "storage/document_commands.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

namespace {

// One line of a menu. An empty onClick stands for a separator or an entry without a handler.
struct MenuEntry {
  const char* name;
  const char* caption;  // "-" for a separator
  ui::Event onClick;
};

// Entries appear in the order listed, after whatever the parent already holds. The event is
// copied, not moved, because the elements of an initializer_list are const.
void AddEntries(ui::MenuItem& parent, std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry& entry : entries)
    parent.Add(entry.name, entry.caption).OnClick = entry.onClick;
}

}  // namespace

// Builds the menu bar, the form's popup menu and the drop-down menus of two bar buttons. Names
// must differ across all four, as Item and FindMenuItem look entries up by name alone; that is why
// the separators are numbered and a command repeated in a popup gets a name of its own.
void TfrmMain::BuildMenus() {
  MnuMain_ = &AddMenu("MnuMain", ui::MenuKind::Main);
  MnuPopup_ = &AddMenu("MnuPopup", ui::MenuKind::Popup);
  mnuPopCalcs_ = &AddMenu("mnuPopCalcs", ui::MenuKind::Popup);
  mnuPopReset_ = &AddMenu("mnuPopReset", ui::MenuKind::Popup);
  SetMainMenu(MnuMain_);
  SetPopupMenu(MnuPopup_);
  // Both buttons come from BuildButtonBar, which must have run: until then these pointers are
  // null.
  btnCalculators_->SetDropDownMenu(mnuPopCalcs_);
  btnReset_->SetDropDownMenu(mnuPopReset_);
  FileMenu& f = fileMenu_;
  // References to the unique_ptr members themselves, unlike the plain object references around
  // them. The & is required, since a unique_ptr cannot be copied.
  auto& d = documentCommands_;
  auto& p = printCommand_;
  InternetMenu& i = internetMenu_;
  HelpMenu& h = helpMenu_;
  ResetMenu& r = resetMenu_;

  // Open, Save, Print and Exit are bound to the same handlers as their bar buttons, so a change in
  // such a handler affects both ways in.
  AddEntries(MnuMain_->Add("mnuFile", "&File"),
             {
                 {"mnuFileNew", "&New", {}},
                 {"mnuFileOpen", "&Open", Bind(d, &DocumentCommands::btnOpenClick)},
                 {"mnuFileClose", "&Close", Bind(d, &DocumentCommands::mnuFileCloseClick)},
                 {"N1", "-", {}},
                 {"mnuFileSave", "&Save", Bind(d, &DocumentCommands::btnSaveClick)},
                 {"mnuFileSaveAs", "Save &As...", Bind(d, &DocumentCommands::mnuFileSaveAsClick)},
                 {"N2", "-", {}},
                 {"MnuFilePageSetup", "Page Setup...", Bind(f, &FileMenu::MnuFilePageSetupClick)},
                 {"MnuFilePrintSetup", "Print Setup...",
                  Bind(p, &reports::PrintCommand::MnuFilePrintSetupClick)},
                 {"MnuFilePrint", "&Print", Bind(p, &reports::PrintCommand::Print)},
                 {"mnuFileExitSeparator", "-", {}},
                 {"MnuFileExit", "E&xit", Bind(f, &FileMenu::MnuFileExitClick)},
             });
  // Item needs an existing entry, so these settings have to follow the AddEntries call that
  // creates the names.
  Item("mnuFileNew").SetShortCut("Ctrl+N");
  Item("mnuFileNew").SetVisible(false);
  Item("mnuFileOpen").SetShortCut("Ctrl+O");
  Item("mnuFileSave").SetShortCut("Ctrl+S");
  Item("MnuFilePageSetup").SetVisible(false);
  // Matches btnPrint_, which also starts disabled. PrintingAllowed reads only the button, so the
  // two must not drift apart.
  Item("MnuFilePrint").SetEnabled(false);

  // Each calculator menu: "Main Menu", a separator, then the ten calculators.
  auto& calcs = MnuMain_->Add("mnuCalculators", "&Calculators");
  // One event serves all destinations: gotoChosenCalculator works out the page from the sender,
  // not from the binding.
  const ui::Event go = Bind(calculatorsMenu_, &CalculatorsMenu::gotoChosenCalculator);
  // The two arrays run in parallel with the names from row.MenuItems(): name k goes into menus[k],
  // and separators[k] belongs to the same menu. A row may therefore give at most three names, in
  // this menu order.
  ui::MenuItem* menus[] = {&calcs, MnuPopup_, mnuPopCalcs_};
  const char* separators[] = {"N3", "N4", "N5"};
  for (const CalculatorRow& row : CalculatorTable()) {
    const auto names = row.MenuItems();
    for (std::size_t k = 0; k < names.size(); ++k) {
      auto& item = menus[k]->Add(names[k], row.menuCaption);
      item.OnClick = go;
      // The window opens on the main menu, so the entry leading there starts disabled. Navigation
      // keeps to the same rule later: the entries of the page on show are off.
      item.SetEnabled(!row.IsMainMenu());
      // The separator lands directly below the main menu's entry, so that row has to come first in
      // the table to stand apart from the calculators. For k = 1 the entry goes into MnuPopup_,
      // followed by N4.
      if (row.IsMainMenu()) menus[k]->AddSeparator(separators[k]);
    }
  }

  auto& view = MnuMain_->Add("mnuView", "&View");
  view.SetVisible(false);
  AddEntries(view, {{"mnuViewNormal", "&Normal", {}}, {"mnuViewCompact", "&Compact", {}}});
  Item("mnuViewNormal").SetChecked(true);

  auto& internet = MnuMain_->Add("mnuInternet", "&Internet");
  // Add returns the new entry, which then acts as the parent, so these lines form a submenu of
  // Internet.
  AddEntries(
      internet.Add("mnuInternetWeb", "&Quellstone on the Web"),
      {
          {"mnuInternetWebURL", "&Home Page", Bind(i, &InternetMenu::mnuInternetWebHomeClick)},
          {"QuellstoneFreewarePage1", "&Freeware Page",
           Bind(i, &InternetMenu::mnuInternetWebFreewareClick)},
          {"N6", "-", {}},
          {"SuggestionBox1", "&Suggestion Box", Bind(i, &InternetMenu::mnuInternetWebSuggestClick)},
      });
  AddEntries(internet.Add("mnuInternetEmail", "Contact Quellstone by &Email"),
             {
                 {"mnuInternetEmailURL", "Send &Suggestions",
                  Bind(i, &InternetMenu::mnuInternetEmailSuggestClick)},
                 {"ContactTechSupport1", "Contact &Tech Support",
                  Bind(i, &InternetMenu::mnuInternetEmailSupportClick)},
             });
  // Added to internet itself, after both submenus, so that the separator and the update entry come
  // below them.
  AddEntries(internet, {
                           {"N7", "-", {}},
                           {"mnuInternetUpdate", "Check for &New Version ...",
                            Bind(i, &InternetMenu::ShowUpdate)},
                       });

  auto& prefs = MnuMain_->Add("mnuPreferences", "&Preferences");
  // Hides the whole menu, yet its entries are still built and can be found by name.
  prefs.SetVisible(false);
  AddEntries(prefs, {{"mnuPreferencesSetValues", "&Configure Preferred Values ...",
                      Bind(preferencesMenu_, &PreferencesMenu::mnuPreferencesSetValuesClick)}});
  AddDefaultCalculatorItems(prefs.Add("mnuPreferencesDefaultCalc", "Set Default &Calculator"),
                            Bind(preferencesMenu_, &PreferencesMenu::SetDefaultCalculator));

  AddEntries(
      MnuMain_->Add("mnuHelp", "&Help"),
      {
          {"MnuHelpContents", "&Contents", Bind(h, &HelpMenu::MnuHelpContentsClick)},
          {"MnuHelpSearch", "&Search for Help On...", Bind(h, &HelpMenu::MnuHelpSearchClick)},
          {"MnuHelpHow", "&How to Use Help", Bind(h, &HelpMenu::MnuHelpHowClick)},
          {"N8", "-", {}},
          {"MnuHelpGlossary", "Plenivar &Glossary", Bind(h, &HelpMenu::MnuHelpGlossaryClick)},
          {"N9", "-", {}},
          {"MnuHelpDisclaimer", "&Disclaimer...", Bind(h, &HelpMenu::MnuHelpDisclaimerClick)},
          {"MnuHelpAbout", "&About...", Bind(h, &HelpMenu::MnuHelpAboutClick)},
      });

  // Has to follow the calculator loop: MnuPopup_ already holds the main menu entry, N4 and the
  // calculators, and N10 divides them from the commands added here.
  AddEntries(*MnuPopup_,
             {
                 {"N10", "-", {}},
                 {"mnuPopGlossary", "Plenivar &Glossary", Bind(h, &HelpMenu::MnuHelpGlossaryClick)},
                 {"mnuPopDisclaimer", "&Disclaimer...", Bind(h, &HelpMenu::MnuHelpDisclaimerClick)},
                 {"N11", "-", {}},
                 {"mnuPopHelp", "Help", Bind(h, &HelpMenu::btnHelpClick)},
                 {"N12", "-", {}},
                 {"mnuPopExit", "E&xit", Bind(f, &FileMenu::MnuFileExitClick)},
             });

  // Appended below the calculators for the same reason; the handlers are those of the Help menu.
  AddEntries(
      *mnuPopCalcs_,
      {
          {"N13", "-", {}},
          {"mnuPopCalcsGlossary", "Plenivar &Glossary", Bind(h, &HelpMenu::MnuHelpGlossaryClick)},
          {"mnuPopCalcsDisclaimer", "&Disclaimer ...", Bind(h, &HelpMenu::MnuHelpDisclaimerClick)},
      });

  // Opens from btnReset_, which starts disabled and is enabled by EnterCalculator, so "THIS" means
  // the calculator entered last.
  AddEntries(*mnuPopReset_, {
                                {"mnuResetThisZero", "&Reset THIS Calculator to Zero Values",
                                 Bind(r, &ResetMenu::mnuResetThisZeroClick)},
                                {"mnuResetAllZero", "Reset ALL Calculators to &Zero Values",
                                 Bind(r, &ResetMenu::mnuResetAllZeroClick)},
                                {"N14", "-", {}},
                                {"mnuResetSamples", "Use &Sample Values for THIS Calculator",
                                 Bind(r, &ResetMenu::mnuResetSamplesClick)},
                                {"mnuResetAllSamples", "Use Sample Values for &ALL Calculators",
                                 Bind(r, &ResetMenu::mnuResetAllSamplesClick)},
                            });
}

}  // namespace plenivar
