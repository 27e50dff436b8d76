#pragma once
// A form is a top-level window: it owns its controls, menus and timers, keeps
// the focus, and tells its observer (the renderer) about every change.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/control.h"
#include "platform/menu.h"
#include "platform/timer.h"

namespace plenivar::ui {

class Application;
class Button;

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void ControlChanged(Control& control, Property property) = 0;
  virtual void MenuChanged(MenuItem& item) = 0;
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void FormClosed() = 0;
  // The form is being destroyed: its controls go right after this call.
  virtual void FormDestroyed() {}
  // A menu button pressed from the keyboard asks for its menu under it.
  virtual void DropDownMenu(Button& button) { (void)button; }
};

enum class FormBorder { Sizeable, Single, Dialog, None };
enum class WindowState { Normal, Maximized };
enum class CloseAction { None, Hide, Free };

// The keys a form's OnKeyDown is told about; others come as Key::Other.
namespace Key {
inline constexpr int Other = 0;
inline constexpr int PageUp = 1;
inline constexpr int PageDown = 2;
inline constexpr int Home = 3;
inline constexpr int End = 4;
inline constexpr int Left = 5;
inline constexpr int Right = 6;
inline constexpr int Up = 7;
inline constexpr int Down = 8;
inline constexpr int F6 = 9;
inline constexpr int Tab = 10;
inline constexpr int Enter = 11;
inline constexpr int Space = 12;
inline constexpr int Escape = 13;
}  // namespace Key

class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  Application& App() const { return app_; }

  // A name the form or one of its controls already has throws std::logic_error.
  template <class T, class... Args>
  T& Add(Control* parent, std::string name, Args&&... args) {
    auto control = std::make_unique<T>(*this, parent ? parent : this, std::move(name),
                                       std::forward<Args>(args)...);
    T& ref = *control;
    Register(std::move(control));
    return ref;
  }
  Menu& AddMenu(std::string name, MenuKind kind);
  Timer& AddTimer(std::string name);

  Control* Find(const std::string& name) const;
  MenuItem* FindMenuItem(const std::string& name) const;
  template <class T>
  T& Get(const std::string& name) const {
    auto* control = dynamic_cast<T*>(Find(name));
    if (!control) throw std::out_of_range("no control named " + name);
    return *control;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  const std::vector<std::unique_ptr<Menu>>& Menus() const { return menus_; }
  const std::vector<std::unique_ptr<Timer>>& Timers() const { return timers_; }

  // Window properties.
  int ClientWidth() const { return Bounds().width; }
  int ClientHeight() const { return Bounds().height; }
  FormBorder Border() const { return border_; }
  void SetBorder(FormBorder border) { border_ = border; }
  // Whether the title bar carries the system menu and the close box.
  bool BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(bool shown) { borderIcons_ = shown; }
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool onTop) { stayOnTop_ = onTop; }
  // A maximised window fills the screen whatever its bounds say; the window
  // system tells the form its size through Resized.
  ui::WindowState State() const { return windowState_; }
  void SetWindowState(ui::WindowState state);
  // The window system gave the client area a new size: the bounds follow and OnResize runs.
  void Resized(int width, int height);
  Menu* MainMenu() const { return mainMenu_; }
  void SetMainMenu(Menu* menu) { mainMenu_ = menu; }
  Menu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(Menu* menu) { popupMenu_ = menu; }

  // Focus. Moving the focus runs the exit handler of the control that loses it;
  // a move asked for inside an exit handler is applied after that handler returns.
  Control* ActiveControl() const { return active_; }
  // Code and user moves alike; a control that cannot take the focus is ignored.
  void SetFocus(Control& target);
  // Runs the focused control's pending exit now; the focus then rests on the form.
  void ExitActiveControl();
  // The next (or previous) tab stop after `from` that can take the focus, in tab order.
  Control* NextTabStop(const Control* from, bool forward = true) const;
  void SelectNext(bool forward = true);
  // When nothing, or only a container (a page, a panel, a notebook without
  // tabs), holds the focus: the first tab stop inside it, else the form's first.
  void EnsureFocus();
  // The help context of the focused control or its nearest container that has one.
  int ActiveHelpContext() const;

  // Closing: OnCloseQuery may refuse; an error inside it abandons the close.
  void Close();
  bool IsClosed() const { return closed_; }
  void Reopen() { closed_ = false; }
  void Activate();

  std::function<void(Form& sender, bool& canClose)> OnCloseQuery;
  std::function<void(Form& sender, CloseAction& action)> OnClose;
  Event OnActivate;
  Event OnShow;
  Event OnResize;
  Event OnHelpKey;  // F1 anywhere in the window
  // Keys pressed anywhere in the window, seen before its controls; `key` is a Key value.
  std::function<void(Form& sender, int key, bool ctrl, bool shift, bool alt)> OnKeyDown;
  // A typed character anywhere in the window, seen before its controls: Enter
  // comes as '\r', Backspace as '\b', Escape as '\x1b'. True when it was used.
  std::function<bool(Form& sender, char32_t ch)> OnKeyPress;
  // F6, and every key while the focus rests on a control that takes none when
  // clicked (a button bar reached by F6), seen before everything else; true
  // when the key was used.
  std::function<bool(Form& sender, int key, bool ctrl, bool shift, bool alt)> OnFocusKey;

  void SetObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* Observer() const { return observer_; }

  // Called by controls, menu items and timers.
  void NotifyChanged(Control& control, Property property);
  void NotifyMenuChanged(MenuItem& item);
  void NotifyTimerChanged(Timer& timer);
  // A control is being hidden or disabled: the focus leaves it if it was inside.
  void ControlLosingFocusability(Control& control);

 private:
  void Register(std::unique_ptr<Control> control);
  void MoveFocus(Control* target);
  void CollectTabStops(const Control& container, std::vector<Control*>& out) const;

  Application& app_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unordered_map<std::string, Control*> byName_;
  std::vector<std::unique_ptr<Menu>> menus_;
  std::vector<std::unique_ptr<Timer>> timers_;
  FormObserver* observer_ = nullptr;
  Control* active_ = nullptr;
  Control* pendingFocus_ = nullptr;
  bool inExit_ = false;
  bool closed_ = false;
  bool stayOnTop_ = false;
  ui::WindowState windowState_ = ui::WindowState::Normal;
  FormBorder border_ = FormBorder::Single;
  bool borderIcons_ = true;
  Menu* mainMenu_ = nullptr;
  Menu* popupMenu_ = nullptr;
};

}  // namespace plenivar::ui
