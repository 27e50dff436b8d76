/*
 * Gives the control adapters their way into the renderer: being nested in FormRenderer it can
 * reach private members, and its overrides read a field or forward to the member that does the
 * work. It keeps no state of its own, so an adapter sees the renderer's current window, flags and
 * widgets at each call.
 */
#pragma once
// Inside the renderer only: what the control adapters reach of it.
#include "qt/adapters/control_adapter.h"
#include "qt/form_renderer.h"
#include "qt/menu_binder.h"

namespace plenivar::qt {

class FormRenderer::Host final : public AdapterHost {
 public:
  explicit Host(FormRenderer& r) : r_(r) {}

  ui::Form& GetForm() const override { return r_.form_; }
  QWidget* Window() const override { return r_.window_; }
  QObject* Receiver() override { return &r_; }
  bool Shown() const override { return r_.shown_; }
  // A count, not a flag: with nested SyncScopes this stays true until the outermost one ends.
  bool Syncing() const override { return r_.syncing_ > 0; }
  bool Detached() const override { return r_.detached_; }

  QWidget* WidgetOf(const ui::Control& control) const override { return r_.WidgetOf(control); }
  QWidget* FocusWidgetOf(ui::Control& control) const override { return r_.FocusWidgetOf(control); }
  QWidget* EnsureWidget(ui::Control& control) override { return r_.EnsureWidget(control); }
  void BuildPage(ui::Control& page) override { r_.BuildPage(page); }
  void Track(QWidget* part, ui::Control& control) override { r_.Track(part, control); }
  QMenu* PopupOf(ui::Menu& menu) override { return r_.menus_->PopupOf(menu, r_.window_); }

  void Sync(ui::Control& control, ui::Property property) override { r_.Sync(control, property); }
  void SyncGeometry(ui::Control& control) override { r_.SyncGeometry(control); }
  void SyncFocusPolicy(ui::Control& control) override { r_.SyncFocusPolicy(control); }
  void SyncWindowState() override { r_.SyncWindowState(); }
  void PaintWindowNow() override { r_.PaintWindowNow(); }

  // Takes no focus argument, so an adapter's event runs with the default FocusSync::Now.
  void RunUserEvent(ui::Component* sender, const std::function<void()>& work) override {
    r_.RunUserEvent(sender, work);
  }

 private:
  // The renderer owns this object through host_, so the reference holds for as long as the host
  // lives.
  FormRenderer& r_;
};

}  // namespace plenivar::qt
