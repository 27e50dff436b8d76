/*
 * Keeps position_ between min_ and max_: SetRange clamps it again and SetPosition clamps its
 * input.
 */
#include "platform/progress_bar.h"

#include <algorithm>

namespace plenivar::ui {

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  // A max below min is raised to it, since std::clamp needs ordered bounds.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed(Property::Text);
}

void ProgressBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed(Property::Text);
}

}  // namespace plenivar::ui
