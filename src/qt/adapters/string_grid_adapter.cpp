// A string grid: the kit's cells shown through a table model; clicks and the
// pointer's moves over the cells reach the kit.
#include <QMouseEvent>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/string_grid.h"
#include "qt/adapters/control_adapter.h"
#include "qt/grid_view.h"

namespace plenivar::qt {

namespace {

class StringGridAdapter final : public ControlAdapter {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& grid = static_cast<ui::StringGrid&>(control);
    auto* view = new GridView(grid, parent);
    // An item view gets its mouse events on the viewport, so that inner widget must lead to the
    // grid too; otherwise MouseEvent below would miss the moves over the cells.
    host.Track(view->viewport(), grid);
    QObject::connect(view, &QAbstractItemView::clicked, host.Receiver(),
                     [&host, &grid](const QModelIndex& index) {
                       // The kit takes the column first, then the row. The index is copied into
                       // the work, since the signal's reference ends with the signal.
                       host.RunUserEvent(&grid, [&grid, index] {
                         grid.UserClickCell(index.column(), index.row());
                       });
                     });
    return view;
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    auto& view = static_cast<GridView&>(widget);
    switch (property) {
      case ui::Property::Color:
      case ui::Property::FontColor:
        // The base class handles the colour itself; the cells come from the model, so they need a
        // refresh of their own.
        ControlAdapter::Sync(control, widget, property, host);
        view.Model().ScheduleRefresh();
        break;
      case ui::Property::Cells:
      case ui::Property::Selection:
        view.Model().ScheduleRefresh();
        break;
      case ui::Property::Layout:
        view.ApplyLayout();
        break;
      default:
        ControlAdapter::Sync(control, widget, property, host);
    }
  }

  // A grid that is no tab stop does not take the focus on a click either.
  void SyncFocusPolicy(ui::Control& control, QWidget& widget) const override {
    widget.setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
  }

  bool SaysOwnCaption() const override { return true; }

  bool MouseEvent(ui::Control& control, QWidget&, const QMouseEvent& mouse,
                  AdapterHost& host) const override {
    // Other mouse events go on untouched, as clicks come through the clicked signal. A move
    // returns false as well, so the view still handles it.
    if (mouse.type() != QEvent::MouseMove) return false;
    auto& grid = static_cast<ui::StringGrid&>(control);
    const QPoint pos = mouse.position().toPoint();
    host.RunUserEvent(&grid, [&grid, pos] { grid.UserMouseMove(pos.x(), pos.y()); });
    // Read after the work, which may have changed the grid's hint or closed the form; once
    // detached, the form is not asked.
    if (!host.Detached()) host.GetForm().App().SetCurrentHint(grid.Hint());
    return false;
  }

  // The view can outlive the form's closing for a while, and without a model it no longer asks for
  // cells.
  void Detach(QWidget& widget) const override { static_cast<GridView&>(widget).setModel(nullptr); }
};

}  // namespace

const ControlAdapter& TheStringGridAdapter() {
  static const StringGridAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
