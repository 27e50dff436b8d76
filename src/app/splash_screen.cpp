/*
 * Builds a small borderless window that stays on top, with a picture and three grey lines of text,
 * and closes it by timer. The constructor only prepares the timer; Program::Start enables it.
 */
#include "app/splash_screen.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "platform/basic_controls.h"

namespace plenivar {

TSplashScreen::TSplashScreen(ui::Application& app) : ui::Form(app, "SplashScreen") {
  SetBounds(0, 0, 313, 178);
  SetBorder(ui::FormBorder::None);
  SetStayOnTop(true);
  auto& frame = Add<ui::Panel>(this, "pnlFrame");
  frame.SetBounds(0, 0, 313, 178);
  frame.SetBevel(ui::Bevel::Lowered);
  frame.SetColor(ui::Color::White);
  Add<ui::Image>(&frame, "imgProgram", "program").SetBounds(6, 2, 300, 162);
  for (auto [name, text, left] :
       {std::tuple{"lblNotice", kMakerNotice, 6}, std::tuple{"lblRights", kRightsLine, 6},
        std::tuple{"lblVersion", kProgramVersion, 260}}) {
    // The rights line sits at 162, below the other two, which share 148. The name is a char
    // pointer, so it is made a std::string to compare text and not addresses.
    auto& label = Add<ui::Label>(&frame, name, text);
    label.SetFontColor(ui::Color::Gray);
    label.SetBounds(left, std::string(name) == "lblRights" ? 162 : 148, 250, 14);
  }
  timer1_ = &AddTimer("Timer1");
  timer1_->SetInterval(5000);
  timer1_->OnTimer = [this](ui::Component& s) { Timer1Timer(s); };
  OnClose = [this](ui::Form& s, ui::CloseAction& action) { FormClose(s, action); };
}

void TSplashScreen::Timer1Timer(ui::Component&) {
  // Stopped before closing, so the timer does not fire again.
  timer1_->SetEnabled(false);
  Close();
}

void TSplashScreen::FormClose(ui::Component&, ui::CloseAction& action) {
  action = ui::CloseAction::Free;
}

}  // namespace plenivar
