#pragma once
// The download progress window and the safe name of a downloaded file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/progress_bar.h"

namespace plenivar {

// A bar from Min to Max. The kit has no bar of its own: it shows as a label
// with the position in percent.
class TProgressBar : public ui::ProgressBar {
 public:
  using ui::ProgressBar::ProgressBar;
};

class TWebDlProgress : public ui::Form {
 public:
  explicit TWebDlProgress(ui::Application& app);

  TProgressBar& pbarProgress;
  ui::Label& lblDownloading;
  ui::Label& lblProgress;
  ui::Button& btnCancel;

  bool Cancelled() const { return cancelled_; }
  void btnCancelClick();
  // Aborts the request; set by the component that owns the window.
  std::function<void()> OnCancel;

 private:
  bool cancelled_ = false;
};

// The last path part of a name a web page proposes, when it is safe to create
// in a folder of ours: no separators, drive, device or only dots, and no
// leading dots, which would hide the file; else nothing.
std::optional<std::string> SafeFileName(std::string_view proposed);

}  // namespace plenivar
