#pragma once
// What the amortization schedule needs from the window that shows it.
#include <string>

namespace plenivar {

// Shown when an extra-payment operation names a payment outside the schedule.
// Breaks are LF CR, as in all of the program's multi-line messages.
inline constexpr char kExtraPaymentMessage[] =
    "Cannot calculate results of extra payments without new figures.\n\r\n\r"
    "Please use the edit boxes and radio buttons to\n\r"
    "indicate the amount of your extra payments.";

// Implemented by the main window; the schedule keeps no window of its own.
class MortgageHost {
 public:
  virtual ~MortgageHost() = default;
  // An information box with one OK button.
  virtual void ShowExtraPaymentMessage(const std::string& text) = 0;
  // Repaints the panel of extra-payment buttons when it is visible.
  virtual void RepaintRemoveExtraPanelIfVisible() = 0;
};

}  // namespace plenivar
