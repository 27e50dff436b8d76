#include "calculators/loan_spread_page.h"

namespace plenivar {

LoanSpreadPage::LoanSpreadPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  edtLoan_ = &AddField(nullptr, "edtLoan", ui::FieldType::Double, masks::kMoney17, {0, 0, 100, 21});
  edtInterest_ = &AddField(nullptr, "edtInterest", ui::FieldType::Double, masks::kPercent, {0, 0, 100, 21});
  edtTerm_ = &AddField(nullptr, "edtTerm", ui::FieldType::Int16, masks::kCount, {0, 0, 100, 21});
  edtPayment_ = &AddField(nullptr, "edtPayment", ui::FieldType::Double, masks::kMoney13, {0, 0, 100, 21});
  rgCalculate_ = &Form().Add<ui::RadioGroup>(&GetPage(), "rgCalculate", "Calculate:",
                                             std::vector<std::string>{"PMT (P && I)", "Loan Amount", "Rates", "Term (Months)"});
  rgCalculate_->SetItemIndex(0);
}

void LoanSpreadPage::ChooseLoanSpreadCalculator(ui::Component& sender) { host_.AllowPrinting(sender); }
void LoanSpreadPage::CleanGrid() {}
void LoanSpreadPage::ResetLS(ui::Component& sender) { ChooseLoanSpreadCalculator(sender); }

}  // namespace plenivar
