// The Reset button's menu: the page showing, or every calculator, to the zero
// or the sample values.
#include "app/main_window.h"

namespace plenivar {

void TfrmMain::ResetThisCalculator(ui::Component& sender) {
  // Every reset leaves the page as it is, so the page showing names one calculator.
  if (CalculatorPage* calculator = FindCalculator(nbkMain_->ActivePageName()))
    calculator->Reset(sender);
}

void TfrmMain::mnuResetThisZeroClick(ui::Component& sender) {
  state_.ValueSet = 0;
  ResetThisCalculator(sender);
}

void TfrmMain::mnuResetSamplesClick(ui::Component& sender) {
  state_.ValueSet = 1;
  ResetThisCalculator(sender);
}

void TfrmMain::mnuResetAllZeroClick(ui::Component& sender) {
  ResetAllToZero(sender);
}

void TfrmMain::mnuResetAllSamplesClick(ui::Component& sender) {
  ResetAllToSamples(sender);
}

}  // namespace plenivar
