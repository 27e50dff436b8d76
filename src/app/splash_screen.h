#pragma once
#include "platform/form.h"

namespace plenivar {

// Shown while the program starts; closes itself when its timer fires.
class TSplashScreen : public ui::Form {
 public:
  explicit TSplashScreen(ui::Application& app);
  ui::Timer& Timer1() const { return *timer1_; }
  void Timer1Timer(ui::Component& sender);
  void FormClose(ui::Component& sender, ui::CloseAction& action);

 private:
  ui::Timer* timer1_ = nullptr;
};

}  // namespace plenivar
