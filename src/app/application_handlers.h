#pragma once
// The application-wide error and hint handlers.
#include <exception>

#include "app/command_group.h"
#include "platform/component.h"

namespace plenivar {

class ApplicationHandlers : public CommandGroup {
 public:
  using CommandGroup::CommandGroup;

  // An error no handler caught: one of two fixed messages (or the document's
  // own), and after a math error the Amortization and Loan Spread pages repaired.
  void AppOnException(ui::Component* sender, std::exception_ptr error);
  // The status bar shows the long part of the current hint.
  void AppOnHint();
};

}  // namespace plenivar
