#pragma once
// The seven report forms. Each is a report with its bands and labels built in
// and its layout events bound; the print command fills the labels of five of
// them, while the amortization and loan-spread reports read the main form's
// grid and fields themselves as their pages are laid out.
#include <array>
#include <cstdint>
#include <string>

#include "calculators/calculator_state.h"
#include "platform/form.h"
#include "reports/report_engine.h"
#include "reports/report_progress.h"

namespace plenivar::ui {
class StringGrid;
}

namespace plenivar::reports {

inline constexpr const char* kDisclaimerLine1 =
    "NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO "
    "WARRANTY, expressed or implied, for the accuracy or";
inline constexpr const char* kDisclaimerLine2 =
    "applicability of this information to your particular financial situation.  Please consult "
    "your own qualified advisor before making financial decisions.";

// What every form shares: the title band, the page footer and the before-print
// texts of the footer.
class ReportForm : public Report {
 public:
  ReportForm(ReportPrinter& printer, std::string name, std::string progressTitle, std::string title,
             bool titleRule, bool pageNumber);

 protected:
  // The form's own part of the before-print event, after the footer texts.
  virtual void BeforePrint() {}
  void RepBeforePrint(Report& report);
};

class TQRAmortization : public ReportForm {
 public:
  TQRAmortization(ReportPrinter& printer, const ui::Form& mainForm);
  void PageHeaderBeforePrint(Band& band);
  void RepNeedData(Report& report, bool& moreData);
  std::int32_t AmortReportRow = 0;

 private:
  void BeforePrint() override;
  const ui::Form& mainForm_;
  // Found once per layout, not once per row.
  const ui::StringGrid* grid_ = nullptr;
  std::array<BandItem*, 7> columns_{};
};

class TQRPaymentChart : public ReportForm {
 public:
  TQRPaymentChart(ReportPrinter& printer, const ui::Form& mainForm, const CalculatorState& state);
  void TitleBeforePrint(Band& band);
  void PageHeaderBeforePrint(Band& band);
  void RepNeedData(Report& report, bool& moreData);
  std::int32_t ChartReportRow = 0;

 private:
  void BeforePrint() override { ChartReportRow = 0; }
  const ui::Form& mainForm_;
  const CalculatorState& state_;
};

class TQRGoodFaith : public ReportForm {
 public:
  explicit TQRGoodFaith(ReportPrinter& printer);
};

class TQRRentVsBuy : public ReportForm {
 public:
  explicit TQRRentVsBuy(ReportPrinter& printer);
};

class TQrPrepaymentResults : public ReportForm {
 public:
  explicit TQrPrepaymentResults(ReportPrinter& printer);

 private:
  // The amount follows the sentence's first words directly, on any printer's type.
  void BeforePrint() override;
  const BandItem* lead_ = nullptr;
  BandItem* details_ = nullptr;
};

class TQRHomeSellersProceeds : public ReportForm {
 public:
  explicit TQRHomeSellersProceeds(ReportPrinter& printer);
};

class TQRCalcs : public ReportForm {
 public:
  explicit TQRCalcs(ReportPrinter& printer);
};

// The single instances created at start-up, with the report printer they share
// and its progress window.
struct ReportForms {
  ReportForms(const ui::Form& mainForm, const CalculatorState& state);
  ReportPrinter printer;
  ReportProgress progress;
  TQRAmortization QRAmortization;
  TQRPaymentChart QRPaymentChart;
  TQRGoodFaith QRGoodFaith;
  TQRRentVsBuy QRRentVsBuy;
  TQrPrepaymentResults QrPrepaymentResults;
  TQRHomeSellersProceeds QRHomeSellersProceeds;
  TQRCalcs QRCalcs;
};

}  // namespace plenivar::reports
