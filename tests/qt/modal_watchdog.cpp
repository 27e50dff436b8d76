#include "modal_watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

namespace plenivar::testing {

ModalWatchdog::ModalWatchdog() {
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
  timer_.start();
}

ModalWatchdog::~ModalWatchdog() {
  timer_.stop();
}

void ModalWatchdog::Check() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) {
    last_ = nullptr;
    attempts_ = 0;
    lastExpected_ = false;
    return;
  }
  if (modal != last_) {
    last_ = modal;
    attempts_ = 0;
    lastExpected_ = expect && expect(*modal);
    if (lastExpected_) return;
    ++unexpected_;
    ADD_FAILURE() << "unexpected modal window: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"";
  } else if (lastExpected_) {
    return;  // an expected window is the test's to close
  }
  // Politely first; a window whose owner refuses to close is ended outright.
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (dialog && ++attempts_ > 3)
    dialog->QDialog::done(QDialog::Rejected);
  else if (dialog)
    dialog->reject();
  else
    modal->close();
}

}  // namespace plenivar::testing
