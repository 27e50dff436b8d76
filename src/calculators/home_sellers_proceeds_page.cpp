#include "calculators/home_sellers_proceeds_page.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "finance/checked_math.h"

namespace plenivar {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

constexpr int kRowTop = 8, kRowPitch = 26, kLabelLeft = 6, kLabelWidth = 160, kFieldLeft = 170,
              kFieldWidth = 124, kFieldHeight = 21, kNoteLeft = 302;

double Add(double a, double b) {
  return fp::Check(a + b);
}

}  // namespace

int HomeSellersProceedsPage::MonthNumber(const std::string& text) {
  for (std::size_t k = 0; k < kMonths.size(); ++k)
    if (text == kMonths[k]) return static_cast<int>(k) + 1;
  return 0;
}

HomeSellersProceedsPage::HomeSellersProceedsPage(ui::Page& page, PageHost& host,
                                                 CalculatorState& state)
    : CalculatorPage(page, host, state) {
  auto top = [](int row) { return kRowTop + row * kRowPitch; };
  auto field = [&](ui::PictureField*& member, const char* name, const char* mask,
                   const char* caption, int row, bool result) {
    member = &AddField(nullptr, name, ui::FieldType::Double, mask,
                       {kFieldLeft, top(row), kFieldWidth, kFieldHeight}, caption,
                       {kLabelLeft, top(row) + 3, kLabelWidth, 16});
    member->SetLockedLook(result);
    member->OnExit = [this](ui::Component& s) { CalcHSP(s); };
  };
  field(edtHSPHouseSalesPrice_, "edtHSPHouseSalesPrice", masks::kMoney17, "House Sales Price", 0,
        false);
  field(edtHSPFirstLoanBalance_, "edtHSPFirstLoanBalance", masks::kMoney17, "First Loan Balance", 1,
        false);
  field(edtHSPSecondLoanBalance_, "edtHSPSecondLoanBalance", masks::kMoney17, "Second Loan Balance",
        2, false);
  field(edtHSPOtherLoans_, "edtHSPOtherLoans", masks::kMoney17, "Other Loans", 3, false);

  cbHSPClosingMonth_ = &Form().Add<ui::ComboBox>(
      &GetPage(), "cbHSPClosingMonth", std::vector<std::string>(kMonths.begin(), kMonths.end()),
      ui::ComboStyle::DropDown);
  cbHSPClosingMonth_->SetBounds(kFieldLeft, top(4), kFieldWidth, kFieldHeight);
  cbHSPClosingMonth_->OnExit = [this](ui::Component& s) { CalcHSP(s); };
  cbHSPClosingMonth_->OnSelect = [this](ui::Component& s) { CalcHSP(s); };
  cbHSPClosingMonth_->OnChange = [this](ui::Component& s) { cbHSPClosingMonthChange(s); };
  // A document may bring any text; one that is no month charges no months.
  cbHSPClosingMonth_->SetUnlistedLook(ui::Color::Red,
                                      "Not a month name: no property taxes are charged for it");
  AddLabel(nullptr, "lblHSPClosingMonth", "Estimated Closing Month",
           {kLabelLeft, top(4) + 3, kLabelWidth, 16})
      .SetFocusControl(cbHSPClosingMonth_);

  field(edtHSPPropertyTaxes_, "edtHSPPropertyTaxes", masks::kMoney17, "Annual Property Taxes", 5,
        false);
  field(edtHSPPropertyTaxesPaid_, "edtHSPPropertyTaxesPaid", masks::kMoney17, "Property Taxes Paid",
        6, true);
  field(edtHSPTransferTaxPercent_, "edtHSPTransferTaxPercent", masks::kPercent,
        "Transfer Taxes (%)", 7, false);
  field(edtHSPTransferTaxesPaid_, "edtHSPTransferTaxesPaid", masks::kMoney17, "Transfer Taxes Paid",
        8, true);
  field(edtHSPPrepaymentPenalty_, "edtHSPPrepaymentPenalty", masks::kMoney17,
        "Mortgage Prepayment Penalty", 9, false);
  field(edtHSPSalesCommission_, "edtHSPSalesCommission", masks::kMoney17, "Sales Commission", 10,
        false);
  field(edtHSPOtherSalesCommission_, "edtHSPOtherSalesCommission", masks::kMoney17,
        "Other Sales Commission", 11, false);
  field(edtHSPOtherFees_, "edtHSPOtherFees", masks::kMoney17, "Other Fees", 12, false);

  // The notes to the right of their fields.
  AddLabel(nullptr, "lblHSPTaxesProrated", "Taxes Prorated on a Calendar",
           {kNoteLeft, top(5) - 4, 160, 14});
  AddLabel(nullptr, "lblHSPYearBasis", "Year Basis", {kNoteLeft, top(5) + 10, 160, 14});
  AddLabel(nullptr, "lblHSPTransferTaxNote", "Generally 1 or 2% of Sales Price",
           {kNoteLeft, top(7) + 3, 172, 16});
  AddLabel(nullptr, "lblHSPTransferTaxAmount", "Transfer Tax Amount",
           {kNoteLeft, top(8) + 3, 120, 16});

  lblHSPIntro_ = &AddLabel(nullptr, "lblHSPIntro",
                           "When selling a home, the primary question for a seller is, \"How much "
                           "is left over?\"  Use this Home Seller's Proceeds Calculator to "
                           "estimate your net after the cost of selling your home.",
                           {300, 8, 281, 72});
  lblHSPIntro_->SetWordWrap(true);
  lblHSPIntro_->SetAlignment(ui::Alignment::Center);

  // The two totals apart at the lower right.
  const ui::Font bold{11, true, false};
  constexpr int kTotalsLeft = 330, kTotalsField = 400, kResultsTop = 262;
  auto& heading = AddLabel(nullptr, "lblHSPResults", "RESULTS", {kTotalsLeft, kResultsTop, 80, 16});
  heading.SetFont(bold);
  heading.SetFontColor(ui::Color::Red);
  auto total = [&](ui::PictureField*& member, const char* name, const char* caption, int rowTop) {
    member = &AddField(nullptr, name, ui::FieldType::Double, masks::kMoney17,
                       {kTotalsField, rowTop, kFieldWidth, kFieldHeight});
    auto& label = AddLabel(nullptr, "lbl" + std::string(name).substr(3), caption,
                           {kTotalsLeft, rowTop + 3, kTotalsField - kTotalsLeft - 6, 16});
    label.SetFocusControl(member);
    label.SetFont(bold);
    member->SetLockedLook(true);
    member->SetFont(bold);
    member->OnExit = [this](ui::Component& s) { CalcHSP(s); };
  };
  total(edtHSPCosts_, "edtHSPCosts", "COSTS", kResultsTop + 22);
  total(edtHSPNetGain_, "edtHSPNetGain", "NET GAIN", kResultsTop + 48);

  int order = 0;
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           edtHSPHouseSalesPrice_, edtHSPFirstLoanBalance_, edtHSPSecondLoanBalance_,
           edtHSPOtherLoans_, cbHSPClosingMonth_, edtHSPPropertyTaxes_, edtHSPPropertyTaxesPaid_,
           edtHSPTransferTaxPercent_, edtHSPTransferTaxesPaid_, edtHSPPrepaymentPenalty_,
           edtHSPSalesCommission_, edtHSPOtherSalesCommission_, edtHSPOtherFees_, edtHSPCosts_,
           edtHSPNetGain_})
    control->SetTabOrder(order++);
}

void HomeSellersProceedsPage::CalcHSP(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);
  // Left after an edit, or picked from: what is not a full month name becomes
  // January. A text no user has touched (a document's) stays as it is.
  if (&sender == cbHSPClosingMonth_ && cbHSPClosingMonth_->Modified() &&
      MonthNumber(cbHSPClosingMonth_->Text()) == 0)
    cbHSPClosingMonth_->SetText("January");
  Calculate();
}

void HomeSellersProceedsPage::cbHSPClosingMonthChange(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);
  Calculate();
}

void HomeSellersProceedsPage::Calculate() {
  const double price = edtHSPHouseSalesPrice_->AsFloat();
  const double firstLoan = edtHSPFirstLoanBalance_->AsFloat();
  const double secondLoan = edtHSPSecondLoanBalance_->AsFloat();
  const double otherLoans = edtHSPOtherLoans_->AsFloat();
  const double annualTaxes = edtHSPPropertyTaxes_->AsFloat();
  const double transferPercent = edtHSPTransferTaxPercent_->AsFloat();
  // A text typed so far, or one a document brought, charges no months.
  const int month = MonthNumber(cbHSPClosingMonth_->Text());
  const double penalty = edtHSPPrepaymentPenalty_->AsFloat();
  const double commission = edtHSPSalesCommission_->AsFloat();
  const double otherCommission = edtHSPOtherSalesCommission_->AsFloat();
  const double otherFees = edtHSPOtherFees_->AsFloat();

  // January up to and including the closing month.
  const double taxes = fp::Check(month * (annualTaxes / 12));
  const double transfer = fp::Check(transferPercent / 100 * price);
  const double costs =
      Add(Add(Add(penalty, Add(Add(commission, otherCommission), otherFees)), Add(transfer, taxes)),
          Add(Add(firstLoan, secondLoan), otherLoans));
  const double net = fp::Check(price - costs);

  edtHSPPropertyTaxesPaid_->SetAsFloat(taxes);
  edtHSPTransferTaxesPaid_->SetAsFloat(transfer);
  edtHSPCosts_->SetAsFloat(costs);
  edtHSPNetGain_->SetAsFloat(net);
}

void HomeSellersProceedsPage::SetValues(bool samples) {
  SetValueSet(
      {
          {edtHSPHouseSalesPrice_, 100000},
          {edtHSPFirstLoanBalance_, 0},
          {edtHSPSecondLoanBalance_, 0},
          {edtHSPOtherLoans_, 0},
          {edtHSPPropertyTaxes_, 580},
          {edtHSPTransferTaxPercent_, 2},
          {edtHSPPrepaymentPenalty_, 0},
          {edtHSPSalesCommission_, 5000},
          {edtHSPOtherSalesCommission_, 0},
          {edtHSPOtherFees_, 750},
          {edtHSPPropertyTaxesPaid_, 338.33},
          {edtHSPTransferTaxesPaid_, 2000},
          {edtHSPCosts_, 8088.33},
          {edtHSPNetGain_, 91911.67},
      },
      samples);
  cbHSPClosingMonth_->SetText(samples ? "July" : "January");
}

void HomeSellersProceedsPage::ResetHSP(ui::Component&) {
  SetValues(state_.ValueSet != 0);
  FocusIfShowing(*edtHSPHouseSalesPrice_);
}

}  // namespace plenivar
