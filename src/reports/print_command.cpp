/*
 * Fills reports from the controls of the main form and opens their previews. Each print method
 * sets the progress caption first, because laying out the report shows it, then writes any label
 * texts and calls Preview. Fill covers the fields whose descriptions name a report label; combined
 * captions, sums and texts from other controls are set separately. The mortgage qualifier,
 * biweekly and refinancing pages share one report, and CalcsReportKind chooses among them.
 */
#include "reports/print_command.h"

#include <initializer_list>
#include <string>

#include "calculators/biweekly_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "platform/basic_controls.h"
#include "platform/choice_controls.h"
#include "platform/picture_field.h"
#include "reports/field_texts.h"

namespace plenivar::reports {

PrintCommand::PrintCommand(const ui::Form& mainForm, CalculatorState& state, ReportForms& reports)
    : form_(mainForm), state_(state), reports_(reports) {}

// No labels are filled here; the report is previewed as it stands.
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
  const FieldTexts f(form_);
  f.Fill(r, HomeSellersProceedsPage::Fields());
  // The month comes from a combo box, while Fill reads picture fields only.
  r.SetText("qrlblEstimatedClosingMonth", form_.Get<ui::ComboBox>("cbHSPClosingMonth").Text());
  r.Preview();
}

void PrintCommand::PrintPPC() {
  reports_.printer.progressCaption = "Preparing Mortgage Prepayment Results";
  Report& r = reports_.QrPrepaymentResults;
  const FieldTexts f(form_);
  const std::string extra = f.Money("edtPPCExtraAmount");
  std::string details;
  // A control that is missing or is not a radio button counts as unchecked. If none is checked,
  // details stays empty and clears text left from an earlier preview.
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
  f.Fill(r, PrepaymentPage::Fields());
  r.Preview();
}

void PrintCommand::PrintECC() {
  // The closing-cost report names itself in the progress window too.
  reports_.printer.progressCaption = "Preparing Estimated Closing Costs";
  Report& r = reports_.QRGoodFaith;
  const FieldTexts f(form_);
  f.Fill(r, ClosingCostsPage::Fields());
  // The captions that name a rate, and the sums of several fields.
  r.SetText("lblPQOFee", "Origination Fee  " + f.General("edtEccOriginationPoints", 3) + "%");
  r.SetText("lblPQPoints", "Discount Points  " + f.General("edtEccDiscountPoints", 3) + "%");
  r.SetText("lblPQTotalDebt", f.Money(f.Value("edtECCDebt") + f.Value("edtEccCMonthlyPayment")));
  // With a down payment of 20,000, closing costs of 3,000 and escrows of 1,000, the funds to close
  // are 24,000; if the seller pays 2,000, the buyer's total is 22,000.
  const double total =
      f.Value("edtEccCDownPayment") + f.Value("edtEccCClosingCosts") + f.Value("edtEccCEscrows");
  r.SetText("lblTotalFundsToClose", f.Money(total));
  r.SetText("lblBuyerPaidTotal", f.Money(total - f.Value("edtSellerPaid")));
  r.Preview();
}

void PrintCommand::PrintRVB() {
  reports_.printer.progressCaption = "Preview of Rent vs. Buy Worksheet";
  Report& r = reports_.QRRentVsBuy;
  const FieldTexts f(form_);
  f.Fill(r, RentVsBuyPage::Fields());
  r.Preview();
}

void PrintCommand::PrintCalcs() {
  const int kind = state_.CalcsReportKind;
  // Print calls this for every page, with kind 0 where another report has already been previewed
  // or no page matched, so such values must leave without a preview. Subtracting 2 turns the valid
  // kinds into indexes: 3 gives index 1, the biweekly entries.
  if (kind < 2 || kind > 4) return;
  Report& r = reports_.QRCalcs;
  const FieldTexts f(form_);
  static const char* captions[] = {"Preview of Mortgage Qualifier",
                                   "Preview of Biweekly Mortgage Payments",
                                   "Preview of Refinancing"};
  static const char* titles[] = {"Mortgage Qualifier", "Biweekly Mortgage Payments", "Refinancing"};
  static const char* bands[] = {"BandMQ", "BandBW", "BandRefi"};
  reports_.printer.progressCaption = captions[kind - 2];
  r.SetText("lblTitle", titles[kind - 2]);
  // The report is reused, so each band is switched on or off every time; otherwise the band of the
  // previous variant would stay. BandLC matches none of the three names and is always off here.
  for (const char* band : {"BandLC", "BandMQ", "BandBW", "BandRefi"})
    r.GetBand(band).SetEnabled(std::string(band) == bands[kind - 2]);

  if (kind == 2) {
    f.Fill(r, MortgageQualifierPage::Fields());
  } else if (kind == 3) {
    f.Fill(r, BiweeklyPage::Fields());
  } else {
    f.Fill(r, RefinancingPage::Fields());
    r.SetText("qrlblWhenYouSell", form_.Get<ui::Label>("LblSell").Caption() +
                                      " your new loan will save you money as indicated below.");
  }
  r.Preview();
}

void PrintCommand::MnuFilePrintSetupClick(ui::Component&) {
  if (printerSetupDialog) printerSetupDialog();
}

}  // namespace plenivar::reports
