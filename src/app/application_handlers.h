#pragma once
// The application-wide error and hint handlers.
#include <exception>

#include "platform/component.h"

namespace plenivar {

class TfrmMain;

class ApplicationHandlers {
 public:
  explicit ApplicationHandlers(TfrmMain& main) : main_(main) {}

  // An error no handler caught: one of two fixed messages (or the document's
  // own), and after a math error the Amortization and Loan Spread pages repaired.
  void AppOnException(ui::Component* sender, std::exception_ptr error);
  // The status bar shows the long part of the current hint.
  void AppOnHint();

 private:
  TfrmMain& main_;
};

}  // namespace plenivar
