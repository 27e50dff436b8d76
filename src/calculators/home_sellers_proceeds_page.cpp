#include "calculators/home_sellers_proceeds_page.h"

#include <array>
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

constexpr int kTotalsLeft = 330, kTotalsField = 400, kResultsTop = 262;

double Add(double a, double b) {
  return fp::Check(a + b);
}

constexpr int Top(int row) {
  return kRowTop + row * kRowPitch;
}
// A caption beside its field.
constexpr FieldPlace Row(int row) {
  return {{kFieldLeft, Top(row), kFieldWidth, kFieldHeight},
          {kLabelLeft, Top(row) + 3, kLabelWidth, 16}};
}
constexpr FieldPlace Total(int rowTop) {
  return {{kTotalsField, rowTop, kFieldWidth, kFieldHeight},
          {kTotalsLeft, rowTop + 3, kTotalsField - kTotalsLeft - 6, 16}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = HomeSellersProceedsPage;

// Tab order: the fields top to bottom, the closing month (4) in its place.
const PageField<HomeSellersProceedsPage> HomeSellersProceedsPage::kUpperFields[] = {
    {&P::edtHSPHouseSalesPrice_,
     Row(0),
     {"edtHSPHouseSalesPrice", "House Sales Price", FieldType::Double, masks::kMoney17, Input, 0,
      100000, 141, "qrlblHouseSalesPrice", Money, nullptr, "House Sales Price:"}},
    {&P::edtHSPFirstLoanBalance_,
     Row(1),
     {"edtHSPFirstLoanBalance", "First Loan Balance", FieldType::Double, masks::kMoney17, Input, 1,
      0, 142, "qrlblFirstLoanBalance", Money, nullptr, "First Loan Balance:"}},
    {&P::edtHSPSecondLoanBalance_,
     Row(2),
     {"edtHSPSecondLoanBalance", "Second Loan Balance", FieldType::Double, masks::kMoney17, Input,
      2, 0, 143, "qrlblSecondLoanBalance", Money, nullptr, "Second Loan Balance:"}},
    {&P::edtHSPOtherLoans_,
     Row(3),
     {"edtHSPOtherLoans", "Other Loans", FieldType::Double, masks::kMoney17, Input, 3, 0, 144,
      "qrlblOtherLoans", Money, nullptr, "Other Loans:"}},
};

const PageField<HomeSellersProceedsPage> HomeSellersProceedsPage::kLowerFields[] = {
    {&P::edtHSPPropertyTaxes_,
     Row(5),
     {"edtHSPPropertyTaxes", "Annual Property Taxes", FieldType::Double, masks::kMoney17, Input, 5,
      580, 145, "qrlblAnnualPropertyTaxes", Money, nullptr, "Annual Property Taxes:"}},
    {&P::edtHSPPropertyTaxesPaid_,
     Row(6),
     {"edtHSPPropertyTaxesPaid", "Property Taxes Paid", FieldType::Double, masks::kMoney17, Result,
      6, 338.33, 152, "qrlblPropertyTaxesPaid", Money, nullptr, "Property Taxes Paid:"}},
    {&P::edtHSPTransferTaxPercent_,
     Row(7),
     {"edtHSPTransferTaxPercent", "Transfer Taxes (%)", FieldType::Double, masks::kPercent, Input,
      7, 2, 146, "qrlblTransferTaxes", Percent10, nullptr, "Transfer Taxes:"}},
    {&P::edtHSPTransferTaxesPaid_,
     Row(8),
     {"edtHSPTransferTaxesPaid", "Transfer Taxes Paid", FieldType::Double, masks::kMoney17, Result,
      8, 2000, 153, "qrlblTransferTaxesPaid", Money, nullptr, "Transfer Taxes Paid:"}},
    {&P::edtHSPPrepaymentPenalty_,
     Row(9),
     {"edtHSPPrepaymentPenalty", "Mortgage Prepayment Penalty", FieldType::Double, masks::kMoney17,
      Input, 9, 0, 148, "qrlblPrepaymentPenalty", Money, nullptr, "Prepayment Penalty:"}},
    {&P::edtHSPSalesCommission_,
     Row(10),
     {"edtHSPSalesCommission", "Sales Commission", FieldType::Double, masks::kMoney17, Input, 10,
      5000, 149, "qrlblSalesCommission", Money, nullptr, "Sales Commission:"}},
    {&P::edtHSPOtherSalesCommission_,
     Row(11),
     {"edtHSPOtherSalesCommission", "Other Sales Commission", FieldType::Double, masks::kMoney17,
      Input, 11, 0, 150, "qrlblOtherSalesCommission", Money, nullptr, "Other Sales Commission:"}},
    {&P::edtHSPOtherFees_,
     Row(12),
     {"edtHSPOtherFees", "Other Fees", FieldType::Double, masks::kMoney17, Input, 12, 750, 151,
      "qrlblOtherFees", Money, nullptr, "Other Fees:"}},
};

const PageField<HomeSellersProceedsPage> HomeSellersProceedsPage::kTotals[] = {
    {&P::edtHSPCosts_,
     Total(kResultsTop + 22),
     {"edtHSPCosts", "COSTS", FieldType::Double, masks::kMoney17, Result, 13, 8088.33, 154,
      "qrlblCosts", Money, nullptr, "COSTS:"}},
    {&P::edtHSPNetGain_,
     Total(kResultsTop + 48),
     {"edtHSPNetGain", "NET GAIN", FieldType::Double, masks::kMoney17, Result, 14, 91911.67, 155,
      "qrlblNetGain", Money, nullptr, "NET GAIN:"}},
};

FieldDescriptions HomeSellersProceedsPage::Fields() {
  static const std::vector<FieldDescription> fields =
      FactsOf<HomeSellersProceedsPage>({kUpperFields, kLowerFields, kTotals});
  return fields;
}

int HomeSellersProceedsPage::MonthNumber(const std::string& text) {
  for (std::size_t k = 0; k < kMonths.size(); ++k)
    if (text == kMonths[k]) return static_cast<int>(k) + 1;
  return 0;
}

HomeSellersProceedsPage::HomeSellersProceedsPage(ui::Page& page, PageHost& host,
                                                 CalculatorState& state)
    : CalculatorPage(page, host, state) {
  AddFields(nullptr, kUpperFields);

  cbHSPClosingMonth_ = &Form().Add<ui::ComboBox>(
      &GetPage(), "cbHSPClosingMonth", std::vector<std::string>(kMonths.begin(), kMonths.end()),
      ui::ComboStyle::DropDown);
  cbHSPClosingMonth_->SetBounds(kFieldLeft, Top(4), kFieldWidth, kFieldHeight);
  cbHSPClosingMonth_->OnExit = [this](ui::Component& s) { CalcHSP(s); };
  cbHSPClosingMonth_->OnSelect = [this](ui::Component& s) { CalcHSP(s); };
  cbHSPClosingMonth_->OnChange = [this](ui::Component& s) { cbHSPClosingMonthChange(s); };
  // A document may bring any text; one that is no month charges no months.
  cbHSPClosingMonth_->SetUnlistedLook(ui::Color::Red,
                                      "Not a month name: no property taxes are charged for it");
  AddLabel(nullptr, "lblHSPClosingMonth", "Estimated Closing Month",
           {kLabelLeft, Top(4) + 3, kLabelWidth, 16})
      .SetFocusControl(cbHSPClosingMonth_);

  AddFields(nullptr, kLowerFields);

  // The notes to the right of their fields.
  AddLabel(nullptr, "lblHSPTaxesProrated", "Taxes Prorated on a Calendar",
           {kNoteLeft, Top(5) - 4, 160, 14});
  AddLabel(nullptr, "lblHSPYearBasis", "Year Basis", {kNoteLeft, Top(5) + 10, 160, 14});
  AddLabel(nullptr, "lblHSPTransferTaxNote", "Generally 1 or 2% of Sales Price",
           {kNoteLeft, Top(7) + 3, 172, 16});
  AddLabel(nullptr, "lblHSPTransferTaxAmount", "Transfer Tax Amount",
           {kNoteLeft, Top(8) + 3, 120, 16});

  lblHSPIntro_ = &AddLabel(nullptr, "lblHSPIntro",
                           "When selling a home, the primary question for a seller is, \"How much "
                           "is left over?\"  Use this Home Seller's Proceeds Calculator to "
                           "estimate your net after the cost of selling your home.",
                           {300, 8, 281, 72});
  lblHSPIntro_->SetWordWrap(true);
  lblHSPIntro_->SetAlignment(ui::Alignment::Center);

  // The two totals apart at the lower right.
  const ui::Font bold{11, true, false};
  auto& heading = AddLabel(nullptr, "lblHSPResults", "RESULTS", {kTotalsLeft, kResultsTop, 80, 16});
  heading.SetFont(bold);
  heading.SetFontColor(ui::Color::Red);
  for (const auto& total : kTotals) {
    AddField(nullptr, total);
    Form().Get<ui::Label>("lbl" + std::string(total.facts.name).substr(3)).SetFont(bold);
    (this->*total.member)->SetFont(bold);
  }
  for (FieldDescription field : Fields())
    Form().Get<ui::PictureField>(field.name).OnExit = [this](ui::Component& s) { CalcHSP(s); };
  cbHSPClosingMonth_->SetTabOrder(4);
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
  SetValueSet(Fields(), samples);
  cbHSPClosingMonth_->SetText(samples ? "July" : "January");
}

void HomeSellersProceedsPage::ResetHSP(ui::Component&) {
  SetValues(state_.ValueSet != 0);
  FocusIfShowing(*edtHSPHouseSalesPrice_);
}

}  // namespace plenivar
