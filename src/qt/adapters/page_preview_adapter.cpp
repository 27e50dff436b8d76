// A print preview: the report's pages scaled in a scrolled view; the user's
// scrolling reaches the kit.
#include "platform/page_preview.h"
#include "qt/adapters/control_adapter.h"
#include "qt/page_preview_widget.h"

namespace plenivar::qt {

namespace {

// Layout runs both ways: Sync applies the kit's state to the view, and onUserScroll brings the
// user's scrolling back to the preview control.
class PagePreviewAdapter final : public ControlAdapter {
 public:
  PagePreviewAdapter() : ControlAdapter({ui::Property::Layout}) {}

  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override {
    auto& preview = static_cast<ui::PagePreview&>(control);
    auto* view = new PagePreviewView(preview, parent);
    host.Track(view->viewport(), preview);
    // The callback keeps references to the host and the preview, so neither may go away while the
    // view can still call it.
    view->onUserScroll = [&host, &preview](int horz, int vert) {
      // Scrolling that happens during a sync comes from the kit, and reporting it would feed the
      // kit its own values. Both offsets are set within one user event.
      if (host.Syncing() || host.Detached()) return;
      host.RunUserEvent(&preview, [&preview, horz, vert] {
        preview.SetHorzScroll(horz);
        preview.SetVertScroll(vert);
      });
    };
    return view;
  }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    // Repaint does two things: it applies the layout and then goes on to the base class. Layout
    // ends here.
    if (property == ui::Property::Layout || property == ui::Property::Repaint)
      static_cast<PagePreviewView&>(widget).ApplyLayout();
    if (property != ui::Property::Layout) ControlAdapter::Sync(control, widget, property, host);
  }

  bool SaysOwnCaption() const override { return true; }
};

}  // namespace

const ControlAdapter& ThePagePreviewAdapter() {
  static const PagePreviewAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
