#pragma once
// Page "PPC": a fixed extra principal paid with every monthly payment, worked
// out on the page's own schedule PPCMortgage. The page is that schedule's
// window: it shows the schedule's extra-payment message.
#include <cstdint>

#include "calculators/calculator_page.h"
#include "finance/mortgage_host.h"
#include "platform/choice_controls.h"

namespace plenivar {

class PrepaymentPage : public CalculatorPage, public MortgageHost {
 public:
  PrepaymentPage(ui::Page& page, PageHost& host, CalculatorState& state);

  // Reads the inputs, rebuilds PPCMortgage with the prepayment and writes the
  // results; a math or list error resets the page silently, others escape.
  void CalcPPC(ui::Component& sender);
  // The new-payment and prepayment results from PPCMortgage as it stands.
  void InitPPC();
  void btnPPCClearClick(ui::Component& sender);
  // 0 single payment, 1 range, 2 all payments (only through the hidden option buttons).
  void SetPrepaymentOption(int mode);
  void rbtnOnePmtClick(ui::Component&) { SetPrepaymentOption(0); }
  void rbtnRangePmtsClick(ui::Component&) { SetPrepaymentOption(1); }
  void rbtnAllPmtsClick(ui::Component&) { SetPrepaymentOption(2); }

  // The page's fields, described once.
  static FieldDescriptions Fields();

  // A new empty PPCMortgage, the value set `ValueSet` names, the all-payments
  // option, the prepayment amount, then the focus when the page is showing.
  void ResetPPC(ui::Component& sender);
  // The same with the given set.
  void ResetPPC(ui::Component& sender, bool samples);
  // The fields from edtPPCAmountBorrowed to edtPPCSavings only: no schedule,
  // no option, no prepayment amount, no focus.
  void ApplyValueSet(bool samples);
  void Reset(ui::Component& sender) override { ResetPPC(sender); }

  // MortgageHost
  void ShowExtraPaymentMessage(const std::string& text) override;
  void RepaintRemoveExtraPanelIfVisible() override;

  ui::PictureField& edtPPCAmountBorrowed() const { return *edtPPCAmountBorrowed_; }
  ui::PictureField& edtPPCInterest() const { return *edtPPCInterest_; }
  ui::PictureField& edtPPCTerm() const { return *edtPPCTerm_; }
  ui::PictureField& edtPPCPropertyTaxes() const { return *edtPPCPropertyTaxes_; }
  ui::PictureField& edtPPCInsurance() const { return *edtPPCInsurance_; }
  ui::PictureField& edtPPCPMI() const { return *edtPPCPMI_; }
  ui::PictureField& edtPPCExtraAmount() const { return *edtPPCExtraAmount_; }
  ui::Button& btnPPCClear() const { return *btnPPCClear_; }
  ui::PictureField& edtPPCPayment() const { return *edtPPCPayment_; }
  ui::PictureField& edtPPCTotalPayment() const { return *edtPPCTotalPayment_; }
  ui::PictureField& edtPPCTotalInterest() const { return *edtPPCTotalInterest_; }
  ui::PictureField& edtPPCTotalPrincipalAndInterest() const {
    return *edtPPCTotalPrincipalAndInterest_;
  }
  ui::PictureField& edtPPCNewPayment() const { return *edtPPCNewPayment_; }
  ui::PictureField& edtPPCNewTotalPayment() const { return *edtPPCNewTotalPayment_; }
  ui::PictureField& edtPPCTotalInterestWithPrepayments() const {
    return *edtPPCTotalInterestWithPrepayments_;
  }
  ui::PictureField& edtPPCTotalInterestAndPrincipalWithPrepayments() const {
    return *edtPPCTotalInterestAndPrincipalWithPrepayments_;
  }
  ui::PictureField& edtPPCNewTerm() const { return *edtPPCNewTerm_; }
  ui::PictureField& edtPPCSavings() const { return *edtPPCSavings_; }
  ui::RadioButton& rbtnOnePmt() const { return *rbtnOnePmt_; }
  ui::RadioButton& rbtnRangePmts() const { return *rbtnRangePmts_; }
  ui::RadioButton& rbtnAllPmts() const { return *rbtnAllPmts_; }
  ui::Label& lblPPCFromPmt() const { return *lblPPCFromPmt_; }
  ui::Label& lblPPCToPmt() const { return *lblPPCToPmt_; }
  ui::PictureField& edtPPCFromPmt() const { return *edtPPCFromPmt_; }
  ui::PictureField& edtPPCToPmt() const { return *edtPPCToPmt_; }

 private:
  // The loan inputs, the prepayment amount, the results and the hidden payment range.
  static const PageField<PrepaymentPage> kLoanFields[];
  static const PageField<PrepaymentPage> kPrepaymentField[];
  static const PageField<PrepaymentPage> kResultFields[];
  static const PageField<PrepaymentPage> kRangeFields[];

  void BuildHiddenOptions();
  void Calculate(ui::Component& sender);
  TMortgage& Mortgage();
  // Taxes, insurance and mortgage insurance a month.
  double Escrow() const;

  ui::PictureField* edtPPCAmountBorrowed_ = nullptr;
  ui::PictureField* edtPPCInterest_ = nullptr;
  ui::PictureField* edtPPCTerm_ = nullptr;
  ui::PictureField* edtPPCPropertyTaxes_ = nullptr;
  ui::PictureField* edtPPCInsurance_ = nullptr;
  ui::PictureField* edtPPCPMI_ = nullptr;
  ui::PictureField* edtPPCExtraAmount_ = nullptr;
  ui::Button* btnPPCClear_ = nullptr;
  ui::PictureField* edtPPCPayment_ = nullptr;
  ui::PictureField* edtPPCTotalPayment_ = nullptr;
  ui::PictureField* edtPPCTotalInterest_ = nullptr;
  ui::PictureField* edtPPCTotalPrincipalAndInterest_ = nullptr;
  ui::PictureField* edtPPCNewPayment_ = nullptr;
  ui::PictureField* edtPPCNewTotalPayment_ = nullptr;
  ui::PictureField* edtPPCTotalInterestWithPrepayments_ = nullptr;
  ui::PictureField* edtPPCTotalInterestAndPrincipalWithPrepayments_ = nullptr;
  ui::PictureField* edtPPCNewTerm_ = nullptr;
  ui::PictureField* edtPPCSavings_ = nullptr;
  ui::RadioButton* rbtnOnePmt_ = nullptr;
  ui::RadioButton* rbtnRangePmts_ = nullptr;
  ui::RadioButton* rbtnAllPmts_ = nullptr;
  ui::Label* lblPPCFromPmt_ = nullptr;
  ui::Label* lblPPCToPmt_ = nullptr;
  ui::PictureField* edtPPCFromPmt_ = nullptr;
  ui::PictureField* edtPPCToPmt_ = nullptr;

  // The working values of the last calculation.
  double PPCPrincipal = 0;
  double PPCRate = 0;  // annual percent
  std::int32_t PPCTerm = 0;
  int PPCExtraMode = 2;
  std::int32_t PPCFromPmt = 0;
  std::int32_t PPCToPmt = 0;
  double PPCExtraAmount = 0;
};

}  // namespace plenivar
