#include "update/web_dl_progress.h"

#include <algorithm>
#include <array>

#include "platform/application.h"

namespace plenivar {

namespace {

ui::Label& AddLabel(ui::Form& form, const char* name, int top, int height) {
  auto& label = form.Add<ui::Label>(nullptr, name);
  label.SetBounds(2, top, 268, height);
  label.SetAlignment(ui::Alignment::Center);
  return label;
}

}  // namespace

TWebDlProgress::TWebDlProgress(ui::Application& app)
    : ui::Form(app, "frmWebDlProgress"),
      pbarProgress(Add<TProgressBar>(nullptr, "pbarProgress")),
      lblDownloading(AddLabel(*this, "lblDownloading", 10, 18)),
      lblProgress(AddLabel(*this, "lblProgress", 60, 22)),
      btnCancel(Add<ui::Button>(nullptr, "btnCancel", "&Cancel")) {
  SetCaption("Download Progress");
  SetBorder(ui::FormBorder::Dialog);
  SetBounds(0, 0, 272, 123);
  pbarProgress.SetBounds(36, 40, 200, 14);
  pbarProgress.SetRange(0, 100);
  pbarProgress.SetTabOrder(0);
  pbarProgress.SetLabelledBy({&lblDownloading});
  btnCancel.SetBounds(102, 94, 68, 22);
  btnCancel.SetTabStop(true);
  btnCancel.SetTabOrder(1);
  btnCancel.OnClick = [this](ui::Component&) { btnCancelClick(); };
}

void TWebDlProgress::btnCancelClick() {
  cancelled_ = true;
  if (OnCancel) OnCancel();
}

std::optional<std::string> SafeFileName(std::string_view proposed) {
  const std::size_t cut = proposed.find_last_of("/\\:");
  std::string name(cut == std::string_view::npos ? proposed : proposed.substr(cut + 1));
  // Not a hidden file: ".bashrc" is offered as "bashrc".
  name.erase(0, name.find_first_not_of('.'));
  // Windows drops trailing dots and blanks, so "run.exe." would be run.exe.
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty() || name.size() > 200 || name.front() == ' ') return std::nullopt;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f ||
        std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
      return std::nullopt;
  // The device names stand for a device whatever their extension.
  std::string stem = name.substr(0, name.find('.'));
  for (char& c : stem)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  static constexpr std::array<std::string_view, 22> kDevices = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return std::nullopt;
  return name;
}

}  // namespace plenivar
