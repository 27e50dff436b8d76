#pragma once
// The pocket calculator of the button bar: four functions, result unused.
#include <string>

#include "platform/basic_controls.h"
#include "platform/form.h"

namespace plenivar {

class PopupCalculator : public ui::Form {
 public:
  explicit PopupCalculator(ui::Application& app);
  // The keys: digits, ".", "+", "-", "*", "/", "=", "C" and "<" (backspace).
  void Press(char key);
  // The keyboard's keys for the buttons: digits, the decimal separator, the
  // four operators, "=" and Enter, Backspace, and Escape for "C".
  bool KeyPress(char32_t ch);

 private:
  void Apply();
  ui::Label* display_ = nullptr;
  std::string entry_ = "0";
  double accumulator_ = 0;
  char pending_ = 0;
  bool fresh_ = true;
  bool failed_ = false;
};

}  // namespace plenivar
