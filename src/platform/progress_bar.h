#pragma once
#include "platform/control.h"

namespace plenivar::ui {

// A bar filled by the share of its position between its minimum and maximum.
class ProgressBar : public Control {
 public:
  ProgressBar(Form& form, Control* parent, std::string name)
      : Control(form, parent, std::move(name), ControlKind::ProgressBar) {}
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  // Kept within the range.
  void SetPosition(int position);

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace plenivar::ui
