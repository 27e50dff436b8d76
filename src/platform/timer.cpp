/*
 * Stores a timer's interval and enabled flag, tells the form of each real change, and passes ticks
 * to OnTimer while enabled.
 */
#include "platform/timer.h"

#include "platform/form.h"

namespace plenivar::ui {

void Timer::SetInterval(int milliseconds) {
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  form_.NotifyTimerChanged(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  form_.NotifyTimerChanged(*this);
}

void Timer::Fire() {
  if (enabled_ && OnTimer) OnTimer(*this);
}

}  // namespace plenivar::ui
