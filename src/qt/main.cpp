// The program's entry: the Qt application, then the program's run in it.
#include <QApplication>

#include "qt/run_program.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  return plenivar::qt::RunProgram();
}
