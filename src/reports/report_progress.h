#pragma once
// The report engine's progress window: while a report is laid out and while
// it is printed, a small window with the printer's progress caption says
// which page of which report is under way; it closes when the phase ends.
// The window is brought up to date at most every kRefreshInterval and once
// more at the end of each phase, not at every page.
#include <chrono>
#include <functional>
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
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kRefreshInterval = std::chrono::milliseconds(60);

  explicit ReportProgress(ui::Application& app);
  void Begin(ReportPhase phase, const std::string& caption, const std::string& title,
             int pageCount) override;
  void Page(int page) override;
  void End() override;
  const ReportProgressForm& Window() const { return form_; }
  // The time now; tests move it on by hand.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };

 private:
  void Refresh();

  ReportProgressForm form_;
  ReportPhase phase_ = ReportPhase::LayingOut;
  std::string title_;
  int pageCount_ = 0;
  int page_ = 1;
  int shownPage_ = 1;
  Clock::time_point refreshed_;
  bool showing_ = false;
};

}  // namespace plenivar::reports
