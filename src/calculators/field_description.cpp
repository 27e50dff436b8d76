#include "calculators/field_description.h"

#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/quick_calculators_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"

namespace plenivar {

std::span<const FieldDescriptions> AllPageFields() {
  static const FieldDescriptions pages[] = {
      ClosingCostsPage::Fields(),      QuickCalculatorsPage::Fields(),
      MortgageQualifierPage::Fields(), BiweeklyPage::Fields(),
      RefinancingPage::Fields(),       LoanSpreadPage::Fields(),
      AmortizationPage::Fields(),      RentVsBuyPage::Fields(),
      PrepaymentPage::Fields(),        HomeSellersProceedsPage::Fields(),
  };
  return pages;
}

}  // namespace plenivar
