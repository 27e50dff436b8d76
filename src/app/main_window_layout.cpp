// The main window's controls, as the user sees them at start; the menus are in
// main_window_menus.cpp.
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
#include "reports/print_command.h"
#include "storage/document_commands.h"

namespace plenivar {

namespace {

// Each entry becomes one label in BuildMenuPage, so a sentence is split here by hand to fit labels
// 300 wide.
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

// The order of the steps matters. The button bar comes first because BuildMenus hangs menus on
// btnCalculators_ and btnReset_, and the notebook's pages must exist before BuildMenuPage and
// BuildCalculators, which dereference what FindPage returns. The heights add up to the form's 433:
// 33 for the bar, 380 for the strip and notebook, 20 for the status bar.
void TfrmMain::BuildWindow() {
  SetCaption("Plenivar");
  SetBounds(0, 0, 611, 433);
  SetBorder(ui::FormBorder::Single);
  // The window carries the main menu's topic; the menu page itself inherits the notebook's.
  SetHelpContext(MainMenuRow().helpContext);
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
  // Table order and page order may differ: a row goes to the slot its pageIndex names, and the
  // slots are then added in turn. The indexes must run from 0 to size - 1 without repeats: at()
  // throws std::out_of_range for a larger one, and a repeated one leaves another slot null, which
  // the next loop would dereference.
  std::vector<const CalculatorRow*> pages(CalculatorTable().size());
  for (const CalculatorRow& row : CalculatorTable()) pages.at(row.pageIndex) = &row;
  // The title strip names the page beside it for screen readers.
  for (const CalculatorRow* row : pages)
    nbkMain_->AddPage(row->page).SetLabelledBy({lblCalculatorName_});
  // Set after the pages are added, so the AddPage calls above cannot reach the handler.
  nbkMain_->OnPageChanged = Bind(calculatorsMenu_, &CalculatorsMenu::nbkMainPageChanged);

  // Kept out of sight as a holder of text that other classes reach through memFileContents().
  memFileContents_ = &Add<ui::Memo>(this, "memFileContents");
  memFileContents_->SetVisible(false);

  BuildMenus();
  BuildMenuPage();
  BuildCalculators();
}

// Needs pnlButtonBar_ to exist. The top of 4 centres the button in the 33 high bar: 4 + 25 + 4.
// The caption is empty, so the hint carries the button's meaning in words. The returned reference
// lets the caller keep, disable or hide the button.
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
  buttonBarKeys_ = std::make_unique<ui::ButtonBarKeys>(*this, *pnlButtonBar_);
  // The lambda reads buttonBarKeys_ at each key press, so the helper must stay alive for as long
  // as the form can receive keys.
  OnFocusKey = [this](ui::Form&, int key, bool ctrl, bool shift, bool alt) {
    return buttonBarKeys_->KeyDown(key, ctrl, shift, alt);
  };
  AddBarButton("btnOpen", 4, "Open ...", "open",
               Bind(documentCommands_, &DocumentCommands::btnOpenClick));
  AddBarButton("btnSave", 29, "Save ...", "save",
               Bind(documentCommands_, &DocumentCommands::btnSaveClick));
  btnPrint_ = &AddBarButton("btnPrint", 54, "Display Print Preview ...", "print",
                            Bind(printCommand_, &reports::PrintCommand::Print));
  // Starts off together with the MnuFilePrint entry; AllowPrinting and DisallowPrinting switch the
  // two as a pair.
  btnPrint_->SetEnabled(false);
  // Made without AddBarButton because it has the MenuDrop style and no click handler: BuildMenus
  // gives it mnuPopReset_ to drop down. Its left edge keeps the 25 step of the neighbours: 54 + 25
  // = 79.
  btnReset_ = &Add<ui::Button>(pnlButtonBar_, "btnReset", std::string{}, ui::ButtonStyle::MenuDrop);
  btnReset_->SetBounds(79, 4, 25, 25);
  btnReset_->SetHint("Reset values");
  btnReset_->SetPicture("reset");
  btnReset_->SetEnabled(false);
  AddBarButton("btnPopupCalculator", 104, "Display Popup Calculator ...", "calculator",
               Bind(calculatorsMenu_, &CalculatorsMenu::ShowPopupCalculator));
  AddBarButton("btnUpdate", 129, "Check for New Version ...", "update",
               Bind(internetMenu_, &InternetMenu::ShowUpdate));
  AddBarButton("btnHelp", 154, "Display Help ...", "help",
               Bind(helpMenu_, &HelpMenu::btnHelpClick));
  btnCalculators_ = &Add<ui::Button>(pnlButtonBar_, "btnCalculators", "Calculator &Menu",
                                     ui::ButtonStyle::MenuDrop);
  btnCalculators_->SetBounds(435, 5, 117, 25);
  btnCalculators_->SetHint("Display Calculator Menu ...");
  btnCalculators_->SetTabStop(false);
  btnExit_ = &AddBarButton("btnExit", 581, "Exit Plenivar ...", "exit",
                           Bind(fileMenu_, &FileMenu::MnuFileExitClick));
  // This button and btnPrefs are hidden and share left 0. Being 25 wide, they would cover each
  // other and part of btnOpen at 4, so showing either one needs a new position first.
  auto& btnNew =
      AddBarButton("btnNew", 0, "Create new ", "open", Bind(fileMenu_, &FileMenu::CreateNewFile));
  btnNew.SetVisible(false);
  auto& btnPrefs =
      AddBarButton("btnPrefs", 0, "Configure Default Values ...", "reset",
                   Bind(preferencesMenu_, &PreferencesMenu::mnuPreferencesSetValuesClick));
  btnPrefs.SetVisible(false);
}

// Lays the page out in two columns: picture, title and text from 8 to 308, calculator buttons from
// 319 to 568.
void TfrmMain::BuildMenuPage() {
  ui::Page& page = *nbkMain_->FindPage(kMainMenuPage);
  auto& picture = Add<ui::Image>(&page, "imgProgram", "program");
  picture.SetBounds(8, 8, 300, 162);
  picture.SetHint("About Plenivar");
  picture.OnClick = Bind(helpMenu_, &HelpMenu::MnuHelpAboutClick);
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
    // Runs for an empty entry as well, which therefore leaves a gap but takes no label number. The
    // entry at index 3 sits at 216 + 3 * 18 = 270.
    top += 18;
  }
  int order = 0;
  for (const CalculatorRow& row : CalculatorRows()) {
    // The button's name must stay the one in the table, since gotoChosenCalculator finds the
    // destination by looking up row.button and comparing it with the sender.
    auto& button = Add<ui::Button>(&page, row.button, row.buttonCaption);
    // Rows are 34 apart, so the tenth button starts at 16 + 9 * 34 = 322 and ends at 347, inside
    // the notebook's 380.
    button.SetBounds(319, 16 + order * 34, 249, 25);
    button.SetFont({11, true, false});
    button.SetHint(row.buttonHint);
    // The increment belongs here, after SetBounds has used the same order for the position.
    button.SetTabOrder(order++);
    button.OnClick = Bind(calculatorsMenu_, &CalculatorsMenu::gotoChosenCalculator);
    button.OnMouseEnter = Bind(calculatorsMenu_, &CalculatorsMenu::MenuButtonEnter);
    button.OnMouseLeave = Bind(calculatorsMenu_, &CalculatorsMenu::MenuButtonLeave);
  }
  internetMenu_.BuildLinks(page);
}

void TfrmMain::BuildCalculators() {
  // Dereferences the lookup unchecked, so a name passed in must belong to a page that BuildWindow
  // has added.
  auto page = [this](const char* name) -> ui::Page& { return *nbkMain_->FindPage(name); };
  quickCalculators_ =
      std::make_unique<QuickCalculatorsPage>(page(kQuickCalculatorsPage), *this, state_);
  amortization_ = std::make_unique<AmortizationPage>(page(kAmortizationPage), *this, state_);
  loanSpread_ = std::make_unique<LoanSpreadPage>(page(kLoanSpreadPage), *this, state_);
  mortgageQualifier_ =
      std::make_unique<MortgageQualifierPage>(page(kMortgageQualifierPage), *this, state_);
  closingCosts_ = std::make_unique<ClosingCostsPage>(page(kClosingCostsPage), *this, state_);
  prepayment_ = std::make_unique<PrepaymentPage>(page(kPrepaymentPage), *this, state_);
  biweekly_ = std::make_unique<BiweeklyPage>(page(kBiweeklyPage), *this, state_);
  homeSellersProceeds_ =
      std::make_unique<HomeSellersProceedsPage>(page(kHomeSellersProceedsPage), *this, state_);
  rentVsBuy_ = std::make_unique<RentVsBuyPage>(page(kRentVsBuyPage), *this, state_);
  refinancing_ = std::make_unique<RefinancingPage>(page(kRefinancingPage), *this, state_);
  // The map only points at the pages; the unique_ptr members own them. Two pages with the same
  // PageName() would leave just the later one in the map.
  for (CalculatorPage* calculator : std::initializer_list<CalculatorPage*>{
           quickCalculators_.get(), amortization_.get(), loanSpread_.get(),
           mortgageQualifier_.get(), refinancing_.get(), rentVsBuy_.get(),
           homeSellersProceeds_.get(), biweekly_.get(), prepayment_.get(), closingCosts_.get()})
    calculators_[calculator->PageName()] = calculator;
  // Each calculator page carries its help context.
  for (const CalculatorRow& row : CalculatorRows()) page(row.page).SetHelpContext(row.helpContext);
}

}  // namespace plenivar
