#pragma once
// The application object: title, the exception and hint hooks, the cursor,
// the program's folder and the dispatcher through which every event runs.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace plenivar::ui {

class Control;
class Services;

enum class Cursor { Default, HourGlass };

using ExceptionHandler = std::function<void(Component* sender, std::exception_ptr error)>;

class Application {
 public:
  Application(Services& services, std::string exePath);

  Services& GetServices() const { return services_; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& ExeName() const { return exePath_; }
  // The folder of the executable, with a trailing separator.
  std::string ExeFolder() const;
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
  // The delay before a control's hint pops up.
  int HintPause() const { return hintPause_; }
  void SetHintPause(int milliseconds);
  std::function<void(int milliseconds)> OnHintPauseChanged;

  // Runs an event's work; an error escaping it goes to the exception handler
  // and the event is abandoned. Nothing escapes the dispatcher.
  void Dispatch(Component* sender, const std::function<void()>& work);
  void HandleException(Component* sender, std::exception_ptr error);
  void SetExceptionHandler(ExceptionHandler handler) { onException_ = std::move(handler); }
  const ExceptionHandler& GetExceptionHandler() const { return onException_; }

  // Hints: the hint of the control under the pointer.
  const std::string& CurrentHint() const { return hint_; }
  void SetCurrentHint(const std::string& hint);
  std::function<void()> OnHint;
  // "short|long": the long part is the text after the first "|", else the whole hint.
  static std::string LongHint(const std::string& hint);
  static std::string ShortHint(const std::string& hint);

  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor);
  std::function<void(Cursor)> OnCursorChanged;

  void ProcessMessages();
  // Ends the program: the event loop stops without closing the windows' questions.
  void Terminate();
  std::function<void()> OnTerminate;
  bool Terminated() const { return terminated_; }

 private:
  Services& services_;
  std::string exePath_;
  std::string title_;
  std::string helpFile_;
  std::string hint_;
  int hintPause_ = 500;
  Cursor cursor_ = Cursor::Default;
  bool terminated_ = false;
  ExceptionHandler onException_;
};

}  // namespace plenivar::ui
