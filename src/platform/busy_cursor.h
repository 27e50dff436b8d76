#pragma once
// The cursor around a piece of work: the arrow again when the scope ends,
// however it ends, and with BusyCursor the hourglass until then.
#include "platform/application.h"

namespace plenivar::ui {

class ArrowCursorAfter {
 public:
  explicit ArrowCursorAfter(Application& app) : app_(app) {}
  ~ArrowCursorAfter() { app_.SetCursor(Cursor::Default); }
  ArrowCursorAfter(const ArrowCursorAfter&) = delete;
  ArrowCursorAfter& operator=(const ArrowCursorAfter&) = delete;

 private:
  Application& app_;
};

class BusyCursor : public ArrowCursorAfter {
 public:
  explicit BusyCursor(Application& app) : ArrowCursorAfter(app) {
    app.SetCursor(Cursor::HourGlass);
  }
};

}  // namespace plenivar::ui
