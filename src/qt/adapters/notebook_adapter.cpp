// A notebook: a stack of pages, with a row of tabs above it when it shows
// them. The tab row takes the focus and the accelerators for the notebook;
// a page's widgets are made when it first shows.
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

#include "platform/notebook.h"
#include "qt/adapters/control_adapter.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Carries the tab row along with the stack, so the adapter can stay stateless and find the row
// again from the widget alone. The row is not a child of the stack and can be destroyed apart from
// it; the QPointer then reads null, just as it does for a notebook without tabs.
class NotebookStack : public QStackedWidget {
 public:
  using QStackedWidget::QStackedWidget;
  QPointer<QTabBar> tabs;
};

QTabBar* TabsOf(QWidget& widget) {
  return static_cast<NotebookStack&>(widget).tabs;
}

// The row gets the same parent as the stack and so is its sibling. Qt therefore passes none of the
// stack's geometry, visibility or enabled state on to it, and Sync and SyncGeometry must do so. It
// starts without focus until SyncFocusPolicy decides.
QTabBar* CreateTabs(ui::Notebook& book, QWidget* parent, AdapterHost& host) {
  auto* tabs = new QTabBar(parent);
  tabs->setObjectName(ToQString(book.Name() + "Tabs"));
  tabs->setFocusPolicy(Qt::NoFocus);
  tabs->setDrawBase(true);
  host.Track(tabs, book);
  QObject::connect(tabs, &QTabBar::currentChanged, host.Receiver(), [&host, &book](int index) {
    // QTabBar also emits currentChanged when code changes the index or the tabs. Without this test
    // a sync could come back as if the user had chosen a tab.
    if (host.Syncing() || host.Detached()) return;
    host.UserAction(
        book, [&book, index] { book.UserSelectTab(index); }, ui::Property::ActivePage);
  });
  return tabs;
}

// Reuses the tabs that exist: going from 3 tabs to 5 pages renames tabs 0 to 2 and appends 3 and
// 4, and surplus tabs go from the end. Signals are blocked because adding the first tab or
// removing the current one changes the current index. The index itself is not set here;
// ShowActivePage does that.
void SyncTabs(QTabBar& tabs, const ui::Notebook& book) {
  QSignalBlocker block(&tabs);
  const int count = static_cast<int>(book.Pages().size());
  while (tabs.count() > count) tabs.removeTab(tabs.count() - 1);
  for (int i = 0; i < count; ++i) {
    const QString caption = ToQString(book.Pages()[static_cast<std::size_t>(i)]->Caption());
    if (i < tabs.count())
      tabs.setTabText(i, caption);
    else
      tabs.addTab(caption);
  }
}

class NotebookAdapter final : public ControlAdapter {
 public:
  NotebookAdapter() : ControlAdapter({ui::Property::Items}) {}

  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& book = static_cast<ui::Notebook&>(control);
    auto* stack = new NotebookStack(parent);
    if (book.ShowTabs()) stack->tabs = CreateTabs(book, parent, host);
    return stack;
  }

  // Items and ActivePage are handled entirely here. Other properties go to the base class for the
  // stack first, and Visible and Enabled are then repeated for the tab row.
  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    auto& book = static_cast<ui::Notebook&>(control);
    QTabBar* tabs = TabsOf(widget);
    if (property == ui::Property::Items) return SyncPages(book, widget, host);
    if (property == ui::Property::ActivePage) return ShowActivePage(book, widget, host);
    ControlAdapter::Sync(control, widget, property, host);
    if (tabs && property == ui::Property::Visible) tabs->setVisible(control.Visible());
    if (tabs && property == ui::Property::Enabled) tabs->setEnabled(control.Enabled());
  }

  // Splits the notebook's bounds between the tab row and the stack. setTop moves only the top edge
  // and keeps the bottom, so the stack shrinks by the row's height: with top 10, height 200 and a
  // row of 24, the stack starts at 34 and is 176 high.
  void SyncGeometry(ui::Control& control, QWidget& widget) const override {
    const ui::Rect& r = control.Bounds();
    QRect rect(r.left, r.top, r.width, r.height);
    if (QTabBar* tabs = TabsOf(widget)) {
      const int tabHeight = tabs->sizeHint().height();
      tabs->setGeometry(rect.left(), rect.top(), rect.width(), tabHeight);
      rect.setTop(rect.top() + tabHeight);
    }
    widget.setGeometry(rect);
  }

  // The stack itself refuses the focus even when the control is a tab stop, so a notebook without
  // tabs takes none.
  void SyncFocusPolicy(ui::Control& control, QWidget& widget) const override {
    widget.setFocusPolicy(Qt::NoFocus);
    if (QTabBar* tabs = TabsOf(widget))
      tabs->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
  }

  QWidget* FocusWidget(ui::Control&, QWidget& widget) const override {
    QTabBar* tabs = TabsOf(widget);
    return tabs ? tabs : &widget;
  }

  // With tabs, only the row can join the chain, and only while its policy accepts the focus, so
  // SyncFocusPolicy must have run before this. Without tabs the base class decides.
  void AddTabStops(ui::Control& control, QWidget& widget,
                   std::vector<QWidget*>& chain) const override {
    QTabBar* tabs = TabsOf(widget);
    if (!tabs) return ControlAdapter::AddTabStops(control, widget, chain);
    if (tabs->focusPolicy() != Qt::NoFocus) chain.push_back(tabs);
  }

  bool SaysOwnCaption() const override { return true; }

  // The tab row is the part of a notebook a person reaches.
  void SetAccessible(ui::Control& control, QWidget& widget, const QString& name,
                     const QString& description) const override {
    ControlAdapter::SetAccessible(control, widget, name, description);
    if (QTabBar* tabs = TabsOf(widget))
      ControlAdapter::SetAccessible(control, *tabs, name, description);
  }

  // The number returned is the page's index, which RunAccelerator takes as it is. When two
  // captions match, the earlier page wins.
  std::optional<int> AcceleratorItem(ui::Control& control,
                                     const AcceleratorMatch& matches) const override {
    auto& book = static_cast<ui::Notebook&>(control);
    if (!book.ShowTabs() || !book.CanFocus()) return std::nullopt;
    for (std::size_t i = 0; i < book.Pages().size(); ++i)
      if (matches(book.Pages()[i]->Caption())) return static_cast<int>(i);
    return std::nullopt;
  }

  // Takes the same route as a click on a tab: UserSelectTab inside a user action for ActivePage.
  void RunAccelerator(ui::Control& control, int page, AdapterHost& host) const override {
    auto& book = static_cast<ui::Notebook&>(control);
    host.UserAction(
        book, [&book, page] { book.UserSelectTab(page); }, ui::Property::ActivePage);
  }

 private:
  // The order matters: the page widgets exist before the tabs are matched to them and before
  // ActivePage is synced, which needs one of them to show. Only the bare page widgets are asked
  // for here; ShowActivePage has a page's contents built.
  static void SyncPages(ui::Notebook& book, QWidget& widget, AdapterHost& host) {
    for (ui::Page* page : book.Pages()) host.EnsureWidget(*page);
    if (QTabBar* tabs = TabsOf(widget)) {
      SyncTabs(*tabs, book);
      // The tab row's height is known only once it has its tabs.
      host.SyncGeometry(book);
    }
    host.Sync(book, ui::Property::ActivePage);
  }

  // Without an active page the stack keeps what it shows, but the tab row is still set to the
  // kit's PageIndex.
  static void ShowActivePage(ui::Notebook& book, QWidget& widget, AdapterHost& host) {
    if (ui::Page* page = book.ActivePage())
      if (QWidget* pageWidget = host.EnsureWidget(*page)) {
        // Built before the switch, so the page already has its contents when it comes to the
        // front.
        host.BuildPage(*page);
        static_cast<QStackedWidget&>(widget).setCurrentWidget(pageWidget);
      }
    if (QTabBar* tabs = TabsOf(widget)) {
      // Keeps setCurrentIndex from reaching the currentChanged handler and being taken for the
      // user's choice.
      QSignalBlocker tabBlock(tabs);
      tabs->setCurrentIndex(book.PageIndex());
    }
  }
};

}  // namespace

const ControlAdapter& TheNotebookAdapter() {
  static const NotebookAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
