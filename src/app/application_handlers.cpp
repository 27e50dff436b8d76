#include "app/application_handlers.h"

#include <optional>
#include <string>

#include "app/main_window.h"
#include "calculators/amortization_page.h"
#include "calculators/loan_spread_page.h"
#include "finance/errors.h"
#include "platform/application.h"
#include "platform/error_trace.h"
#include "platform/file_error.h"
#include "platform/services.h"
#include "storage/document_file.h"

namespace plenivar {

namespace {

constexpr const char* kMathErrorText =
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.";
constexpr const char* kOtherErrorText = "An unidentified error has occurred.";
constexpr const char* kBadDocumentText = "This file is not a Plenivar document, or it is damaged.";

// The text for a document or a file that cannot be read or saved; nothing
// for other errors.
std::optional<std::string> DocumentErrorText(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const DocumentError& e) {
    if (e.Why() == DocumentError::Reason::Damaged) return kBadDocumentText;
    return e.what();
  } catch (const ui::FileError& e) {
    return e.what();
  } catch (...) {
  }
  return std::nullopt;
}

bool IsMathError(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const MathError&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

void ApplicationHandlers::AppOnException(ui::Component* sender, std::exception_ptr error) {
  ui::Component& source = sender ? *sender : static_cast<ui::Component&>(main_);
  if (!IsMathError(error)) {
    // A document or file that cannot be read or saved: the user is told what is wrong.
    // Any other error's own message goes to the trace, as the box does not say it.
    const std::optional<std::string> documentText = DocumentErrorText(error);
    if (!documentText) ui::TraceError("an unidentified error in " + source.Name(), error);
    main_.Services().ShowMessage(ui::MessageKind::Information, "Information",
                                 documentText.value_or(kOtherErrorText), ui::MessageButtons::Ok);
    return;
  }
  main_.Services().ShowMessage(ui::MessageKind::Information, "Information", kMathErrorText,
                               ui::MessageButtons::Ok);
  // The repairs below must not raise into the handler again: a second failure
  // only goes to the trace, so the user sees one message for one error.
  auto repair = [](auto&& step) {
    try {
      step();
    } catch (...) {
      ui::TraceError("repairing after a math error", std::current_exception());
    }
  };
  if (main_.Amortization().IsShowing()) repair([&] { main_.Amortization().ResetAmort(source); });
  if (main_.LoanSpread().IsShowing()) {
    repair([&] {
      main_.LoanSpread().edtLoan().SetAsFloat(100000);
      main_.LoanSpread().edtInterest().SetAsFloat(8.75);
      main_.LoanSpread().edtTerm().SetAsInteger(360);
      main_.LoanSpread().edtPayment().SetAsFloat(786.7);
      main_.SetFocus(main_.LoanSpread().edtLoan());
    });
  }
  repair([&] {
    main_.LoanSpread().CleanGrid();
    main_.LoanSpread().ChooseLoanSpreadCalculator(source);
  });
}

void ApplicationHandlers::AppOnHint() {
  main_.StatusBar1().SetSimpleText(ui::Application::LongHint(main_.App().CurrentHint()));
}

}  // namespace plenivar
