// A notebook's page: the notebook shows it, lays it out and writes its caption
// on the tab row.
#include <QStackedWidget>

#include "platform/notebook.h"
#include "qt/adapters/control_adapter.h"

namespace plenivar::qt {

namespace {

class PageAdapter final : public ControlAdapter {
 public:
  // Having the stack as parent is not enough: setCurrentWidget in the notebook's adapter works
  // only for widgets added with addWidget. Under any other parent the page is a plain child.
  QWidget* Create(ui::Control&, QWidget* parent, AdapterHost&) const override {
    auto* page = new QWidget(parent);
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) stack->addWidget(page);
    return page;
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    // Visible is dropped because QStackedWidget shows and hides its pages itself; setting it here
    // could reveal a page that is not current.
    if (property != ui::Property::Visible) ControlAdapter::Sync(control, widget, property, host);
  }

  // Syncing the notebook's Items rewrites its tab texts, and also its geometry and active page. A
  // page whose parent is not a notebook shows its caption nowhere.
  void SyncCaption(ui::Control& control, QWidget&, AdapterHost& host) const override {
    if (control.Parent() && control.Parent()->Kind() == ui::ControlKind::Notebook)
      host.Sync(*control.Parent(), ui::Property::Items);
  }

  // Empty because the stack's own layout sizes the pages to fit.
  void SyncGeometry(ui::Control&, QWidget&) const override {}

  bool Named() const override { return false; }
};

}  // namespace

const ControlAdapter& ThePageAdapter() {
  static const PageAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
