// Started by the start-up benchmark: the program, until the main window's
// first frame is drawn; then it writes its peak resident memory in KiB to
// stdout and ends at once.
#include <QApplication>

#include "first_frame_probe.h"
#include "qt/run_program.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  plenivar::bench::FirstFrameProbe probe("frmMain");
  qapp.installEventFilter(&probe);
  return plenivar::qt::RunProgram();
}
