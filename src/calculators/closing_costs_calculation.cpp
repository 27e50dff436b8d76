#include <cstdint>
#include <initializer_list>

#include "calculators/closing_costs_page.h"
#include "finance/checked_math.h"
#include "finance/loan_routines.h"
#include "finance/rounding.h"

namespace plenivar {

double ClosingCostsPage::DeterminePMIPremium(std::int32_t termYears, double loanToValue) const {
  const std::size_t group = termYears > 15 ? 0 : 4;
  if (loanToValue <= 80) return 0;
  if (loanToValue <= 85) return state_.PmiRateTable[group];
  if (loanToValue <= 90) return state_.PmiRateTable[group + 1];
  if (loanToValue <= 95) return state_.PmiRateTable[group + 2];
  if (loanToValue <= 97) return state_.PmiRateTable[group + 3];
  return 0;
}

namespace {

// A sum of fields as they show, in the order given.
double SumOfFields(std::initializer_list<const ui::PictureField*> fields) {
  double sum = 0;
  for (const ui::PictureField* field : fields) sum = fp::Check(sum + field->AsFloat());
  return sum;
}

}  // namespace

double ClosingCostsPage::ClosingCostsTotal() const {
  return SumOfFields({edtLOF_, edtOriginationFee_, edtCR_, edtAF_, edtTSF_, edtLPF_, edtSTT_,
                      edtTS_, edtTIF_, edtRF_, edtOF_, edtEccCpmi_});
}

double ClosingCostsPage::EscrowsTotal() const {
  return SumOfFields({edtII_, edtPMII_, edtHOIP_, edtHOII_, edtPTI_});
}

void ClosingCostsPage::CalcECC(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);

  const double income = edtECCIncome_->AsFloat();
  const double debt = edtECCDebt_->AsFloat();
  const double rate = edtEccInterest_->AsFloat();
  const std::int32_t years = edtEccTerm_->AsInteger();
  const std::int32_t months = years * 12;
  const double percent = edtEccDownPaymentPercent_->AsFloat();
  const double fee = edtECCAssociationFee_->AsFloat();

  const double tax = edtECCTax_->AsFloat() / 12;
  const double insurance = edtECCInsurance_->AsFloat() / 12;
  const double housingRatio = edtEccHousingRatio_->AsFloat() * 0.01;
  const double debtRatio = edtEccDebtRatio_->AsFloat() * 0.01;
  edtEccCMonthlyTax_->SetAsFloat(tax);
  edtEccCMonthlyInsurance_->SetAsFloat(insurance);

  const double housingMax = fp::Check(income * housingRatio);
  const double debtMax = fp::Check(fp::Check(income * debtRatio) - debt);
  const double maxPayment = housingMax <= debtMax ? housingMax : debtMax;

  double pmiRate = DeterminePMIPremium(years, 100 - percent);

  // The percent that the typed amounts give, and the rate that goes with it.
  auto percentFrom = [&](double downPayment, double price) {
    const double computed = price == 0 ? 0 : fp::Check(fp::Div(downPayment, price) * 100);
    edtEccDownPaymentPercent_->SetAsFloat(computed);
    pmiRate = DeterminePMIPremium(years, 100 - computed);
  };

  const bool priceComputed = state_.Locks.PurchasePriceLocked != 0;
  const bool downPaymentComputed = state_.Locks.DownPaymentLocked != 0;
  const bool loanComputed = state_.Locks.LoanAmountLocked != 0;
  double loan = 0;
  if (!priceComputed) {
    // With the price typed the loan is computed; a flag combination the lock
    // buttons never make (both typed) is taken the same way.
    const double price = edtEccCPurchasePrice_->AsFloat();
    if (downPaymentComputed) {  // price typed, down payment computed: the loan follows
      const double downPayment = fp::Check(percent / 100 * price);
      loan = fp::Check(price - downPayment);
      edtEccCDownPayment_->SetAsFloat(downPayment);
      edtEccCLoanAmount_->SetAsFloat(loan);
    } else {  // price and down payment typed: the loan and the percent follow
      const double downPayment = edtEccCDownPayment_->AsFloat();
      loan = fp::Check(price - downPayment);
      edtEccCLoanAmount_->SetAsFloat(loan);
      percentFrom(downPayment, price);
    }
  } else if (!downPaymentComputed && loanComputed) {
    // Price computed but down payment typed, loan computed: the price field's
    // value stands and the loan and the percent follow.
    const double price = edtEccCPurchasePrice_->AsFloat();
    const double downPayment = edtEccCDownPayment_->AsFloat();
    loan = fp::Check(price - downPayment);
    edtEccCLoanAmount_->SetAsFloat(loan);
    percentFrom(downPayment, price);
  } else if (!downPaymentComputed) {
    // Price computed, down payment and loan typed: the price is their sum.
    loan = edtEccCLoanAmount_->AsFloat();
    const double downPayment = edtEccCDownPayment_->AsFloat();
    const double price = fp::Check(loan + downPayment);
    edtEccCPurchasePrice_->SetAsFloat(price);
    percentFrom(downPayment, price);
  } else if (!loanComputed) {
    // Price and down payment computed, loan typed: the price from the percent.
    loan = edtEccCLoanAmount_->AsFloat();
    const double share = percent / 100;
    // A percent of exactly 100 divides by zero: the math error is the answer.
    const double price = share == 0 ? loan : fp::Div(loan, 1 - share);
    edtEccCPurchasePrice_->SetAsFloat(price);
    edtEccCDownPayment_->SetAsFloat(fp::Check(price * share));
  } else {
    // All three computed: the price that income, debts and ratios allow.
    const double fixedCosts = fp::Check(tax + insurance + fee);
    const double firstAvailable = fp::Check(maxPayment - fixedCosts);
    const double firstLoan = LoanAmount(months, 0, rate, firstAvailable);
    const double firstPmi = fp::Check(pmiRate * firstLoan) / 12;
    const double available = fp::Check(maxPayment - fp::Check(fixedCosts + firstPmi));
    double qualifyingLoan = LoanAmount(months, 0, rate, available);
    if (qualifyingLoan <= 0) qualifyingLoan = 0;
    const double share = percent / 100;
    double price = share == 0 ? qualifyingLoan : fp::Check((1 + share) * qualifyingLoan);
    price = static_cast<double>(Round(price / 1000)) * 1000;
    const double downPayment = fp::Check(price * share);
    loan = fp::Check(price - downPayment);
    edtEccCPurchasePrice_->SetAsFloat(price);
    edtEccCLoanAmount_->SetAsFloat(loan);
    edtEccCDownPayment_->SetAsFloat(downPayment);
  }

  const double pmi = fp::Check(pmiRate * loan) / 12;
  const double principalAndInterest = LoanPayment(months, loan, rate / 1200);
  const double monthly =
      fp::Check(fp::Check(tax + insurance + fee) + fp::Check(pmi + principalAndInterest));
  edtEccCpmi_->SetAsFloat(pmi);
  edtClosingPMI_->SetAsFloat(pmi);
  edtEccCMonthlyPayment_->SetAsFloat(monthly);
  edtEccCPandI_->SetAsFloat(principalAndInterest);

  edtEccCHousingRatio_->SetAsFloat(income == 0 ? 0 : fp::Check(fp::Div(monthly, income) * 100));
  edtEccCDebtRatio_->SetAsFloat(
      income == 0 ? 0 : fp::Check(fp::Div(fp::Check(monthly + debt), income) * 100));

  edtOriginationFee_->SetAsFloat(fp::Check(edtEccOriginationPoints_->AsFloat() * loan) * 0.01);
  edtLOF_->SetAsFloat(fp::Check(edtEccDiscountPoints_->AsFloat() * loan) * 0.01);

  // The totals add the items as their fields show them, to the cent.
  const double closingCosts = ClosingCostsTotal();
  edtEccCClosingCosts_->SetAsFloat(closingCosts);

  if (state_.Locks.PmiReserveLocked)
    edtPMII_->SetAsFloat(fp::Check(edtPMIIMonths_->AsInteger() * pmi));

  const double taxAgain = edtECCTax_->AsFloat() / 12;
  const double insuranceAgain = edtECCInsurance_->AsFloat() / 12;
  edtHOIP_->SetAsFloat(insuranceAgain > 0 ? fp::Check(edtHOIPMonths_->AsInteger() * insuranceAgain)
                                          : 0);
  edtII_->SetAsFloat(fp::Check(fp::Check(rate / 100 * loan) / 365 * edtIIDays_->AsInteger()));
  edtHOII_->SetAsFloat(insuranceAgain > 0 ? fp::Check(edtHOIIMonths_->AsInteger() * insuranceAgain)
                                          : 0);
  edtPTI_->SetAsFloat(taxAgain > 0 ? fp::Check(edtPTIMonths_->AsInteger() * taxAgain) : 0);

  const double escrows = EscrowsTotal();
  edtEccCEscrows_->SetAsFloat(escrows);

  edtEccCCashRequiredToClose_->SetAsFloat(
      fp::Check(fp::Check(edtEccCDownPayment_->AsFloat() + closingCosts + escrows) -
                edtSellerPaid_->AsFloat()));

  edtPMIPercent_->SetAsFloat(pmiRate);
}

}  // namespace plenivar
