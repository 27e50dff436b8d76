#pragma once
// One adapter per kind of control: how its widget is made, how the kit's
// changes show on it and how the user's actions on it reach the kit. The
// renderer does what every kind shares and asks the adapter of the control's
// kind (AdapterOf, adapter_table.cpp) for the rest; a new kind is one new
// adapter file and one row of that table.
#include <Qt>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"

class QKeyEvent;
class QMenu;
class QMouseEvent;
class QObject;
class QString;
class QWidget;

namespace plenivar::ui {
class Form;
class Menu;
}  // namespace plenivar::ui

namespace plenivar::qt {

// What an adapter may ask of the renderer that shows its control.
class AdapterHost {
 public:
  virtual ~AdapterHost() = default;

  virtual ui::Form& GetForm() const = 0;
  virtual QWidget* Window() const = 0;
  // The object whose life bounds the connections an adapter makes.
  virtual QObject* Receiver() = 0;
  virtual bool Shown() const = 0;
  virtual bool Syncing() const = 0;
  virtual bool Detached() const = 0;

  virtual QWidget* WidgetOf(const ui::Control& control) const = 0;
  virtual QWidget* FocusWidgetOf(ui::Control& control) const = 0;
  virtual QWidget* EnsureWidget(ui::Control& control) = 0;
  // Makes the widgets of a notebook's page the first time it shows.
  virtual void BuildPage(ui::Control& page) = 0;
  // A widget that stands for the control besides its own: a tab row, a
  // group's item, a scrolled view's viewport.
  virtual void Track(QWidget* part, ui::Control& control) = 0;
  virtual QMenu* PopupOf(ui::Menu& menu) = 0;

  virtual void Sync(ui::Control& control, ui::Property property) = 0;
  virtual void SyncGeometry(ui::Control& control) = 0;
  virtual void SyncFocusPolicy(ui::Control& control) = 0;
  virtual void SyncWindowState() = 0;
  virtual void PaintWindowNow() = 0;

  // Runs a user's action in the kit's dispatcher.
  virtual void RunUserEvent(ui::Component* sender, const std::function<void()>& work) = 0;
  // Runs it, then shows the property it changed, which the kit does not
  // report back for a change the user made.
  void UserAction(ui::Control& control, const std::function<void()>& work, ui::Property shown);
};

// Whether a caption carries the accelerator pressed.
using AcceleratorMatch = std::function<bool(const std::string& caption)>;

class ControlAdapter {
 public:
  // `own`: the properties of this kind a new widget shows, after the ones all share.
  explicit ControlAdapter(std::vector<ui::Property> own = {}) : own_(std::move(own)) {}
  virtual ~ControlAdapter() = default;
  ControlAdapter(const ControlAdapter&) = delete;
  ControlAdapter& operator=(const ControlAdapter&) = delete;

  // The widget, its user actions wired to the kit; the renderer names it,
  // tracks it and shows every property on it.
  virtual QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const = 0;
  virtual bool HasWidget(const ui::Control& control) const;
  const std::vector<ui::Property>& OwnProperties() const { return own_; }
  // Ties the widget to others once they exist (a label to its field).
  virtual void Link(ui::Control& control, QWidget& widget, AdapterHost& host) const;

  // A property the renderer does not show alike for every kind; the base
  // shows visibility, enabling, colours, font and a repaint on the widget.
  virtual void Sync(ui::Control& control, QWidget& widget, ui::Property property,
                    AdapterHost& host) const;
  virtual void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost& host) const;
  virtual void SyncGeometry(ui::Control& control, QWidget& widget) const;

  // Only asked for a control that takes the focus; the base takes none.
  virtual void SyncFocusPolicy(ui::Control& control, QWidget& widget) const;
  virtual QWidget* FocusWidget(ui::Control& control, QWidget& widget) const;
  // The widgets Tab goes through for the control, in order.
  virtual void AddTabStops(ui::Control& control, QWidget& widget,
                           std::vector<QWidget*>& chain) const;

  // Whether screen readers get a name for the control, and whether that is
  // its own caption rather than its label's or its hint.
  virtual bool Named() const;
  virtual bool SaysOwnCaption() const;
  virtual void SetAccessible(ui::Control& control, QWidget& widget, const QString& name,
                             const QString& description) const;

  // Input the kind answers itself; true when it used the event.
  virtual bool MouseEvent(ui::Control& control, QWidget& watched, const QMouseEvent& mouse,
                          AdapterHost& host) const;
  virtual bool KeyPress(ui::Control& control, QWidget& watched, const QKeyEvent& key,
                        AdapterHost& host) const;
  // The accelerator's target: nothing, -1 for the control itself or an item
  // (a group's button, a notebook's page).
  virtual std::optional<int> AcceleratorItem(ui::Control& control,
                                             const AcceleratorMatch& matches) const;
  virtual void RunAccelerator(ui::Control& control, int item, AdapterHost& host) const;

  // The form has closed: the widget lets go of the control.
  virtual void Detach(QWidget& widget) const;

 private:
  std::vector<ui::Property> own_;
};

const ControlAdapter& AdapterOf(ui::ControlKind kind);

// The modifiers of a key, the keypad's left out.
Qt::KeyboardModifiers KeyModifiers(const QKeyEvent& key);

}  // namespace plenivar::qt
