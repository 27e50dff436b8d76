#pragma once
// The report engine's progress window: while a report is laid out and while
// it is printed, a small window with the printer's progress caption says
// which page of which report is under way; it closes when the phase ends.
#include <string>

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/progress_bar.h"
#include "reports/report_engine.h"

namespace plenivar::reports {

class ReportProgressForm : public ui::Form {
 public:
  explicit ReportProgressForm(ui::Application& app);
  ui::Label& lblProgress;
  // The share of the pages printed; hidden while laying out, when the count is not known.
  ui::ProgressBar& pbProgress;
};

// "Preparing page 2 of Results", "Printing page 2 of Results"; a report
// without a title names the page only.
std::string ProgressMessage(ReportPhase phase, const std::string& title, int page);

class ReportProgress : public ReportProgressDisplay {
 public:
  explicit ReportProgress(ui::Application& app);
  void Begin(ReportPhase phase, const std::string& caption, const std::string& title,
             int pageCount) override;
  void Page(int page) override;
  void End() override;
  const ReportProgressForm& Window() const { return form_; }

 private:
  ReportProgressForm form_;
  ReportPhase phase_ = ReportPhase::LayingOut;
  std::string title_;
  int pageCount_ = 0;
  bool showing_ = false;
};

}  // namespace plenivar::reports
