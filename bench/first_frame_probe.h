#pragma once
// Watches for the first paint of the window named `windowName`; once that
// frame is drawn, writes the peak resident memory in KiB to stdout and ends
// the process at once.
#include <sys/resource.h>
#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace plenivar::bench {

class FirstFrameProbe : public QObject {
 public:
  explicit FirstFrameProbe(const char* windowName) : windowName_(windowName) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || reported_ || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window()->objectName() != windowName_) return false;
    reported_ = true;
    // After the paint in progress has reached the screen.
    QTimer::singleShot(0, [] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("%ld\n", usage.ru_maxrss);
      std::fflush(stdout);
      _exit(0);
    });
    return false;
  }

 private:
  QString windowName_;
  bool reported_ = false;
};

}  // namespace plenivar::bench
