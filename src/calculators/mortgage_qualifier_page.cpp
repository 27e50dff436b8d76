#include "calculators/mortgage_qualifier_page.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "finance/checked_math.h"
#include "finance/money_routines.h"

namespace plenivar {

namespace {

constexpr int kRowLabelLeft = 8;
constexpr int kFieldHeight = 21;

// Income and debts: five columns after the row labels.
constexpr int kIncomeLeft = 84;
constexpr int kIncomeStep = 99;
constexpr int kIncomeWidth = 96;
constexpr int kIncomeLabelTop = 36;
constexpr int kBorrowerTop = 92;
constexpr int kCoBorrowerTop = 118;

// Ratios and the down-payment cash.
constexpr int kRatioHeadTop = 148;
constexpr int kQualifyingTop = 164;
constexpr int kYourRatiosTop = 190;

// The three rate and term cases.
constexpr int kCaseHeadTop = 224;
constexpr int kFirstCaseTop = 242;
constexpr int kCaseStep = 26;

}  // namespace

MortgageQualifierPage::MortgageQualifierPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  lblMQIntro_ = &AddLabel(nullptr, "lblMQIntro",
                          "This calculator provides a 'starting point' to help you determine the "
                          "maximum monthly payment and loan amounts for which you may qualify "
                          "under the common underwriting guidelines.",
                          {8, 4, 571, 28});
  lblMQIntro_->SetAlignment(ui::Alignment::Center);
  lblMQIntro_->SetWordWrap(true);

  BuildIncomeAndDebts();
  BuildRatiosAndDownPayment();
  BuildCaseRows();

  // Tab order: the borrower's row, the co-borrower's, the two qualifying
  // ratios, the cash, then rate and term of each case. The results follow;
  // with the locked look they are no tab stops.
  std::vector<ui::PictureField*> inputs = {
      edtIncome1_,      edtOIncome1_,  edtCards1_,       edtAuto1_, edtNotes1_,  // borrower
      edtIncome2_,      edtOIncome2_,  edtCards2_,       edtAuto2_, edtNotes2_,  // co-borrower
      edtHousingRatio_, edtDebtRatio_, edtMQDownPayment_};
  std::vector<ui::PictureField*> results = {edtCalculatedHousingRatio_, edtCalculatedDebtRatio_};
  for (const CaseRow& row : rows_) {
    inputs.insert(inputs.end(), {row.rate, row.term});
    results.insert(results.end(), {row.payment, row.loan, row.price});
  }
  int next = 0;
  for (ui::PictureField* field : inputs) {
    field->SetTabOrder(next++);
    field->SetLockedLook(false);
  }
  for (ui::PictureField* field : results) {
    field->SetTabOrder(next++);
    field->SetLockedLook(true);
  }
  for (const auto* list : {&inputs, &results})
    for (ui::PictureField* field : *list) field->OnExit = [this](ui::Component& s) { CalcMQ(s); };
  rows_[0].rate->OnChange = [this](ui::Component& s) { edtMQir1Change(s); };
}

void MortgageQualifierPage::BuildIncomeAndDebts() {
  auto& borrower =
      AddLabel(nullptr, "lblMQBorrower", "Borrower", {kRowLabelLeft, kBorrowerTop + 3, 70, 16});
  auto& coBorrower = AddLabel(nullptr, "lblMQCoBorrower", "Co-Borrower",
                              {kRowLabelLeft, kCoBorrowerTop + 3, 70, 16});

  struct Column {
    const char* label;
    const char* caption;
    ui::PictureField** borrower;
    const char* borrowerName;
    ui::PictureField** coBorrower;
    const char* coBorrowerName;
  };
  const Column columns[] = {
      {"lblMQIncome", "Monthly Income", &edtIncome1_, "edtIncome1", &edtIncome2_, "edtIncome2"},
      {"lblMQOIncome", "Other Monthly Income", &edtOIncome1_, "edtOIncome1", &edtOIncome2_,
       "edtOIncome2"},
      {"lblMQCards", "Monthly Minimum Due on Credit Cards", &edtCards1_, "edtCards1", &edtCards2_,
       "edtCards2"},
      {"lblMQAuto", "Monthly Auto Loan Payment(s)", &edtAuto1_, "edtAuto1", &edtAuto2_, "edtAuto2"},
      // The kit marks mnemonics with "&": the doubled one shows as one.
      {"lblMQNotes", "Monthly Due on Student Loan && Other Notes Payable", &edtNotes1_, "edtNotes1",
       &edtNotes2_, "edtNotes2"},
  };
  int left = kIncomeLeft;
  for (const Column& column : columns) {
    // Up to four wrapped lines fit above the fields.
    auto& label =
        AddLabel(nullptr, column.label, column.caption, {left, kIncomeLabelTop, kIncomeWidth, 52});
    label.SetWordWrap(true);
    *column.borrower = &AddField(nullptr, column.borrowerName, ui::FieldType::Double,
                                 masks::kMoney13, {left, kBorrowerTop, kIncomeWidth, kFieldHeight});
    *column.coBorrower =
        &AddField(nullptr, column.coBorrowerName, ui::FieldType::Double, masks::kMoney13,
                  {left, kCoBorrowerTop, kIncomeWidth, kFieldHeight});
    // The column heading is the borrower's field's label; screen readers say
    // the row with it.
    label.SetFocusControl(*column.borrower);
    (*column.borrower)->SetLabelledBy({&borrower, &label});
    (*column.coBorrower)->SetLabelledBy({&coBorrower, &label});
    left += kIncomeStep;
  }
}

void MortgageQualifierPage::BuildRatiosAndDownPayment() {
  constexpr int kHousingLeft = 112, kDebtLeft = 164, kRatioWidth = 44;
  auto& qualifying = AddLabel(nullptr, "lblMQQualifyingRatios", "Qualifying Ratios",
                              {kRowLabelLeft, kQualifyingTop + 3, 100, 16});
  auto& yourRatios = AddLabel(nullptr, "lblMQYourRatios", "Your Ratios",
                              {kRowLabelLeft, kYourRatiosTop + 3, 100, 16});

  edtHousingRatio_ = &AddField(nullptr, "edtHousingRatio", ui::FieldType::Double, masks::kTwoDigits,
                               {kHousingLeft, kQualifyingTop, kRatioWidth, kFieldHeight}, "Housing",
                               {kHousingLeft, kRatioHeadTop, 48, 16});
  edtDebtRatio_ = &AddField(nullptr, "edtDebtRatio", ui::FieldType::Double, masks::kTwoDigits,
                            {kDebtLeft, kQualifyingTop, kRatioWidth, kFieldHeight}, "Debt",
                            {kDebtLeft, kRatioHeadTop, 40, 16});
  edtCalculatedHousingRatio_ =
      &AddField(nullptr, "edtCalculatedHousingRatio", ui::FieldType::Double, masks::kTwoDigits,
                {kHousingLeft, kYourRatiosTop, kRatioWidth, kFieldHeight});
  edtCalculatedDebtRatio_ =
      &AddField(nullptr, "edtCalculatedDebtRatio", ui::FieldType::Double, masks::kTwoDigits,
                {kDebtLeft, kYourRatiosTop, kRatioWidth, kFieldHeight});
  yourRatios.SetFocusControl(edtCalculatedHousingRatio_);
  // Each ratio is read with its row and its column.
  ui::Control* housing = edtHousingRatio_->LabelledBy().front();
  ui::Control* debt = edtDebtRatio_->LabelledBy().front();
  edtHousingRatio_->SetLabelledBy({&qualifying, housing});
  edtDebtRatio_->SetLabelledBy({&qualifying, debt});
  edtCalculatedHousingRatio_->SetLabelledBy({&yourRatios, housing});
  edtCalculatedDebtRatio_->SetLabelledBy({&yourRatios, debt});

  edtMQDownPayment_ =
      &AddField(nullptr, "edtMQDownPayment", ui::FieldType::Double, masks::kMoney13,
                {474, kQualifyingTop, 100, kFieldHeight},
                "Cash You have Available for Down Payment", {248, kQualifyingTop + 3, 222, 16});
}

void MortgageQualifierPage::BuildCaseRows() {
  struct Column {
    const char* label;
    const char* caption;
    const char* name;
    ui::FieldType type;
    const char* mask;
    int left;
    int width;
    ui::PictureField* CaseRow::*field;
  };
  const Column columns[] = {
      {"lblMQir", "Interest Rate", "edtMQir", ui::FieldType::Double, masks::kPercent, 8, 90,
       &CaseRow::rate},
      {"lblMQTerm", "Term (Years)", "edtMQTerm", ui::FieldType::Int16, masks::kCount, 104, 70,
       &CaseRow::term},
      // Shows "Monthly Payment (P&I)": the kit marks mnemonics with "&".
      {"lblMQPayment", "Monthly Payment (P&&I)", "edtMQPayment", ui::FieldType::Double,
       masks::kMoney17, 180, 126, &CaseRow::payment},
      {"lblMQLoan", "Loan Amount", "edtMQLoan", ui::FieldType::Double, masks::kMoney17, 314, 126,
       &CaseRow::loan},
      {"lblMQPurchasePrice", "Purchase Price", "edtMQPurchasePrice", ui::FieldType::Double,
       masks::kMoney17, 448, 126, &CaseRow::price},
  };
  for (const Column& column : columns) {
    auto& label = AddLabel(nullptr, column.label, column.caption,
                           {column.left, kCaseHeadTop, column.width, 16});
    int top = kFirstCaseTop;
    for (int k = 0; k < 3; ++k) {
      rows_[k].*column.field =
          &AddField(nullptr, column.name + std::to_string(k + 1), column.type, column.mask,
                    {column.left, top, column.width, kFieldHeight});
      top += kCaseStep;
    }
    label.SetFocusControl(rows_[0].*column.field);
    // The heading captions its whole column.
    // The rows have no headings of their own: their numbers tell them apart.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
      (rows_[k].*column.field)->SetLabelledBy({&label});
      (rows_[k].*column.field)->SetNameQualifier("row " + std::to_string(k + 1));
    }
  }
}

void MortgageQualifierPage::CalcMQ(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);

  const double h = edtHousingRatio_->AsFloat() / 100.0;
  const double g = edtDebtRatio_->AsFloat() / 100.0;
  state_.HousingRatio = edtHousingRatio_->AsFloat();
  state_.DebtRatio = edtDebtRatio_->AsFloat();

  const double income = fp::Check(edtIncome1_->AsFloat() + edtIncome2_->AsFloat() +
                                  edtOIncome1_->AsFloat() + edtOIncome2_->AsFloat());
  const double debts =
      fp::Check(edtNotes1_->AsFloat() + edtAuto1_->AsFloat() + edtCards1_->AsFloat() +
                edtNotes2_->AsFloat() + edtAuto2_->AsFloat() + edtCards2_->AsFloat());

  const double housingLimit = fp::Check(income * h);
  const double debtLimit = fp::Check(income * g - debts);
  double payment = housingLimit > debtLimit ? debtLimit : housingLimit;

  for (const CaseRow& row : rows_) {
    // The first row's loan comes from the payment before it is bounded at 0.
    double loan = PresentValue(payment, row.rate->AsFloat(), row.term->AsInteger());
    if (payment <= 0) payment = 0;
    row.payment->SetAsFloat(payment);
    if (loan <= 0) loan = 0;
    row.loan->SetAsFloat(loan);
    row.price->SetAsFloat(fp::Check(loan + edtMQDownPayment_->AsFloat()));
  }

  if (income == 0) {
    edtCalculatedHousingRatio_->SetAsFloat(0);
    edtCalculatedDebtRatio_->SetAsFloat(0);
  } else {
    edtCalculatedHousingRatio_->SetAsFloat(fp::Check(fp::Div(payment, income) * 100.0));
    edtCalculatedDebtRatio_->SetAsFloat(
        fp::Check(fp::Div(fp::Check(payment + debts), income) * 100.0));
  }
}

void MortgageQualifierPage::edtMQir1Change(ui::Component&) {
  const double first = rows_[0].rate->AsFloat();
  rows_[1].rate->SetAsFloat(fp::Check(first - 0.25));
  rows_[2].rate->SetAsFloat(fp::Check(first - 0.5));
}

void MortgageQualifierPage::SetValues(bool samples, bool includeCalculatedRatios) {
  SetValueSet(
      {
          {edtIncome1_, 4000},
          {edtOIncome1_, 1000},
          {edtNotes1_, 50},
          {edtAuto1_, 450},
          {edtCards1_, 350},
          {edtIncome2_, 0},
          {edtOIncome2_, 0},
          {edtNotes2_, 0},
          {edtAuto2_, 0},
          {edtCards2_, 0},
          {edtMQDownPayment_, 20000},
          {edtHousingRatio_, 28},
          {edtDebtRatio_, 36},
      },
      samples);
  if (includeCalculatedRatios)
    SetValueSet({{edtCalculatedHousingRatio_, 19}, {edtCalculatedDebtRatio_, 36}}, samples);

  constexpr double kRates[] = {7.5, 7.25, 7};
  constexpr int kTerms[] = {30, 20, 15};
  constexpr double kLoans[] = {135866.75, 120195.96, 105693.16};
  constexpr double kPrices[] = {155866.75, 140195.96, 125693.16};
  for (int k = 0; k < 3; ++k) {
    SetValueSet({{rows_[k].rate, kRates[k]},
                 {rows_[k].payment, 950},
                 {rows_[k].loan, kLoans[k]},
                 {rows_[k].price, kPrices[k]}},
                samples);
    rows_[k].term->SetAsInteger(samples ? kTerms[k] : 0);
  }
}

void MortgageQualifierPage::ResetMQ(ui::Component&) {
  SetValues(state_.ValueSet != 0, /*includeCalculatedRatios*/ true);
  FocusIfShowing(*edtIncome1_);
}

}  // namespace plenivar
