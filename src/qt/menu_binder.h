#pragma once
// Kit menus as Qt menus: the main menu becomes a QMenuBar, every other menu a
// QMenu, every item a QAction. Items may be inserted or removed later (the
// recently-used list): a change to an item rebuilds the lines under it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/menu.h"

namespace plenivar::qt {

class MenuBinder {
 public:
  // `onTriggered` runs a user's choice; `onHovered` shows an item's hint.
  MenuBinder(std::function<void(ui::MenuItem&)> onTriggered,
             std::function<void(ui::MenuItem&)> onHovered);
  ~MenuBinder();
  MenuBinder(const MenuBinder&) = delete;
  MenuBinder& operator=(const MenuBinder&) = delete;

  QMenuBar* BuildMenuBar(ui::Menu& menu, QWidget* parent);
  // The QMenu of a popup or drop-down menu, made on first use.
  QMenu* PopupOf(ui::Menu& menu, QWidget* parent);

  QAction* ActionOf(const ui::MenuItem& item) const;
  // The QMenu that shows an item's lines (a root popup or a submenu); null for a leaf.
  QMenu* MenuOf(const ui::MenuItem& item) const;

  // The kit changed an item: its own properties, or the list of its lines.
  void Changed(ui::MenuItem& item);
  // Forget every item without touching the kit (the form may be gone).
  void Detach();

 private:
  struct Node {
    QAction* action = nullptr;     // null for a root
    QWidget* container = nullptr;  // QMenuBar or QMenu holding the lines; null for a leaf
    bool ownsContainer = false;    // a submenu this binder made
    std::vector<const ui::MenuItem*> children;
  };

  void BuildChildren(ui::MenuItem& item, Node& node);
  void AddChild(ui::MenuItem& child, Node& parent);
  void Unbind(const ui::MenuItem* item);
  void ClearChildren(Node& node);
  static void Apply(const ui::MenuItem& item, QAction& action);
  bool NeedsRebuild(const ui::MenuItem& item, const Node& node) const;

  std::function<void(ui::MenuItem&)> onTriggered_;
  std::function<void(ui::MenuItem&)> onHovered_;
  std::unordered_map<const ui::MenuItem*, Node> nodes_;
  std::vector<QWidget*> roots_;
  bool detached_ = false;
};

}  // namespace plenivar::qt
