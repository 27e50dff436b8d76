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
bool IsPressOnX(int type, const void* message) {
  // Qt takes the pointer's events through the X Input extension.
  if (type == XCB_GE_GENERIC)
    return static_cast<const xcb_ge_generic_event_t*>(message)->event_type == kXiButtonPress;
  return type == XCB_BUTTON_PRESS || type == XCB_KEY_PRESS;
}

// The window manager moving the focus itself, neither a grab's coming and going
// nor the focus following the pointer.
bool IsFocusMove(const xcb_focus_in_event_t& event) {
  return (event.mode == XCB_NOTIFY_MODE_NORMAL || event.mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
         event.detail != XCB_NOTIFY_DETAIL_POINTER && event.detail != XCB_NOTIFY_DETAIL_INFERIOR;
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
    if (eventType != "xcb_generic_event_t") return false;
    const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
    if (IsPressOnX(type, message)) BringBackMinimisedModal();
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) FocusMoved(type, message);
#else
    (void)eventType;
    (void)message;
#endif
    return false;
  }

 private:
#ifdef PLENIVAR_HAS_XCB
  // The window manager activating a blocked window (Alt-Tab, a taskbar) gives
  // it the focus, which Qt passes on by asking for the modal window's
  // activation: in vain while it is minimised. The focus the window manager
  // hands on from the modal window as it minimises it is no such activation.
  void FocusMoved(int type, const void* message) {
    const auto& event = *static_cast<const xcb_focus_in_event_t*>(message);
    if (!IsFocusMove(event)) return;
    if (type == XCB_FOCUS_OUT) {
      focusLeft_ = event.event;
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && event.event != modal->internalWinId() && focusLeft_ != modal->internalWinId())
      BringBackMinimisedModal();
  }

  WId focusLeft_ = 0;  // the program's window that last lost the focus
#endif
};

}  // namespace

void KeepModalWindowsInReach() {
  static QPointer<ModalWatch> watch;
  if (!watch && qApp) watch = new ModalWatch(qApp);
}

}  // namespace plenivar::qt
