#pragma once
// The last trace of an error that no window can show: one line on the
// standard error stream, so that nothing is dropped without a word.
#include <exception>
#include <string>
#include <string_view>

namespace plenivar::ui {

// The error's own message, or a word on what kind of thing was thrown.
std::string ErrorText(std::exception_ptr error);
// Writes "plenivar: <context>: <message>".
void TraceError(std::string_view context, std::exception_ptr error);

}  // namespace plenivar::ui
