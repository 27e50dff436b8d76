#pragma once
// Page "Amort": the payment schedule with extra principal.
#include "calculators/calculator_page.h"

namespace plenivar {

class AmortizationPage : public CalculatorPage {
 public:
  AmortizationPage(ui::Page& page, PageHost& host, CalculatorState& state);

  void CalcAmortization(ui::Component& sender);
  void ResetAmort(ui::Component& sender);
  void Reset(ui::Component& sender) override { ResetAmort(sender); }
  ui::Button& btnAddExtra() const { return *btnAddExtra_; }

 private:
  ui::Button* btnAddExtra_ = nullptr;
};

}  // namespace plenivar
