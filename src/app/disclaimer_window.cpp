#include "app/disclaimer_window.h"

#include "platform/basic_controls.h"
#include "platform/button.h"

namespace plenivar {

TfrmDisclaim::TfrmDisclaim(ui::Application& app) : ui::Form(app, "frmDisclaim") {
  SetCaption("Disclaimer");
  SetBounds(0, 0, 224, 165);
  SetBorder(ui::FormBorder::Dialog);
  SetBorderIcons(false);
  auto& panel = Add<ui::Panel>(this, "pnlDisclaimer");
  panel.SetBounds(4, 4, 216, 124);
  panel.SetBevel(ui::Bevel::Lowered);
  panel.SetColor(ui::Color::White);
  constexpr const char* kLines[] = {
      "NOTE:  While effort was made to ensure the accuracy of these calculations,",
      ("there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this "
       "information to your particular financial question."),
      "Please consult your own financial advisor before making any financial decision."};
  constexpr int kTops[] = {4, 34, 88};
  constexpr int kHeights[] = {28, 52, 32};
  for (int i = 0; i < 3; ++i) {
    auto& label = Add<ui::Label>(&panel, "lblDisclaimer" + std::to_string(i + 1), kLines[i]);
    label.SetBounds(4, kTops[i], 208, kHeights[i]);
    label.SetAlignment(ui::Alignment::Center);
    label.SetWordWrap(true);
  }
  auto& close = Add<ui::Button>(this, "btnClose", " &OK");
  close.SetBounds(74, 134, 75, 25);
  close.SetHint("Close Disclaimer window.");
  close.OnClick = [this](ui::Component& s) { BtnCloseClick(s); };
}

void TfrmDisclaim::BtnCloseClick(ui::Component&) {
  Close();
}

}  // namespace plenivar
