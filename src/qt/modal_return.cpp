#include "qt/modal_return.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define PLENIVAR_HAS_XCB 1
#endif

namespace plenivar::qt {

namespace {

// The modal window the user cannot reach, if there is one.
void BringBackMinimisedModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isMinimized()) return;
  // Restored as it was before, maximised if it was.
  modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
  modal->show();
  modal->raise();
  modal->activateWindow();
}

#ifdef PLENIVAR_HAS_XCB
constexpr int kXiButtonPress = 4;  // XI_ButtonPress of XInput 2

// On X, Qt drops a click or key on a blocked window and hands its focus to the
// modal window, which waits in vain while it is minimised: the raw events tell.
// (Not the focus alone: the window manager hands it on when it minimises.)
bool IsPressOnX(const QByteArray& eventType, const void* message) {
  if (eventType != "xcb_generic_event_t") return false;
  const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
  // Qt takes the pointer's events through the X Input extension.
  if (type == XCB_GE_GENERIC)
    return static_cast<const xcb_ge_generic_event_t*>(message)->event_type == kXiButtonPress;
  return type == XCB_BUTTON_PRESS || type == XCB_KEY_PRESS;
}
#endif

// Watches the application's windows; it goes with the application.
class ModalWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit ModalWatch(QObject* application) : QObject(application) {
    application->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

 protected:
  // Activation of a blocked window, where the platform tells of it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      QWidget* modal = QApplication::activeModalWidget();
      if (window->isWindow() && modal && window != modal) BringBackMinimisedModal();
    }
    return false;
  }
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
#ifdef PLENIVAR_HAS_XCB
    if (IsPressOnX(eventType, message)) BringBackMinimisedModal();
#else
    (void)eventType;
    (void)message;
#endif
    return false;
  }
};

}  // namespace

void KeepModalWindowsInReach() {
  static QPointer<ModalWatch> watch;
  if (!watch && qApp) watch = new ModalWatch(qApp);
}

}  // namespace plenivar::qt
