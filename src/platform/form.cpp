/*
 * Holds a window's controls, menus and timers and moves the focus among them. Requests to change
 * the focus end in MoveFocus, which runs the exit and enter handlers; while an exit handler runs,
 * inExit_ is set and SetFocus only stores its target in pendingFocus_. The tab order is not stored
 * but gathered from the control tree on each request. Changes are passed to the observer if one is
 * set, and the form works without one.
 */
#include "platform/form.h"

#include <algorithm>
#include <utility>

#include "platform/notebook.h"
#include "platform/picture_field.h"

namespace plenivar::ui {

// The form is passed to its own base as the owning form, with no parent. The base constructor runs
// before the members of Form exist, so it must not use them through that reference.
Form::Form(Application& app, std::string name)
    : Control(*this, nullptr, std::move(name), ControlKind::Form), app_(app) {}

Form::~Form() {
  active_ = nullptr;
  // observer_ is cleared before the call, so notifications sent during it or after it reach
  // nobody.
  if (FormObserver* observer = std::exchange(observer_, nullptr)) observer->FormDestroyed();
}

void Form::Register(std::unique_ptr<Control> control) {
  // Controls are found by name: a second one of the same name would never be
  // found, so it is a programming error.
  const std::string& name = control->Name();
  // The form itself is not in byName_, so its name is compared separately, here and in Find.
  if (name == Name() || !byName_.emplace(name, control.get()).second)
    throw std::logic_error("a second control named " + name + " on " + Name());
  controls_.push_back(std::move(control));
}

Menu& Form::AddMenu(std::string name, MenuKind kind) {
  menus_.push_back(std::make_unique<Menu>(*this, std::move(name), kind));
  return *menus_.back();
}

Timer& Form::AddTimer(std::string name) {
  timers_.push_back(std::make_unique<Timer>(*this, std::move(name)));
  return *timers_.back();
}

Control* Form::Find(const std::string& name) const {
  if (name == Name()) return const_cast<Form*>(this);
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

namespace {
MenuItem* FindIn(const MenuItem& item, const std::string& name) {
  for (const auto& child : item.Items()) {
    if (child->Name() == name) return child.get();
    if (auto* found = FindIn(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// Menu names are not checked for duplicates when added: the first match wins, searching each menu
// to its full depth before the next.
MenuItem* Form::FindMenuItem(const std::string& name) const {
  for (const auto& menu : menus_) {
    if (menu->Name() == name) return menu.get();
    if (auto* found = FindIn(*menu, name)) return found;
  }
  return nullptr;
}

void Form::SetFocus(Control& target) {
  if (&target != this && !target.CanFocus()) return;
  if (inExit_) {
    // Several requests in one exit handler overwrite each other; the last one counts.
    pendingFocus_ = &target;
    return;
  }
  if (&target == active_) {
    // Focused again from code: the window shows it as a fresh entry.
    NotifyChanged(target, Property::Focus);
    return;
  }
  // Focus on the form itself is stored as a null active_.
  MoveFocus(&target == this ? nullptr : &target);
}

void Form::ExitActiveControl() {
  if (inExit_ || !active_) return;
  MoveFocus(nullptr);
}

// During an exit handler nothing is done here, because MoveFocus checks CanFocus again once the
// handler has returned.
void Form::ControlLosingFocusability(Control& control) {
  if (active_ && active_->IsInside(control) && !inExit_) MoveFocus(nullptr);
}

void Form::MoveFocus(Control* target) {
  if (active_ == target) return;
  Control* old = active_;
  // Set before the exit handler runs, so that handler already sees the new control as
  // ActiveControl().
  active_ = target;
  NotifyChanged(target ? *target : *this, Property::Focus);
  if (old) {
    if (old->Kind() == ControlKind::PictureField) static_cast<PictureField*>(old)->EndEdit();
    if (old->OnExit) {
      inExit_ = true;
      pendingFocus_ = nullptr;
      try {
        old->OnExit(*old);
      } catch (...) {
        // Without this reset, every later SetFocus would only be stored and never applied. The
        // focus stays on the new control, but its OnEnter does not run.
        inExit_ = false;
        pendingFocus_ = nullptr;
        throw;
      }
      inExit_ = false;
    }
  }
  // The exit may have hidden or disabled the control that was to get the focus.
  if (active_ && !active_->CanFocus()) {
    active_ = nullptr;
    NotifyChanged(*this, Property::Focus);
  }
  if (pendingFocus_) {
    Control* pending = pendingFocus_;
    pendingFocus_ = nullptr;
    // Applied directly, not through another MoveFocus: the control in between never had its
    // OnEnter, so it gets no OnExit. If A loses the focus to B and A's handler asks for C, the
    // observer hears of B and then C, and only C's OnEnter runs.
    if (pending != active_ && (pending == this || pending->CanFocus())) {
      active_ = pending == this ? nullptr : pending;
      NotifyChanged(active_ ? *active_ : *this, Property::Focus);
    }
  }
  // inExit_ is false again by now, so a SetFocus inside OnEnter takes effect at once.
  if (active_ && active_->OnEnter) active_->OnEnter(*active_);
}

void Form::CollectTabStops(const Control& container, std::vector<Control*>& out) const {
  std::vector<Control*> children = container.Children();
  // A stable sort keeps controls of equal TabOrder in the order Children() gives them.
  std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (Control* child : children) {
    // A control that is not showing is skipped with everything inside it. One that shows but is no
    // tab stop is still searched, and its stops come before those of its next sibling.
    if (!child->IsShowing()) continue;
    if (child->TabStop() && child->TakesFocus() && child->CanFocus()) out.push_back(child);
    CollectTabStops(*child, out);
  }
}

Control* Form::NextTabStop(const Control* from, bool forward) const {
  std::vector<Control*> stops;
  CollectTabStops(*this, stops);
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), from);
  // A null `from`, or one that is no tab stop, starts at the first stop, or at the last when going
  // backwards.
  if (it == stops.end()) return forward ? stops.front() : stops.back();
  auto index = static_cast<std::size_t>(it - stops.begin());
  if (forward) return stops[(index + 1) % stops.size()];
  // Adding the size first keeps the unsigned index from wrapping: from 0 of 3 stops, (0 + 3 - 1) %
  // 3 gives 2.
  return stops[(index + stops.size() - 1) % stops.size()];
}

void Form::SelectNext(bool forward) {
  if (Control* next = NextTabStop(active_, forward)) SetFocus(*next);
}

namespace {
bool IsContainer(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::Form:
    case ControlKind::Page:
    case ControlKind::Panel:
      return true;
    case ControlKind::Notebook:
      // With its tabs showing, a notebook counts as a proper holder of the focus, and EnsureFocus
      // leaves it there.
      return !static_cast<const Notebook&>(control).ShowTabs();
    default:
      return false;
  }
}
}  // namespace

void Form::EnsureFocus() {
  if (inExit_ || (active_ && !IsContainer(*active_))) return;
  std::vector<Control*> stops;
  if (active_) CollectTabStops(*active_, stops);
  if (stops.empty()) CollectTabStops(*this, stops);
  if (!stops.empty()) SetFocus(*stops.front());
}

int Form::ActiveHelpContext() const {
  const Control* start = active_ ? active_ : this;
  // A focused notebook stands for the page it shows.
  if (start->Kind() == ControlKind::Notebook)
    if (const Control* page = static_cast<const Notebook*>(start)->ActivePage()) start = page;
  for (const Control* c = start; c; c = c->Parent())
    if (c->HelpContext() != 0) return c->HelpContext();
  return 0;
}

void Form::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(*this, canClose);
  if (!canClose) return;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(*this, action);
  if (action == CloseAction::None) return;
  // Hide and Free are treated alike here: the form is marked closed and the observer told, but
  // nothing is destroyed, and Reopen can clear the mark.
  closed_ = true;
  if (observer_) observer_->FormClosed();
}

void Form::SetWindowState(ui::WindowState state) {
  if (windowState_ == state) return;
  windowState_ = state;
  NotifyChanged(*this, Property::WindowState);
}

void Form::Resized(int width, int height) {
  const Rect& old = Bounds();
  // A repeated report of the same size does not run OnResize again.
  if (old.width == width && old.height == height) return;
  SetBounds(old.left, old.top, width, height);
  if (OnResize) OnResize(*this);
}

void Form::Activate() {
  // A window coming up with nothing focused focuses its first tab stop.
  if (!active_)
    if (Control* first = NextTabStop(nullptr)) SetFocus(*first);
  // Runs after the first focus is set, so the handler finds it in place and can move it.
  if (OnActivate) OnActivate(*this);
}

void Form::NotifyChanged(Control& control, Property property) {
  if (observer_) observer_->ControlChanged(control, property);
}

void Form::NotifyMenuChanged(MenuItem& item) {
  if (observer_) observer_->MenuChanged(item);
}

void Form::NotifyTimerChanged(Timer& timer) {
  if (observer_) observer_->TimerChanged(timer);
}

}  // namespace plenivar::ui
