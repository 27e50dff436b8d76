/*
 * Lays out the printed reports of the loan calculators, in millimetres across a Letter-wide band.
 * ReportForm gives each report its title and page footer; the derived constructors add the bands,
 * fixed texts and value labels, taking captions and label names from the calculator pages' field
 * descriptions. Value labels start empty and are filled by name later, so the names given here are
 * what the filling code relies on. The amortization and chart reports read the main form
 * themselves in their before-print events and draw one grid row for each detail band. ReportForms
 * owns one of each report, and they share its printer.
 */
#include "reports/report_forms.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "platform/application.h"
#include "platform/choice_controls.h"
#include "platform/number_format.h"
#include "platform/picture_field.h"
#include "platform/program_info.h"
#include "platform/program_version.h"
#include "platform/string_grid.h"
#include "reports/field_texts.h"

namespace plenivar::reports {
namespace {

// Letter width less the two margins is 190.5 mm; the fixed positions below, such as 93, 140 and
// 166.5, are chosen within that width and do not scale with it.
constexpr double kWidth = kBandWidthMm;

// Sizes in this file are written in pixels while Font holds points, so text sizes pass through
// here, and LineMm turns the same pixel size into a box height.
Font Px(double pixels, bool bold = false) {
  Font font;
  font.points = PixelsToPoints(pixels);
  font.bold = bold;
  return font;
}

// The height of one line of text of that pixel size, with a little leading.
double LineMm(double pixels) {
  return PixelsToMm(pixels) * 1.25;
}

// A fixed text.
BandItem& Fixed(Band& band, const std::string& text, Box box, Font font = Px(12),
                TextAlign align = TextAlign::Left) {
  // The item gets an empty name, so SetText cannot reach it and the text stays as given here. Code
  // that needs the item again keeps the returned reference, as TQrPrepaymentResults does with its
  // lead text.
  return band.AddLabel({}, text, box, std::move(font), align);
}

// A row: a right-aligned caption ending at `split`, its value label beside it.
struct RowStyle {
  // Positions are measured from the band's left edge. The reports fill this struct by position,
  // for example {95, 140, kWidth, false, true, TextAlign::Left, 13}, so reordering the fields or
  // inserting one changes what those values mean.
  double captionLeft = 0;
  double split = 100;
  double valueRight = 150;
  bool captionBold = false;
  bool valueBold = false;
  TextAlign valueAlign = TextAlign::Left;
  double pixels = 12;
};

// The value starts 2 mm right of the split: with the defaults the caption fills 0 to 100 and the
// value 102 to 150. The value label's caption is left empty, and `value` is its name, not its
// text.
void Row(Band& band, double y, const std::string& caption, const std::string& value,
         const RowStyle& style) {
  const double height = LineMm(style.pixels);
  Fixed(band, caption, {style.captionLeft, y, style.split - style.captionLeft, height},
        Px(style.pixels, style.captionBold), TextAlign::Right);
  band.AddLabel(value, {}, {style.split + 2, y, style.valueRight - style.split - 2, height},
                Px(style.pixels, style.valueBold), style.valueAlign);
}

// A described field's row: its report caption, its label beside it.
void Row(Band& band, double y, const FieldDescription& field, const RowStyle& style) {
  Row(band, y, field.reportCaption, field.reportLabel, style);
}

// The described field of that name.
const FieldDescription& Described(FieldDescriptions fields, std::string_view name) {
  // The scan runs from the front, so the first field of a name wins. The returned reference points
  // into the page's own table and not into the span, which is passed by value, so callers may keep
  // it after the call.
  for (const FieldDescription& field : fields)
    if (field.name == name) return field;
  // The constructors call this while they build their bands, so a field renamed on a page but not
  // here stops the report from being constructed instead of printing an empty row.
  throw std::out_of_range(std::string(name));
}

const ui::PictureField& Field(const ui::Form& form, const std::string& name) {
  return form.Get<ui::PictureField>(name);
}

// The regional settings are read on each call, so a report printed after they change uses the new
// ones.
std::string Currency(double value) {
  return ui::FormatCurrency(value, 10, 2, ui::CurrentRegionalSettings());
}
std::string Shortest(double value) {
  return ui::FormatGeneral(value, 15, ui::CurrentRegionalSettings());
}

}  // namespace

// Sets up what the forms have in common. An empty title still creates lblTitle, so a form can set
// the text when it prints, as TQRPaymentChart does. The derived constructors run after this one,
// so they can already find the title band.
ReportForm::ReportForm(ReportPrinter& printer, std::string name, std::string progressTitle,
                       std::string title, bool titleRule, bool pageNumber)
    : Report(printer, std::move(name)) {
  reportTitle = std::move(progressTitle);
  Band& titleBand = AddBand(BandKind::Title, "TitleBand", 14);
  titleBand.AddLabel("lblTitle", std::move(title), {0, 1, kWidth, 10}, Px(27, true),
                     TextAlign::Center);
  if (titleRule) titleBand.AddLine(0, 12.5, kWidth, 0.4);

  // The footer's first line is split at 45, 115 and 140 mm: program title, date, page number, web
  // address. Without a page number the date box takes both middle parts, 70 + 25 = 95 mm, so the
  // address stays in the same place in either form.
  Band& footer = AddBand(BandKind::PageFooter, "PageFooter", 17);
  footer.AddLine(0, 1, kWidth);
  const double y = 2;
  const double h = LineMm(9);
  footer.AddLabel("lblApplicationTitle", {}, {0, y, 45, h}, Px(9));
  if (pageNumber) {
    footer.AddSysData(ItemKind::DateTime, "QRSysDataDateTime", "Printed at ", {45, y, 70, h}, Px(9),
                      TextAlign::Center);
    footer.AddSysData(ItemKind::PageNumber, "QRSysDataPage", "Page ", {115, y, 25, h}, Px(9),
                      TextAlign::Center);
  } else {
    footer.AddSysData(ItemKind::DateTime, "QRSysDataDateTime", "Printed at ", {45, y, 95, h}, Px(9),
                      TextAlign::Center);
  }
  footer.AddLabel("lblURL", {}, {140, y, kWidth - 140, h}, Px(9), TextAlign::Right);
  Fixed(footer, kDisclaimerLine1, {0, 8, kWidth, LineMm(7)}, Px(7));
  Fixed(footer, kDisclaimerLine2, {0, 11.5, kWidth, LineMm(7)}, Px(7));

  // Capturing `this` is sound because Report cannot be copied, so the event keeps pointing at the
  // object that owns it. The event runs at layout time, when the derived object is complete.
  OnBeforePrint = [this](Report& report) { RepBeforePrint(report); };
}

// Runs once for each layout, before any band prints. The two common footer labels are set first,
// then the form's own BeforePrint does its preparation.
void ReportForm::RepBeforePrint(Report& report) {
  report.SetText("lblApplicationTitle", kProgramTitle);
  report.SetText("lblURL", kMakerWebAddress);
  BeforePrint();
}

// Loan Amortizations ----------------------------------------------------------

namespace {
// The order is that of the grid's columns and of the headings in the constructor; the three are
// matched by index alone, so a column moved in one place has to move in the others.
constexpr const char* kAmortColumns[] = {
    "LblPaymentNumber", "LblPrincipal",      "LblInterest", "LblPrincipalSoFar",
    "LblInterestSoFar", "LblExtraPrincipal", "LblBalance"};
}

TQRAmortization::TQRAmortization(ReportPrinter& printer, const ui::Form& mainForm)
    : ReportForm(printer, "QRAmortization", "of Amortization Schedule",
                 "Loan Amortization Schedule", false, true),
      mainForm_(mainForm) {
  Band& header = AddBand(BandKind::PageHeader, "PageHeader", 22);
  header.AddLine(0, 0.5, kWidth);
  const double y = 2;
  const double h = LineMm(13);
  // Each caption ends at its split, its value after it up to the next caption.
  struct Pair {
    const char* field;
    double split;
    double right;
  };
  const FieldDescriptions fields = AmortizationPage::Fields();
  double left = 0;
  // Each pair's caption starts where the previous value ended. The first caption fills 0 to 22 and
  // its value 23 to 52, so the second caption starts at 52 and ends at 75. The last value runs
  // from 167.5 to the band's right edge.
  for (const Pair& pair : {Pair{"edtMortAmt", 22, 52}, Pair{"edtIRate", 75, 95},
                           Pair{"edtNumPmts", 129, 142}, Pair{"edtAmortPayment", 166.5, kWidth}}) {
    const FieldDescription& field = Described(fields, pair.field);
    // The caption is in 11 px type beside a 13 px value, so it is set 0.4 mm lower to sit level
    // with it.
    Fixed(header, field.reportCaption, {left, y + 0.4, pair.split - left, h}, Px(11),
          TextAlign::Right);
    header.AddLabel(field.reportLabel, {}, {pair.split + 1, y, pair.right - pair.split - 1, h},
                    Px(13, true));
    left = pair.right;
  }
  header.AddLine(0, 8, kWidth);
  // Headings and detail cells share this width, about 27.2 mm, which keeps the figures under their
  // headings.
  const double column = kWidth / 7;
  const char* headings[] = {
      "Payment Number",        "Principal",       "Interest", "Principal Paid To Date",
      "Interest Paid To Date", "Extra Principal", "BALANCE"};
  for (int i = 0; i < 7; ++i) {
    BandItem& heading =
        Fixed(header, headings[i], {i * column, 9, column, 11}, Px(11, true), TextAlign::Center);
    // The longer headings, such as "Interest Paid To Date", do not fit one column on a single
    // line; the 11 mm high box leaves room for them to wrap above the rule at 21 mm.
    heading.wordWrap = true;
  }
  header.AddLine(0, 21, kWidth);
  header.OnBeforePrint = [this](Band& band) { PageHeaderBeforePrint(band); };

  Band& detail = AddBand(BandKind::Detail, "Detail", PixelsToMm(16));
  // The labels' addresses are kept so that RepNeedData can write a row without finding seven items
  // by name each time. This works because a band's items keep their address for the band's life.
  // The cells are 2 mm narrower than the column, which leaves a gap between right-aligned figures.
  for (int i = 0; i < 7; ++i)
    columns_[static_cast<std::size_t>(i)] = &detail.AddLabel(
        kAmortColumns[i], {}, {i * column, 0.5, column - 2, LineMm(11)}, Px(11), TextAlign::Right);
  OnNeedData = [this](Report& report, bool& more) { RepNeedData(report, more); };
}

void TQRAmortization::BeforePrint() {
  // Printing starts at row 1, so grid row 0 is left out. Resetting the counter here lets the same
  // report be previewed again: after a run it stands past the last row, and without the reset the
  // next run would print no rows.
  AmortReportRow = 1;
  grid_ = &mainForm_.Get<ui::StringGrid>("grdAmortization");
}

void TQRAmortization::PageHeaderBeforePrint(Band&) {
  // The page header prints on every page, so the loan's figures are filled in again for each one.
  FieldTexts(mainForm_).Fill(*this, AmortizationPage::Fields());
}

void TQRAmortization::RepNeedData(Report&, bool& moreData) {
  // BeforePrint normally sets the grid; this covers a request for data that comes without it.
  if (!grid_) grid_ = &mainForm_.Get<ui::StringGrid>("grdAmortization");
  const ui::StringGrid& grid = *grid_;
  // The row past the last is never read: the grid has none there.
  moreData = AmortReportRow < grid.RowCount();
  // The counter is the next row to print. With 361 grid rows, rows 1 to 360 give 360 detail bands,
  // and the call at 361 answers no and leaves the labels untouched.
  if (!moreData) return;
  for (int col = 0; col < 7 && col < grid.ColCount(); ++col)
    columns_[static_cast<std::size_t>(col)]->caption = grid.Cell(col, AmortReportRow);
  ++AmortReportRow;
}

// Loan Spread -----------------------------------------------------------------

TQRPaymentChart::TQRPaymentChart(ReportPrinter& printer, const ui::Form& mainForm,
                                 const CalculatorState& state)
    : ReportForm(printer, "QRPaymentChart", "of Results", {}, true, false),
      mainForm_(mainForm),
      state_(state) {
  // The base constructor has already added this band with an empty title; the event picks the text
  // at printing, since it depends on what the main form is set to calculate.
  GetBand("TitleBand").OnBeforePrint = [this](Band& band) { TitleBeforePrint(band); };
  Band& header = AddBand(BandKind::PageHeader, "PageHeader", 26);
  const double h = LineMm(13);
  const char* captions[] = {"lbl1", "lbl2", "lbl3"};
  const char* values[] = {"lblOne", "lblTwo", "lblThree"};
  // The three input rows stand at 1, 7 and 13 mm. Only their places are fixed here: both caption
  // and value are labels, because which inputs are shown changes with the chosen calculation.
  for (int i = 0; i < 3; ++i) {
    const double y = 1 + i * 6;
    header.AddLabel(captions[i], {}, {0, y, 35, h}, Px(13), TextAlign::Right);
    header.AddLabel(values[i], {}, {37, y, 55, h}, Px(13, true));
  }
  // These rows use the same 6 mm step and type size as the left block, so they line up with its
  // first two rows. Captions start at 95 mm, clear of the left values, which end at 92.
  RowStyle right{95, 140, kWidth, false, true, TextAlign::Left, 13};
  Row(header, 1, "Total Interest Paid:", "lblInterestPaid", right);
  Row(header, 7, "Total Amount Paid:", "lblTotalPaid", right);
  header.AddLine(0, 19, kWidth);
  header.AddLabel("lblX", {}, {0, 20.5, kWidth / 2, LineMm(12)}, Px(12), TextAlign::Center);
  header.AddLabel("lblY", {}, {kWidth / 2, 20.5, kWidth / 2, LineMm(12)}, Px(12),
                  TextAlign::Center);
  header.OnBeforePrint = [this](Band& band) { PageHeaderBeforePrint(band); };

  // The band is exactly as high as its frames, so the boxes of consecutive rows meet and form a
  // closed table. Eight boxes of about 23.8 mm fill the width.
  Band& detail = AddBand(BandKind::Detail, "Detail", PixelsToMm(24));
  const double box = kWidth / 8;
  for (int i = 0; i < 8; ++i) {
    detail.AddFrame({i * box, 0, box, PixelsToMm(24)});
    // 10 px: a box holds the widest amount the table shows (" $9,999,999,999.99").
    detail.AddLabel("lblColumn" + std::to_string(i + 1), {}, {i * box, 1.9, box, LineMm(10)},
                    Px(10), TextAlign::Center);
  }
  OnNeedData = [this](Report& report, bool& more) { RepNeedData(report, more); };
}

void TQRPaymentChart::TitleBeforePrint(Band&) {
  // The order follows the items of rgCalculate and matches the modes table in
  // PageHeaderBeforePrint.
  static const char* titles[] = {"Chart of Monthly Payments", "Chart of Loan Amounts",
                                 "Chart of Interest Rates", "Chart of Terms in Months"};
  const int index = mainForm_.Get<ui::RadioGroup>("rgCalculate").ItemIndex();
  // An index outside the table, such as -1 for no selection, leaves the title as it was.
  if (index >= 0 && index < 4) SetText("lblTitle", titles[index]);
}

void TQRPaymentChart::PageHeaderBeforePrint(Band&) {
  const int index = mainForm_.Get<ui::RadioGroup>("rgCalculate").ItemIndex();
  // The index selects from a table of four modes below, so any other value has to stop here; the
  // labels then keep their earlier texts.
  if (index < 0 || index > 3) return;
  // These texts are read from the main form each time the header prints. They are local strings
  // that the modes table points to, so they must be declared before it and live as long as it
  // does.
  const std::string L = Currency(Field(mainForm_, "edtLoan").AsFloat());
  const std::string R = Shortest(Field(mainForm_, "edtInterest").AsFloat()) + "%";
  const std::string T = Shortest(Field(mainForm_, "edtTerm").AsFloat()) + " months";
  const std::string P = Currency(Field(mainForm_, "edtPayment").AsFloat());
  const std::string loans = "Loan Amounts incremented by " + state_.LoanStepLabel;
  const std::string rates = "Interest Rates incremented by " + state_.RateStepLabel;
  const std::string payments = "Payment Amounts incremented by " + state_.PaymentStepLabel;
  struct Line {
    const char* caption;
    const std::string* value;
  };
  struct Mode {
    const std::string* x;
    const std::string* y;
    Line rows[3];
  };
  // Each entry gives the table's two axis captions and the three known inputs, leaving out the
  // value being calculated. Index 1, the chart of loan amounts, has payments and rates as its axes
  // and lists term, interest rate and payment, but no loan amount.
  const Mode modes[] = {
      {&loans, &rates, {{"Loan Amount:", &L}, {"Interest Rate:", &R}, {"Term:", &T}}},
      {&payments, &rates, {{"Term:", &T}, {"Interest Rate:", &R}, {"Payment:", &P}}},
      {&loans, &payments, {{"Loan Amount:", &L}, {"Payment:", &P}, {"Term:", &T}}},
      {&loans, &payments, {{"Loan Amount:", &L}, {"Interest Rate:", &R}, {"Payment:", &P}}},
  };
  const Mode& mode = modes[index];
  SetText("lblX", *mode.x);
  SetText("lblY", *mode.y);
  const char* captions[] = {"lbl1", "lbl2", "lbl3"};
  const char* values[] = {"lblOne", "lblTwo", "lblThree"};
  for (int i = 0; i < 3; ++i) {
    SetText(captions[i], mode.rows[i].caption);
    SetText(values[i], *mode.rows[i].value);
  }
  SetText("lblInterestPaid", Currency(Field(mainForm_, "edtInterestPaid").AsFloat()));
  SetText("lblTotalPaid", Currency(Field(mainForm_, "edtTotalPaid").AsFloat()));
}

void TQRPaymentChart::RepNeedData(Report& report, bool& moreData) {
  const auto& grid = mainForm_.Get<ui::StringGrid>("grdLS");
  // The row past the last is never read: the grid has none there.
  moreData = ChartReportRow < grid.RowCount();
  if (!moreData) return;
  // The names must match the lblColumn1 to lblColumn8 labels of the detail band, hence col + 1.
  // When the grid has fewer than eight columns the remaining boxes are set to an empty text, so
  // nothing is left in them from an earlier row.
  for (int col = 0; col < 8; ++col)
    report.SetText("lblColumn" + std::to_string(col + 1),
                   col < grid.ColCount() ? grid.Cell(col, ChartReportRow) : std::string());
  ++ChartReportRow;
}

// Estimated Closing Costs -----------------------------------------------------

TQRGoodFaith::TQRGoodFaith(ReportPrinter& printer)
    : ReportForm(printer, "QRGoodFaith", "of Estimated Closing Costs", "Estimated Closing Costs",
                 true, false) {
  // The whole worksheet is a single band, with the notes at 0 to 66 mm and the figures from 70 mm
  // on. The height given here is provisional; the last statement replaces it with the one the rows
  // need.
  Band& body = AddBand(BandKind::PageHeader, "PageHeader", 205);
  Fixed(body,
        "These results reflect an estimate of the costs \n"
        "you are likely to incur at or prior to the closing \n"
        "of your loan.  This is only an estimate.  The \n"
        "specific estimated fees listed may include \n"
        "items you will not be required to pay.  Also, \n"
        "you may be required to pay items which are \n"
        "not listed in this generic estimate.\n"
        "\n"
        "In other words, expect your actual charges to \n"
        "vary.\n"
        "\n"
        "The REAL ESTATE SETTLEMENT \n"
        "PROCEDURES ACT contains detailed \n"
        "guidelines regarding the information you must \n"
        "receive when you purchase real estate.\n"
        "\n"
        "Also, specific information about your rights is \n"
        "provided in the HUD Special Information \n"
        "Booklet which you must receive at closing.",
        {0, 2, 66, 4}, Px(11));

  enum Kind { Plain, Bold, Rule, DoubleRule };
  struct Entry {
    Kind kind;
    const char* caption;  // empty: the caption is a label of that name in `captionLabel`
    const char* value;
    const char* captionLabel = nullptr;
  };
  // The table below is the printed order from top to bottom. Adding, removing or moving an entry
  // moves everything after it, as positions are worked out in the loop.
  const FieldDescriptions fields = ClosingCostsPage::Fields();
  // A described field's row; the others are the sums and the second labels of a field.
  auto field = [&](Kind kind, const char* name, const char* captionLabel = nullptr) {
    // With a captionLabel the described caption is dropped and a second named label takes its
    // place, so that the caption itself can be set later. edtOriginationFee, for instance, gets
    // lblPQOFee as its caption and its own report label as its value.
    const FieldDescription& described = Described(fields, name);
    return Entry{kind, captionLabel ? nullptr : described.reportCaption, described.reportLabel,
                 captionLabel};
  };
  auto label = [&](const char* name) { return std::string(Described(fields, name).reportLabel); };
  const Entry entries[] = {
      field(Plain, "edtECCIncome"),
      field(Bold, "edtEccCPurchasePrice"),
      field(Plain, "edtEccCDownPayment"),
      {Rule, nullptr, nullptr},
      field(Bold, "edtEccCLoanAmount"),
      field(Plain, "edtEccInterest"),
      field(Plain, "edtEccTerm"),
      field(Plain, "edtEccCPandI"),
      field(Plain, "edtEccCMonthlyTax"),
      field(Plain, "edtEccCMonthlyInsurance"),
      field(Plain, "edtEccCpmi"),
      field(Plain, "edtECCAssociationFee"),
      {Rule, nullptr, nullptr},
      field(Bold, "edtEccCMonthlyPayment"),
      field(Plain, "edtECCDebt"),
      {DoubleRule, nullptr, nullptr},
      {Plain, "TOTAL MONTHLY DEBT", "lblPQTotalDebt"},
      field(Plain, "edtOriginationFee", "lblPQOFee"),
      field(Plain, "edtLOF", "lblPQPoints"),
      field(Plain, "edtAF"),
      field(Plain, "edtCR"),
      field(Plain, "edtTSF"),
      field(Plain, "edtLPF"),
      field(Plain, "edtTIF"),
      field(Plain, "edtTS"),
      field(Plain, "edtSTT"),
      field(Plain, "edtRF"),
      {Plain, "PMI", "lblPQPMIFirstMonth"},
      field(Plain, "edtOF"),
      {Rule, nullptr, nullptr},
      field(Bold, "edtEccCClosingCosts"),
      field(Plain, "edtII"),
      field(Plain, "edtPTI"),
      field(Plain, "edtHOIP"),
      field(Plain, "edtHOII"),
      field(Plain, "edtPMII"),
      {Rule, nullptr, nullptr},
      field(Bold, "edtEccCEscrows"),
      {Plain, "Estimated Down Payment", "lblPQDP"},
      {Plain, "Estimated Closing Costs", "lblPQCC"},
      {Plain, "Estimated Escrows", "lblPQEE"},
      {Rule, nullptr, nullptr},
      {Bold, "TOTAL FUNDS TO CLOSE", "lblTotalFundsToClose"},
      field(Plain, "edtSellerPaid"),
      {DoubleRule, nullptr, nullptr},
      {Bold, "TOTAL BUYER PAID FUNDS TO CLOSE", "lblBuyerPaidTotal"},
  };
  // These two label names are compared with each entry's value to recognise the rows that carry
  // something extra: a percent in the down payment row, and a ratio beside the monthly payment
  // row.
  const std::string downPayment = label("edtEccCDownPayment");
  const std::string monthlyPayment = label("edtEccCMonthlyPayment");
  constexpr double kLeft = 70;
  constexpr double kSplit = 132.5;
  constexpr double kValueRight = 166.5;
  constexpr double kBeside = 169.5;
  const double h = LineMm(12);
  double y = 2;
  for (const Entry& entry : entries) {
    // Rules have to be handled before the value is read: their caption and value are null, and a
    // std::string must not be built from a null pointer. Single and double rules both take 2.5 mm,
    // the second line lying 0.8 mm below the first.
    if (entry.kind == Rule || entry.kind == DoubleRule) {
      body.AddLine(kLeft, y + 0.8, kValueRight - kLeft);
      if (entry.kind == DoubleRule) body.AddLine(kLeft, y + 1.6, kValueRight - kLeft);
      y += 2.5;
      continue;
    }
    const bool bold = entry.kind == Bold;
    const std::string value = entry.value;
    // The down payment's percent sits between its caption and its value.
    const double captionWidth = kSplit - kLeft - (value == downPayment ? 16 : 2);
    if (entry.captionLabel)
      body.AddLabel(entry.captionLabel, {}, {kLeft, y, captionWidth, h}, Px(12));
    else
      Fixed(body, entry.caption, {kLeft, y, captionWidth, h}, Px(12, bold));
    // The percent fills 116.5 to 132.5 mm, the space given up by the caption, which is 46.5 mm
    // wide in this row instead of 60.5.
    if (value == downPayment)
      body.AddLabel(label("edtEccDownPaymentPercent"), {}, {kSplit - 16, y, 16, h}, Px(12),
                    TextAlign::Right);
    body.AddLabel(value, {}, {kSplit, y, kValueRight - kSplit, h}, Px(12, bold), TextAlign::Right);
    // The ratio sits in the strip from 169.5 mm to the band's edge, level with its row. Its
    // two-line heading starts 7 mm higher, beside the rows above, so such a row cannot be the
    // first in the table.
    if (value == monthlyPayment || value == "lblPQTotalDebt") {
      const bool housing = value == monthlyPayment;
      Fixed(body, housing ? "Your Calculated\nHousing Ratio" : "Your Calculated\nDebt Ratio",
            {kBeside, y - 7, kWidth - kBeside, 3}, Px(8), TextAlign::Center);
      body.AddLabel(label(housing ? "edtEccCHousingRatio" : "edtEccCDebtRatio"), {},
                    {kBeside, y, kWidth - kBeside, h}, Px(12, true), TextAlign::Center);
    }
    y += h + 0.4;
  }
  // The height follows the entries, so the table can grow or shrink without a number being changed
  // here.
  body.SetHeight(y + 2);
}

// Rent vs Buy -----------------------------------------------------------------

TQRRentVsBuy::TQRRentVsBuy(ReportPrinter& printer)
    : ReportForm(printer, "QRRentVsBuy", "of Rent Vs. Buy Worksheet", "Rent vs. Buy Comparison",
                 true, false) {
  // The height is fixed at 144 mm, which fits twenty rows of 7 mm starting at 3 mm. A twenty-first
  // would start at 143, so a longer field list needs a larger number here.
  Band& body = AddBand(BandKind::PageHeader, "PageHeader", 4 + 20 * 7);
  RowStyle style{0, 128, kWidth, false, true, TextAlign::Left, 12};
  double y = 3;
  for (const FieldDescription& field : RentVsBuyPage::Fields()) {
    Row(body, y, field, style);
    y += 7;
  }
}

// Prepayment ------------------------------------------------------------------

TQrPrepaymentResults::TQrPrepaymentResults(ReportPrinter& printer)
    : ReportForm(printer, "QrPrepaymentResults", {}, "Mortgage Prepayment Results", true, false) {
  Band& body = AddBand(BandKind::PageHeader, "PageHeader", 110);
  const double h = LineMm(12);
  // Both labels are kept by address because BeforePrint places the second directly after the
  // first. The 69 mm used for the second is only a starting position; the trailing blank in the
  // lead text is part of the wording that gets measured.
  lead_ = &Fixed(body, "Based upon your prepayment amount of ", {10, 2, 60, h});
  details_ = &body.AddLabel("qrlblPrepayDetails", {}, {69, 2, kWidth - 69, h}, Px(12));
  Fixed(body, "your mortgage details will be changed as indicated below.", {10, 7, 170, h});
  body.AddLine(0, 13, kWidth);

  Fixed(body, "Loan Information", {0, 16, 93, LineMm(16)}, Px(16, true), TextAlign::Center);
  Fixed(body, "Prepayment Results", {97, 16, kWidth - 97, LineMm(16)}, Px(16, true),
        TextAlign::Center);
  // The loan's fields on the left; from the new payment on, the prepayment's on the right.
  std::vector<FieldDescription> left;
  std::vector<FieldDescription> right;
  bool onRight = false;
  for (const FieldDescription& field : PrepaymentPage::Fields()) {
    // Fields without a report caption are not printed, and their null caption must not reach Row.
    // As the skip comes first, edtPPCNewPayment needs a caption for the switch to the right column
    // to happen at that field.
    if (!field.reportCaption) continue;
    // The flag stays set once reached, so the page's field order alone decides the sides: the
    // fields before edtPPCNewPayment go left, it and the ones after it go right.
    onRight = onRight || field.name == std::string_view("edtPPCNewPayment");
    (onRight ? right : left).push_back(field);
  }
  auto column = [&](const std::vector<FieldDescription>& rows, RowStyle style) {
    double y = 24;
    for (const FieldDescription& field : rows) {
      Row(body, y, field, style);
      // A caption with a line break takes 10 mm instead of 7, so that its second line stays clear
      // of the next row.
      y += std::string(field.reportCaption).find('\n') == std::string::npos ? 7 : 10;
    }
  };
  column(left, RowStyle{0, 58, 93, true, false, TextAlign::Left, 12});
  column(right, RowStyle{97, 155, kWidth, true, false, TextAlign::Left, 12});
}

void TQrPrepaymentResults::BeforePrint() {
  // The right edge is taken before the box moves and stays fixed. If the lead text measures 62 mm,
  // the box goes from x 69, width 121.5 to x 72, width 118.5, both ending at 190.5. A second run
  // therefore gives the same result. Measuring waits until printing because ReportForms connects
  // the printer's services only after this form is constructed.
  const double right = details_->box.x + details_->box.width;
  details_->box.x = lead_->box.x + Printer().TextWidthMm(lead_->caption, lead_->font);
  details_->box.width = right - details_->box.x;
}

// Home Seller's Proceeds ------------------------------------------------------

TQRHomeSellersProceeds::TQRHomeSellersProceeds(ReportPrinter& printer)
    : ReportForm(printer, "QRHomeSellersProceeds", "of Home Sellers Proceeds",
                 "Home Seller's Proceeds", true, false) {
  Band& body = AddBand(BandKind::PageHeader, "PageHeader", 150);
  Fixed(body,
        "Before selling a home, the primary question for the seller is, \"What will I have "
        "when the deal is complete?\"\n"
        "\n"
        "This is an estimate of the Net Gain after the costs of selling a home have been "
        "subtracted from the Sales Price.",
        {0, 2, kWidth, 4}, Px(13), TextAlign::Center);
  Fixed(body, "What's the Net Gain After the Sale?", {0, 22, kWidth, LineMm(16)}, Px(16, true),
        TextAlign::Center);
  const FieldDescriptions fields = HomeSellersProceedsPage::Fields();
  RowStyle style{0, 105, 160, false, true, TextAlign::Left, 12};
  double y = 31;
  // The last field is held back for the framed row below the loop. The list must not be empty,
  // because size() - 1 would wrap around to a huge count.
  for (const FieldDescription& field : fields.first(fields.size() - 1)) {
    // The closing month, a list of its own, follows the loans.
    if (field.name == std::string_view("edtHSPPropertyTaxes")) {
      Row(body, y, "Estimated Closing Month:", "qrlblEstimatedClosingMonth", style);
      y += 7;
    }
    Row(body, y, field, style);
    y += 7;
  }
  // The frame leaves 1 mm above and below the row and spans 60 to 160 mm, so it ends with the
  // value's box.
  body.AddFrame({60, y - 1, 100, LineMm(12) + 2});
  Row(body, y, fields.back(), style);
  body.SetHeight(y + 10);
}

// Calculations ----------------------------------------------------------------

namespace {

// A row of columns: each a (possibly multi-line) heading over a value label.
struct Column {
  const char* heading;
  const char* value;
};

// A described field's column: its report caption over its label.
Column ColumnOf(FieldDescriptions fields, std::string_view name) {
  // The field must have a report caption, because Columns walks through its characters to count
  // the lines. The column only holds the pointers and copies no text.
  const FieldDescription& field = Described(fields, name);
  return {field.reportCaption, field.reportLabel};
}

// Returns the y at which the next block can start, so blocks are stacked by passing the result on.
// The columns share the space from left to right equally.
double Columns(Band& band, double y, std::initializer_list<Column> columns, double left,
               double right, TextAlign valueAlign = TextAlign::Center) {
  const double width = (right - left) / static_cast<double>(columns.size());
  double x = left;
  int lines = 1;
  for (const Column& column : columns) {
    int count = 1;
    for (const char* c = column.heading; *c; ++c) count += *c == '\n';
    if (count > lines) lines = count;
  }
  // Dividing by 1.25 takes out LineMm's leading and 1.2 puts in the pitch of a multi-line text.
  // The extra 1 mm separates the headings from the values.
  const double headingHeight = lines * LineMm(12) * 1.2 / 1.25 + 1;
  for (const Column& column : columns) {
    // Headings sit on the value: fewer lines start lower.
    int count = 1;
    for (const char* c = column.heading; *c; ++c) count += *c == '\n';
    // With a tallest heading of three lines, a one-line heading starts two lines lower, so the
    // last lines of all headings stand at the same height.
    const double top = y + (lines - count) * LineMm(12) * 1.2 / 1.25;
    Fixed(band, column.heading, {x, top, width, 4}, Px(12, true), TextAlign::Center);
    band.AddLabel(column.value, {}, {x + 1, y + headingHeight, width - 2, LineMm(12)}, Px(12),
                  valueAlign);
    x += width;
  }
  return y + headingHeight + LineMm(12) + 3;
}

double Heading(Band& band, double y, const char* text, double pixels = 16) {
  Fixed(band, text, {0, y, kWidth, LineMm(pixels)}, Px(pixels, true), TextAlign::Center);
  return y + LineMm(pixels) + 1.5;
}

}  // namespace

TQRCalcs::TQRCalcs(ReportPrinter& printer)
    : ReportForm(printer, "QRCalcs", "of Calculations", {}, true, false) {
  showProgress = false;

  // The report has one detail band for each of four calculators and no need-data event, so an
  // enabled band prints once. Items are looked up by name across all bands and the first of a name
  // is found, so label names must differ between the four.
  Band& lc = AddBand(BandKind::Detail, "BandLC", 60);
  {
    Fixed(lc, "Loan Variables", {0, 2, 90, LineMm(16)}, Px(16, true), TextAlign::Center);
    Fixed(lc, "Payment Information", {100, 2, kWidth - 100, LineMm(16)}, Px(16, true),
          TextAlign::Center);
    const char* headings[] = {"Loan Amount",    "Interest Rate", "Number of\nPayments",
                              "Payment Amount", "Total Paid",    "Cost of Loan"};
    const char* names[] = {"LblLoanAmount",    "LblInterestRate", "LblPayments",
                           "LblPaymentAmount", "LblTotalPaid",    "LblLoanCost"};
    // Six columns and a gap of 0.3 column make up the 6.3. A column is about 30.2 mm; the fourth
    // starts at about 99.8 instead of 90.7, and the equals sign stands in the gap between them.
    const double width = kWidth / 6.3;
    auto x = [&](int i) { return i * width + (i >= 3 ? 0.3 * width : 0); };
    for (int i = 0; i < 6; ++i)
      Fixed(lc, headings[i], {x(i), 9, width, 4}, Px(12, true), TextAlign::Center);
    lc.AddLine(0, 19, kWidth);
    // Five numbered rows, 6 mm apart; the row number is part of the label's name, from
    // LblLoanAmount1 to LblLoanCost5.
    for (int row = 1; row <= 5; ++row) {
      const double y = 20 + (row - 1) * 6;
      for (int i = 0; i < 6; ++i)
        lc.AddLabel(names[i] + std::to_string(row), {}, {x(i), y, width, LineMm(12)}, Px(12),
                    TextAlign::Center);
      Fixed(lc, "=", {x(3) - 0.3 * width, y, 0.3 * width, LineMm(12)}, Px(12, true),
            TextAlign::Center);
    }
  }

  Band& mq = AddBand(BandKind::Detail, "BandMQ", 10);
  {
    double y = Heading(mq, 2, "Your Personal Financial Variables");
    const double left = 40;
    const double width = (kWidth - left) / 5;
    const char* headings[] = {"Monthly\nIncome", "Other\nMonthly\nIncome",
                              "Monthly\nMinimum Due\nOn Credit Cards", "Monthly\nAuto\nPayment(s)",
                              "Monthly Student\nLoans / Other\nNotes Payable"};
    for (int i = 0; i < 5; ++i) {
      int lines = 1;
      for (const char* c = headings[i]; *c; ++c) lines += *c == '\n';
      // Shorter headings are pushed down by 4.8 mm a line so that they end level with the
      // three-line ones. A heading of four lines would start above y and run into the title.
      Fixed(mq, headings[i], {left + i * width, y + (3 - lines) * 4.8, width, 4}, Px(12, true),
            TextAlign::Center);
    }
    y += 15;
    mq.AddLine(0, y, kWidth);
    y += 1.5;
    // The fields' labels, by the page's field names.
    const FieldDescriptions fields = MortgageQualifierPage::Fields();
    // A label name is found from the page's field name plus a row number, such as edtIncome1 for
    // the borrower and edtIncome2 for the co-borrower. A combination the page does not describe
    // throws out of the constructor.
    auto label = [&](const std::string& field) { return Described(fields, field).reportLabel; };
    const char* columns[] = {"edtIncome", "edtOIncome", "edtCards", "edtAuto", "edtNotes"};
    for (int r = 1; r <= 2; ++r) {
      Fixed(mq, r == 1 ? "Borrower" : "Co-Borrower", {0, y, left - 2, LineMm(12)}, Px(12, true),
            TextAlign::Right);
      for (int i = 0; i < 5; ++i)
        mq.AddLabel(label(columns[i] + std::to_string(r)), {},
                    {left + i * width, y, width - 3, LineMm(12)}, Px(12), TextAlign::Right);
      y += 6;
    }
    Row(mq, y + 1, "Cash Available for Down Payment:", label("edtMQDownPayment"),
        RowStyle{0, 100, 150, true, false, TextAlign::Left, 12});
    y += 9;
    Fixed(mq,
          "Based upon your personal financial variables and the\n"
          "mortgage variables you have entered, you meet the\n"
          "criteria to qualify for monthly payments and/or loan amounts\n"
          "as indicated below.",
          {0, y, kWidth, 4}, Px(15), TextAlign::Center);
    // The 4 is the number of lines in the text above, at 1.2 times its 15 px size, with 5 mm of
    // space after it. Change it together with the text, or the rule below will cross the last line
    // or leave a gap.
    y += 4 * LineMm(15) * 1.2 / 1.25 * 1.0 + 5;
    mq.AddLine(0, y, kWidth);
    y += 2;
    Fixed(mq, "Housing", {70, y, 35, LineMm(12)}, Px(12, true), TextAlign::Center);
    Fixed(mq, "Debt", {105, y, 35, LineMm(12)}, Px(12, true), TextAlign::Center);
    y += 6;
    Fixed(mq, "Qualifying Ratios:", {0, y, 68, LineMm(12)}, Px(12, true), TextAlign::Right);
    mq.AddLabel(label("edtHousingRatio"), {}, {70, y, 35, LineMm(12)}, Px(12), TextAlign::Center);
    mq.AddLabel(label("edtDebtRatio"), {}, {105, y, 35, LineMm(12)}, Px(12), TextAlign::Center);
    y += 6;
    Fixed(mq, "Your Ratios:", {0, y, 68, LineMm(12)}, Px(12, true), TextAlign::Right);
    mq.AddLabel(label("edtCalculatedHousingRatio"), {}, {70, y, 35, LineMm(12)}, Px(12),
                TextAlign::Center);
    mq.AddLabel(label("edtCalculatedDebtRatio"), {}, {105, y, 35, LineMm(12)}, Px(12),
                TextAlign::Center);
    y += 9;
    const double w = kWidth / 5;
    const char* headings2[] = {"Interest Rate", "Term in Years", "Monthly\nPayment", "Loan Amount",
                               "Purchase Price"};
    // Only the third heading has two lines, so it starts at y and the others 4.8 mm lower, which
    // puts them level with its second line.
    for (int i = 0; i < 5; ++i)
      Fixed(mq, headings2[i], {i * w, y + (i == 2 ? 0 : 4.8), w, 4}, Px(12, true),
            TextAlign::Center);
    y += 11;
    for (int r = 1; r <= 3; ++r) {
      const std::string n = std::to_string(r);
      const std::string names[] = {label("edtMQir" + n), label("edtMQTerm" + n),
                                   label("edtMQPayment" + n), label("edtMQLoan" + n),
                                   label("edtMQPurchasePrice" + n)};
      // The last two columns hold amounts and are right-aligned so that their digits line up; the
      // first three are centred. Boxes start 1 mm inside the column and end 3 mm before the next
      // one.
      for (int i = 0; i < 5; ++i)
        mq.AddLabel(names[i], {}, {i * w + 1, y, w - 4, LineMm(12)}, Px(12),
                    i >= 3 ? TextAlign::Right : TextAlign::Center);
      y += 6;
    }
    mq.SetHeight(y + 3);
  }

  Band& bw = AddBand(BandKind::Detail, "BandBW", 10);
  {
    const FieldDescriptions fields = BiweeklyPage::Fields();
    auto column = [&](const char* name) { return ColumnOf(fields, name); };
    // Each block passes its end on as the next block's start, so a heading that gains a line
    // pushes down what follows, and SetHeight at the end takes in the result.
    double y = Heading(bw, 2, "Your Mortgage Variables");
    y = Columns(
        bw, y,
        {column("edtMortgageAmount"), column("edtMortgageInterest"), column("edtMortgagePeriods")},
        0, kWidth);
    y = Heading(bw, y, "Your Monthly Payment Information");
    y = Columns(bw, y,
                {column("edtMortgagePayments"), column("edtMortgageTotalPaid"),
                 column("edtMortgageCostOfLoan")},
                0, kWidth);
    y = Heading(bw, y, "Your Biweekly Payment Information");
    y = Columns(bw, y,
                {column("edtMortgageHalfPayments"), column("edtMortgageHalfTotalPaid"),
                 column("edtMortgageHalfCostOfLoan")},
                0, kWidth);
    y = Heading(bw, y, "Your Savings in Time and Interest by Making Biweekly Payments");
    y = Columns(
        bw, y,
        {column("edtTimeSavedMonths"), column("edtTimeSavedYears"), column("edtInterestSaved")}, 0,
        kWidth);
    bw.SetHeight(y + 2);
  }

  Band& refi = AddBand(BandKind::Detail, "BandRefi", 10);
  {
    const FieldDescriptions fields = RefinancingPage::Fields();
    auto column = [&](const char* name) { return ColumnOf(fields, name); };
    double y = Heading(refi, 2, "Original Loan");
    y = Columns(refi, y,
                {column("edtOldLoan"), column("edtOldTerm"), column("edtOldInterestRate"),
                 column("edtOldPaymentsMade"), column("edtOldPayment")},
                0, kWidth);
    y = Heading(refi, y, "New Loan");
    y = Columns(refi, y,
                {column("edtNewLoan"), column("edtNewTerm"), column("edtNewInterestRate"),
                 column("edtRefiClosingCosts"), column("edtNewPayment")},
                0, kWidth);
    y = Heading(refi, y, "Savings from Refinancing");
    refi.AddLabel("qrlblWhenYouSell", {}, {0, y, kWidth, LineMm(12)}, Px(12), TextAlign::Center);
    y += 8;
    // These names fix the printed order of the savings rows. Values are right-aligned at 150 mm so
    // that the figures form a column under each other.
    for (const char* name : {"edtOldPaymentsRemaining", "edtMonthsUntilSell", "edtPaymentSaved",
                             "edtTotalPaymentSaved", "edtOldEquity", "edtNewEquity",
                             "edtEquitySavings", "edtTotalSaved"}) {
      Row(refi, y, Described(fields, name),
          RowStyle{0, 110, 150, true, false, TextAlign::Right, 12});
      y += 6;
    }
    refi.SetHeight(y + 2);
  }
}

// The report constructors only store a reference to the printer and do not use it, so its services
// and progress window can be connected afterwards in the body, before any report is laid out. The
// printer holds a plain pointer to this object's progress member, so the two must stay together.
ReportForms::ReportForms(const ui::Form& mainForm, const CalculatorState& state)
    : progress(mainForm.App()),
      QRAmortization(printer, mainForm),
      QRPaymentChart(printer, mainForm, state),
      QRGoodFaith(printer),
      QRRentVsBuy(printer),
      QrPrepaymentResults(printer),
      QRHomeSellersProceeds(printer),
      QRCalcs(printer) {
  printer.services = &mainForm.App().GetServices();
  printer.progress = &progress;
}

}  // namespace plenivar::reports
