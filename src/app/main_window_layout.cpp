// The main window's controls and menus, as the user sees them at start.
#include "app/main_window.h"
#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/calculator_table.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/quick_calculators_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "storage/preferences_dialog.h"

namespace plenivar {

namespace {

constexpr const char* kMenuPageText[] = {
    "Plenivar is a collection",
    "of real estate calculators designed to help",
    "you better estimate the effects of the financial",
    "details involved in a real estate transaction.",
    "",
    "Please consult your own qualified financial",
    "advisor before making financial decisions.",
};

}  // namespace

void TfrmMain::BuildWindow() {
  SetCaption("Plenivar");
  SetBounds(0, 0, 611, 433);
  SetBorder(ui::FormBorder::Single);
  SetHelpContext(5);
  BuildButtonBar();

  statusBar_ = &Add<ui::StatusBar>(this, "StatusBar1");
  statusBar_->SetBounds(0, 413, 611, 20);
  statusBar_->SetSimpleText(kWelcomeText);

  auto& strip = Add<ui::Panel>(this, "pnlCalculatorName");
  strip.SetBounds(0, 33, 25, 380);
  strip.SetColor(ui::Color::ActiveCaption);
  lblCalculatorName_ =
      &Add<ui::Label>(&strip, "lblCalculatorName", "Main Menu", ui::LabelStyle::Rotated);
  lblCalculatorName_->SetBounds(0, 0, 25, 380);
  lblCalculatorName_->SetFont({19, true, false});
  lblCalculatorName_->SetFontColor(ui::Color::CaptionText);

  nbkMain_ = &Add<ui::Notebook>(this, "nbkMain");
  nbkMain_->SetBounds(25, 33, 587, 380);
  nbkMain_->SetColor(ui::Color::White);
  nbkMain_->SetHelpContext(30);
  std::vector<const CalculatorRow*> pages(CalculatorTable().size());
  for (const CalculatorRow& row : CalculatorTable()) pages.at(row.pageIndex) = &row;
  for (const CalculatorRow* row : pages) nbkMain_->AddPage(row->page);
  nbkMain_->OnPageChanged = [this](ui::Component& s) { nbkMainPageChanged(s); };

  memFileContents_ = &Add<ui::Memo>(this, "memFileContents");
  memFileContents_->SetVisible(false);

  BuildMenus();
  BuildMenuPage();
  BuildCalculators();
}

ui::Button& TfrmMain::AddBarButton(const std::string& name, int left, const std::string& hint,
                                   const std::string& picture, ui::Event onClick) {
  auto& button = Add<ui::Button>(pnlButtonBar_, name, std::string{}, ui::ButtonStyle::Picture);
  button.SetBounds(left, 4, 25, 25);
  button.SetHint(hint);
  button.SetPicture(picture);
  button.OnClick = std::move(onClick);
  return button;
}

void TfrmMain::BuildButtonBar() {
  pnlButtonBar_ = &Add<ui::Panel>(this, "pnlButtonBar");
  pnlButtonBar_->SetBounds(0, 0, 611, 33);
  pnlButtonBar_->SetBevel(ui::Bevel::Raised);
  // Open, Save and Print get their handlers once documents and reports exist.
  AddBarButton("btnOpen", 4, "Open ...", "open", {});
  AddBarButton("btnSave", 29, "Save ...", "save", {});
  btnPrint_ = &AddBarButton("btnPrint", 54, "Display Print Preview ...", "print", {});
  btnPrint_->SetEnabled(false);
  btnReset_ = &Add<ui::Button>(pnlButtonBar_, "btnReset", std::string{}, ui::ButtonStyle::MenuDrop);
  btnReset_->SetBounds(79, 4, 25, 25);
  btnReset_->SetHint("Reset values");
  btnReset_->SetPicture("reset");
  btnReset_->SetEnabled(false);
  AddBarButton("btnPopupCalculator", 104, "Display Popup Calculator ...", "calculator",
               [this](ui::Component& s) { ShowPopupCalculator(s); });
  AddBarButton("btnUpdate", 129, "Check for New Version ...", "update",
               [this](ui::Component& s) { ShowUpdate(s); });
  AddBarButton("btnHelp", 154, "Display Help ...", "help",
               [this](ui::Component& s) { btnHelpClick(s); });
  btnCalculators_ = &Add<ui::Button>(pnlButtonBar_, "btnCalculators", "Calculator &Menu",
                                     ui::ButtonStyle::MenuDrop);
  btnCalculators_->SetBounds(435, 5, 117, 25);
  btnCalculators_->SetHint("Display Calculator Menu ...");
  btnCalculators_->SetTabStop(false);
  btnExit_ = &AddBarButton("btnExit", 581, "Exit Plenivar ...", "exit",
                           [this](ui::Component& s) { MnuFileExitClick(s); });
  auto& btnNew = AddBarButton("btnNew", 0, "Create new ", "open",
                              [this](ui::Component& s) { CreateNewFile(s); });
  btnNew.SetVisible(false);
  auto& btnPrefs = AddBarButton("btnPrefs", 0, "Configure Default Values ...", "reset",
                                [this](ui::Component& s) { mnuPreferencesSetValuesClick(s); });
  btnPrefs.SetVisible(false);
}

ui::MenuItem& TfrmMain::Item(const std::string& name) const {
  ui::MenuItem* item = FindMenuItem(name);
  if (!item) throw std::out_of_range("no menu item named " + name);
  return *item;
}

void TfrmMain::Wire(ui::MenuItem& item, void (TfrmMain::*handler)(ui::Component&)) {
  item.OnClick = [this, handler](ui::Component& s) { (this->*handler)(s); };
}

void TfrmMain::BuildMenus() {
  MnuMain_ = &AddMenu("MnuMain", ui::MenuKind::Main);
  MnuPopup_ = &AddMenu("MnuPopup", ui::MenuKind::Popup);
  mnuPopCalcs_ = &AddMenu("mnuPopCalcs", ui::MenuKind::Popup);
  mnuPopReset_ = &AddMenu("mnuPopReset", ui::MenuKind::Popup);
  SetMainMenu(MnuMain_);
  SetPopupMenu(MnuPopup_);
  btnCalculators_->SetDropDownMenu(mnuPopCalcs_);
  btnReset_->SetDropDownMenu(mnuPopReset_);
  auto go = &TfrmMain::gotoChosenCalculator;

  auto& file = MnuMain_->Add("mnuFile", "&File");
  auto& fileNew = file.Add("mnuFileNew", "&New");
  fileNew.SetShortCut("Ctrl+N");
  fileNew.SetVisible(false);
  auto& open = file.Add("mnuFileOpen", "&Open");
  open.SetShortCut("Ctrl+O");
  file.Add("mnuFileClose", "&Close");
  file.AddSeparator("N1");
  auto& save = file.Add("mnuFileSave", "&Save");
  save.SetShortCut("Ctrl+S");
  file.Add("mnuFileSaveAs", "Save &As...");
  file.AddSeparator("N2");
  auto& pageSetup = file.Add("MnuFilePageSetup", "Page Setup...");
  pageSetup.SetVisible(false);
  Wire(pageSetup, &TfrmMain::MnuFilePageSetupClick);
  file.Add("MnuFilePrintSetup", "Print Setup...");
  auto& print = file.Add("MnuFilePrint", "&Print");
  print.SetEnabled(false);
  file.AddSeparator("mnuFileExitSeparator");
  Wire(file.Add("MnuFileExit", "E&xit"), &TfrmMain::MnuFileExitClick);

  auto& calcs = MnuMain_->Add("mnuCalculators", "&Calculators");
  // Each calculator menu: "Main Menu", a separator, then the ten calculators.
  for (const CalculatorRow& row : CalculatorTable()) {
    auto& calcItem = calcs.Add(row.calcItem, row.menuCaption);
    auto& popItem = MnuPopup_->Add(row.PopItem(), row.menuCaption);
    auto& popCalcsItem = mnuPopCalcs_->Add(row.PopCalcsItem(), row.menuCaption);
    for (ui::MenuItem* item : {&calcItem, &popItem, &popCalcsItem}) {
      Wire(*item, go);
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
  Wire(web.Add("mnuInternetWebURL", "&Home Page"), &TfrmMain::mnuInternetWebHomeClick);
  Wire(web.Add("QuellstoneFreewarePage1", "&Freeware Page"),
       &TfrmMain::mnuInternetWebFreewareClick);
  web.AddSeparator("N6");
  Wire(web.Add("SuggestionBox1", "&Suggestion Box"), &TfrmMain::mnuInternetWebSuggestClick);
  auto& mail = internet.Add("mnuInternetEmail", "Contact Quellstone by &Email");
  Wire(mail.Add("mnuInternetEmailURL", "Send &Suggestions"),
       &TfrmMain::mnuInternetEmailSuggestClick);
  Wire(mail.Add("ContactTechSupport1", "Contact &Tech Support"),
       &TfrmMain::mnuInternetEmailSupportClick);
  internet.AddSeparator("N7");
  Wire(internet.Add("mnuInternetUpdate", "Check for &New Version ..."), &TfrmMain::ShowUpdate);

  auto& prefs = MnuMain_->Add("mnuPreferences", "&Preferences");
  prefs.SetVisible(false);
  Wire(prefs.Add("mnuPreferencesSetValues", "&Configure Preferred Values ..."),
       &TfrmMain::mnuPreferencesSetValuesClick);
  auto& defaultCalc = prefs.Add("mnuPreferencesDefaultCalc", "Set Default &Calculator");
  AddDefaultCalculatorItems(defaultCalc,
                            [this](ui::Component& s) { SetDefaultCalculator(s, *this, state_); });

  auto& help = MnuMain_->Add("mnuHelp", "&Help");
  Wire(help.Add("MnuHelpContents", "&Contents"), &TfrmMain::MnuHelpContentsClick);
  Wire(help.Add("MnuHelpSearch", "&Search for Help On..."), &TfrmMain::MnuHelpSearchClick);
  Wire(help.Add("MnuHelpHow", "&How to Use Help"), &TfrmMain::MnuHelpHowClick);
  help.AddSeparator("N8");
  Wire(help.Add("MnuHelpGlossary", "Plenivar &Glossary"), &TfrmMain::MnuHelpGlossaryClick);
  help.AddSeparator("N9");
  Wire(help.Add("MnuHelpDisclaimer", "&Disclaimer..."), &TfrmMain::MnuHelpDisclaimerClick);
  Wire(help.Add("MnuHelpAbout", "&About..."), &TfrmMain::MnuHelpAboutClick);

  MnuPopup_->AddSeparator("N10");
  Wire(MnuPopup_->Add("mnuPopGlossary", "Plenivar &Glossary"), &TfrmMain::MnuHelpGlossaryClick);
  Wire(MnuPopup_->Add("mnuPopDisclaimer", "&Disclaimer..."), &TfrmMain::MnuHelpDisclaimerClick);
  MnuPopup_->AddSeparator("N11");
  Wire(MnuPopup_->Add("mnuPopHelp", "Help"), &TfrmMain::btnHelpClick);
  MnuPopup_->AddSeparator("N12");
  Wire(MnuPopup_->Add("mnuPopExit", "E&xit"), &TfrmMain::MnuFileExitClick);

  mnuPopCalcs_->AddSeparator("N13");
  Wire(mnuPopCalcs_->Add("mnuPopCalcsGlossary", "Plenivar &Glossary"),
       &TfrmMain::MnuHelpGlossaryClick);
  Wire(mnuPopCalcs_->Add("mnuPopCalcsDisclaimer", "&Disclaimer ..."),
       &TfrmMain::MnuHelpDisclaimerClick);

  Wire(mnuPopReset_->Add("mnuResetThisZero", "&Reset THIS Calculator to Zero Values"),
       &TfrmMain::mnuResetThisZeroClick);
  Wire(mnuPopReset_->Add("mnuResetAllZero", "Reset ALL Calculators to &Zero Values"),
       &TfrmMain::mnuResetAllZeroClick);
  mnuPopReset_->AddSeparator("N14");
  Wire(mnuPopReset_->Add("mnuResetSamples", "Use &Sample Values for THIS Calculator"),
       &TfrmMain::mnuResetSamplesClick);
  Wire(mnuPopReset_->Add("mnuResetAllSamples", "Use Sample Values for &ALL Calculators"),
       &TfrmMain::mnuResetAllSamplesClick);
}

void TfrmMain::BuildMenuPage() {
  ui::Page& page = *nbkMain_->FindPage("Menu");
  auto& picture = Add<ui::Image>(&page, "imgProgram", "program");
  picture.SetBounds(8, 8, 300, 162);
  picture.SetHint("About Plenivar");
  picture.OnClick = [this](ui::Component& s) { MnuHelpAboutClick(s); };
  auto& title = Add<ui::Label>(&page, "lblProgramName", "Plenivar");
  title.SetBounds(8, 178, 300, 30);
  title.SetFont({24, true, false});
  int top = 216;
  int line = 0;
  for (const char* text : kMenuPageText) {
    if (*text) {
      auto& label = Add<ui::Label>(&page, "lblMenuText" + std::to_string(++line), text);
      label.SetBounds(8, top, 300, 16);
    }
    top += 18;
  }
  int order = 0;
  for (const CalculatorRow& row : CalculatorRows()) {
    auto& button = Add<ui::Button>(&page, row.button, row.buttonCaption);
    button.SetBounds(319, 16 + order * 34, 249, 25);
    button.SetFont({11, true, false});
    button.SetHint(row.buttonHint);
    button.SetTabOrder(order++);
    button.OnClick = [this](ui::Component& s) { gotoChosenCalculator(s); };
    button.OnMouseEnter = [this](ui::Component& s) { MenuButtonEnter(s); };
    button.OnMouseLeave = [this](ui::Component& s) { MenuButtonLeave(s); };
  }
  BuildLinks(page);
}

void TfrmMain::BuildCalculators() {
  auto page = [this](const char* name) -> ui::Page& { return *nbkMain_->FindPage(name); };
  quickCalculators_ = std::make_unique<QuickCalculatorsPage>(page("QC"), *this, state_);
  amortization_ = std::make_unique<AmortizationPage>(page("Amort"), *this, state_);
  loanSpread_ = std::make_unique<LoanSpreadPage>(page("LS"), *this, state_);
  mortgageQualifier_ = std::make_unique<MortgageQualifierPage>(page("MQ"), *this, state_);
  closingCosts_ = std::make_unique<ClosingCostsPage>(page("ECC"), *this, state_);
  prepayment_ = std::make_unique<PrepaymentPage>(page("PPC"), *this, state_);
  biweekly_ = std::make_unique<BiweeklyPage>(page("BW"), *this, state_);
  homeSellersProceeds_ = std::make_unique<HomeSellersProceedsPage>(page("HSP"), *this, state_);
  rentVsBuy_ = std::make_unique<RentVsBuyPage>(page("RVB"), *this, state_);
  refinancing_ = std::make_unique<RefinancingPage>(page("RC"), *this, state_);
  for (CalculatorPage* calculator : std::initializer_list<CalculatorPage*>{
           quickCalculators_.get(), amortization_.get(), loanSpread_.get(),
           mortgageQualifier_.get(), refinancing_.get(), rentVsBuy_.get(),
           homeSellersProceeds_.get(), biweekly_.get(), prepayment_.get(), closingCosts_.get()})
    calculators_[calculator->PageName()] = calculator;
  // Each calculator page carries its help context; the menu page inherits the notebook's.
  for (const CalculatorRow& row : CalculatorRows()) page(row.page).SetHelpContext(row.helpContext);
}

}  // namespace plenivar
