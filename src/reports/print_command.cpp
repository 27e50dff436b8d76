#include "reports/print_command.h"

#include <string>

#include "platform/basic_controls.h"
#include "platform/choice_controls.h"
#include "platform/notebook.h"
#include "platform/number_format.h"
#include "platform/picture_field.h"

namespace plenivar::reports {
namespace {

// The text formats of the filled labels.
class Formats {
 public:
  explicit Formats(const ui::Form& form) : form_(form), rs_(ui::CurrentRegionalSettings()) {}

  double Value(const std::string& field) const {
    return form_.Get<ui::PictureField>(field).AsFloat();
  }
  std::string Money(double value) const { return ui::FormatCurrency(value, 10, 2, rs_); }
  std::string Money(const std::string& field) const { return Money(Value(field)); }
  std::string General(const std::string& field, int precision) const {
    return ui::FormatGeneral(Value(field), precision, rs_);
  }
  std::string Plain(const std::string& field) const { return General(field, 15); }
  std::string Number3(const std::string& field) const {
    return ui::FormatNumber(Value(field), 10, 3, rs_);
  }
  std::string Integer(const std::string& field) const {
    return ui::IntegerText(form_.Get<ui::PictureField>(field).AsInteger());
  }

 private:
  const ui::Form& form_;
  ui::RegionalSettings rs_;
};

}  // namespace

PrintCommand::PrintCommand(const ui::Form& mainForm, CalculatorState& state, ReportForms& reports)
    : form_(mainForm), state_(state), reports_(reports) {}

void PrintCommand::Print(ui::Component&) {
  state_.CalcsReportKind = 0;
  const auto& book = form_.Get<ui::Notebook>("nbkMain");
  auto showing = [&](const char* name) { return book.ActivePageName() == name; };
  if (showing("MQ")) state_.CalcsReportKind = 2;
  if (showing("BW")) state_.CalcsReportKind = 3;
  if (showing("RC")) state_.CalcsReportKind = 4;
  if (showing("ECC")) PrintECC();
  if (showing("LS")) PrintLSC();
  if (showing("Amort")) PrintAmortizer();
  if (showing("RVB")) PrintRVB();
  if (showing("PPC")) PrintPPC();
  if (showing("HSP")) PrintHSP();
  PrintCalcs();
}

void PrintCommand::PrintAmortizer() {
  reports_.printer.progressCaption = "Preparing Amortization Schedule";
  reports_.QRAmortization.Preview();
}

void PrintCommand::PrintLSC() {
  reports_.printer.progressCaption = "Preparing Loan Spread Calculations";
  reports_.QRPaymentChart.Preview();
}

void PrintCommand::PrintHSP() {
  reports_.printer.progressCaption = "Preparing Home Seller Proceeds";
  Report& r = reports_.QRHomeSellersProceeds;
  const Formats f(form_);
  r.SetText("qrlblHouseSalesPrice", f.Money("edtHSPHouseSalesPrice"));
  r.SetText("qrlblFirstLoanBalance", f.Money("edtHSPFirstLoanBalance"));
  r.SetText("qrlblSecondLoanBalance", f.Money("edtHSPSecondLoanBalance"));
  r.SetText("qrlblOtherLoans", f.Money("edtHSPOtherLoans"));
  r.SetText("qrlblEstimatedClosingMonth", form_.Get<ui::ComboBox>("cbHSPClosingMonth").Text());
  r.SetText("qrlblAnnualPropertyTaxes", f.Money("edtHSPPropertyTaxes"));
  r.SetText("qrlblPropertyTaxesPaid", f.Money("edtHSPPropertyTaxesPaid"));
  r.SetText("qrlblTransferTaxes", f.General("edtHSPTransferTaxPercent", 10) + "%");
  r.SetText("qrlblTransferTaxesPaid", f.Money("edtHSPTransferTaxesPaid"));
  r.SetText("qrlblPrepaymentPenalty", f.Money("edtHSPPrepaymentPenalty"));
  r.SetText("qrlblSalesCommission", f.Money("edtHSPSalesCommission"));
  r.SetText("qrlblOtherSalesCommission", f.Money("edtHSPOtherSalesCommission"));
  r.SetText("qrlblOtherFees", f.Money("edtHSPOtherFees"));
  r.SetText("qrlblCosts", f.Money("edtHSPCosts"));
  r.SetText("qrlblNetGain", f.Money("edtHSPNetGain"));
  r.Preview();
}

void PrintCommand::PrintPPC() {
  reports_.printer.progressCaption = "Preparing Mortgage Prepayment Results";
  Report& r = reports_.QrPrepaymentResults;
  const Formats f(form_);
  const std::string extra = f.Money("edtPPCExtraAmount");
  std::string details;
  auto checked = [&](const char* name) {
    const auto* button = dynamic_cast<const ui::RadioButton*>(form_.Find(name));
    return button && button->Checked();
  };
  if (checked("rbtnAllPmts")) details = extra + ", applied to all payments,";
  if (checked("rbtnOnePmt"))
    details = extra + ", applied to payment " + f.Plain("edtPPCFromPmt") + ",";
  if (checked("rbtnRangePmts"))
    details = extra + ", applied to payments " + f.Plain("edtPPCFromPmt") + " through " +
              f.Plain("edtPPCToPmt") + ",";
  r.SetText("qrlblPrepayDetails", details);
  r.SetText("qrlblAmountBorrowed", f.Money("edtPPCAmountBorrowed"));
  r.SetText("qrlblInterestRate", f.Number3("edtPPCInterest") + "%");
  r.SetText("qrlblTermInMonths", f.Integer("edtPPCTerm"));
  r.SetText("qrlblAnnualPropertyTaxes", f.Money("edtPPCPropertyTaxes"));
  r.SetText("qrlblAnnualInsurance", f.Money("edtPPCInsurance"));
  r.SetText("qrlblAnnualPMIPremiums", f.Money("edtPPCPMI"));
  r.SetText("qrlblMonthlyPayment", f.Money("edtPPCPayment"));
  r.SetText("qrlblFullMonthlyPayment", f.Money("edtPPCTotalPayment"));
  r.SetText("qrlblTotalInterest", f.Money("edtPPCTotalInterest"));
  r.SetText("qrlblInterestAndPrincipal", f.Money("edtPPCTotalPrincipalAndInterest"));
  r.SetText("qrlblNewPayment", f.Money("edtPPCNewPayment"));
  r.SetText("qrlblNewFullPayment", f.Money("edtPPCNewTotalPayment"));
  r.SetText("qrlblNewInterest", f.Money("edtPPCTotalInterestWithPrepayments"));
  r.SetText("qrlblNewInterestAndPrincipal",
            f.Money("edtPPCTotalInterestAndPrincipalWithPrepayments"));
  r.SetText("qrlblNewTerm", f.Integer("edtPPCNewTerm"));
  r.SetText("qrlblSavings", f.Money("edtPPCSavings"));
  r.Preview();
}

void PrintCommand::PrintECC() {
  // The closing-cost report names itself in the progress window too.
  reports_.printer.progressCaption = "Preparing Estimated Closing Costs";
  Report& r = reports_.QRGoodFaith;
  const Formats f(form_);
  const std::pair<const char*, const char*> money[] = {
      {"lblPQIncome", "edtECCIncome"},
      {"lblPQPurchasePrice", "edtEccCPurchasePrice"},
  };
  for (const auto& [label, field] : money) r.SetText(label, f.Money(field));
  r.SetText("lblPQDownPaymentPercent", f.General("edtEccDownPaymentPercent", 3) + "%");
  r.SetText("lblPQDownPayment", f.Money("edtEccCDownPayment"));
  r.SetText("lblPQLoanAmount", f.Money("edtEccCLoanAmount"));
  r.SetText("lblPQInterest", f.General("edtEccInterest", 5) + "%");
  r.SetText("lblPQTerm", f.Integer("edtEccTerm"));
  const std::pair<const char*, const char*> monthly[] = {
      {"lblPQPandI", "edtEccCPandI"},
      {"lblPQMonthlyTax", "edtEccCMonthlyTax"},
      {"lblPQMonthlyInsurance", "edtEccCMonthlyInsurance"},
      {"lblPQPmi", "edtEccCpmi"},
      {"lblPQAssociationFee", "edtECCAssociationFee"},
      {"lblPQMonthlyPayment", "edtEccCMonthlyPayment"},
  };
  for (const auto& [label, field] : monthly) r.SetText(label, f.Money(field));
  r.SetText("lblPQHousingRatio", f.General("edtEccCHousingRatio", 3) + "%");
  r.SetText("lblPQMonthlyDebt", f.Money("edtECCDebt"));
  r.SetText("lblPQTotalDebt", f.Money(f.Value("edtECCDebt") + f.Value("edtEccCMonthlyPayment")));
  r.SetText("lblPQDebtRatio", f.General("edtEccCDebtRatio", 3) + "%");
  r.SetText("lblPQOFee", "Origination Fee  " + f.General("edtEccOriginationPoints", 3) + "%");
  r.SetText("lblPQOriginationFee", f.Money("edtOriginationFee"));
  r.SetText("lblPQPoints", "Discount Points  " + f.General("edtEccDiscountPoints", 3) + "%");
  const std::pair<const char*, const char*> costs[] = {
      {"lblPQDiscountPoints", "edtLOF"},
      {"lblPQAppraisalFee", "edtAF"},
      {"lblPQCreditReportFee", "edtCR"},
      {"lblPQUnderwritingFee", "edtTSF"},
      {"lblPQAttorneyFee", "edtLPF"},
      {"lblPQTitleInsurance", "edtTIF"},
      {"lblPQMortgageRecordingFee", "edtTS"},
      {"lblPQTransferTax", "edtSTT"},
      {"lblPQCertifiedPlotPlan", "edtRF"},
      {"lblPQPMIFirstMonth", "edtEccCpmi"},
      {"lblPQOther", "edtOF"},
      {"lblPQClosingCosts", "edtEccCClosingCosts"},
      {"lblPQPrepaidInterest", "edtII"},
      {"lblPQRealEstateTaxes", "edtPTI"},
      {"lblPQHomeownersInsurance", "edtHOIP"},
      {"lblPQInsuranceRenewal", "edtHOII"},
      {"lblPQPMIRenewal", "edtPMII"},
      {"lblPQEstimatedEscrows", "edtEccCEscrows"},
      {"lblPQDP", "edtEccCDownPayment"},
      {"lblPQCC", "edtEccCClosingCosts"},
      {"lblPQEE", "edtEccCEscrows"},
  };
  for (const auto& [label, field] : costs) r.SetText(label, f.Money(field));
  const double total =
      f.Value("edtEccCDownPayment") + f.Value("edtEccCClosingCosts") + f.Value("edtEccCEscrows");
  r.SetText("lblTotalFundsToClose", f.Money(total));
  r.SetText("lblSellerPaidCosts", f.Money("edtSellerPaid"));
  r.SetText("lblBuyerPaidTotal", f.Money(total - f.Value("edtSellerPaid")));
  r.Preview();
}

void PrintCommand::PrintRVB() {
  reports_.printer.progressCaption = "Preview of Rent vs. Buy Worksheet";
  Report& r = reports_.QRRentVsBuy;
  const Formats f(form_);
  enum Form { Money, Percent, Integer };
  const std::tuple<const char*, const char*, Form> rows[] = {
      {"lblRVBMonthlyRent", "edtRVBMonthlyRent", Money},
      {"lblRVBRentIncrease", "edtRVBRentIncrease", Percent},
      {"lblRVBTerm", "edtRVBTerm", Integer},
      {"lblRVBRentSpent", "edtRVBRentSpent", Money},
      {"lblRVBDownpayment", "edtRVBDownPayment", Money},
      {"lblRVBEstimatedReturn", "edtRVBEstimatedReturn", Percent},
      {"lblRVBInvestmentValue", "edtRVBInvestmentValue", Money},
      {"lblRVBInterestRate", "edtRVBInterestRate", Percent},
      {"lblRVBLoanTerm", "edtRVBLoanTerm", Integer},
      {"lblRVBHousePrice", "edtRVBHousePrice", Money},
      {"lblRVBIncomeTax", "edtRVBIncomeTax", Percent},
      {"lblRVBPropertyTax", "edtRVBPropertyTax", Percent},
      {"lblRVBTaxDeductions", "edtRVBTaxDeductions", Money},
      {"lblRVBPropertyAppreciation", "edtRVBPropertyAppreciation", Percent},
      {"lblRVBAppreciation", "edtRVBAppreciation", Money},
      {"lblRVBAnnualMaintenance", "edtRVBAnnualMaintenance", Money},
      {"lblRVBSellingCostPercent", "edtRVBSellingCostPercent", Percent},
      {"lblRVBValueOfPurchase", "edtRVBValueOfPurchase", Money},
      {"lblRVBValueOfRenting", "edtRVBValueOfRenting", Money},
      {"lblRVBGain", "edtRVBGain", Money},
  };
  for (const auto& [label, field, form] : rows) {
    switch (form) {
      case Money:
        r.SetText(label, f.Money(field));
        break;
      case Percent:
        r.SetText(label, f.General(field, 3) + "%");
        break;
      case Integer:
        r.SetText(label, f.Integer(field));
        break;
    }
  }
  r.Preview();
}

void PrintCommand::PrintCalcs() {
  const int kind = state_.CalcsReportKind;
  if (kind < 2 || kind > 4) return;
  Report& r = reports_.QRCalcs;
  const Formats f(form_);
  static const char* captions[] = {"Preview of Mortgage Qualifier",
                                   "Preview of Biweekly Mortgage Payments",
                                   "Preview of Refinancing"};
  static const char* titles[] = {"Mortgage Qualifier", "Biweekly Mortgage Payments", "Refinancing"};
  static const char* bands[] = {"BandMQ", "BandBW", "BandRefi"};
  reports_.printer.progressCaption = captions[kind - 2];
  r.SetText("lblTitle", titles[kind - 2]);
  for (const char* band : {"BandLC", "BandMQ", "BandBW", "BandRefi"})
    r.GetBand(band).SetEnabled(std::string(band) == bands[kind - 2]);

  auto money = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
    for (const auto& [label, field] : pairs) r.SetText(label, f.Money(field));
  };
  if (kind == 2) {
    r.SetText("lblHousingRatio", f.Plain("edtHousingRatio"));
    r.SetText("lblDebtRatio", f.Plain("edtDebtRatio"));
    r.SetText("lblYourHousingRatio", f.Plain("edtCalculatedHousingRatio"));
    r.SetText("lblYourDebtRatio", f.Plain("edtCalculatedDebtRatio"));
    for (const char* n : {"1", "2"}) {
      const std::string s = n;
      for (const char* item : {"Income", "OIncome", "Auto", "Cards", "Notes"})
        r.SetText("lbl" + std::string(item) + s, f.Money("edt" + std::string(item) + s));
    }
    money({{"lblDownpayment", "edtMQDownPayment"}});
    for (const char* n : {"1", "2", "3"}) {
      const std::string s = n;
      r.SetText("lblir" + s, f.Plain("edtMQir" + s) + "%");
      r.SetText("lblterm" + s, f.Integer("edtMQTerm" + s));
      r.SetText("lblMQPayment" + s, f.Money("edtMQPayment" + s));
      r.SetText("lblMQLoan" + s, f.Money("edtMQLoan" + s));
      r.SetText("lblMQPurchasePrice" + s, f.Money("edtMQPurchasePrice" + s));
    }
  } else if (kind == 3) {
    money({{"lblLA", "edtMortgageAmount"}});
    r.SetText("lblIR", f.Plain("edtMortgageInterest"));
    r.SetText("lblNP", f.Plain("edtMortgagePeriods"));
    money({{"lblMP", "edtMortgagePayments"},
           {"lblTP", "edtMortgageTotalPaid"},
           {"lblIP", "edtMortgageCostOfLoan"},
           {"lblBWP", "edtMortgageHalfPayments"},
           {"lblBWTP", "edtMortgageHalfTotalPaid"},
           {"lblBWIP", "edtMortgageHalfCostOfLoan"},
           {"lblInterest", "edtInterestSaved"}});
    r.SetText("lblMonths", f.General("edtTimeSavedMonths", 4));
    r.SetText("lblYears", f.General("edtTimeSavedYears", 4));
  } else {
    money({{"qrEdtOldLoan", "edtOldLoan"}});
    r.SetText("qrEdtOldTerm", f.Integer("edtOldTerm"));
    r.SetText("qrEdtOldInterestRate", f.Plain("edtOldInterestRate") + "%");
    r.SetText("qrEdtOldPaymentsMade", f.Integer("edtOldPaymentsMade"));
    money({{"qrEdtOldPayment", "edtOldPayment"}});
    r.SetText("qrEdtOldPaymentsRemaining", f.Integer("edtOldPaymentsRemaining"));
    money({{"qrEdtNewLoan", "edtNewLoan"}});
    r.SetText("qrEdtNewTerm", f.Integer("edtNewTerm"));
    r.SetText("qrEdtNewInterestRate", f.Plain("edtNewInterestRate") + "%");
    money({{"qrEdtRefiClosingCosts", "edtRefiClosingCosts"}});
    r.SetText("qrEdtMonthsUntilSell", f.Integer("edtMonthsUntilSell"));
    money({{"qrEdtNewPayment", "edtNewPayment"},
           {"qrEdtPaymentSaved", "edtPaymentSaved"},
           {"qrEdtTotalPaymentSaved", "edtTotalPaymentSaved"},
           {"qrEdtOldReduction", "edtOldEquity"},
           {"qrEdtNewReduction", "edtNewEquity"},
           {"qrEdtReductionSavings", "edtEquitySavings"},
           {"qrEdtTotalSaved", "edtTotalSaved"}});
    r.SetText("qrlblWhenYouSell", form_.Get<ui::Label>("LblSell").Caption() +
                                      " your new loan will save you money as indicated below.");
  }
  r.Preview();
}

void PrintCommand::MnuFilePrintSetupClick(ui::Component&) {
  if (printerSetupDialog) printerSetupDialog();
}

}  // namespace plenivar::reports
