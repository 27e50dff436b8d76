#pragma once
// The Calculators menu and its two copies (the context menu and the Calculator
// Menu button's drop-down), the menu page's buttons, and the print switch each
// page sets on entry. Every destination is a row of the calculator table.
#include "app/command_group.h"
#include "platform/component.h"

namespace plenivar {
struct CalculatorRow;

class CalculatorsMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  // Goes to the page whose button or navigation entry `sender` is; any other
  // sender does nothing.
  void gotoChosenCalculator(ui::Component& sender);
  // Back to the menu page, every calculator entry enabled, printing off.
  void CloseCalculators(ui::Component& sender);
  // Enables all 33 navigation entries.
  void EnableMnuCalcItems(ui::Component& sender);
  // The print switch: btnPrint and MnuFilePrint together.
  void AllowPrinting(ui::Component& sender);
  void DisallowPrinting(ui::Component& sender);
  void nbkMainPageChanged(ui::Component& sender);
  // The hover colours of the menu page's buttons.
  void MenuButtonEnter(ui::Component& sender);
  void MenuButtonLeave(ui::Component& sender);
  // btnPopupCalculator: the modal pocket calculator.
  void ShowPopupCalculator(ui::Component& sender);

 private:
  void SetNavigationEntriesEnabled(const CalculatorRow& row, bool enabled);
  void EnterCalculator(const CalculatorRow& row, ui::Component& sender);
  void FocusByName(const char* name);
};

}  // namespace plenivar
