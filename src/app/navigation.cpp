// Moving between the pages of nbkMain, and the print switch.
#include "app/main_window.h"
#include "app/popup_calculator.h"
#include "calculators/amortization_page.h"
#include "calculators/calculator_table.h"
#include "calculators/closing_costs_page.h"
#include "calculators/loan_spread_page.h"
#include "platform/application.h"
#include "platform/choice_controls.h"

namespace plenivar {

// A page can be reached from three menus, and its three entries are switched together. All three
// names must exist, as Item requires.
void TfrmMain::SetNavigationEntriesEnabled(const CalculatorRow& row, bool enabled) {
  for (const std::string& name : {std::string(row.calcItem), row.PopItem(), row.PopCalcsItem()})
    Item(name).SetEnabled(enabled);
}

// An unknown name leaves the focus where it is.
void TfrmMain::FocusByName(const std::string& name) {
  if (ui::Control* control = Find(name)) SetFocus(*control);
}

// Finds the destination by identity: the sender is compared with the page's button and its three
// menu entries. The main menu's row is matched by menu entry only.
void TfrmMain::gotoChosenCalculator(ui::Component& sender) {
  const CalculatorRow* destination = nullptr;
  for (const CalculatorRow& row : CalculatorTable()) {
    if (!row.IsMainMenu() && Find(row.button) == &sender) destination = &row;
    for (const std::string& name : {std::string(row.calcItem), row.PopItem(), row.PopCalcsItem()})
      if (FindMenuItem(name) == &sender) destination = &row;
  }
  // An unrecognised sender stops here, before the active field is left or anything on screen
  // changes.
  if (!destination) return;
  // The field being left computes first, so its calculation cannot undo the
  // print switch of the page being entered.
  App().Dispatch(&sender, [this] { ExitActiveControl(); });

  if (destination->IsMainMenu()) {
    lblCalculatorName_->SetCaption(destination->title);
    nbkMain_->SetActivePage(destination->page);
    CloseCalculators(sender);
    DisallowPrinting(sender);
    // Comes after CloseCalculators, which turns the calculators' entries back on, so that just the
    // current page's entries end up disabled.
    SetNavigationEntriesEnabled(*destination, false);
    btnReset_->SetEnabled(false);
    return;
  }
  EnterCalculator(*destination, sender);
}

// All entries are enabled first and this page's are then disabled, so the page being left needs no
// separate step.
void TfrmMain::EnterCalculator(const CalculatorRow& d, ui::Component& sender) {
  const std::string page = d.page;
  lblCalculatorName_->SetCaption(d.title);
  EnableMnuCalcItems(sender);
  SetNavigationEntriesEnabled(d, false);
  // The first two cases end with printing allowed and differ only in whether the page shows before
  // or after the switch; the third ends with printing off.
  switch (d.printOrder) {
    case PrintOrder::OnThenPage:
      AllowPrinting(sender);
      nbkMain_->SetActivePage(page);
      break;
    case PrintOrder::PageThenOn:
      nbkMain_->SetActivePage(page);
      AllowPrinting(sender);
      break;
    case PrintOrder::OffThenPage:
      btnReset_->SetEnabled(true);
      DisallowPrinting(sender);
      nbkMain_->SetActivePage(page);
      break;
  }
  btnReset_->SetEnabled(true);

  switch (d.entry) {
    case EntrySteps::FocusOnly:
      FocusByName(d.focus);
      break;
    case EntrySteps::BuildLoanSpread:
      loanSpread_->ChooseLoanSpreadCalculator(sender);
      // Read after ChooseLoanSpreadCalculator has run; choice 1 puts the focus in edtPayment, any
      // other in edtLoan.
      FocusByName(loanSpread_->rgCalculate().ItemIndex() == 1 ? "edtPayment" : "edtLoan");
      break;
    case EntrySteps::CalculateAmortization:
      amortization_->btnAddExtra().SetEnabled(true);
      // Printing goes off before CalcAmortization, not after it, so a change the calculation makes
      // to the switch stands.
      DisallowPrinting(sender);
      FocusByName(d.focus);
      amortization_->CalcAmortization(sender);
      break;
    case EntrySteps::EnterClosingCosts:
      closingCosts_->EnterPage(sender);
      break;
  }
}

void TfrmMain::CloseCalculators(ui::Component& sender) {
  nbkMain_->SetActivePage(MainMenuRow().page);
  for (const CalculatorRow& row : CalculatorRows()) SetNavigationEntriesEnabled(row, true);
  DisallowPrinting(sender);
}

void TfrmMain::EnableMnuCalcItems(ui::Component&) {
  for (const CalculatorRow& row : CalculatorTable()) SetNavigationEntriesEnabled(row, true);
}

// The button and the menu entry change together; PrintingAllowed relies on that and asks the
// button alone.
void TfrmMain::AllowPrinting(ui::Component&) {
  btnPrint_->SetEnabled(true);
  Item("MnuFilePrint").SetEnabled(true);
}

void TfrmMain::DisallowPrinting(ui::Component&) {
  btnPrint_->SetEnabled(false);
  Item("MnuFilePrint").SetEnabled(false);
}

bool TfrmMain::PrintingAllowed() const {
  return btnPrint_->Enabled();
}

void TfrmMain::nbkMainPageChanged(ui::Component&) {
  // The window system's resources of hidden pages are the renderer's business;
  // the pages keep their values.
}

void TfrmMain::MenuButtonEnter(ui::Component& sender) {
  // A sender that is a component but not a control gives null here and is ignored.
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Red);
}

void TfrmMain::MenuButtonLeave(ui::Component& sender) {
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Black);
}

void TfrmMain::ShowPopupCalculator(ui::Component&) {
  // A new dialog for each call, so no earlier entry or result carries over.
  PopupCalculator dlgCalculator(App());
  Services().ShowModal(dlgCalculator);
}

}  // namespace plenivar
