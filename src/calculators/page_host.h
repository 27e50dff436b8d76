#pragma once
// What a calculator page may ask of the main window that holds it. Pages never
// include the main window; it hands them this interface.
#include <string>

#include "platform/application.h"
#include "platform/services.h"

namespace plenivar {

class PageHost {
 public:
  virtual ~PageHost() = default;
  // The print switch: the Print button and the File menu's Print entry.
  virtual void AllowPrinting(ui::Component& sender) = 0;
  virtual void DisallowPrinting(ui::Component& sender) = 0;
  // Repaints the main window at once.
  virtual void RepaintMainWindow() = 0;
  virtual ui::Application& App() = 0;
  // The folder of the program, with a trailing separator; PLVR.INI lies there.
  virtual const std::string& ProgramFolder() const = 0;
  ui::Services& Services() { return App().GetServices(); }
};

}  // namespace plenivar
