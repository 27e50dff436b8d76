/*
 * Runs event work behind one catch-all, so an exception ends in the installed handler, or in the
 * trace when there is none or the handler itself throws. It also holds the hint, hint pause,
 * cursor and terminated state; each setter stores the new value first and then calls its callback,
 * if one is set.
 */
#include "platform/application.h"

#include "platform/error_trace.h"
#include "platform/services.h"

namespace plenivar::ui {

Application::Application(Services& services, std::string exePath)
    : services_(services), exePath_(std::move(exePath)) {}

std::string Application::ExeFolder() const {
  auto slash = exePath_.find_last_of("/\\");
  // The separator stays on the result, so a file name can be appended directly: /opt/app/calc
  // gives /opt/app/.
  return slash == std::string::npos ? std::string("./") : exePath_.substr(0, slash + 1);
}

void Application::Dispatch(Component* sender, const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    HandleException(sender, std::current_exception());
  }
}

void Application::HandleException(Component* sender, std::exception_ptr error) {
  const std::string source = sender ? sender->Name() : std::string("the program");
  if (!onException_) {
    TraceError("an error in " + source + " reached no handler", error);
    return;
  }
  // The handler itself must not let anything escape into the event loop.
  try {
    onException_(sender, error);
  } catch (...) {
    TraceError("an error in " + source, error);
    TraceError("the exception handler failed on it", std::current_exception());
  }
}

void Application::SetHintPause(int milliseconds) {
  hintPause_ = milliseconds;
  if (OnHintPauseChanged) OnHintPauseChanged(milliseconds);
}

void Application::SetCurrentHint(const std::string& hint) {
  if (hint == hint_) return;
  // Stored before the call because OnHint carries no text, and a listener that sets the same hint
  // again then stops at the test above.
  hint_ = hint;
  if (OnHint) OnHint();
}

std::string Application::LongHint(const std::string& hint) {
  auto bar = hint.find('|');
  // For "Save|Saves the file" this gives "Saves the file" and ShortHint gives "Save"; without a
  // bar both return the whole text.
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

std::string Application::ShortHint(const std::string& hint) {
  auto bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

void Application::SetCursor(Cursor cursor) {
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  if (OnCursorChanged) OnCursorChanged(cursor);
}

void Application::ProcessMessages() {
  services_.ProcessMessages();
}

void Application::Terminate() {
  terminated_ = true;
  if (OnTerminate) OnTerminate();
}

}  // namespace plenivar::ui
