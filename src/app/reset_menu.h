#pragma once
// The Reset button's menu: the page showing, or every calculator, to the zero
// or the sample values.
#include "app/command_group.h"
#include "platform/component.h"

namespace plenivar {

class ResetMenu : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  void mnuResetThisZeroClick(ui::Component& sender);
  void mnuResetAllZeroClick(ui::Component& sender);
  void mnuResetSamplesClick(ui::Component& sender);
  void mnuResetAllSamplesClick(ui::Component& sender);

  // Every calculator to its zero values, the preferred values cleared.
  void ResetAllToZero(ui::Component& sender);
  void ResetAllToSamples(ui::Component& sender);
  // The page showing to the value set ValueSet names.
  void ResetThisCalculator(ui::Component& sender);
};

}  // namespace plenivar
