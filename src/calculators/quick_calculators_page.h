#pragma once
// Page "QC": the two Quick Calculators on the tabs of nbkQuickCalc.
#include "calculators/calculator_page.h"

namespace plenivar {

class QuickCalculatorsPage : public CalculatorPage {
 public:
  QuickCalculatorsPage(ui::Page& page, PageHost& host, CalculatorState& state);

  void ResetQC(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetQC(sender); }
};

}  // namespace plenivar
