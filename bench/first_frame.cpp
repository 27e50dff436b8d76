// Started by the start-up benchmark: the program ("program"), a bare Qt
// Widgets window of the main window's size ("bare"), or that window with one
// line of text, which sets up the fonts as any window with text does
// ("text"). Once the main window's
// first frame is drawn it writes its peak resident memory in KiB to stdout and
// ends at once.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "qt/run_program.h"

namespace {

class FirstFrame : public QObject {
 public:
  explicit FirstFrame(const char* windowName) : windowName_(windowName) {}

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

}  // namespace

int main(int argc, char** argv) {
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  const bool bare = text || (argc > 1 && std::strcmp(argv[1], "bare") == 0);
  QApplication qapp(argc, argv);
  FirstFrame probe(bare ? "bare" : "frmMain");
  qapp.installEventFilter(&probe);
  if (!bare) return plenivar::qt::RunProgram();
  QWidget window;
  window.setObjectName("bare");
  window.setFixedSize(611, 451);
  if (text) (new QLabel(QStringLiteral("Plenivar"), &window))->move(10, 10);
  window.show();
  return QApplication::exec();
}
