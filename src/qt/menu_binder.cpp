/*
 * Mirrors a tree of kit menu items as Qt menus and keeps one node per shown item, keyed by the
 * item's address. Building walks the kit tree downwards, creating an action or submenu per line
 * and recording its node. A kit change arrives through Changed, which copies properties or
 * rebuilds lines; a user's choice goes the other way, from the Qt action through a node lookup to
 * the callbacks. Detach cuts both directions.
 */
#include "qt/menu_binder.h"

#include <QKeySequence>

#include "qt/qt_text.h"

namespace plenivar::qt {

MenuBinder::MenuBinder(std::function<void(ui::MenuItem&)> onTriggered,
                       std::function<void(ui::MenuItem&)> onHovered)
    : onTriggered_(std::move(onTriggered)), onHovered_(std::move(onHovered)) {}

MenuBinder::~MenuBinder() = default;

QMenuBar* MenuBinder::BuildMenuBar(ui::Menu& menu, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  bar->setObjectName(ToQString(menu.Name()));
  bar->setNativeMenuBar(false);  // the window keeps its menu on every desktop
  // A root keeps a null action and ownsContainer false, so Changed sets no caption on it, and a
  // root that loses all its lines stays as an empty menu instead of turning into a leaf.
  Node& node = nodes_[&menu];
  node.container = bar;
  roots_.push_back(bar);
  BuildChildren(menu, node);
  return bar;
}

QMenu* MenuBinder::PopupOf(ui::Menu& menu, QWidget* parent) {
  if (QMenu* existing = MenuOf(menu)) return existing;
  auto* popup = new QMenu(parent);
  popup->setObjectName(ToQString(menu.Name()));
  Node& node = nodes_[&menu];
  node.container = popup;
  roots_.push_back(popup);
  BuildChildren(menu, node);
  return popup;
}

QAction* MenuBinder::ActionOf(const ui::MenuItem& item) const {
  auto it = nodes_.find(&item);
  return it == nodes_.end() ? nullptr : it->second.action;
}

QMenu* MenuBinder::MenuOf(const ui::MenuItem& item) const {
  auto it = nodes_.find(&item);
  return it == nodes_.end() ? nullptr : qobject_cast<QMenu*>(it->second.container);
}

void MenuBinder::BuildChildren(ui::MenuItem& item, Node& node) {
  for (const auto& child : item.Items()) AddChild(*child, node);
}

void MenuBinder::AddChild(ui::MenuItem& child, Node& parent) {
  Node node;
  if (!child.Items().empty()) {
    auto* submenu = new QMenu(parent.container);
    submenu->setObjectName(ToQString(child.Name()));
    node.container = submenu;
    node.ownsContainer = true;
    // This action belongs to the submenu, so Unbind deletes the submenu alone.
    node.action = submenu->menuAction();
  } else {
    node.action = new QAction(parent.container);
  }
  node.action->setObjectName(ToQString(child.Name()));
  QAction* action = node.action;
  const ui::MenuItem* key = &child;
  // The item is looked up again when the action fires: it may have been
  // removed from the kit, and a new item may live at the same address.
  QObject::connect(action, &QAction::triggered, action, [this, key, action] {
    auto it = nodes_.find(key);
    if (detached_ || it == nodes_.end() || it->second.action != action) return;
    auto* item = const_cast<ui::MenuItem*>(key);
    onTriggered_(*item);
    // The handler may have removed or rebuilt this item, so the lookup is repeated. Qt unticks a
    // checked action before this signal; Apply sets the tick back to the kit's state.
    if (auto again = nodes_.find(key);
        !detached_ && again != nodes_.end() && again->second.action == action)
      Apply(*item, *action);
  });
  QObject::connect(action, &QAction::hovered, action, [this, key, action] {
    auto it = nodes_.find(key);
    if (detached_ || it == nodes_.end() || it->second.action != action) return;
    onHovered_(*const_cast<ui::MenuItem*>(key));
  });
  Apply(child, *action);
  parent.container->addAction(action);
  // Kept in the order of the kit's items, since NeedsRebuild compares the two lists by position.
  parent.children.push_back(key);
  // The recursion below inserts more nodes; references into an unordered_map survive that, so
  // `stored` and `parent` stay valid.
  Node& stored = nodes_[key] = std::move(node);
  if (stored.container) BuildChildren(child, stored);
}

void MenuBinder::Apply(const ui::MenuItem& item, QAction& action) {
  action.setSeparator(item.IsSeparator());
  // A hidden item keeps no accelerator: a hidden menu of the menu bar would
  // still answer its Alt key.
  if (!item.IsSeparator())
    action.setText(item.Visible() ? ToQString(item.Caption())
                                  : WithoutMnemonic(ToQString(item.Caption())));
  action.setShortcut(QKeySequence(ToQString(item.ShortCut()), QKeySequence::PortableText));
  action.setEnabled(item.Enabled());
  action.setVisible(item.Visible());
  // Only a checked item is checkable, so a click on an unchecked one does not tick it; the kit
  // decides.
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
}

void MenuBinder::Unbind(const ui::MenuItem* item) {
  auto it = nodes_.find(item);
  if (it == nodes_.end()) return;
  // Moved out before the erase, because the children are still needed and the recursion changes
  // the map.
  Node node = std::move(it->second);
  nodes_.erase(it);
  for (const ui::MenuItem* child : node.children) Unbind(child);
  // Later, not now: the action may be the one whose trigger is running.
  if (node.ownsContainer)
    node.container->deleteLater();
  else if (node.action)
    node.action->deleteLater();
}

void MenuBinder::ClearChildren(Node& node) {
  std::vector<const ui::MenuItem*> children = std::move(node.children);
  node.children.clear();
  for (const ui::MenuItem* child : children) {
    // Deletion is deferred, so without this the old line would still show beside the rebuilt ones.
    // It must precede Unbind, which erases the node that ActionOf reads.
    if (QAction* action = ActionOf(*child)) node.container->removeAction(action);
    Unbind(child);
  }
}

bool MenuBinder::NeedsRebuild(const ui::MenuItem& item, const Node& node) const {
  const auto& items = item.Items();
  if (items.size() != node.children.size()) return true;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() != node.children[i]) return true;
    auto it = nodes_.find(items[i].get());
    // True when a line's kind differs: an item that now has two lines but whose node owns no
    // submenu gives false != true, hence a rebuild.
    if (it == nodes_.end() || items[i]->Items().empty() != !it->second.ownsContainer) return true;
  }
  return false;
}

void MenuBinder::Changed(ui::MenuItem& item) {
  if (detached_) return;
  auto it = nodes_.find(&item);
  if (it == nodes_.end()) return;  // not shown; its parent builds it when it changes
  Node& node = it->second;
  if (node.action) Apply(item, *node.action);
  const bool isLeaf = node.container == nullptr;
  if (isLeaf && item.Items().empty()) return;
  if (isLeaf || (node.ownsContainer && item.Items().empty())) {
    // A line became a submenu or the other way round: its parent rebuilds it.
    if (ui::MenuItem* parent = item.Parent()) {
      if (auto p = nodes_.find(parent); p != nodes_.end()) {
        // This erases the changed item's own node too, so `it` and `node` are dangling from here
        // on and the branch must return.
        ClearChildren(p->second);
        BuildChildren(*parent, p->second);
      }
    }
    return;
  }
  if (NeedsRebuild(item, node)) {
    ClearChildren(node);
    BuildChildren(item, node);
  } else {
    // Same lines as before: their actions are kept and only their properties copied, one level
    // deep.
    for (const auto& child : item.Items())
      if (QAction* action = ActionOf(*child)) Apply(*child, *action);
  }
}

void MenuBinder::Detach() {
  // Never reset: callbacks of actions that still exist, and later Changed calls, return at this
  // flag.
  detached_ = true;
  nodes_.clear();
}

}  // namespace plenivar::qt
