#pragma once
// The print command: picks the report of the calculator page showing, fills
// its labels from the page's fields (reached on the main form by name) and
// asks for its preview.
#include <functional>

#include "calculators/calculator_state.h"
#include "platform/component.h"
#include "platform/form.h"
#include "reports/report_forms.h"

namespace plenivar::reports {

class PrintCommand {
 public:
  // `mainForm` holds the notebook "nbkMain" and every page's controls.
  PrintCommand(const ui::Form& mainForm, CalculatorState& state, ReportForms& reports);

  // Click handler of btnPrint and MnuFilePrint; returns when the preview is closed.
  void Print(ui::Component& sender);
  void PrintAmortizer();
  void PrintLSC();
  void PrintECC();
  void PrintRVB();
  void PrintPPC();
  void PrintHSP();
  void PrintCalcs();

  // Click handler of "Print Setup...": runs the printer-setup dialog, if one is installed.
  void MnuFilePrintSetupClick(ui::Component& sender);
  // The standard printer-setup dialog (the Qt layer provides it); its result is ignored.
  std::function<void()> printerSetupDialog;

 private:
  const ui::Form& form_;
  CalculatorState& state_;
  ReportForms& reports_;
};

}  // namespace plenivar::reports
