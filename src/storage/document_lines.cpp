#include "storage/document_lines.h"

namespace plenivar {

namespace {

constexpr DocumentLine State(int number, const char* name, double CalculatorState::*member) {
  return {number, name, LineType::Double, LineTarget::State, member, nullptr};
}

constexpr DocumentLine State(int number, const char* name, std::int32_t CalculatorState::*member) {
  return {number, name, LineType::Int32, LineTarget::State, nullptr, member};
}

constexpr DocumentLine Field(int number, const char* name, LineType type) {
  return {number, name, type, LineTarget::EntryField};
}

constexpr DocumentLine Line(int number, const char* name, LineType type, LineTarget target) {
  return {number, name, type, target};
}

constexpr std::array<DocumentLine, kDocumentLineCount> kLines{{
    State(0, "ValueSet", &CalculatorState::ValueSet),
    State(1, "PrefLoanAmount", &CalculatorState::PrefLoanAmount),
    State(2, "PrefInterestRate", &CalculatorState::PrefInterestRate),
    State(3, "PrefTermInMonths", &CalculatorState::PrefTermInMonths),
    State(4, "PrefMonthlyPayment", &CalculatorState::PrefMonthlyPayment),
    State(5, "PrefFederalTaxRate", &CalculatorState::PrefFederalTaxRate),
    State(6, "PrefStateTaxRate", &CalculatorState::PrefStateTaxRate),
    State(7, "PrefDownpayment", &CalculatorState::PrefDownpayment),
    State(8, "DefaultCalc", &CalculatorState::DefaultCalc),
    Field(9, "edtLA", LineType::Double),
    Field(10, "edtIR", LineType::Double),
    Field(11, "edtPMT", LineType::Double),
    Field(12, "edtN", LineType::Int16),
    Field(13, "edtMPISalesPrice", LineType::Double),
    Field(14, "edtMPIDownPaymentSum", LineType::Double),
    Field(15, "edtMPIDownPaymentPercent", LineType::Double),
    Field(16, "edtMPILoanAmount", LineType::Double),
    Field(17, "edtMPIInterestRate", LineType::Double),
    Field(18, "edtMPITermInMonths", LineType::Int16),
    Field(19, "edtMPIPayment", LineType::Double),
    Field(20, "edtECCIncome", LineType::Double),
    Field(21, "edtECCDebt", LineType::Double),
    Field(22, "edtEccInterest", LineType::Double),
    Field(23, "edtEccOriginationPoints", LineType::Double),
    Field(24, "edtEccDiscountPoints", LineType::Double),
    Field(25, "edtEccTerm", LineType::Int16),
    Field(26, "edtEccDownPaymentPercent", LineType::Double),
    Field(27, "edtECCTax", LineType::Double),
    Field(28, "edtECCInsurance", LineType::Double),
    Field(29, "edtECCAssociationFee", LineType::Double),
    Field(30, "edtEccHousingRatio", LineType::Double),
    Field(31, "edtEccDebtRatio", LineType::Double),
    Field(32, "edtEccCPurchasePrice", LineType::Double),
    Field(33, "edtEccCDownPayment", LineType::Double),
    Field(34, "edtEccCLoanAmount", LineType::Double),
    Field(35, "edtEccCPandI", LineType::Double),
    Field(36, "edtEccCMonthlyTax", LineType::Double),
    Field(37, "edtEccCMonthlyInsurance", LineType::Double),
    Field(38, "edtEccCpmi", LineType::Double),
    Field(39, "edtEccCMonthlyPayment", LineType::Double),
    Field(40, "edtEccCEscrows", LineType::Double),
    Field(41, "edtEccCClosingCosts", LineType::Double),
    Field(42, "edtEccCCashRequiredToClose", LineType::Double),
    Field(43, "edtEccCHousingRatio", LineType::Double),
    Field(44, "edtEccCDebtRatio", LineType::Double),
    Field(45, "edtLOF", LineType::Double),
    Field(46, "edtAF", LineType::Double),
    Field(47, "edtCR", LineType::Double),
    Field(48, "edtTSF", LineType::Double),
    Field(49, "edtLPF", LineType::Double),
    Field(50, "edtSTT", LineType::Double),
    Field(51, "edtTS", LineType::Double),
    Field(52, "edtTIF", LineType::Double),
    Field(53, "edtRF", LineType::Double),
    Field(54, "edtOF", LineType::Double),
    Field(55, "edtII", LineType::Double),
    Field(56, "edtPMII", LineType::Double),
    Field(57, "edtHOIP", LineType::Double),
    Field(58, "edtHOII", LineType::Double),
    Field(59, "edtPTI", LineType::Double),
    Field(60, "edtIIDays", LineType::Int16),
    Field(61, "edtPMIPercent", LineType::Double),
    Field(62, "edtPMIIMonths", LineType::Int16),
    Field(63, "edtHOIPMonths", LineType::Int16),
    Field(64, "edtHOIIMonths", LineType::Int16),
    Field(65, "edtPTIMonths", LineType::Int16),
    Field(66, "edtRVBMonthlyRent", LineType::Double),
    Field(67, "edtRVBRentIncrease", LineType::Double),
    Field(68, "edtRVBTerm", LineType::Int16),
    Field(69, "edtRVBRentSpent", LineType::Double),
    Field(70, "edtRVBDownPayment", LineType::Double),
    Field(71, "edtRVBEstimatedReturn", LineType::Double),
    Field(72, "edtRVBInvestmentValue", LineType::Double),
    Field(73, "edtRVBInterestRate", LineType::Double),
    Field(74, "edtRVBLoanTerm", LineType::Int16),
    Field(75, "edtRVBHousePrice", LineType::Double),
    Field(76, "edtRVBIncomeTax", LineType::Double),
    Field(77, "edtRVBPropertyTax", LineType::Double),
    Field(78, "edtRVBTaxDeductions", LineType::Double),
    Field(79, "edtRVBPropertyAppreciation", LineType::Double),
    Field(80, "edtRVBAppreciation", LineType::Double),
    Field(81, "edtRVBAnnualMaintenance", LineType::Double),
    Field(82, "edtRVBSellingCostPercent", LineType::Double),
    Field(83, "edtRVBValueOfPurchase", LineType::Double),
    Field(84, "edtRVBValueOfRenting", LineType::Double),
    Field(85, "edtRVBGain", LineType::Double),
    Field(86, "edtOldLoan", LineType::Double),
    Field(87, "edtOldTerm", LineType::Int16),
    Field(88, "edtOldInterestRate", LineType::Double),
    Field(89, "edtOldPaymentsMade", LineType::Int16),
    Field(90, "edtOldPaymentsRemaining", LineType::Int16),
    Field(91, "edtOldPayment", LineType::Double),
    Field(92, "edtNewLoan", LineType::Double),
    Field(93, "edtNewTerm", LineType::Int16),
    Field(94, "edtNewInterestRate", LineType::Double),
    Field(95, "edtRefiClosingCosts", LineType::Double),
    Field(96, "edtMonthsUntilSell", LineType::Int16),
    Field(97, "edtNewPayment", LineType::Double),
    Field(98, "edtPaymentSaved", LineType::Double),
    Field(99, "edtTotalPaymentSaved", LineType::Double),
    Field(100, "edtOldEquity", LineType::Double),
    Field(101, "edtNewEquity", LineType::Double),
    Field(102, "edtEquitySavings", LineType::Double),
    Field(103, "edtTotalSaved", LineType::Double),
    Field(104, "edtMortgageAmount", LineType::Double),
    Field(105, "edtMortgageInterest", LineType::Double),
    Field(106, "edtMortgagePeriods", LineType::Int16),
    Field(107, "edtMortgagePayments", LineType::Double),
    Field(108, "edtMortgageTotalPaid", LineType::Double),
    Field(109, "edtMortgageCostOfLoan", LineType::Double),
    Field(110, "edtMortgageHalfPayments", LineType::Double),
    Field(111, "edtMortgageHalfTotalPaid", LineType::Double),
    Field(112, "edtMortgageHalfCostOfLoan", LineType::Double),
    Field(113, "edtTimeSavedMonths", LineType::Double),
    Field(114, "edtTimeSavedYears", LineType::Double),
    Field(115, "edtInterestSaved", LineType::Double),
    Field(116, "edtLoan", LineType::Double),
    Field(117, "edtInterest", LineType::Double),
    Field(118, "edtTerm", LineType::Int16),
    Field(119, "edtPayment", LineType::Double),
    Line(120, "rgCalculate", LineType::Int32, LineTarget::ChoiceGroup),
    Field(121, "edtMortAmt", LineType::Double),
    Field(122, "edtIRate", LineType::Double),
    Field(123, "edtNumPmts", LineType::Int16),
    Field(124, "edtAmortPayment", LineType::Double),
    Field(125, "edtPPCAmountBorrowed", LineType::Double),
    Field(126, "edtPPCInterest", LineType::Double),
    Field(127, "edtPPCTerm", LineType::Int16),
    Field(128, "edtPPCPropertyTaxes", LineType::Double),
    Field(129, "edtPPCInsurance", LineType::Double),
    Field(130, "edtPPCPMI", LineType::Double),
    Field(131, "edtPPCPayment", LineType::Double),
    Field(132, "edtPPCTotalPayment", LineType::Double),
    Field(133, "edtPPCTotalInterest", LineType::Double),
    Field(134, "edtPPCTotalPrincipalAndInterest", LineType::Double),
    Field(135, "edtPPCNewPayment", LineType::Double),
    Field(136, "edtPPCNewTotalPayment", LineType::Double),
    Field(137, "edtPPCTotalInterestWithPrepayments", LineType::Double),
    Field(138, "edtPPCTotalInterestAndPrincipalWithPrepayments", LineType::Double),
    Field(139, "edtPPCNewTerm", LineType::Int16),
    Field(140, "edtPPCSavings", LineType::Double),
    Field(141, "edtHSPHouseSalesPrice", LineType::Double),
    Field(142, "edtHSPFirstLoanBalance", LineType::Double),
    Field(143, "edtHSPSecondLoanBalance", LineType::Double),
    Field(144, "edtHSPOtherLoans", LineType::Double),
    Field(145, "edtHSPPropertyTaxes", LineType::Double),
    Field(146, "edtHSPTransferTaxPercent", LineType::Double),
    Line(147, "cbHSPClosingMonth", LineType::Text, LineTarget::MonthBox),
    Field(148, "edtHSPPrepaymentPenalty", LineType::Double),
    Field(149, "edtHSPSalesCommission", LineType::Double),
    Field(150, "edtHSPOtherSalesCommission", LineType::Double),
    Field(151, "edtHSPOtherFees", LineType::Double),
    Field(152, "edtHSPPropertyTaxesPaid", LineType::Double),
    Field(153, "edtHSPTransferTaxesPaid", LineType::Double),
    Field(154, "edtHSPCosts", LineType::Double),
    Field(155, "edtHSPNetGain", LineType::Double),
    Field(156, "edtIncome1", LineType::Double),
    Field(157, "edtOIncome1", LineType::Double),
    Field(158, "edtNotes1", LineType::Double),
    Field(159, "edtAuto1", LineType::Double),
    Field(160, "edtCards1", LineType::Double),
    Field(161, "edtIncome2", LineType::Double),
    Field(162, "edtOIncome2", LineType::Double),
    Field(163, "edtNotes2", LineType::Double),
    Field(164, "edtAuto2", LineType::Double),
    Field(165, "edtCards2", LineType::Double),
    Field(166, "edtMQDownPayment", LineType::Double),
    Field(167, "edtHousingRatio", LineType::Double),
    Field(168, "edtDebtRatio", LineType::Double),
    Field(169, "edtMQir1", LineType::Double),
    Field(170, "edtMQir2", LineType::Double),
    Field(171, "edtMQir3", LineType::Double),
    Field(172, "edtMQTerm1", LineType::Int16),
    Field(173, "edtMQTerm2", LineType::Int16),
    Field(174, "edtMQTerm3", LineType::Int16),
    Field(175, "edtMQPayment1", LineType::Double),
    Field(176, "edtMQPayment2", LineType::Double),
    Field(177, "edtMQPayment3", LineType::Double),
    Field(178, "edtMQLoan1", LineType::Double),
    Field(179, "edtMQLoan2", LineType::Double),
    Field(180, "edtMQLoan3", LineType::Double),
    Field(181, "edtMQPurchasePrice1", LineType::Double),
    Field(182, "edtMQPurchasePrice2", LineType::Double),
    Field(183, "edtMQPurchasePrice3", LineType::Double),
}};

constexpr bool NumberedInOrder() {
  for (int i = 0; i < kDocumentLineCount; ++i)
    if (kLines[i].number != i) return false;
  return true;
}

constexpr int CountOf(LineType type) {
  int count = 0;
  for (const auto& line : kLines) count += line.type == type ? 1 : 0;
  return count;
}

static_assert(NumberedInOrder());
static_assert(CountOf(LineType::Double) == 156 && CountOf(LineType::Int16) == 23 &&
              CountOf(LineType::Int32) == 4 && CountOf(LineType::Text) == 1);
static_assert(kLines[kLoanSpreadChoiceLine].target == LineTarget::ChoiceGroup);
static_assert(kLines[kClosingMonthLine].target == LineTarget::MonthBox);

}  // namespace

std::span<const DocumentLine, kDocumentLineCount> DocumentLines() {
  return kLines;
}

}  // namespace plenivar
