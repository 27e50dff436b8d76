#include "calculators/amortization_page.h"

namespace plenivar {

AmortizationPage::AmortizationPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  btnAddExtra_ = &AddButton(nullptr, "btnAddExtra", "Add Extra", {0, 0, 75, 25});
}

void AmortizationPage::CalcAmortization(ui::Component& sender) { host_.AllowPrinting(sender); }

void AmortizationPage::ResetAmort(ui::Component& sender) { CalcAmortization(sender); }

}  // namespace plenivar
