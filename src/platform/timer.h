#pragma once
#include "platform/component.h"

namespace plenivar::ui {

class Form;

// A timer fires OnTimer every interval while it is enabled.
class Timer : public Component {
 public:
  Timer(Form& form, std::string name) : Component(std::move(name)), form_(form) {}
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Called by the event loop when the interval has passed.
  void Fire();

  Event OnTimer;

 private:
  Form& form_;
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace plenivar::ui
