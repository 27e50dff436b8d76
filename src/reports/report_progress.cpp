/*
 * Shows a small window telling which page of a report is being laid out or printed. Begin resets
 * the state and shows the window, Page records each page but redraws only when the refresh
 * interval has passed, and End draws a page still unshown and closes the window. Page and End do
 * nothing unless Begin came first.
 */
#include "reports/report_progress.h"

#include "platform/application.h"
#include "platform/services.h"

namespace plenivar::reports {

ReportProgressForm::ReportProgressForm(ui::Application& app)
    : ui::Form(app, "frmReportProgress"),
      lblProgress(Add<ui::Label>(nullptr, "lblProgress")),
      pbProgress(Add<ui::ProgressBar>(nullptr, "pbProgress")) {
  SetBorder(ui::FormBorder::Dialog);
  SetBounds(0, 0, 300, 84);
  SetFont(ui::Font{11, false, false});
  lblProgress.SetBounds(8, 16, 284, 18);
  lblProgress.SetAlignment(ui::Alignment::Center);
  pbProgress.SetBounds(30, 46, 240, 14);
  pbProgress.SetRange(0, 100);
}

std::string ProgressMessage(ReportPhase phase, const std::string& title, int page) {
  std::string text = phase == ReportPhase::Printing ? "Printing page " : "Preparing page ";
  text += std::to_string(page);
  if (!title.empty()) text += " " + title;
  return text;
}

ReportProgress::ReportProgress(ui::Application& app) : form_(app) {}

void ReportProgress::Begin(ReportPhase phase, const std::string& caption, const std::string& title,
                           int pageCount) {
  phase_ = phase;
  title_ = title;
  pageCount_ = pageCount;
  // Page 1 is on the label from the start, so a one-page phase needs no further redraw in End.
  page_ = shownPage_ = 1;
  form_.SetCaption(caption);
  form_.lblProgress.SetCaption(ProgressMessage(phase, title, 1));
  form_.pbProgress.SetPosition(0);
  // A count of 0 means the total is unknown, and the bar stays hidden.
  form_.pbProgress.SetVisible(pageCount > 0);
  form_.App().GetServices().Show(form_);
  showing_ = true;
  form_.App().GetServices().UpdateWindows();
  // Taken after the window is shown, so the first interval does not include the time spent showing
  // it.
  refreshed_ = now();
}

void ReportProgress::Page(int page) {
  if (!showing_) return;
  page_ = page;
  // With the 60 ms interval, a page arriving 20 ms after the last redraw is only remembered in
  // page_; one arriving at 60 ms is drawn.
  if (now() - refreshed_ >= kRefreshInterval) Refresh();
}

void ReportProgress::Refresh() {
  shownPage_ = page_;
  form_.lblProgress.SetCaption(ProgressMessage(phase_, title_, page_));
  // The test also guards the division. Multiplying first keeps the integer result useful: page 3
  // of 8 gives 300 / 8 = 37, where 3 / 8 would give 0.
  if (pageCount_ > 0) form_.pbProgress.SetPosition(page_ * 100 / pageCount_);
  form_.App().GetServices().UpdateWindows();
  refreshed_ = now();
}

void ReportProgress::End() {
  if (!showing_) return;
  // The phase's last page is shown before the window goes.
  if (page_ != shownPage_) Refresh();
  // Cleared before closing, so a late Page or a second End returns at once.
  showing_ = false;
  // The window may have been closed already while the phase ran.
  if (!form_.IsClosed()) form_.Close();
}

}  // namespace plenivar::reports
