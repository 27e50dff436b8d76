#pragma once
// Fails a test instead of letting it hang when a modal window opens that the
// test did not expect: every few milliseconds of event-loop time it looks for
// an active modal widget, records a failure and closes it.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace plenivar::testing {

class ModalWatchdog {
 public:
  ModalWatchdog();
  ~ModalWatchdog();
  ModalWatchdog(const ModalWatchdog&) = delete;
  ModalWatchdog& operator=(const ModalWatchdog&) = delete;

  // A test that opens a modal window on purpose answers it here; returning
  // true means the window was expected (and is being dealt with).
  std::function<bool(QWidget& modal)> expect;
  int Unexpected() const { return unexpected_; }

 private:
  void Check();

  QTimer timer_;
  QPointer<QWidget> last_;
  int attempts_ = 0;
  bool lastExpected_ = false;
  int unexpected_ = 0;
};

}  // namespace plenivar::testing
