#pragma once
// The Qt layer: FormRenderer draws one kit form as Qt widgets and keeps them in
// step with it; QtServices (qt_services.h) provides the operating system's part.
//
// The kit holds all state and rules; the renderer only shows the state and
// forwards the user's actions. Every widget's objectName is its control's
// name, and a label's buddy is the field it captions. Model changes reach the
// widgets with their signals blocked and under a "syncing" guard, so they never
// come back as user events; every user event runs in the kit's dispatcher, so
// no exception crosses Qt's event loop.
//
// What differs between kinds of control (the widget made, how a property
// shows on it, the input it answers) is the kind's adapter's
// (qt/adapters/control_adapter.h); the renderer does what they share.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/form.h"

class QDialog;
class QFocusEvent;
class QKeyEvent;
class QMenuBar;
class QTimer;
class QWidget;

namespace plenivar::qt {

class MenuBinder;

class FormRenderer : public QObject, public ui::FormObserver {
  Q_OBJECT

 public:
  enum class Mode {
    Window,  // a top-level window: the main window, a splash
    Dialog   // a modal dialog
  };

  // Builds the widgets of the controls the form holds now, those of a
  // notebook's page when the page is first shown (controls added later are
  // built when they first change), and becomes the form's observer.
  explicit FormRenderer(ui::Form& form, Mode mode = Mode::Window);
  ~FormRenderer() override;

  // Shows the window, centred on the screen the first time; runs the form's
  // OnShow; the first tab stop takes the focus if the form has none.
  void Show();
  // Dialog mode: shows the dialog and returns when the form has closed.
  void ExecModal();
  void CenterOnScreen();
  // Restores a minimised window and brings it to the front (the single-instance request).
  void BringToFront();

  ui::Form& GetForm() const { return form_; }
  // The top-level widget; null once the form has closed and the widgets are gone.
  QWidget* Window() const { return window_; }
  QDialog* Dialog() const;
  QWidget* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* WidgetOf(const ui::Control& control) const;
  ui::Control* ControlOf(const QObject* object) const;
  QTimer* TimerOf(const ui::Timer& timer) const;

  // Once the form has closed the renderer lets go of it (the owner may free it
  // right away) and deletes its widgets on the next turn of the event loop; a
  // form destroyed while shown takes its widgets with it.
  bool Detached() const { return detached_; }
  std::function<void()> onFormClosed;

  // ui::FormObserver
  void ControlChanged(ui::Control& control, ui::Property property) override;
  void MenuChanged(ui::MenuItem& item) override;
  void TimerChanged(ui::Timer& timer) override;
  void FormClosed() override;
  // The widgets go at once, before the controls they show.
  void FormDestroyed() override;
  void DropDownMenu(ui::Button& button) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class SyncScope;
  class Host;
  enum class FocusSync { Now, Later };

  void BuildWindow();
  // The control's widget, made now unless its page has not been shown yet.
  QWidget* EnsureWidget(ui::Control& control);
  // The control's widget, made now with the pages it lies on.
  QWidget* RealizeWidget(ui::Control& control);
  // The page of a notebook whose widgets wait until it is first shown.
  ui::Control* WaitingPageOf(const ui::Control& control) const;
  void BuildPage(ui::Control& page);
  // Ties each made widget to the others (a label to its field).
  void LinkWidgets();
  QWidget* ContainerOf(ui::Control* control);
  void Track(QWidget* widget, ui::Control& control);
  void SyncAll(ui::Control& control);
  void Sync(ui::Control& control, ui::Property property);
  void SyncGeometry(ui::Control& control);
  // A form of fixed size keeps its bounds; a maximised one fills the screen.
  void SyncWindowState();
  void SyncFocusPolicy(ui::Control& control);
  void SyncToolTip(ui::Control& control);
  void SyncAccessible(ui::Control& control);
  QString AccessibleNameOf(const ui::Control& control) const;
  QString UnqualifiedNameOf(const ui::Control& control) const;
  void SyncFocus();
  // Draws the whole window now, as soon as it can be seen.
  void PaintWindowNow();
  static constexpr int kExposeWait = 500;  // ms
  QWidget* FocusWidgetOf(ui::Control& control) const;
  void ScheduleTabOrder();
  void ApplyTabOrder();
  QTimer* EnsureTimer(ui::Timer& timer);

  // Runs a user's action in the kit's dispatcher, then lets the kit's focus win.
  void RunUserEvent(ui::Component* sender, const std::function<void()>& work,
                    FocusSync focus = FocusSync::Now);
  void FocusEntered(QObject* watched, const QFocusEvent& focus);
  // The pointer entered or left a control's widget: its hint and mouse events.
  void PointerCrossed(QObject* watched, bool entered);
  void HintForLeave(ui::Control& control);
  void OpenPopupMenu(const QPoint& globalPos);
  // Key presses reach the form's OnKeyPress and OnKeyDown before its controls.
  QObject* KeyTarget() const;
  bool FormKeyDown(const QKeyEvent& key);
  // F6 and the keys of a button bar the keyboard reached (form's OnFocusKey).
  bool FormFocusKey(const QKeyEvent& key);
  // The keyboard's own ways through the controls (form_renderer_keys.cpp):
  // accelerators, Ctrl+Tab through a tab row, typed characters for the form,
  // and the keys a control's adapter answers. True when the key was used.
  bool KeyPressed(QObject* watched, const QKeyEvent& key);
  bool FormKeyPress(const QKeyEvent& key);
  // Whether a control of the showing page takes this accelerator, before the menu bar.
  bool TakesAccelerator(const QKeyEvent& key) const;
  struct Accelerator {
    ui::Control* control = nullptr;
    int item = -1;  // the item of a radio group, the page of a notebook
  };
  Accelerator AcceleratorOf(const QKeyEvent& key) const;
  void RunAccelerator(const Accelerator& accelerator);
  bool StepTabRow(ui::Control& from, const QKeyEvent& key);
  void SelectIfField(QWidget* widget);
  bool CloseRequested();
  void Detach();

  ui::Form& form_;
  Mode mode_;
  QPointer<QWidget> window_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuBinder> menus_;
  std::unique_ptr<Host> host_;
  std::unordered_map<const ui::Control*, QWidget*> widgets_;
  std::unordered_map<const ui::Timer*, QTimer*> timers_;
  // label -> the controls it names
  std::unordered_map<const ui::Control*, std::vector<ui::Control*>> labelled_;
  std::unordered_set<const ui::Control*> builtPages_;
  QHash<const QObject*, ui::Control*> controls_;
  int syncing_ = 0;
  int dispatching_ = 0;
  // The control the user acts on in the event being run: the focus moves the
  // kit makes to any other control are the program's.
  ui::Component* userSender_ = nullptr;
  // The program moved the focus: the field that gets it shows its text selected.
  bool selectOnFocusSync_ = false;
  bool detached_ = false;
  bool shown_ = false;
  bool tabOrderPending_ = false;
  bool focusSyncPending_ = false;
  bool everExposed_ = false;
  // The widget of a control that takes no focus when clicked, while it holds the focus.
  QPointer<QWidget> keyboardReached_;
};

}  // namespace plenivar::qt
