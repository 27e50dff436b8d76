#include "calculators/quick_calculators_page.h"

namespace plenivar {

QuickCalculatorsPage::QuickCalculatorsPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {}

void QuickCalculatorsPage::ResetQC(ui::Component&) {}

}  // namespace plenivar
