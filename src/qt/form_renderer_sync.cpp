// Model to widget: each property change shown on the control's widget.
#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"
#include "qt/adapters/control_adapter.h"
#include "qt/form_renderer.h"
#include "qt/form_renderer_host.h"
#include "qt/form_renderer_sync_scope.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

// Brings a widget fully in step with its control: first the properties all kinds share, then those
// the kind's adapter lists. Each goes through Sync, so a control without a widget is passed over.
void FormRenderer::SyncAll(ui::Control& control) {
  using P = ui::Property;
  for (P p :
       {P::Caption, P::Bounds, P::Font, P::Color, P::Enabled, P::Hint, P::TabStop, P::Visible})
    Sync(control, p);
  for (P p : AdapterOf(control.Kind()).OwnProperties()) Sync(control, p);
}

void FormRenderer::ControlChanged(ui::Control& control, ui::Property property) {
  if (detached_) return;
  // Focus makes no widget here. During a user event (dispatching_ above 0) the move is only noted,
  // and RunUserEvent settles the focus afterwards.
  if (property == ui::Property::Focus) {
    if (&control != userSender_) selectOnFocusSync_ = true;
    if (dispatching_ == 0) SyncFocus();
    return;
  }
  // No widget means the control's page has not been shown yet. The change can be dropped, because
  // the kit keeps the state and the page is built from it later.
  if (!EnsureWidget(control) && &control != &form_) return;
  Sync(control, property);
}

void FormRenderer::Sync(ui::Control& control, ui::Property property) {
  QWidget* widget = WidgetOf(control);
  if (!widget) return;
  // Both guards are needed: the blocker silences this widget alone, while signals from its parts,
  // such as a combo box's line edit, still arrive and must be recognised by syncing_.
  SyncScope scope(*this);
  QSignalBlocker block(widget);
  const ControlAdapter& adapter = AdapterOf(control.Kind());
  switch (property) {
    case ui::Property::Caption:
      adapter.SyncCaption(control, *widget, *host_);
      SyncAccessible(control);
      break;
    case ui::Property::TabStop:
      SyncFocusPolicy(control);
      ScheduleTabOrder();
      break;
    case ui::Property::TabOrder:
      ScheduleTabOrder();
      break;
    case ui::Property::Bounds:
      SyncGeometry(control);
      break;
    case ui::Property::Hint:
      SyncToolTip(control);
      SyncAccessible(control);
      break;
    case ui::Property::Focus:
      SyncFocus();
      break;
    default:
      adapter.Sync(control, *widget, property, *host_);
      break;
  }
}

void FormRenderer::SyncWindowState() {
  const bool maximized = form_.State() == ui::WindowState::Maximized;
  // Maximised wins over the border: a form that is not Sizeable is fixed while normal, but its
  // limits are lifted while it fills the screen.
  const bool fixed = form_.Border() != ui::FormBorder::Sizeable && !maximized;
  window_->layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize
                                             : QLayout::SetDefaultConstraint);
  if (!fixed) {
    client_->setMinimumSize(1, 1);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A fixed size leaves its bounds on the window too, which the window
    // manager would keep it within.
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  // Comes after the limits are lifted, since Qt would clamp a new size to the old ones.
  SyncGeometry(form_);
  const Qt::WindowStates states = window_->windowState();
  // Changes the maximised bit alone, so a minimised window stays minimised.
  window_->setWindowState(maximized ? states | Qt::WindowMaximized : states & ~Qt::WindowMaximized);
}

void FormRenderer::PaintWindowNow() {
  if (!window_ || !window_->isVisible()) return;
  // A window just shown is drawn once the window system has mapped it: wait
  // for that (for a moment at most), so that it is on screen before the
  // caller goes on with its work. A window seen before (now minimised, say)
  // is not waited for.
  QWindow* handle = window_->windowHandle();
  if (handle && !handle->isExposed() && !everExposed_) {
    // The events run below may destroy the window, and its handle with it; the loop therefore
    // tests window before it touches handle.
    QPointer<QWidget> window = window_;
    bool waited = false;
    QTimer limit;
    limit.setSingleShot(true);
    // The timeout also wakes processEvents, which with WaitForMoreEvents would otherwise sleep on
    // when nothing else arrives.
    QObject::connect(&limit, &QTimer::timeout, [&waited] { waited = true; });
    limit.start(kExposeWait);
    while (window && !handle->isExposed() && !waited)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                      QEventLoop::WaitForMoreEvents);
    if (!window) return;
  }
  // Stays set from here on, so later calls paint without waiting.
  if (handle && handle->isExposed()) everExposed_ = true;
  // repaint draws before it returns; update would only queue the drawing.
  window_->repaint();
}

void FormRenderer::SyncGeometry(ui::Control& control) {
  if (QWidget* widget = WidgetOf(control)) AdapterOf(control.Kind()).SyncGeometry(control, *widget);
}

void FormRenderer::SyncFocusPolicy(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (!widget) return;
  // The kit's answer comes first; the adapter chooses a policy only for a control that can take
  // the focus.
  if (!control.TakesFocus())
    widget->setFocusPolicy(Qt::NoFocus);
  else
    AdapterOf(control.Kind()).SyncFocusPolicy(control, *widget);
}

void FormRenderer::SyncToolTip(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  // Qt passes a tooltip request from a widget without a tip to its parent, so a tip on the form
  // would appear over its controls too.
  if (!widget || &control == &form_) return;
  widget->setToolTip(control.ShowHint() ? ToQString(ui::Application::ShortHint(control.Hint()))
                                        : QString());
}

}  // namespace plenivar::qt
