/*
 * Runs a four-function calculator in a dialog. Mouse clicks and typed characters are both reduced
 * to one-character keys and end in Press, which edits the text in entry_. A sign key makes Apply
 * combine that text with accumulator_ under the sign pressed before it, held in pending_. Sums
 * thus run from left to right without precedence: after C, 2 + 3 * 4 = gives 20. Once failed_ is
 * set, keys other than C do nothing.
 */
#include "app/popup_calculator.h"

#include <charconv>
#include <cmath>

#include "platform/button.h"
#include "platform/number_format.h"
#include "platform/regional_settings.h"

namespace plenivar {

namespace {
struct Key {
  const char* caption;
  const char* hint;  // what a sign does, for the tooltip and screen readers
};
constexpr Key kKeys[] = {{"7", ""},
                         {"8", ""},
                         {"9", ""},
                         {"/", "Divide"},
                         {"C", "Clear"},
                         {"4", ""},
                         {"5", ""},
                         {"6", ""},
                         {"*", "Multiply"},
                         {"<", "Backspace"},
                         {"1", ""},
                         {"2", ""},
                         {"3", ""},
                         {"-", "Subtract"},
                         {"=", "Equals"},
                         {"0", ""},
                         {".", "Decimal point"},
                         {"+", "Add"}};
}  // namespace

PopupCalculator::PopupCalculator(ui::Application& app) : ui::Form(app, "dlgCalculator") {
  SetCaption("Popup Calculator");
  SetBounds(0, 0, 400, 250);
  SetBorder(ui::FormBorder::Dialog);
  display_ = &Add<ui::Label>(this, "lblCalculatorDisplay", "0");
  display_->SetBounds(10, 10, 380, 30);
  display_->SetAlignment(ui::Alignment::Right);
  display_->SetFont({18, true, false});
  display_->SetColor(ui::Color::White);
  int index = 0;
  for (const Key& key : kKeys) {
    auto& button =
        Add<ui::Button>(this, std::string("btnKey") + std::to_string(index), key.caption);
    // Five keys to a row. Index 13, the minus key, is in column 3 of row 2: left 10 + 3 * 76 =
    // 238, top 50 + 2 * 48 = 146.
    button.SetBounds(10 + (index % 5) * 76, 50 + (index / 5) * 48, 70, 40);
    button.SetTabOrder(index);
    button.SetHint(key.hint);
    // The caption's first character doubles as the key code, so changing a caption here changes
    // what Press receives.
    char k = key.caption[0];
    button.OnClick = [this, k](ui::Component&) { Press(k); };
    ++index;
  }
  OnKeyPress = [this](ui::Form&, char32_t ch) { return KeyPress(ch); };
}

bool PopupCalculator::KeyPress(char32_t ch) {
  char key = 0;
  if ((ch >= U'0' && ch <= U'9') || ch == U'+' || ch == U'-' || ch == U'*' || ch == U'/' ||
      ch == U'=')
    key = static_cast<char>(ch);
  else if (ch == U'.' ||
           ch == static_cast<unsigned char>(ui::CurrentRegionalSettings().decimalSeparator))
    key = '.';
  else if (ch == U'\r')
    key = '=';
  else if (ch == U'\b')
    key = '<';
  else if (ch == U'\x1b')
    key = 'C';
  // A character without a key leaves the calculator's state untouched.
  if (key == 0) return false;
  Press(key);
  return true;
}

void PopupCalculator::Apply() {
  double value = 0;
  // from_chars ignores the locale and expects ".", which is why entry_ never takes the regional
  // separator.
  std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
  switch (pending_) {
    case '+':
      accumulator_ += value;
      break;
    case '-':
      accumulator_ -= value;
      break;
    case '*':
      accumulator_ *= value;
      break;
    case '/':
      if (value == 0)
        failed_ = true;
      else
        accumulator_ /= value;
      break;
    default:
      // With no sign pending, the entry starts a new calculation and replaces the old total.
      accumulator_ = value;
  }
  if (!std::isfinite(accumulator_)) failed_ = true;
}

void PopupCalculator::Press(char key) {
  if (key == 'C') {
    entry_.assign(1, '0');
    accumulator_ = 0;
    pending_ = 0;
    fresh_ = true;
    failed_ = false;
  } else if (failed_) {
    return;
  } else if ((key >= '0' && key <= '9') || key == '.') {
    // After a result or sign the next digit replaces the shown number; a leading point becomes
    // "0.".
    if (fresh_) {
      entry_.clear();
      if (key == '.') entry_.push_back('0');
    }
    fresh_ = false;
    if (key == '.' && entry_.find('.') != std::string::npos) return;
    if (entry_ == "0" && key != '.') entry_.clear();
    // The limit of 15 counts the point as well; further characters are dropped.
    if (entry_.size() < 15) entry_ += key;
  } else if (key == '<') {
    // A result cannot be shortened digit by digit: backspace turns it into 0.
    if (!fresh_ && entry_.size() > 1)
      entry_.pop_back();
    else
      entry_.assign(1, '0');
  } else {
    // Must run before pending_ changes, because it applies the previous sign.
    Apply();
    pending_ = key == '=' ? 0 : key;
    ui::RegionalSettings plain;  // the display keeps its own "." text for entry
    entry_ = ui::FormatGeneral(accumulator_, 15, plain);
    fresh_ = true;
  }
  // Works on a copy, so the regional separator reaches only the display.
  std::string shown = failed_ ? std::string("Error") : entry_;
  for (char& c : shown)
    if (c == '.') c = ui::CurrentRegionalSettings().decimalSeparator;
  display_->SetCaption(shown);
}

}  // namespace plenivar
