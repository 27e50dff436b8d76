#include "qt/modal_return.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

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

// Activation of a blocked window, where the platform tells of it.
class ActivationWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      QWidget* modal = QApplication::activeModalWidget();
      if (window->isWindow() && modal && window != modal) BringBackMinimisedModal();
    }
    return false;
  }
};

#ifdef PLENIVAR_HAS_XCB
// On X, Qt drops a click or key on a blocked window and hands its focus to the
// modal window, which waits in vain while it is minimised: the raw events tell.
// (Not the focus alone: the window manager hands it on when it minimises.)
class XcbClickWatch : public QAbstractNativeEventFilter {
 public:
  static constexpr int kXiButtonPress = 4;  // XI_ButtonPress of XInput 2

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    // Qt takes the pointer's events through the X Input extension.
    const bool inputEvent =
        type == XCB_GE_GENERIC &&
        static_cast<const xcb_ge_generic_event_t*>(message)->event_type == kXiButtonPress;
    if (type == XCB_BUTTON_PRESS || type == XCB_KEY_PRESS || inputEvent) BringBackMinimisedModal();
    return false;
  }
};
#endif

}  // namespace

void KeepModalWindowsInReach() {
  static bool installed = false;
  if (installed || !qApp) return;
  installed = true;
  qApp->installEventFilter(new ActivationWatch);
#ifdef PLENIVAR_HAS_XCB
  qApp->installNativeEventFilter(new XcbClickWatch);
#endif
}

}  // namespace plenivar::qt
