/*
 * Shows one kit form as Qt widgets and carries events between the two. BuildWindow makes the
 * window, menus, widgets, timers and tab order; controls on a notebook page wait until BuildPage
 * runs for that page. Qt events come in through eventFilter, and work on the form goes through
 * RunUserEvent, which then brings the focus back in line. widgets_ leads from a control to its
 * widget, controls_ from a widget back to its control. Such work may close the form, so code that
 * goes on afterwards tests detached_ first.
 */
#include "qt/form_renderer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/application.h"
#include "platform/button.h"
#include "qt/accessible_widgets.h"
#include "qt/adapters/control_adapter.h"
#include "qt/control_widgets.h"
#include "qt/deferred_icon.h"
#include "qt/form_renderer_host.h"
#include "qt/form_renderer_sync_scope.h"
#include "qt/menu_binder.h"
#include "qt/palette_colors.h"
#include "qt/picture_field_edit.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// The busy cursor is application-wide; every renderer installs the same hook.
void ApplyCursor(ui::Cursor cursor) {
  // Qt keeps override cursors on a stack, and this flag holds the depth added here at one:
  // HourGlass twice pushes once, and a single Default then brings the old cursor back.
  static bool overridden = false;
  if (cursor == ui::Cursor::HourGlass && !overridden) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    overridden = true;
  } else if (cursor == ui::Cursor::Default && overridden) {
    QApplication::restoreOverrideCursor();
    overridden = false;
  }
}

// Qt's tooltips wait as long as the kit's hint pause says.
class HintPauseStyle : public QProxyStyle {
 public:
  explicit HintPauseStyle(const QString& base) : QProxyStyle(base) {}
  int pause = 500;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return pause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  // Every menu bar makes an overflow button whose arrow is seldom shown.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    // The deferred icon must ask the base style. Asked through this proxy, the same pixmap would
    // come back here and yield another deferred icon, without end.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return DeferredStandardIcon(baseStyle(), which, widget);
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

void ApplyHintPause(int milliseconds) {
  // The first call wraps the running style, found by its name, and QApplication then owns the
  // wrapper. Later calls find it by the cast and just change its pause.
  auto* style = dynamic_cast<HintPauseStyle*>(QApplication::style());
  if (!style) {
    style = new HintPauseStyle(QApplication::style()->name());
    QApplication::setStyle(style);
  }
  style->pause = milliseconds;
}

// Sizeable adds no hints, so the window manager gives its usual frame. Without border icons the
// buttons are taken off but the title stays. A form with no border skips that step, which would
// otherwise ask for a title bar again.
Qt::WindowFlags WindowFlagsOf(const ui::Form& form, FormRenderer::Mode mode) {
  Qt::WindowFlags flags = mode == FormRenderer::Mode::Dialog ? Qt::Dialog : Qt::Window;
  switch (form.Border()) {
    case ui::FormBorder::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case ui::FormBorder::Single:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
      break;
    case ui::FormBorder::Dialog:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
      break;
    case ui::FormBorder::Sizeable:
      break;
  }
  if (!form.BorderIcons() && form.Border() != ui::FormBorder::None)
    flags = (flags & ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)) |
            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.StayOnTop()) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

bool IsUserFocusReason(Qt::FocusReason reason) {
  // Menus, popups, message boxes and window switches are not focus moves.
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    // setFocus() called from code carries this reason by default, so such a move reaches the form
    // too.
    case Qt::OtherFocusReason:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The observer is set last, when the window and its widgets exist. The two application hooks are
// free functions that hold no renderer, so those set by the first renderer also serve later ones
// and stay valid after it is gone.
FormRenderer::FormRenderer(ui::Form& form, Mode mode)
    : form_(form),
      mode_(mode),
      menus_(std::make_unique<MenuBinder>(
          [this](ui::MenuItem& item) { RunUserEvent(&item, [&item] { item.Click(); }); },
          [this](ui::MenuItem& item) { form_.App().SetCurrentHint(item.Hint()); })),
      host_(std::make_unique<Host>(*this)) {
  InstallAccessibleFactory();
  ApplyHintPause(form_.App().HintPause());
  if (!form_.App().OnHintPauseChanged) form_.App().OnHintPauseChanged = &ApplyHintPause;
  BuildWindow();
  if (!form_.App().OnCursorChanged) form_.App().OnCursorChanged = &ApplyCursor;
  form_.SetObserver(this);
}

// The observer is cleared only if it is still this renderer, as another may have taken its place.
// The window has no Qt parent, so it is deleted here; if it is already gone the pointer is null
// and delete does nothing.
FormRenderer::~FormRenderer() {
  if (!detached_ && form_.Observer() == this) form_.SetObserver(nullptr);
  menus_->Detach();
  delete window_.data();
}

QDialog* FormRenderer::Dialog() const {
  return qobject_cast<QDialog*>(window_.data());
}

void FormRenderer::BuildWindow() {
  SyncScope scope(*this);
  const Qt::WindowFlags flags = WindowFlagsOf(form_, mode_);
  if (mode_ == Mode::Dialog) {
    auto* dialog = new FormDialog(flags);
    dialog->setModal(true);
    dialog->closeRequest = [this] { return CloseRequested(); };
    window_ = dialog;
  } else {
    auto* window = new FormWindow(flags);
    window->closeRequest = [this] { return CloseRequested(); };
    window_ = window;
  }
  window_->setObjectName(ToQString(form_.Name()));
  window_->setWindowTitle(ToQString(form_.Caption()));
  window_->setFont(KitFont(form_.GetFont()));
  window_->installEventFilter(this);

  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (ui::Menu* main = form_.MainMenu()) {
    menuBar_ = menus_->BuildMenuBar(*main, window_);
    layout->setMenuBar(menuBar_);
  }
  client_ = new QWidget(window_);
  client_->setObjectName(QStringLiteral("clientArea"));
  client_->setFocusPolicy(Qt::NoFocus);
  client_->installEventFilter(this);
  layout->addWidget(client_);
  // The form's own widget is the client area, while events on either the client area or the window
  // lead back to the form.
  widgets_[&form_] = client_;
  controls_.insert(client_, &form_);
  controls_.insert(window_, &form_);
  if (form_.Border() == ui::FormBorder::Sizeable) {
    client_->setMinimumSize(1, 1);
    // The form's height leaves out the menu bar: a client height of 400 with a bar of 22 makes a
    // window of 422.
    window_->resize(form_.ClientWidth(),
                    form_.ClientHeight() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
  }
  SyncWindowState();
  ApplyColors(*client_, form_);

  for (const auto& menu : form_.Menus())
    if (menu.get() != form_.MainMenu()) menus_->PopupOf(*menu, window_);

  for (const auto& control : form_.Controls()) EnsureWidget(*control);
  // A second pass over all controls, because one linked while it was being made may refer to
  // another that had no widget yet.
  LinkWidgets();
  for (const auto& timer : form_.Timers()) TimerChanged(*timer);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window_);
  // With this context F1 works wherever the focus is in the window.
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, this, [this] {
    RunUserEvent(&form_, [this] {
      if (form_.OnHelpKey) form_.OnHelpKey(form_);
    });
  });
  ApplyTabOrder();
}

// Asked for a parent, it makes that parent's widget first, so a chain of containers is built from
// the outside in. A parent without a widget hands its children to the client area.
QWidget* FormRenderer::ContainerOf(ui::Control* control) {
  if (!control) return client_;
  QWidget* widget = EnsureWidget(*control);
  return widget ? widget : client_;
}

// The search starts at the parent, so a page does not wait for itself. With page B inside page A
// and neither built, a field on B gets A; once A is built it gets B.
ui::Control* FormRenderer::WaitingPageOf(const ui::Control& control) const {
  ui::Control* waiting = nullptr;
  for (ui::Control* c = control.Parent(); c; c = c->Parent())
    if (c->Kind() == ui::ControlKind::Page && c->Parent() &&
        c->Parent()->Kind() == ui::ControlKind::Notebook && !builtPages_.count(c))
      waiting = c;  // the outermost
  return waiting;
}

void FormRenderer::BuildPage(ui::Control& page) {
  // The page is marked before its children are made, since EnsureWidget refuses a control whose
  // page is missing from builtPages_. A second call finds the mark and does nothing.
  if (!builtPages_.insert(&page).second) return;
  SyncScope scope(*this);
  auto within = [&page](const ui::Control& control) {
    for (const ui::Control* c = control.Parent(); c; c = c->Parent())
      if (c == &page) return true;
    return false;
  };
  // Controls on another unbuilt page inside this one get null from EnsureWidget and go on waiting.
  for (const auto& control : form_.Controls())
    if (within(*control)) EnsureWidget(*control);
  // Labels elsewhere may caption a field of this page.
  LinkWidgets();
  // A pass already queued will take in the new widgets.
  if (!tabOrderPending_) ApplyTabOrder();
}

void FormRenderer::LinkWidgets() {
  for (const auto& control : form_.Controls())
    if (QWidget* widget = WidgetOf(*control))
      AdapterOf(control->Kind()).Link(*control, *widget, *host_);
}

QWidget* FormRenderer::RealizeWidget(ui::Control& control) {
  // Waiting pages are built from the outermost inwards. BuildPage marks one on each round, so the
  // loop ends.
  while (ui::Control* page = WaitingPageOf(control)) {
    if (!EnsureWidget(*page)) return nullptr;
    BuildPage(*page);
  }
  return EnsureWidget(control);
}

// Gives the control's widget, making it on first use. The result is null while a page around it
// waits, or when its adapter says it has no widget, so callers must test it.
QWidget* FormRenderer::EnsureWidget(ui::Control& control) {
  if (auto it = widgets_.find(&control); it != widgets_.end()) return it->second;
  if (WaitingPageOf(control)) return nullptr;
  const ControlAdapter& adapter = AdapterOf(control.Kind());
  if (!adapter.HasWidget(control)) return nullptr;
  QWidget* parent = ContainerOf(control.Parent());
  SyncScope scope(*this);
  QWidget* widget = adapter.Create(control, parent, *host_);
  widget->setObjectName(ToQString(control.Name()));
  Track(widget, control);
  // Stored before SyncAll and Link, so that WidgetOf already finds the widget while they run.
  widgets_[&control] = widget;
  SyncAll(control);
  adapter.Link(control, *widget, *host_);
  return widget;
}

void FormRenderer::Track(QWidget* widget, ui::Control& control) {
  // Several widgets may lead to one control, as a grid's view and its viewport do; widgets_ keeps
  // just the main one.
  controls_.insert(widget, &control);
  widget->installEventFilter(this);
  // The pointer serves merely as a key here. Without the removal, a new widget at the same address
  // could be taken for the old control's.
  QObject::connect(widget, &QObject::destroyed, this, [this, widget] { controls_.remove(widget); });
}

QWidget* FormRenderer::WidgetOf(const ui::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

ui::Control* FormRenderer::ControlOf(const QObject* object) const {
  return controls_.value(object, nullptr);
}

QTimer* FormRenderer::TimerOf(const ui::Timer& timer) const {
  auto it = timers_.find(&timer);
  return it == timers_.end() ? nullptr : it->second;
}

QWidget* FormRenderer::FocusWidgetOf(ui::Control& control) const {
  if (&control == &form_) return client_;
  QWidget* widget = WidgetOf(control);
  return widget ? AdapterOf(control.Kind()).FocusWidget(control, *widget) : nullptr;
}

void FormRenderer::SyncFocus() {
  // Both flags are cleared first, so a request that arrives during this call can queue another
  // pass.
  focusSyncPending_ = false;
  const bool select = selectOnFocusSync_;
  selectOnFocusSync_ = false;
  if (detached_ || !window_) return;
  ui::Control* active = form_.ActiveControl();
  // A field on a page not shown yet gets its widgets with the page.
  if (active) RealizeWidget(*active);
  QWidget* target = active ? FocusWidgetOf(*active) : client_;
  if (!target) target = client_;
  // A bar button the keyboard reached holds the focus, and says so to a
  // reader, without becoming a tab stop or taking the focus on a click.
  if (keyboardReached_ && keyboardReached_ != target)
    if (ui::Control* left = ControlOf(std::exchange(keyboardReached_, nullptr)))
      SyncFocusPolicy(*left);
  // The widget keeps the Tab policy while it holds the focus; the next pass with another target
  // restores the policy through SyncFocusPolicy.
  if (active && !active->TakesFocus() && target->focusPolicy() == Qt::NoFocus) {
    target->setFocusPolicy(Qt::TabFocus);
    keyboardReached_ = target;
  }
  if (QWidget* old = window_->focusWidget(); old != target) {
    // In a window that is not active (a message box is closing) the old field
    // gets no focus-out, and would keep showing its selection.
    if (auto* edit = qobject_cast<PictureFieldEdit*>(old)) edit->deselect();
    SyncScope scope(*this);
    target->setFocus(Qt::OtherFocusReason);
  }
  if (select) SelectIfField(target);
}

void FormRenderer::SelectIfField(QWidget* widget) {
  // As a masked edit does when it is entered by the keyboard or from code.
  if (auto* edit = qobject_cast<PictureFieldEdit*>(widget)) edit->selectAll();
}

void FormRenderer::ScheduleTabOrder() {
  // Several changes in a row share one queued pass.
  if (tabOrderPending_) return;
  tabOrderPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { ApplyTabOrder(); }, Qt::QueuedConnection);
}

void FormRenderer::ApplyTabOrder() {
  tabOrderPending_ = false;
  if (detached_) return;
  // The kit's order: the children of each container by TabOrder, depth first.
  std::vector<QWidget*> chain;
  // A container's children come right after it: with panel P at 0 holding X, and field Y at 1, the
  // order is P, X, Y, as far as their adapters add stops. The sort is stable, so equal TabOrders
  // keep the order of Children(). A child without a widget is still walked into.
  std::function<void(const ui::Control&)> walk = [&](const ui::Control& container) {
    std::vector<ui::Control*> children = container.Children();
    std::stable_sort(
        children.begin(), children.end(),
        [](const ui::Control* a, const ui::Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (ui::Control* child : children) {
      if (QWidget* widget = WidgetOf(*child))
        AdapterOf(child->Kind()).AddTabStops(*child, *widget, chain);
      walk(*child);
    }
  };
  walk(form_);
  // Qt wants the pairs in sequence: a, b, c is set as (a, b) and then (b, c).
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QTimer* FormRenderer::EnsureTimer(ui::Timer& timer) {
  if (QTimer* existing = TimerOf(timer)) return existing;
  // The QTimer is a child of the renderer and dies with it. Its callback holds the kit's timer by
  // reference, so it must be stopped before that timer goes, which Detach does.
  auto* qtimer = new QTimer(this);
  qtimer->setObjectName(ToQString(timer.Name()));
  QObject::connect(qtimer, &QTimer::timeout, this,
                   [this, &timer] { RunUserEvent(&timer, [&timer] { timer.Fire(); }); });
  timers_[&timer] = qtimer;
  return qtimer;
}

void FormRenderer::MenuChanged(ui::MenuItem& item) {
  if (!detached_) menus_->Changed(item);
}

void FormRenderer::TimerChanged(ui::Timer& timer) {
  if (detached_) return;
  QTimer* qtimer = EnsureTimer(timer);
  qtimer->setInterval(timer.Interval());
  // A QTimer with interval 0 fires on every pass of the event loop, so 0 counts as switched off
  // here. Calling start() on a running timer begins its wait anew.
  if (timer.Enabled() && timer.Interval() > 0)
    qtimer->start();
  else
    qtimer->stop();
}

// Runs work through the application's Dispatch, then puts the focus where the form wants it. Calls
// nest when a handler sets off another event: dispatching_ goes 1, 2 and back to 1, and the
// outermost call, back at 0, tends the focus. On a detached renderer the work is not run at all.
void FormRenderer::RunUserEvent(ui::Component* sender, const std::function<void()>& work,
                                FocusSync focus) {
  if (detached_) return;
  QPointer<FormRenderer> alive(this);
  ++dispatching_;
  ui::Component* outerSender = userSender_;
  userSender_ = sender;
  form_.App().Dispatch(sender, work);
  // The work may have destroyed this renderer, so no member may be touched before this test.
  if (!alive) return;
  userSender_ = outerSender;
  --dispatching_;
  if (detached_ || dispatching_ > 0) return;
  // The focus never rests on nothing, nor on a bare page, while the window shows.
  if (shown_ && !form_.IsClosed()) {
    // This counts as a dispatch too, so events that EnsureFocus sets off return at the test above
    // and leave the focus to this call.
    ++dispatching_;
    form_.App().Dispatch(&form_, [this] { form_.EnsureFocus(); });
    if (!alive) return;
    --dispatching_;
    if (detached_) return;
  }
  if (focus == FocusSync::Now) {
    SyncFocus();
  } else if (!focusSyncPending_) {
    // Not inside the focus event being delivered: after it.
    focusSyncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { SyncFocus(); }, Qt::QueuedConnection);
  }
}

// The walk goes from the inside out and stops at the nearest container under the pointer. With
// none there, the hint is emptied.
void FormRenderer::HintForLeave(ui::Control& control) {
  // Back over the container: its hint, as if the pointer had just entered it.
  for (ui::Control* c = control.Parent(); c; c = c->Parent()) {
    QWidget* widget = WidgetOf(*c);
    if (widget && widget->underMouse()) {
      form_.App().SetCurrentHint(c->Hint());
      return;
    }
  }
  form_.App().SetCurrentHint("");
}

void FormRenderer::OpenPopupMenu(const QPoint& globalPos) {
  ui::Menu* popup = form_.PopupMenu();
  if (!popup || !popup->AutoPopup()) return;
  // popup() returns at once; a chosen item comes back later through the callback given to the
  // MenuBinder.
  if (QMenu* menu = menus_->PopupOf(*popup, window_)) menu->popup(globalPos);
}

bool FormRenderer::CloseRequested() {
  // A close that goes through reaches FormClosed, which detaches, so detached_ is the answer. A
  // form that refuses leaves it false and the window stays.
  RunUserEvent(&form_, [this] { form_.Close(); });
  return detached_;
}

void FormRenderer::FocusEntered(QObject* watched, const QFocusEvent& focus) {
  if (focus.reason() == Qt::ActiveWindowFocusReason && !focusSyncPending_) {
    // Back from a message box or another window: Qt's focus may be an old one.
    focusSyncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { SyncFocus(); }, Qt::QueuedConnection);
  }
  if (!IsUserFocusReason(focus.reason())) return;
  ui::Control* control = ControlOf(watched);
  if (!control || control == &form_) return;
  RunUserEvent(
      control, [this, control] { form_.SetFocus(*control); }, FocusSync::Later);
  // Entered by the keyboard: the whole text, even if the exit just run rewrote it.
  if (!detached_ && focus.reason() != Qt::MouseFocusReason && form_.ActiveControl() == control)
    SelectIfField(static_cast<QWidget*>(watched));
}

void FormRenderer::PointerCrossed(QObject* watched, bool entered) {
  ui::Control* control = ControlOf(watched);
  // An inner widget that is tracked, such as a grid's viewport, sends Enter and Leave as well.
  // Counting the main widget alone keeps one crossing from running the handlers twice.
  if (!control || control == &form_ || WidgetOf(*control) != watched) return;
  if (entered) {
    SyncToolTip(*control);
    // Set before OnMouseEnter runs, so a hint that the handler sets is not overwritten.
    form_.App().SetCurrentHint(control->Hint());
    if (control->OnMouseEnter)
      RunUserEvent(control, [control] { control->OnMouseEnter(*control); });
    return;
  }
  if (control->OnMouseLeave) RunUserEvent(control, [control] { control->OnMouseLeave(*control); });
  if (!detached_) HintForLeave(*control);
}

// True swallows the event, false lets it go on to the widget. Most cases just inform the form and
// end at the false below; mouse events return the adapter's answer.
bool FormRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      // A focus move made while syncing_ is set is the renderer's own and must not come back to
      // the form as the user's.
      if (!syncing_) FocusEntered(watched, *static_cast<QFocusEvent*>(event));
      break;
    case QEvent::Enter:
    case QEvent::Leave:
      PointerCrossed(watched, event->type() == QEvent::Enter);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      ui::Control* control = ControlOf(watched);
      auto* widget = qobject_cast<QWidget*>(watched);
      return control && widget &&
             AdapterOf(control->Kind())
                 .MouseEvent(*control, *widget, *static_cast<QMouseEvent*>(event), *host_);
    }
    case QEvent::ContextMenu: {
      if (watched != client_) break;  // reached here from any widget that did not take it
      OpenPopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    case QEvent::ShortcutOverride:
      // Taken here, the key comes as a key press instead of a menu bar's
      // accelerator or Qt's own mnemonic.
      if (watched == KeyTarget() && TakesAccelerator(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (watched == KeyTarget()) return KeyPressed(watched, *static_cast<QKeyEvent*>(event));
      break;
    case QEvent::WindowActivate:
      if (watched != window_) break;
      // Activation runs the form's code, which may close it; hence the tests before its state is
      // read.
      RunUserEvent(&form_, [this] { form_.Activate(); });
      // A maximised form is maximised again on each activation, even after
      // the user restored it with the window manager.
      if (!detached_ && window_ && form_.State() == ui::WindowState::Maximized &&
          !window_->isMaximized())
        SyncWindowState();
      break;
    case QEvent::Resize:
      // A maximised window's size is the screen's: the form learns it.
      if (watched == client_ && form_.State() == ui::WindowState::Maximized) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        RunUserEvent(&form_, [this, size] { form_.Resized(size.width(), size.height()); });
      }
      break;
    default:
      break;
  }
  return false;
}

namespace {

// Qt reports Shift+Tab as Key_Backtab. Both become Tab, and the Shift flag that the callers pass
// along keeps them apart. Return and the keypad's Enter become one key, and keys not listed become
// Other.
int KitKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp:
      return ui::Key::PageUp;
    case Qt::Key_PageDown:
      return ui::Key::PageDown;
    case Qt::Key_Home:
      return ui::Key::Home;
    case Qt::Key_End:
      return ui::Key::End;
    case Qt::Key_Left:
      return ui::Key::Left;
    case Qt::Key_Right:
      return ui::Key::Right;
    case Qt::Key_Up:
      return ui::Key::Up;
    case Qt::Key_Down:
      return ui::Key::Down;
    case Qt::Key_F6:
      return ui::Key::F6;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return ui::Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ui::Key::Enter;
    case Qt::Key_Space:
      return ui::Key::Space;
    case Qt::Key_Escape:
      return ui::Key::Escape;
    default:
      return ui::Key::Other;
  }
}

}  // namespace

QObject* FormRenderer::KeyTarget() const {
  // A key press climbs from the focus widget to its parents; the form sees it
  // once, at the first widget of ours on that way.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    // The focus may lie in another window, such as a dialog; the search then ends and the form's
    // own window is the target.
    if (w->window() != window_) break;
    if (controls_.contains(w)) return w;
  }
  return window_.data();
}

bool FormRenderer::FormFocusKey(const QKeyEvent& key) {
  const int kitKey = KitKey(key.key());
  const ui::Control* active = form_.ActiveControl();
  // F6 goes to the form from anywhere. Other keys go there when the active control is one that
  // does not take the focus, such as a bar button reached by the keyboard.
  if (kitKey != ui::Key::F6 && (!active || active->TakesFocus())) return false;
  const Qt::KeyboardModifiers mods = key.modifiers();
  bool used = false;
  // The answer comes back through a reference to a local, so the work must run before RunUserEvent
  // returns. If the renderer is detached the work does not run and the answer stays false.
  RunUserEvent(&form_, [this, kitKey, mods, &used] {
    used = form_.OnFocusKey(form_, kitKey, mods.testFlag(Qt::ControlModifier),
                            mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::AltModifier));
  });
  return used;
}

void FormRenderer::DropDownMenu(ui::Button& button) {
  auto* tool = qobject_cast<QToolButton*>(WidgetOf(button));
  // The cast gives null both for a button without a widget and for one shown by another kind of
  // widget.
  if (!tool || !tool->menu() || detached_) return;
  // After the key's own event: the menu runs an event loop of its own.
  QPointer<QToolButton> target(tool);
  QMetaObject::invokeMethod(
      this,
      [target] {
        // The button may be gone or hidden by the time the queued call runs.
        if (target && target->isVisible()) target->showMenu();
      },
      Qt::QueuedConnection);
}

// Returns true for the arrows whether or not OnKeyDown is set. The range test relies on the four
// arrows filling ui::Key from Left to Down without a gap.
bool FormRenderer::FormKeyDown(const QKeyEvent& key) {
  const int kitKey = KitKey(key.key());
  const Qt::KeyboardModifiers mods = key.modifiers();
  RunUserEvent(&form_, [this, kitKey, mods] {
    if (form_.OnKeyDown)
      form_.OnKeyDown(form_, kitKey, mods.testFlag(Qt::ControlModifier),
                      mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::AltModifier));
  });
  // The arrows scroll instead of moving the focus; every other key goes on.
  return kitKey >= ui::Key::Left && kitKey <= ui::Key::Down;
}

void FormRenderer::CenterOnScreen() {
  if (!window_) return;
  window_->adjustSize();
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QSize size = window_->frameGeometry().size();
  // On a free area of 1920 by 1040 at (0, 0) the centre is (959, 519), so a window of 400 by 300
  // goes to (759, 369).
  window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void FormRenderer::Show() {
  if (detached_ || !window_) return;
  // Centred on the first showing alone, so a window shown again stays where the user left it.
  if (!shown_) {
    CenterOnScreen();
    shown_ = true;
  }
  window_->show();
  if (form_.OnShow) RunUserEvent(&form_, [this] { form_.OnShow(form_); });
  // OnShow may have closed the form or chosen a control itself; otherwise SelectNext picks one.
  if (!detached_ && !form_.ActiveControl())
    RunUserEvent(&form_, [this] { form_.SelectNext(true); });
}

void FormRenderer::ExecModal() {
  QDialog* dialog = Dialog();
  if (!dialog || detached_) return;
  CenterOnScreen();
  // Set before OnShow although the dialog is not visible yet: RunUserEvent calls EnsureFocus only
  // once shown_ is true, and exec() shows the dialog further down.
  shown_ = true;
  if (form_.OnShow) RunUserEvent(&form_, [this] { form_.OnShow(form_); });
  // If OnShow closed the form, its dialog has been ended and marked for deletion, so exec() must
  // not start.
  if (detached_) return;
  if (!form_.ActiveControl()) RunUserEvent(&form_, [this] { form_.SelectNext(true); });
  if (detached_) return;
  // Blocks in an event loop of its own until the dialog ends, which FormClosed brings about
  // through done().
  dialog->exec();
}

void FormRenderer::BringToFront() {
  if (!window_) return;
  // show() by itself would leave a minimised window minimised.
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void FormRenderer::FormClosed() {
  if (detached_) return;
  QPointer<QWidget> window = window_;
  // Done before the window closes, so the events that closing sets off no longer reach the form.
  Detach();
  if (window) {
    if (auto* dialog = qobject_cast<FormDialog*>(window.data())) {
      // Without this, done() would ask the kit again instead of ending the dialog.
      dialog->allowClose = true;
      dialog->done(QDialog::Rejected);
    } else if (auto* top = qobject_cast<FormWindow*>(window.data())) {
      top->allowClose = true;
      top->close();
    }
    // Inside the close box's own event the window is hidden when it returns.
    window->deleteLater();
  }
  // Comes last: no member is used after it, whatever the callback does with the renderer.
  if (onFormClosed) onFormClosed();
}

// Must run while the form's controls still exist, because Detach reads their kinds. The callback
// is dropped without being called, and the maps are emptied before the window goes, as they hold
// pointers to those controls.
void FormRenderer::FormDestroyed() {
  Detach();
  onFormClosed = nullptr;
  controls_.clear();
  widgets_.clear();
  delete window_.data();
}

void FormRenderer::Detach() {
  // Set first, so whatever the steps below set off finds the renderer already detached.
  detached_ = true;
  if (form_.Observer() == this) form_.SetObserver(nullptr);
  menus_->Detach();
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
  // After FormClosed the widgets live on until deleteLater() takes effect, so the adapters cut
  // them from the kit now.
  for (auto& [control, widget] : widgets_) AdapterOf(control->Kind()).Detach(*widget);
}

}  // namespace plenivar::qt
