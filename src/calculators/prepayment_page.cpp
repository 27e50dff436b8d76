#include "calculators/prepayment_page.h"

#include <initializer_list>
#include <memory>

#include "calculators/amortization_grid_text.h"
#include "finance/checked_math.h"
#include "finance/errors.h"
#include "finance/loan_routines.h"
#include "finance/mortgage.h"
#include "platform/busy_cursor.h"

namespace plenivar {

namespace {

constexpr int kLeftColumn = 8;
constexpr int kLeftPair = 150;  // the second field of a pair of loan inputs
constexpr int kRightColumn = 306;
constexpr int kPairLabelWidth = 136;
constexpr int kLongLabelWidth = 273;
constexpr int kMoneyWidth = 130;
constexpr int kLeftRowsTop = 24;
constexpr int kRightRowsTop = 104;
constexpr int kRowPitch = 40;
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 21;

}  // namespace

PrepaymentPage::PrepaymentPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  auto& loanInformation =
      AddLabel(nullptr, "lblPPCLoanInformation", "Loan Information", {kLeftColumn, 4, 200, 16});
  loanInformation.SetFont(kBold);
  auto& prepaymentResults = AddLabel(nullptr, "lblPPCPrepaymentResults", "Prepayment Results",
                                     {kRightColumn, kRightRowsTop - 20, 200, 16});
  prepaymentResults.SetFont(kBold);

  using ui::FieldType;
  auto field = [this](const char* name, FieldType type, const char* mask, int left, int labelTop,
                      int labelWidth, int width, const char* caption) {
    return &AddField(nullptr, name, type, mask,
                     {left, labelTop + kLabelHeight, width, kFieldHeight}, caption,
                     {left, labelTop, labelWidth, kLabelHeight});
  };
  auto leftRow = [](int row) { return kLeftRowsTop + row * kRowPitch; };
  auto rightRow = [](int row) { return kRightRowsTop + row * kRowPitch; };
  const char* money = masks::kMoney17;

  // Created in tab order.
  edtPPCAmountBorrowed_ = field("edtPPCAmountBorrowed", FieldType::Double, money, kLeftColumn,
                                leftRow(0), kPairLabelWidth, kMoneyWidth, "Amount Borrowed");
  edtPPCInterest_ = field("edtPPCInterest", FieldType::Double, masks::kPercent, kLeftPair,
                          leftRow(0), kPairLabelWidth, 90, "Interest Rate");
  edtPPCTerm_ = field("edtPPCTerm", FieldType::Int16, masks::kCount, kLeftColumn, leftRow(1),
                      kPairLabelWidth, 70, "Term in Months");
  edtPPCPropertyTaxes_ = field("edtPPCPropertyTaxes", FieldType::Double, money, kLeftPair,
                               leftRow(1), kPairLabelWidth, kMoneyWidth, "Annual Property Taxes");
  edtPPCInsurance_ = field("edtPPCInsurance", FieldType::Double, money, kLeftColumn, leftRow(2),
                           kPairLabelWidth, kMoneyWidth, "Annual Insurance");
  edtPPCPMI_ = field("edtPPCPMI", FieldType::Double, money, kLeftPair, leftRow(2), kPairLabelWidth,
                     kMoneyWidth, "Annual PMI Payments");
  edtPPCExtraAmount_ = field("edtPPCExtraAmount", FieldType::Double, money, kRightColumn,
                             leftRow(0), 190, kMoneyWidth, "Amount of Monthly Prepayment");
  btnPPCClear_ =
      &AddButton(nullptr, "btnPPCClear", "Clear", {500, leftRow(0) + kLabelHeight - 2, 75, 25});
  edtPPCPayment_ = field("edtPPCPayment", FieldType::Double, money, kLeftColumn, leftRow(3),
                         kLongLabelWidth, kMoneyWidth, "Monthly Payment ( P&&I )");
  edtPPCTotalPayment_ =
      field("edtPPCTotalPayment", FieldType::Double, money, kLeftColumn, leftRow(4),
            kLongLabelWidth, kMoneyWidth, "Regular Payment Amount w/ Taxes and Insurance");
  edtPPCTotalInterest_ =
      field("edtPPCTotalInterest", FieldType::Double, money, kLeftColumn, leftRow(5),
            kLongLabelWidth, kMoneyWidth, "Total Interest Over Term");
  edtPPCTotalPrincipalAndInterest_ =
      field("edtPPCTotalPrincipalAndInterest", FieldType::Double, money, kLeftColumn, leftRow(6),
            kLongLabelWidth, kMoneyWidth, "Total Interest and Principal");
  edtPPCNewPayment_ = field("edtPPCNewPayment", FieldType::Double, money, kRightColumn, rightRow(0),
                            kLongLabelWidth, kMoneyWidth, "New Monthly Payment ( P&&I )");
  edtPPCNewTotalPayment_ =
      field("edtPPCNewTotalPayment", FieldType::Double, money, kRightColumn, rightRow(1),
            kLongLabelWidth, kMoneyWidth, "New Payment Amount w/ Taxes and Insurance");
  edtPPCTotalInterestWithPrepayments_ =
      field("edtPPCTotalInterestWithPrepayments", FieldType::Double, money, kRightColumn,
            rightRow(2), kLongLabelWidth, kMoneyWidth, "New Interest Over Term");
  edtPPCTotalInterestAndPrincipalWithPrepayments_ = field(
      "edtPPCTotalInterestAndPrincipalWithPrepayments", FieldType::Double, money, kRightColumn,
      rightRow(3), kLongLabelWidth, kMoneyWidth, "Total Interest and Principal");
  edtPPCNewTerm_ = field("edtPPCNewTerm", FieldType::Int16, masks::kCount, kRightColumn,
                         rightRow(4), kLongLabelWidth, 70, "New Term in Months");
  edtPPCSavings_ = field("edtPPCSavings", FieldType::Double, money, kRightColumn, rightRow(5),
                         kLongLabelWidth, kMoneyWidth, "Amount Saved by Prepaying");
  NameUnder(loanInformation, {edtPPCTotalPrincipalAndInterest_});
  NameUnder(prepaymentResults, {edtPPCTotalInterestAndPrincipalWithPrepayments_});
  Form().Get<ui::Label>("lblPPCSavings").SetFontColor(ui::Color::Red);
  edtPPCSavings_->SetFont(kBold);

  BuildHiddenOptions();

  for (ui::PictureField* input :
       {edtPPCAmountBorrowed_, edtPPCInterest_, edtPPCTerm_, edtPPCPropertyTaxes_, edtPPCInsurance_,
        edtPPCPMI_, edtPPCExtraAmount_, edtPPCFromPmt_, edtPPCToPmt_})
    input->SetLockedLook(false);
  for (ui::PictureField* result :
       {edtPPCPayment_, edtPPCTotalPayment_, edtPPCTotalInterest_, edtPPCTotalPrincipalAndInterest_,
        edtPPCNewPayment_, edtPPCNewTotalPayment_, edtPPCTotalInterestWithPrepayments_,
        edtPPCTotalInterestAndPrincipalWithPrepayments_, edtPPCNewTerm_, edtPPCSavings_})
    result->SetLockedLook(true);
  // Every field recalculates when left, except the new term.
  for (ui::PictureField* f :
       {edtPPCAmountBorrowed_, edtPPCInterest_, edtPPCTerm_, edtPPCPropertyTaxes_, edtPPCInsurance_,
        edtPPCPMI_, edtPPCExtraAmount_, edtPPCPayment_, edtPPCTotalPayment_, edtPPCTotalInterest_,
        edtPPCTotalPrincipalAndInterest_, edtPPCNewPayment_, edtPPCNewTotalPayment_,
        edtPPCTotalInterestWithPrepayments_, edtPPCTotalInterestAndPrincipalWithPrepayments_,
        edtPPCSavings_, edtPPCFromPmt_, edtPPCToPmt_})
    f->OnExit = [this](ui::Component& s) { CalcPPC(s); };
  btnPPCClear_->OnClick = [this](ui::Component& s) { btnPPCClearClick(s); };
}

// Never shown: every calculation applies the prepayment to all payments.
void PrepaymentPage::BuildHiddenOptions() {
  constexpr int kTop = 310;
  constexpr int kAfterTheVisible = 100;
  auto& heading =
      AddLabel(nullptr, "lblPPCPrepayments", "Prepayments", {kLeftColumn, kTop, 120, kLabelHeight});
  heading.SetFont(kBold);
  int order = kAfterTheVisible;
  auto option = [this, &order](const char* name, const char* caption, int top,
                               void (PrepaymentPage::*click)(ui::Component&)) {
    auto& button = Form().Add<ui::RadioButton>(&GetPage(), name, caption);
    button.SetBounds(kLeftColumn, top, 140, 18);
    button.SetTabOrder(order++);
    button.OnClick = [this, click](ui::Component& s) { (this->*click)(s); };
    return &button;
  };
  rbtnOnePmt_ =
      option("rbtnOnePmt", "&Single Payment", kTop + 18, &PrepaymentPage::rbtnOnePmtClick);
  rbtnRangePmts_ =
      option("rbtnRangePmts", "&Range of Payments", kTop + 36, &PrepaymentPage::rbtnRangePmtsClick);
  rbtnAllPmts_ =
      option("rbtnAllPmts", "&All Payments", kTop + 54, &PrepaymentPage::rbtnAllPmtsClick);
  rbtnAllPmts_->SetChecked(true);

  edtPPCFromPmt_ = &AddField(nullptr, "edtPPCFromPmt", ui::FieldType::Int16, masks::kCount,
                             {262, kTop + 18, 70, kFieldHeight}, "From Payment #",
                             {156, kTop + 21, 104, kLabelHeight});
  edtPPCToPmt_ = &AddField(nullptr, "edtPPCToPmt", ui::FieldType::Int16, masks::kCount,
                           {262, kTop + 44, 70, kFieldHeight}, "To Payment #",
                           {156, kTop + 47, 104, kLabelHeight});
  lblPPCFromPmt_ = &Form().Get<ui::Label>("lblPPCFromPmt");
  lblPPCToPmt_ = &Form().Get<ui::Label>("lblPPCToPmt");

  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &heading, rbtnOnePmt_, rbtnRangePmts_, rbtnAllPmts_, lblPPCFromPmt_, lblPPCToPmt_,
           edtPPCFromPmt_, edtPPCToPmt_})
    control->Hide();
  for (ui::Control* control : std::initializer_list<ui::Control*>{lblPPCFromPmt_, lblPPCToPmt_,
                                                                  edtPPCFromPmt_, edtPPCToPmt_})
    control->SetEnabled(false);
}

TMortgage& PrepaymentPage::Mortgage() {
  if (!state_.PPCMortgage) state_.PPCMortgage = std::make_unique<TMortgage>(this);
  return *state_.PPCMortgage;
}

double PrepaymentPage::Escrow() const {
  return (edtPPCInsurance_->AsFloat() + edtPPCPMI_->AsFloat() + edtPPCPropertyTaxes_->AsFloat()) /
         12;
}

void PrepaymentPage::CalcPPC(ui::Component& sender) {
  try {
    Calculate(sender);
  } catch (const MathError&) {
    ResetPPC(sender);
  } catch (const ListError&) {
    ResetPPC(sender);
  }
}

void PrepaymentPage::Calculate(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);
  PPCTerm = edtPPCTerm_->AsInteger();
  if (edtPPCToPmt_->AsInteger() > PPCTerm) edtPPCToPmt_->SetAsInteger(PPCTerm);
  PPCPrincipal = edtPPCAmountBorrowed_->AsFloat();
  PPCRate = edtPPCInterest_->AsFloat();
  const double escrow = Escrow();

  const double payment = LoanPayment(PPCTerm, PPCPrincipal, PPCRate / 1200);
  edtPPCPayment_->SetAsFloat(payment);
  edtPPCTotalPayment_->SetAsFloat(fp::Check(payment + escrow));
  if (PPCTerm == 0) return;

  TMortgage& schedule = Mortgage();
  schedule.Initialize(PPCTerm, PPCPrincipal, PPCRate / 100, 12);
  const double interest = ScheduleCents(schedule.Payments.back().InterestToDate);
  edtPPCTotalInterest_->SetAsFloat(interest);
  edtPPCTotalPrincipalAndInterest_->SetAsFloat(fp::Check(interest + PPCPrincipal));

  if (rbtnOnePmt_->Checked()) {
    PPCExtraMode = 0;
    PPCFromPmt = edtPPCFromPmt_->AsInteger();
  } else if (rbtnRangePmts_->Checked()) {
    PPCExtraMode = 1;
    PPCFromPmt = edtPPCFromPmt_->AsInteger();
    PPCToPmt = edtPPCToPmt_->AsInteger();
  } else {
    PPCExtraMode = 2;
  }
  PPCExtraAmount = edtPPCExtraAmount_->AsFloat();
  // In the first two modes the schedule reports a bad payment number itself.
  if (PPCExtraMode == 0)
    schedule.SetExtraPayment(PPCFromPmt, PPCExtraAmount);
  else if (PPCExtraMode == 1)
    schedule.SetExtraPaymentRange(PPCFromPmt, PPCToPmt, PPCExtraAmount);
  else
    schedule.SetExtraPaymentsFrom(1, PPCExtraAmount);
  InitPPC();
}

void PrepaymentPage::InitPPC() {
  ui::BusyCursor hourglass(host_.App());
  const TMortgage& schedule = Mortgage();
  edtPPCNewPayment_->SetAsFloat(fp::Check(edtPPCExtraAmount_->AsFloat() + schedule.Payment));
  edtPPCNewTotalPayment_->SetAsFloat(fp::Check(edtPPCNewPayment_->AsFloat() + Escrow()));

  // The payoff payment: the first whose balance shows 0.00 or less, or less
  // than its extra principal.
  std::int32_t newTerm = edtPPCTerm_->AsInteger();
  for (const TPayment& payment : schedule.Payments) {
    const double balance = ScheduleCents(payment.Balance);
    if (balance <= 0 || balance < ScheduleCents(payment.ExtraPrincipal)) {
      newTerm = payment.Number;
      break;
    }
  }
  edtPPCNewTerm_->SetAsInteger(newTerm);

  // A schedule without payments (Clear before any calculation) has nothing
  // prepaid: the new interest is the regular one.
  const double interest = schedule.Payments.empty()
                              ? edtPPCTotalInterest_->AsFloat()
                              : ScheduleCents(schedule.Payments.back().InterestToDate);
  edtPPCTotalInterestWithPrepayments_->SetAsFloat(interest);
  edtPPCTotalInterestAndPrincipalWithPrepayments_->SetAsFloat(
      fp::Check(interest + edtPPCAmountBorrowed_->AsFloat()));
  edtPPCSavings_->SetAsFloat(fp::Check(edtPPCTotalPrincipalAndInterest_->AsFloat() -
                                       edtPPCTotalInterestAndPrincipalWithPrepayments_->AsFloat()));
}

void PrepaymentPage::btnPPCClearClick(ui::Component&) {
  TMortgage& schedule = Mortgage();
  // An empty schedule has no extras, and recalculating it would divide 0 by 0.
  if (!schedule.Payments.empty()) schedule.ClearExtraPayments();
  InitPPC();
  edtPPCExtraAmount_->SetAsFloat(0);
  FocusIfShowing(*edtPPCAmountBorrowed_);
  edtPPCNewPayment_->SetAsFloat(edtPPCPayment_->AsFloat());
  edtPPCNewTotalPayment_->SetAsFloat(edtPPCTotalPayment_->AsFloat());
}

void PrepaymentPage::SetPrepaymentOption(int mode) {
  if (mode == 0) lblPPCFromPmt_->SetCaption("          Payment #");
  if (mode == 1) lblPPCFromPmt_->SetCaption("From Payment #");
  lblPPCFromPmt_->SetEnabled(mode != 2);
  lblPPCToPmt_->SetEnabled(mode == 1);
  edtPPCFromPmt_->SetEnabled(lblPPCFromPmt_->Enabled());
  edtPPCToPmt_->SetEnabled(lblPPCToPmt_->Enabled());
  FocusIfShowing(mode == 2 ? *edtPPCExtraAmount_ : *edtPPCFromPmt_);
}

void PrepaymentPage::ResetPPC(ui::Component& sender) {
  ResetPPC(sender, state_.ValueSet != 0);
}

void PrepaymentPage::ResetPPC(ui::Component&, bool samples) {
  // The old schedule goes with its rows.
  state_.PPCMortgage = std::make_unique<TMortgage>(this);
  ApplyValueSet(samples);
  rbtnAllPmts_->SetChecked(true);
  edtPPCExtraAmount_->SetAsFloat(samples ? 100 : 0);
  FocusIfShowing(*edtPPCAmountBorrowed_);
}

void PrepaymentPage::ApplyValueSet(bool samples) {
  SetValueSet({{edtPPCAmountBorrowed_, 100000},
               {edtPPCInterest_, 8.75},
               {edtPPCTerm_, 360},
               {edtPPCPropertyTaxes_, 1200},
               {edtPPCInsurance_, 580},
               {edtPPCPMI_, 600},
               {edtPPCPayment_, 786.7},
               {edtPPCTotalPayment_, 985.03},
               {edtPPCTotalInterest_, 183212.97},
               {edtPPCTotalPrincipalAndInterest_, 283212.97},
               {edtPPCNewPayment_, 886.7},
               {edtPPCNewTotalPayment_, 1085.03},
               {edtPPCTotalInterestWithPrepayments_, 110882.68},
               {edtPPCTotalInterestAndPrincipalWithPrepayments_, 210882.68},
               {edtPPCNewTerm_, 238},
               {edtPPCSavings_, 72330.29}},
              samples);
}

void PrepaymentPage::ShowExtraPaymentMessage(const std::string& text) {
  host_.Services().ShowMessage(ui::MessageKind::Information, "Information", text,
                               ui::MessageButtons::Ok);
}

void PrepaymentPage::RepaintRemoveExtraPanelIfVisible() {
  // The panel belongs to the Loan Amortizations page of the same window.
  if (ui::Control* panel = Form().Find("PnlRemoveExtra"); panel && panel->IsShowing())
    panel->Repaint();
}

}  // namespace plenivar
