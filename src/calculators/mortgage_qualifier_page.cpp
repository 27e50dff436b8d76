/*
 * Builds a page of input and result fields from constant tables and recalculates it whenever one
 * of those fields is left. The constructor first creates the controls, group by group, and then
 * attaches CalcMQ to them by name. CalcMQ sums incomes and debts, takes the smaller of two payment
 * limits and carries that payment through the rate and term rows in order. On the way it stores
 * the two typed ratios in the shared CalculatorState. A reset writes the values held in the
 * tables, results included, and does not calculate.
 */
#include "calculators/mortgage_qualifier_page.h"

#include <iterator>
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
// The step is 3 more than the field width, so columns stay 3 apart: column 0 ends at 84 + 96 = 180
// and column 1 starts at 183.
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
// The rows start at 242, 268 and 294; with fields 21 high this leaves a gap of 5 between them.
constexpr int kCaseStep = 26;

constexpr int kHousingLeft = 112, kDebtLeft = 164, kRatioWidth = 44;

// Gives the field's bounds without a place for a label, because one heading serves both rows of a
// column. Column 4 starts at 84 + 4 * 99 = 480.
constexpr FieldPlace Income(int column, int top) {
  return {{kIncomeLeft + column * kIncomeStep, top, kIncomeWidth, kFieldHeight}};
}

}  // namespace

using enum FieldRole;
using enum ReportFormat;
using ui::FieldType;
using P = MortgageQualifierPage;

// Tab order: the borrower's row, the co-borrower's, the two qualifying
// ratios, the cash, then rate and term of each case. The results follow;
// with the locked look they are no tab stops.
const PageField<MortgageQualifierPage> MortgageQualifierPage::kIncomeFields[] = {
    {&P::edtIncome1_,
     Income(0, kBorrowerTop),
     {"edtIncome1", "", FieldType::Double, masks::kMoney13, Input, 0, 4000, 156, "lblIncome1",
      Money}},
    {&P::edtIncome2_,
     Income(0, kCoBorrowerTop),
     {"edtIncome2", "", FieldType::Double, masks::kMoney13, Input, 5, 0, 161, "lblIncome2", Money}},
    {&P::edtOIncome1_,
     Income(1, kBorrowerTop),
     {"edtOIncome1", "", FieldType::Double, masks::kMoney13, Input, 1, 1000, 157, "lblOIncome1",
      Money}},
    {&P::edtOIncome2_,
     Income(1, kCoBorrowerTop),
     {"edtOIncome2", "", FieldType::Double, masks::kMoney13, Input, 6, 0, 162, "lblOIncome2",
      Money}},
    {&P::edtCards1_,
     Income(2, kBorrowerTop),
     {"edtCards1", "", FieldType::Double, masks::kMoney13, Input, 2, 350, 160, "lblCards1", Money}},
    {&P::edtCards2_,
     Income(2, kCoBorrowerTop),
     {"edtCards2", "", FieldType::Double, masks::kMoney13, Input, 7, 0, 165, "lblCards2", Money}},
    {&P::edtAuto1_,
     Income(3, kBorrowerTop),
     {"edtAuto1", "", FieldType::Double, masks::kMoney13, Input, 3, 450, 159, "lblAuto1", Money}},
    {&P::edtAuto2_,
     Income(3, kCoBorrowerTop),
     {"edtAuto2", "", FieldType::Double, masks::kMoney13, Input, 8, 0, 164, "lblAuto2", Money}},
    {&P::edtNotes1_,
     Income(4, kBorrowerTop),
     {"edtNotes1", "", FieldType::Double, masks::kMoney13, Input, 4, 50, 158, "lblNotes1", Money}},
    {&P::edtNotes2_,
     Income(4, kCoBorrowerTop),
     {"edtNotes2", "", FieldType::Double, masks::kMoney13, Input, 9, 0, 163, "lblNotes2", Money}},
};

// The calculated ratios are not stored.
const PageField<MortgageQualifierPage> MortgageQualifierPage::kRatioFields[] = {
    {&P::edtHousingRatio_,
     {{kHousingLeft, kQualifyingTop, kRatioWidth, kFieldHeight},
      {kHousingLeft, kRatioHeadTop, 48, 16}},
     {"edtHousingRatio", "Housing", FieldType::Double, masks::kTwoDigits, Input, 10, 28, 167,
      "lblHousingRatio", Plain}},
    {&P::edtDebtRatio_,
     {{kDebtLeft, kQualifyingTop, kRatioWidth, kFieldHeight}, {kDebtLeft, kRatioHeadTop, 40, 16}},
     {"edtDebtRatio", "Debt", FieldType::Double, masks::kTwoDigits, Input, 11, 36, 168,
      "lblDebtRatio", Plain}},
    {&P::edtCalculatedHousingRatio_,
     {{kHousingLeft, kYourRatiosTop, kRatioWidth, kFieldHeight}},
     {"edtCalculatedHousingRatio", "", FieldType::Double, masks::kTwoDigits, Result, 19, 19,
      kNotStored, "lblYourHousingRatio", Plain}},
    {&P::edtCalculatedDebtRatio_,
     {{kDebtLeft, kYourRatiosTop, kRatioWidth, kFieldHeight}},
     {"edtCalculatedDebtRatio", "", FieldType::Double, masks::kTwoDigits, Result, 20, 36,
      kNotStored, "lblYourDebtRatio", Plain}},
    {&P::edtMQDownPayment_,
     {{474, kQualifyingTop, 100, kFieldHeight}, {248, kQualifyingTop + 3, 222, 16}},
     {"edtMQDownPayment", "Cash You have Available for Down Payment", FieldType::Double,
      masks::kMoney13, Input, 12, 20000, 166, "lblDownpayment", Money}},
};

// The order matters: BuildCaseRows walks this table once, three entries per column, and puts them
// into rows 0, 1 and 2. Tab positions run the other way, across each row: rate 13 and term 14 of
// the first case, then 15 and 16 of the second. The entries carry no member pointer because their
// controls are kept in rows_.
const FieldDescription MortgageQualifierPage::kCaseFields[] = {
    {"edtMQir1", "", FieldType::Double, masks::kPercent, Input, 13, 7.5, 169, "lblir1",
     PlainPercent},
    {"edtMQir2", "", FieldType::Double, masks::kPercent, Input, 15, 7.25, 170, "lblir2",
     PlainPercent},
    {"edtMQir3", "", FieldType::Double, masks::kPercent, Input, 17, 7, 171, "lblir3", PlainPercent},
    {"edtMQTerm1", "", FieldType::Int16, masks::kCount, Input, 14, 30, 172, "lblterm1", Integer},
    {"edtMQTerm2", "", FieldType::Int16, masks::kCount, Input, 16, 20, 173, "lblterm2", Integer},
    {"edtMQTerm3", "", FieldType::Int16, masks::kCount, Input, 18, 15, 174, "lblterm3", Integer},
    {"edtMQPayment1", "", FieldType::Double, masks::kMoney17, Result, 21, 950, 175, "lblMQPayment1",
     Money},
    {"edtMQPayment2", "", FieldType::Double, masks::kMoney17, Result, 24, 950, 176, "lblMQPayment2",
     Money},
    {"edtMQPayment3", "", FieldType::Double, masks::kMoney17, Result, 27, 950, 177, "lblMQPayment3",
     Money},
    {"edtMQLoan1", "", FieldType::Double, masks::kMoney17, Result, 22, 135866.75, 178, "lblMQLoan1",
     Money},
    {"edtMQLoan2", "", FieldType::Double, masks::kMoney17, Result, 25, 120195.96, 179, "lblMQLoan2",
     Money},
    {"edtMQLoan3", "", FieldType::Double, masks::kMoney17, Result, 28, 105693.16, 180, "lblMQLoan3",
     Money},
    {"edtMQPurchasePrice1", "", FieldType::Double, masks::kMoney17, Result, 23, 155866.75, 181,
     "lblMQPurchasePrice1", Money},
    {"edtMQPurchasePrice2", "", FieldType::Double, masks::kMoney17, Result, 26, 140195.96, 182,
     "lblMQPurchasePrice2", Money},
    {"edtMQPurchasePrice3", "", FieldType::Double, masks::kMoney17, Result, 29, 125693.16, 183,
     "lblMQPurchasePrice3", Money},
};

// The list is put together on the first call and reused afterwards. The constructor and SetValues
// both work from it, so a field added to one of the tables is wired and reset without further
// code.
FieldDescriptions MortgageQualifierPage::Fields() {
  static const std::vector<FieldDescription> fields = [] {
    std::vector<FieldDescription> all =
        FactsOf<MortgageQualifierPage>({kIncomeFields, kRatioFields});
    // The case fields are plain descriptions, not PageField entries, so they can't go through
    // FactsOf with the other two tables and are appended here.
    all.insert(all.end(), std::begin(kCaseFields), std::end(kCaseFields));
    return all;
  }();
  return fields;
}

MortgageQualifierPage::MortgageQualifierPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : CalculatorPage(page, host, state) {
  lblMQIntro_ = &AddLabel(nullptr, "lblMQIntro",
                          "This calculator provides a 'starting point' to help you determine the "
                          "maximum monthly payment and loan amounts for which you may qualify "
                          "under the common underwriting guidelines.",
                          {8, 4, 571, 28});
  lblMQIntro_->SetAlignment(ui::Alignment::Center);
  lblMQIntro_->SetWordWrap(true);

  // These three calls must come before the wiring below, which looks the fields up by name and
  // uses rows_[0].
  BuildIncomeAndDebts();
  BuildRatiosAndDownPayment();
  BuildCaseRows();

  for (const FieldDescription& field : Fields())
    Form().Get<ui::PictureField>(field.name).OnExit = [this](ui::Component& s) { CalcMQ(s); };
  // Beyond the exit handler that it shares with the other fields, the first rate also reacts while
  // it is being changed, so the two rates below it are already in place when CalcMQ reads them.
  rows_[0].rate->OnChange = [this](ui::Component& s) { edtMQir1Change(s); };
}

// Walks kIncomeFields in step with the headings: each column takes two entries, the borrower's and
// then the co-borrower's. A new column needs a heading here and a pair of entries at the same
// position in the table.
void MortgageQualifierPage::BuildIncomeAndDebts() {
  auto& borrower =
      AddLabel(nullptr, "lblMQBorrower", "Borrower", {kRowLabelLeft, kBorrowerTop + 3, 70, 16});
  auto& coBorrower = AddLabel(nullptr, "lblMQCoBorrower", "Co-Borrower",
                              {kRowLabelLeft, kCoBorrowerTop + 3, 70, 16});

  struct Column {
    const char* label;
    const char* caption;
  };
  const Column columns[] = {
      {"lblMQIncome", "Monthly Income"},
      {"lblMQOIncome", "Other Monthly Income"},
      {"lblMQCards", "Monthly Minimum Due on Credit Cards"},
      {"lblMQAuto", "Monthly Auto Loan Payment(s)"},
      // The kit marks mnemonics with "&": the doubled one shows as one.
      {"lblMQNotes", "Monthly Due on Student Loan && Other Notes Payable"},
  };
  // Runs through the same positions as Income(), so each heading stands over its own two fields.
  int left = kIncomeLeft;
  const PageField<MortgageQualifierPage>* field = kIncomeFields;
  for (const Column& column : columns) {
    // Up to four wrapped lines fit above the fields.
    auto& label =
        AddLabel(nullptr, column.label, column.caption, {left, kIncomeLabelTop, kIncomeWidth, 52});
    label.SetWordWrap(true);
    ui::PictureField& ofBorrower = AddField(nullptr, *field++);
    ui::PictureField& ofCoBorrower = AddField(nullptr, *field++);
    // The column heading is the borrower's field's label; screen readers say
    // the row with it.
    label.SetFocusControl(&ofBorrower);
    // These fields have empty captions, so their accessible name is made of the row label and the
    // column heading together.
    ofBorrower.SetLabelledBy({&borrower, &label});
    ofCoBorrower.SetLabelledBy({&coBorrower, &label});
    left += kIncomeStep;
  }
}

// The first four entries of kRatioFields are the ratios and the fifth is the cash; the indexes
// below rely on that order.
void MortgageQualifierPage::BuildRatiosAndDownPayment() {
  auto& qualifying = AddLabel(nullptr, "lblMQQualifyingRatios", "Qualifying Ratios",
                              {kRowLabelLeft, kQualifyingTop + 3, 100, 16});
  auto& yourRatios = AddLabel(nullptr, "lblMQYourRatios", "Your Ratios",
                              {kRowLabelLeft, kYourRatiosTop + 3, 100, 16});

  for (int k = 0; k < 4; ++k) AddField(nullptr, kRatioFields[k]);
  yourRatios.SetFocusControl(edtCalculatedHousingRatio_);
  // Each ratio is read with its row and its column.
  ui::Control* housing = edtHousingRatio_->LabelledBy().front();
  ui::Control* debt = edtDebtRatio_->LabelledBy().front();
  edtHousingRatio_->SetLabelledBy({&qualifying, housing});
  edtDebtRatio_->SetLabelledBy({&qualifying, debt});
  edtCalculatedHousingRatio_->SetLabelledBy({&yourRatios, housing});
  edtCalculatedDebtRatio_->SetLabelledBy({&yourRatios, debt});

  // The cash field has its own caption and label place in the table, so it needs no extra
  // labelling.
  AddField(nullptr, kRatioFields[4]);
}

void MortgageQualifierPage::BuildCaseRows() {
  struct Column {
    const char* label;
    const char* caption;
    int left;
    int width;
    // Names the member of CaseRow that this column fills, so one loop can store the controls of
    // five different columns.
    ui::PictureField* CaseRow::*field;
  };
  const Column columns[] = {
      {"lblMQir", "Interest Rate", 8, 90, &CaseRow::rate},
      {"lblMQTerm", "Term (Years)", 104, 70, &CaseRow::term},
      // Shows "Monthly Payment (P&I)": the kit marks mnemonics with "&".
      {"lblMQPayment", "Monthly Payment (P&&I)", 180, 126, &CaseRow::payment},
      {"lblMQLoan", "Loan Amount", 314, 126, &CaseRow::loan},
      {"lblMQPurchasePrice", "Purchase Price", 448, 126, &CaseRow::price},
  };
  const FieldDescription* field = kCaseFields;
  for (const Column& column : columns) {
    auto& label = AddLabel(nullptr, column.label, column.caption,
                           {column.left, kCaseHeadTop, column.width, 16});
    int top = kFirstCaseTop;
    for (int k = 0; k < 3; ++k) {
      // The bounds are passed separately because a FieldDescription has no place in it. The
      // pointer must move on once per field, 15 times in all, to stay in step with the table.
      rows_[k].*column.field =
          &AddField(nullptr, *field++, {column.left, top, column.width, kFieldHeight});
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

// Runs in full whichever field was left, and reads its inputs from the controls each time, so no
// intermediate result is kept between calls.
void MortgageQualifierPage::CalcMQ(ui::Component& sender) {
  host_.RepaintMainWindow();
  host_.AllowPrinting(sender);

  const double h = edtHousingRatio_->AsFloat() / 100.0;
  const double g = edtDebtRatio_->AsFloat() / 100.0;
  // The shared state holds the ratios as typed percentages, such as 28, while h and g are
  // fractions, such as 0.28. They are stored before the rows are worked out, so they are current
  // even when a row ends in a math error.
  state_.HousingRatio = edtHousingRatio_->AsFloat();
  state_.DebtRatio = edtDebtRatio_->AsFloat();

  const double income = fp::Check(edtIncome1_->AsFloat() + edtIncome2_->AsFloat() +
                                  edtOIncome1_->AsFloat() + edtOIncome2_->AsFloat());
  const double debts =
      fp::Check(edtNotes1_->AsFloat() + edtAuto1_->AsFloat() + edtCards1_->AsFloat() +
                edtNotes2_->AsFloat() + edtAuto2_->AsFloat() + edtCards2_->AsFloat());

  // The housing limit ignores the debts; the debt limit is what remains of its share after they
  // are paid. With the samples, income is 5000 and debts are 850: the limits are 5000 * 0.28 =
  // 1400 and 5000 * 0.36 - 850 = 950, so the payment is 950.
  const double housingLimit = fp::Check(income * h);
  const double debtLimit = fp::Check(income * g - debts);
  double payment = housingLimit > debtLimit ? debtLimit : housingLimit;

  for (const CaseRow& row : rows_) {
    // The first row's loan comes from the payment before it is bounded at 0.
    double loan = PresentValue(payment, row.rate->AsFloat(), row.term->AsInteger());
    // The debt limit is negative when the debts exceed their share of the income: 1000 * 0.36 -
    // 850 = -490. The bounded value stays in the variable, so later rows and the ratios below work
    // with 0.
    if (payment <= 0) payment = 0;
    row.payment->SetAsFloat(payment);
    if (loan <= 0) loan = 0;
    row.loan->SetAsFloat(loan);
    // The price is the loan plus the cash, so with a loan of 0 it equals the cash alone.
    row.price->SetAsFloat(fp::Check(loan + edtMQDownPayment_->AsFloat()));
  }

  // Without income there is nothing to divide by, so both ratios are shown as 0 even if there are
  // debts.
  if (income == 0) {
    edtCalculatedHousingRatio_->SetAsFloat(0);
    edtCalculatedDebtRatio_->SetAsFloat(0);
  } else {
    edtCalculatedHousingRatio_->SetAsFloat(fp::Check(fp::Div(payment, income) * 100.0));
    // Adds the debts back to the payment that was chosen. The samples give 950 / 5000 = 19% for
    // housing and (950 + 850) / 5000 = 36% here, which shows that the debt ratio was the limit
    // that applied.
    edtCalculatedDebtRatio_->SetAsFloat(
        fp::Check(fp::Div(fp::Check(payment + debts), income) * 100.0));
  }
}

// Overwrites whatever was typed in the second and third rates. A first rate of 7.5 gives 7.25 and
// 7, the same as the sample values.
void MortgageQualifierPage::edtMQir1Change(ui::Component&) {
  const double first = rows_[0].rate->AsFloat();
  rows_[1].rate->SetAsFloat(fp::Check(first - 0.25));
  rows_[2].rate->SetAsFloat(fp::Check(first - 0.5));
}

// The filter goes by kNotStored, which on this page marks just the two calculated ratios. Another
// field given that mark would be left out along with them.
void MortgageQualifierPage::SetValues(bool samples, bool includeCalculatedRatios) {
  std::vector<FieldDescription> fields;
  for (const FieldDescription& field : Fields())
    if (includeCalculatedRatios || field.documentLine != kNotStored) fields.push_back(field);
  // Result fields get their values from the tables too, so a changed sample input needs matching
  // sample results.
  SetValueSet(fields, samples);
}

// A ValueSet of 0 selects the zeros; other values select the samples. The focus moves after the
// values are in place, and only if the field is showing.
void MortgageQualifierPage::ResetMQ(ui::Component&) {
  SetValues(state_.ValueSet != 0, /*includeCalculatedRatios*/ true);
  FocusIfShowing(*edtIncome1_);
}

}  // namespace plenivar
