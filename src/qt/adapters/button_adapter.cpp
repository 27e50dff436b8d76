// A button: a push button, a flat picture (a bar button) or a picture that
// drops a menu. Its click, Enter and its accelerator run its OnClick.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "platform/button.h"
#include "qt/adapters/shared_adapters.h"
#include "qt/pictures.h"

namespace plenivar::qt {

namespace {

void Click(ui::Button& button, AdapterHost& host) {
  host.RunUserEvent(&button, [&button] { button.Click(); });
}

QWidget* CreatePush(ui::Button& button, QWidget* parent, AdapterHost& host) {
  auto* push = new QPushButton(parent);
  push->setAutoDefault(false);
  if (!button.Picture().empty()) push->setIcon(PictureIcon(button.Picture()));
  QObject::connect(push, &QPushButton::clicked, host.Receiver(),
                   [&host, &button] { Click(button, host); });
  return push;
}

QWidget* CreateTool(ui::Button& button, QWidget* parent, AdapterHost& host) {
  auto* tool = new QToolButton(parent);
  tool->setFocusPolicy(Qt::NoFocus);
  tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
  if (!button.Picture().empty()) {
    // A bar button: a flat picture that raises under the pointer.
    tool->setAutoRaise(true);
    tool->setIcon(PictureIcon(button.Picture()));
    tool->setIconSize(QSize(16, 16));
    if (!tool->icon().isNull()) tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  if (button.Style() == ui::ButtonStyle::Picture) {
    QObject::connect(tool, &QToolButton::clicked, host.Receiver(),
                     [&host, &button] { Click(button, host); });
  } else {
    tool->setPopupMode(QToolButton::InstantPopup);
    // A picture that drops a menu has no room for the menu arrow.
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      tool->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    if (ui::Menu* drop = button.DropDownMenu()) tool->setMenu(host.PopupOf(*drop));
  }
  return tool;
}

class ButtonAdapter final : public CaptionedButtonAdapter {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& button = static_cast<ui::Button&>(control);
    if (button.Style() == ui::ButtonStyle::Push) return CreatePush(button, parent, host);
    return CreateTool(button, parent, host);
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    if (property != ui::Property::Menu)
      return CaptionedButtonAdapter::Sync(control, widget, property, host);
    if (auto* tool = qobject_cast<QToolButton*>(&widget)) {
      ui::Menu* drop = static_cast<ui::Button&>(control).DropDownMenu();
      tool->setMenu(drop ? host.PopupOf(*drop) : nullptr);
    }
  }

  bool MouseEvent(ui::Control& control, QWidget&, const QMouseEvent& mouse,
                  AdapterHost& host) const override {
    if (mouse.type() != QEvent::MouseButtonPress || mouse.button() != Qt::LeftButton) return false;
    auto& button = static_cast<ui::Button&>(control);
    // A menu button's own click runs before its menu drops down.
    if (button.Style() == ui::ButtonStyle::MenuDrop && button.OnClick) Click(button, host);
    return false;
  }

  bool KeyPress(ui::Control&, QWidget& watched, const QKeyEvent& key, AdapterHost&) const override {
    if (KeyModifiers(key) != Qt::NoModifier ||
        (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
      return false;
    // A picture button that takes the focus is pressed by Enter as well.
    auto* button = qobject_cast<QAbstractButton*>(&watched);
    if (button) button->click();
    return button != nullptr;
  }

  void RunAccelerator(ui::Control& control, int, AdapterHost& host) const override {
    auto& button = static_cast<ui::Button&>(control);
    if (button.Style() != ui::ButtonStyle::MenuDrop) return Click(button, host);
    if (button.OnClick) Click(button, host);
    if (auto* tool = qobject_cast<QToolButton*>(host.WidgetOf(button)); tool && !host.Detached())
      tool->showMenu();
  }
};

}  // namespace

const ControlAdapter& TheButtonAdapter() {
  static const ButtonAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
