/*
 * Turns a caught exception of any type into text and writes it as one line to standard error.
 */
#include "platform/error_trace.h"

#include <iostream>

namespace plenivar::ui {

std::string ErrorText(std::exception_ptr error) {
  // std::rethrow_exception must not be given a null pointer, so that case is answered first.
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of no known type";
  }
}

void TraceError(std::string_view context, std::exception_ptr error) {
  std::cerr << "plenivar: " << context << ": " << ErrorText(error) << std::endl;
}

}  // namespace plenivar::ui
