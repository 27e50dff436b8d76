// Moving between the pages of nbkMain, and the print switch.
#include <array>

#include "app/main_window.h"
#include "app/popup_calculator.h"
#include "calculators/amortization_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/loan_spread_page.h"
#include "platform/application.h"
#include "platform/choice_controls.h"

namespace plenivar {

// How the print switch and the page change are ordered on entering a page.
enum class PrintOrder { OnThenPage, PageThenOn, OffThenPage };

struct TfrmMain::Destination {
  const char* page;
  const char* title;
  const char* button;  // on the main-menu page; empty for "Menu"
  const char* calcItem;
  const char* popItem;
  const char* popCalcsItem;
  PrintOrder order;
  const char* focus;  // the first input, by name
};

static const std::array<TfrmMain::Destination, 11> kDestinations = {{
    {"LS", "Loan Spread Calculator", "btnLSC", "mnuCalculatorsLSC", "mnuPopLSC", "mnuPopCalcsLSC",
     PrintOrder::OnThenPage, "edtLoan"},
    {"BW", "Bi-weekly Payments", "btnBW", "MnuCalculatorsBW", "mnuPopBW", "mnuPopCalcsBW",
     PrintOrder::OnThenPage, "edtMortgageAmount"},
    {"Menu", "Main Menu", "", "mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain",
     PrintOrder::OffThenPage, ""},
    {"QC", "Quick Calculators", "btnQC", "MnuCalculatorsQC", "mnuPopQC", "mnuPopCalcsQC",
     PrintOrder::OffThenPage, "nbkMain"},
    {"RC", "Refinancing Calculator", "btnRC", "MnuCalculatorsRC", "mnuPopRC", "mnuPopCalcsRC",
     PrintOrder::PageThenOn, "edtOldLoan"},
    {"Amort", "Loan Amortizations", "btnAmort", "MnuCalculatorsAmort", "mnuPopAmort",
     "mnuPopCalcsAmort", PrintOrder::OnThenPage, "edtMortAmt"},
    {"MQ", "Mortgage Qualifier", "btnMQ", "MnuCalculatorsMQ", "mnuPopMQ", "mnuPopCalcsMQ",
     PrintOrder::OnThenPage, "edtIncome1"},
    {"ECC", "Estimated Closing Costs", "btnECC", "MnuCalculatorsECC", "mnuPopECC", "mnuPopCalcsECC",
     PrintOrder::OnThenPage, "edtEccInterest"},
    {"RVB", "Rent vs. Buy Calculator", "btnRVB", "mnuCalculatorsRVB", "mnuPopRVB", "mnuPopCalcsRVB",
     PrintOrder::PageThenOn, "edtRVBMonthlyRent"},
    {"PPC", "Prepayment Calculator", "btnPPC", "mnuCalculatorsPPC", "mnuPopPPC", "mnuPopCalcsPPC",
     PrintOrder::PageThenOn, "edtPPCAmountBorrowed"},
    {"HSP", "Home Seller's Proceeds", "btnHSP", "mnuCalculatorsHSP", "mnuPopHSP", "mnuPopCalcsHSP",
     PrintOrder::PageThenOn, "edtHSPHouseSalesPrice"},
}};

void TfrmMain::SetNavigationEntriesEnabled(const Destination& d, bool enabled) {
  for (const char* name : {d.calcItem, d.popItem, d.popCalcsItem}) Item(name).SetEnabled(enabled);
}

void TfrmMain::FocusByName(const std::string& name) {
  if (ui::Control* control = Find(name)) SetFocus(*control);
}

void TfrmMain::gotoChosenCalculator(ui::Component& sender) {
  const Destination* destination = nullptr;
  for (const auto& d : kDestinations) {
    for (const char* name : {d.button, d.calcItem, d.popItem, d.popCalcsItem}) {
      if (*name == '\0') continue;
      ui::Component* candidate = Find(name);
      if (!candidate) candidate = FindMenuItem(name);
      if (candidate == &sender) destination = &d;
    }
  }
  if (!destination) return;
  // The field being left computes first, so its calculation cannot undo the
  // print switch of the page being entered.
  App().Dispatch(&sender, [this] { ExitActiveControl(); });

  if (std::string(destination->page) == "Menu") {
    lblCalculatorName_->SetCaption(destination->title);
    nbkMain_->SetActivePage("Menu");
    CloseCalculators(sender);
    DisallowPrinting(sender);
    SetNavigationEntriesEnabled(*destination, false);
    btnReset_->SetEnabled(false);
    return;
  }
  EnterCalculator(*destination, sender);
}

void TfrmMain::EnterCalculator(const Destination& d, ui::Component& sender) {
  const std::string page = d.page;
  lblCalculatorName_->SetCaption(d.title);
  EnableMnuCalcItems(sender);
  SetNavigationEntriesEnabled(d, false);
  switch (d.order) {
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

  if (page == "LS") {
    loanSpread_->ChooseLoanSpreadCalculator(sender);
    FocusByName(loanSpread_->rgCalculate().ItemIndex() == 1 ? "edtPayment" : "edtLoan");
  } else if (page == "Amort") {
    amortization_->btnAddExtra().SetEnabled(true);
    DisallowPrinting(sender);
    FocusByName(d.focus);
    amortization_->CalcAmortization(sender);
  } else if (page == "ECC") {
    // The cached qualifying ratios, the focus by the locks, then the calculation.
    closingCosts_->EnterPage(sender);
  } else {
    FocusByName(d.focus);
  }
}

void TfrmMain::CloseCalculators(ui::Component& sender) {
  nbkMain_->SetActivePage("Menu");
  for (const auto& d : kDestinations)
    if (std::string(d.page) != "Menu") SetNavigationEntriesEnabled(d, true);
  DisallowPrinting(sender);
}

void TfrmMain::EnableMnuCalcItems(ui::Component&) {
  for (const auto& d : kDestinations) SetNavigationEntriesEnabled(d, true);
}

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
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Red);
}

void TfrmMain::MenuButtonLeave(ui::Component& sender) {
  if (auto* control = dynamic_cast<ui::Control*>(&sender)) control->SetFontColor(ui::Color::Black);
}

void TfrmMain::ShowPopupCalculator(ui::Component&) {
  PopupCalculator dlgCalculator(App());
  Services().ShowModal(dlgCalculator);
}

}  // namespace plenivar
