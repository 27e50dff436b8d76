#pragma once
// The print preview window: pages through a laid-out report, zooms, scrolls,
// prints it on the chosen printer or closes. Made once and reused; each
// opening starts on page 1 at 100 % scrolled to the top left.
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/page_preview.h"
#include "reports/report_engine.h"
#include "reports/report_page_source.h"
#include "reports/report_pages.h"

namespace plenivar::reports {

// How far one arrow key scrolls.
inline constexpr int kPreviewScrollStep = 50;

class TfrmPreview : public ui::Form {
 public:
  explicit TfrmPreview(ui::Application& app);

  void FormShow(ui::Component& sender);
  void FormActivate(ui::Component& sender);
  void FormClose(ui::Component& sender, ui::CloseAction& action);
  void FormKeyDown(ui::Component& sender, int key, bool ctrl, bool shift, bool alt);
  // The arrow keys scroll the page; true when the key was one of them.
  bool CMDialogKey(int key);
  void bbPrevClick(ui::Component& sender);
  void bbNextClick(ui::Component& sender);
  void bbZoomOutClick(ui::Component& sender);
  void bbZoom100Click(ui::Component& sender);
  void bbZoomInClick(ui::Component& sender);
  void bbPrintClick(ui::Component& sender);
  void bbCloseClick(ui::Component& sender);

  // The pages shown; valid while the window is open.
  ReportPageSource& Source() { return source_; }
  // The report printer that laid the pages out prints them.
  void SetPrinter(ReportPrinter* printer) { printer_ = printer; }
  ui::PagePreview& Preview() const { return *QRPreview1_; }

 private:
  void UpdateIndicator();
  void SetPage(int page);
  void SetZoomButtons(ui::Button& current);
  void LayOut();

  ReportPageSource source_;
  ReportPrinter* printer_ = nullptr;
  ui::Panel* panel_ = nullptr;
  ui::Label* Label1_ = nullptr;
  ui::Button* bbPrev_ = nullptr;
  ui::Button* bbNext_ = nullptr;
  ui::Button* bbZoomOut_ = nullptr;
  ui::Button* bbZoom100_ = nullptr;
  ui::Button* bbZoomIn_ = nullptr;
  ui::Button* bbPrint_ = nullptr;
  ui::Button* bbClose_ = nullptr;
  ui::PagePreview* QRPreview1_ = nullptr;
};

// The report engine's preview hook: shows `document`, laid out by `printer`,
// in `preview` modally and returns when the window has closed.
void ShowPreview(TfrmPreview& preview, const ReportDocument& document, ReportPrinter& printer);

}  // namespace plenivar::reports
