#pragma once
// Counts the paints a widget gets, and lets pending changes and their paints
// through; for the Qt layer's and the window's tests.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace plenivar::testing {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Every posted change, and the paints it asks for, done.
inline void SettlePaints() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(5);
  }
}

}  // namespace plenivar::testing
