// The main window's four menus, each entry bound to its handler.
#include "app/command_binding.h"
#include "app/main_window.h"
#include "calculators/calculator_table.h"
#include "reports/print_command.h"
#include "storage/document_commands.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

void TfrmMain::BuildMenus() {
  MnuMain_ = &AddMenu("MnuMain", ui::MenuKind::Main);
  MnuPopup_ = &AddMenu("MnuPopup", ui::MenuKind::Popup);
  mnuPopCalcs_ = &AddMenu("mnuPopCalcs", ui::MenuKind::Popup);
  mnuPopReset_ = &AddMenu("mnuPopReset", ui::MenuKind::Popup);
  SetMainMenu(MnuMain_);
  SetPopupMenu(MnuPopup_);
  btnCalculators_->SetDropDownMenu(mnuPopCalcs_);
  btnReset_->SetDropDownMenu(mnuPopReset_);
  FileMenu& f = fileMenu_;
  CalculatorsMenu& c = calculatorsMenu_;
  InternetMenu& i = internetMenu_;
  PreferencesMenu& p = preferencesMenu_;
  HelpMenu& h = helpMenu_;
  ResetMenu& r = resetMenu_;

  // The document commands and the print command are made after the menus.
  auto& file = MnuMain_->Add("mnuFile", "&File");
  auto& fileNew = file.Add("mnuFileNew", "&New");
  fileNew.SetShortCut("Ctrl+N");
  fileNew.SetVisible(false);
  auto& open = file.Add("mnuFileOpen", "&Open");
  open.SetShortCut("Ctrl+O");
  open.OnClick = [this](ui::Component& s) { Documents().btnOpenClick(s); };
  file.Add("mnuFileClose", "&Close").OnClick = [this](ui::Component& s) {
    Documents().mnuFileCloseClick(s);
  };
  file.AddSeparator("N1");
  auto& save = file.Add("mnuFileSave", "&Save");
  save.SetShortCut("Ctrl+S");
  save.OnClick = [this](ui::Component& s) { Documents().btnSaveClick(s); };
  file.Add("mnuFileSaveAs", "Save &As...").OnClick = [this](ui::Component& s) {
    Documents().mnuFileSaveAsClick(s);
  };
  file.AddSeparator("N2");
  auto& pageSetup = file.Add("MnuFilePageSetup", "Page Setup...");
  pageSetup.SetVisible(false);
  pageSetup.OnClick = Bind(f, &FileMenu::MnuFilePageSetupClick);
  file.Add("MnuFilePrintSetup", "Print Setup...").OnClick = [this](ui::Component& s) {
    Printing().MnuFilePrintSetupClick(s);
  };
  auto& print = file.Add("MnuFilePrint", "&Print");
  print.SetEnabled(false);
  print.OnClick = [this](ui::Component& s) { Printing().Print(s); };
  file.AddSeparator("mnuFileExitSeparator");
  file.Add("MnuFileExit", "E&xit").OnClick = Bind(f, &FileMenu::MnuFileExitClick);

  // Each calculator menu: "Main Menu", a separator, then the ten calculators.
  auto& calcs = MnuMain_->Add("mnuCalculators", "&Calculators");
  for (const CalculatorRow& row : CalculatorTable()) {
    auto& calcItem = calcs.Add(row.calcItem, row.menuCaption);
    auto& popItem = MnuPopup_->Add(row.PopItem(), row.menuCaption);
    auto& popCalcsItem = mnuPopCalcs_->Add(row.PopCalcsItem(), row.menuCaption);
    for (ui::MenuItem* item : {&calcItem, &popItem, &popCalcsItem}) {
      item->OnClick = Bind(c, &CalculatorsMenu::gotoChosenCalculator);
      item->SetEnabled(!row.IsMainMenu());
    }
    if (row.IsMainMenu()) {
      calcs.AddSeparator("N3");
      MnuPopup_->AddSeparator("N4");
      mnuPopCalcs_->AddSeparator("N5");
    }
  }

  auto& view = MnuMain_->Add("mnuView", "&View");
  view.SetVisible(false);
  view.Add("mnuViewNormal", "&Normal").SetChecked(true);
  view.Add("mnuViewCompact", "&Compact");

  auto& internet = MnuMain_->Add("mnuInternet", "&Internet");
  auto& web = internet.Add("mnuInternetWeb", "&Quellstone on the Web");
  web.Add("mnuInternetWebURL", "&Home Page").OnClick =
      Bind(i, &InternetMenu::mnuInternetWebHomeClick);
  web.Add("QuellstoneFreewarePage1", "&Freeware Page").OnClick =
      Bind(i, &InternetMenu::mnuInternetWebFreewareClick);
  web.AddSeparator("N6");
  web.Add("SuggestionBox1", "&Suggestion Box").OnClick =
      Bind(i, &InternetMenu::mnuInternetWebSuggestClick);
  auto& mail = internet.Add("mnuInternetEmail", "Contact Quellstone by &Email");
  mail.Add("mnuInternetEmailURL", "Send &Suggestions").OnClick =
      Bind(i, &InternetMenu::mnuInternetEmailSuggestClick);
  mail.Add("ContactTechSupport1", "Contact &Tech Support").OnClick =
      Bind(i, &InternetMenu::mnuInternetEmailSupportClick);
  internet.AddSeparator("N7");
  internet.Add("mnuInternetUpdate", "Check for &New Version ...").OnClick =
      Bind(i, &InternetMenu::ShowUpdate);

  auto& prefs = MnuMain_->Add("mnuPreferences", "&Preferences");
  prefs.SetVisible(false);
  prefs.Add("mnuPreferencesSetValues", "&Configure Preferred Values ...").OnClick =
      Bind(p, &PreferencesMenu::mnuPreferencesSetValuesClick);
  auto& defaultCalc = prefs.Add("mnuPreferencesDefaultCalc", "Set Default &Calculator");
  AddDefaultCalculatorItems(defaultCalc, Bind(p, &PreferencesMenu::SetDefaultCalculator));

  auto& help = MnuMain_->Add("mnuHelp", "&Help");
  help.Add("MnuHelpContents", "&Contents").OnClick = Bind(h, &HelpMenu::MnuHelpContentsClick);
  help.Add("MnuHelpSearch", "&Search for Help On...").OnClick =
      Bind(h, &HelpMenu::MnuHelpSearchClick);
  help.Add("MnuHelpHow", "&How to Use Help").OnClick = Bind(h, &HelpMenu::MnuHelpHowClick);
  help.AddSeparator("N8");
  help.Add("MnuHelpGlossary", "Plenivar &Glossary").OnClick =
      Bind(h, &HelpMenu::MnuHelpGlossaryClick);
  help.AddSeparator("N9");
  help.Add("MnuHelpDisclaimer", "&Disclaimer...").OnClick =
      Bind(h, &HelpMenu::MnuHelpDisclaimerClick);
  help.Add("MnuHelpAbout", "&About...").OnClick = Bind(h, &HelpMenu::MnuHelpAboutClick);

  MnuPopup_->AddSeparator("N10");
  MnuPopup_->Add("mnuPopGlossary", "Plenivar &Glossary").OnClick =
      Bind(h, &HelpMenu::MnuHelpGlossaryClick);
  MnuPopup_->Add("mnuPopDisclaimer", "&Disclaimer...").OnClick =
      Bind(h, &HelpMenu::MnuHelpDisclaimerClick);
  MnuPopup_->AddSeparator("N11");
  MnuPopup_->Add("mnuPopHelp", "Help").OnClick = Bind(h, &HelpMenu::btnHelpClick);
  MnuPopup_->AddSeparator("N12");
  MnuPopup_->Add("mnuPopExit", "E&xit").OnClick = Bind(f, &FileMenu::MnuFileExitClick);

  mnuPopCalcs_->AddSeparator("N13");
  mnuPopCalcs_->Add("mnuPopCalcsGlossary", "Plenivar &Glossary").OnClick =
      Bind(h, &HelpMenu::MnuHelpGlossaryClick);
  mnuPopCalcs_->Add("mnuPopCalcsDisclaimer", "&Disclaimer ...").OnClick =
      Bind(h, &HelpMenu::MnuHelpDisclaimerClick);

  mnuPopReset_->Add("mnuResetThisZero", "&Reset THIS Calculator to Zero Values").OnClick =
      Bind(r, &ResetMenu::mnuResetThisZeroClick);
  mnuPopReset_->Add("mnuResetAllZero", "Reset ALL Calculators to &Zero Values").OnClick =
      Bind(r, &ResetMenu::mnuResetAllZeroClick);
  mnuPopReset_->AddSeparator("N14");
  mnuPopReset_->Add("mnuResetSamples", "Use &Sample Values for THIS Calculator").OnClick =
      Bind(r, &ResetMenu::mnuResetSamplesClick);
  mnuPopReset_->Add("mnuResetAllSamples", "Use Sample Values for &ALL Calculators").OnClick =
      Bind(r, &ResetMenu::mnuResetAllSamplesClick);
}

}  // namespace plenivar
