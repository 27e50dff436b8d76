#pragma once
// The preview control on screen: a scroll area holding one page drawn at the
// control's zoom. The fitting zooms come from the viewport; the scroll
// positions follow the control, and the user's scrolling goes back to it.
#include <QScrollArea>
#include <functional>

#include "platform/page_preview.h"

namespace plenivar::qt {

class PagePreviewView : public QScrollArea {
  Q_OBJECT

 public:
  PagePreviewView(ui::PagePreview& control, QWidget* parent);

  // Takes the control's page, zoom and scroll positions.
  void ApplyLayout();
  // Device dots per page millimetre at the current zoom.
  double DotsPerMm() const { return dotsPerMm_; }

  // The user moved a scroll bar (or the control's position was out of reach).
  std::function<void(int horz, int vert)> onUserScroll;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Page;
  double ComputeDotsPerMm() const;
  void ReportScroll();

  ui::PagePreview& control_;
  Page* page_;
  double dotsPerMm_ = 1;
  bool applying_ = false;
};

}  // namespace plenivar::qt
