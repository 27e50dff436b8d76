// Moving between the pages of nbkMain, and the print switch.
#include "app/calculators_menu.h"

#include "app/main_window.h"
#include "app/popup_calculator.h"
#include "calculators/amortization_page.h"
#include "calculators/calculator_table.h"
#include "calculators/closing_costs_page.h"
#include "calculators/loan_spread_page.h"
#include "platform/application.h"
#include "platform/choice_controls.h"

namespace plenivar {

void CalculatorsMenu::SetNavigationEntriesEnabled(const CalculatorRow& row, bool enabled) {
  for (const std::string& name : row.MenuItems()) main_.Item(name).SetEnabled(enabled);
}

void CalculatorsMenu::FocusByName(const char* name) {
  if (ui::Control* control = main_.Find(name)) main_.SetFocus(*control);
}

void CalculatorsMenu::gotoChosenCalculator(ui::Component& sender) {
  const CalculatorRow* destination = nullptr;
  for (const CalculatorRow& row : CalculatorTable()) {
    if (!row.IsMainMenu() && main_.Find(row.button) == &sender) destination = &row;
    for (const std::string& name : row.MenuItems())
      if (main_.FindMenuItem(name) == &sender) destination = &row;
  }
  if (!destination) return;
  // The field being left computes first, so its calculation cannot undo the
  // print switch of the page being entered.
  main_.App().Dispatch(&sender, [this] { main_.ExitActiveControl(); });

  if (destination->IsMainMenu()) {
    main_.lblCalculatorName().SetCaption(destination->title);
    main_.nbkMain().SetActivePage(destination->page);
    CloseCalculators(sender);
    DisallowPrinting(sender);
    SetNavigationEntriesEnabled(*destination, false);
    main_.btnReset().SetEnabled(false);
    return;
  }
  EnterCalculator(*destination, sender);
}

void CalculatorsMenu::EnterCalculator(const CalculatorRow& row, ui::Component& sender) {
  ui::Notebook& book = main_.nbkMain();
  main_.lblCalculatorName().SetCaption(row.title);
  EnableMnuCalcItems(sender);
  SetNavigationEntriesEnabled(row, false);
  switch (row.printOrder) {
    case PrintOrder::OnThenPage:
      AllowPrinting(sender);
      book.SetActivePage(row.page);
      break;
    case PrintOrder::PageThenOn:
      book.SetActivePage(row.page);
      AllowPrinting(sender);
      break;
    case PrintOrder::OffThenPage:
      main_.btnReset().SetEnabled(true);
      DisallowPrinting(sender);
      book.SetActivePage(row.page);
      break;
  }
  main_.btnReset().SetEnabled(true);

  switch (row.entry) {
    case EntrySteps::FocusOnly:
      FocusByName(row.focus);
      break;
    case EntrySteps::BuildLoanSpread: {
      LoanSpreadPage& page = main_.LoanSpread();
      page.ChooseLoanSpreadCalculator(sender);
      main_.SetFocus(page.rgCalculate().ItemIndex() == 1 ? page.edtPayment() : page.edtLoan());
      break;
    }
    case EntrySteps::CalculateAmortization:
      main_.Amortization().btnAddExtra().SetEnabled(true);
      DisallowPrinting(sender);
      FocusByName(row.focus);
      main_.Amortization().CalcAmortization(sender);
      break;
    case EntrySteps::EnterClosingCosts:
      main_.ClosingCosts().EnterPage(sender);
      break;
  }
}

void CalculatorsMenu::CloseCalculators(ui::Component& sender) {
  main_.nbkMain().SetActivePage(MainMenuRow().page);
  for (const CalculatorRow& row : CalculatorRows()) SetNavigationEntriesEnabled(row, true);
  DisallowPrinting(sender);
}

void CalculatorsMenu::EnableMnuCalcItems(ui::Component&) {
  for (const CalculatorRow& row : CalculatorTable()) SetNavigationEntriesEnabled(row, true);
}

void CalculatorsMenu::AllowPrinting(ui::Component&) {
  main_.btnPrint().SetEnabled(true);
  main_.Item("MnuFilePrint").SetEnabled(true);
}

void CalculatorsMenu::DisallowPrinting(ui::Component&) {
  main_.btnPrint().SetEnabled(false);
  main_.Item("MnuFilePrint").SetEnabled(false);
}

void CalculatorsMenu::nbkMainPageChanged(ui::Component&) {
  // The window system's resources of hidden pages are the renderer's business;
  // the pages keep their values.
}

void CalculatorsMenu::MenuButtonEnter(ui::Component& sender) {
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Red);
}

void CalculatorsMenu::MenuButtonLeave(ui::Component& sender) {
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Black);
}

void CalculatorsMenu::ShowPopupCalculator(ui::Component&) {
  PopupCalculator dlgCalculator(main_.App());
  main_.Services().ShowModal(dlgCalculator);
}

}  // namespace plenivar
