/*
 * Lays out and paints one page of the control's source inside a scroll area. ApplyLayout computes
 * the scale, sizes the inner page widget and moves the bars; the page widget then paints with the
 * scale stored there, so ApplyLayout has to run before a changed zoom or mode shows. Bar movements
 * made by the user go out through onUserScroll, while those ApplyLayout makes itself are held back
 * by the applying_ flag.
 */
#include "qt/page_preview_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "qt/report_painter.h"

namespace plenivar::qt {

namespace {

// The margin of grey around the page, in pixels.
constexpr int kMargin = 8;

}  // namespace

class PagePreviewView::Page : public QWidget {
 public:
  Page(PagePreviewView& view, QWidget* parent) : QWidget(parent), view_(view) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
    const ui::PageSource* pages = view_.control_.Source();
    // Page numbers count from one and the source's index from zero; a page number of 0 gives -1,
    // and only the grey is painted.
    const int index = view_.control_.PageNumber() - 1;
    if (!pages || index < 0 || index >= pages->PageCount()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(kMargin, kMargin);
    PaintPage(painter, *pages, index, view_.DotsPerMm());
  }

 private:
  PagePreviewView& view_;
};

PagePreviewView::PagePreviewView(ui::PagePreview& control, QWidget* parent)
    : QScrollArea(parent), control_(control), page_(new Page(*this, this)) {
  setWidget(page_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  setBackgroundRole(QPalette::Dark);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->setTracking(true);  // the page follows the thumb while it is dragged
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (!applying_) ReportScroll();
    });
  }
  ApplyLayout();
}

// Without a source the page counts as 1 x 1 mm, so the divisions stay defined. In Percent mode at
// 96 logical dpi a millimetre is 96 / 25.4 = 3.78 dots, so a zoom of 50 gives 1.89.
double PagePreviewView::ComputeDotsPerMm() const {
  const ui::PageSource* pages = control_.Source();
  const double pageW = pages ? pages->PageWidthMm() : 1;
  const double pageH = pages ? pages->PageHeightMm() : 1;
  const double screenDotsPerMm = logicalDpiX() / 25.4;
  const double viewW = std::max(1, viewport()->width() - 2 * kMargin);
  const double viewH = std::max(1, viewport()->height() - 2 * kMargin);
  switch (control_.Mode()) {
    case ui::ZoomMode::FitPage:
      // The smaller ratio lets both sides fit: 400 x 600 usable pixels for a 200 x 400 mm page
      // give min(2, 1.5) = 1.5.
      return std::min(viewW / pageW, viewH / pageH);
    case ui::ZoomMode::FitWidth: {
      // The page is taller than the window then: leave room for the vertical bar.
      const double bar =
          verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
      return std::max(1.0, viewW - bar) / pageW;
    }
    case ui::ZoomMode::Percent:
      break;
  }
  return screenDotsPerMm * control_.Zoom() / 100.0;
}

void PagePreviewView::ApplyLayout() {
  applying_ = true;
  const ui::PageSource* pages = control_.Source();
  dotsPerMm_ = std::max(ComputeDotsPerMm(), 0.01);
  const double pageW = pages ? pages->PageWidthMm() : 0;
  const double pageH = pages ? pages->PageHeightMm() : 0;
  // The bars' ranges follow the page widget's size and setValue clamps to them, so the resize
  // comes before the scroll positions are set.
  page_->resize(static_cast<int>(std::ceil(pageW * dotsPerMm_)) + 2 * kMargin,
                static_cast<int>(std::ceil(pageH * dotsPerMm_)) + 2 * kMargin);
  horizontalScrollBar()->setValue(control_.HorzScroll());
  verticalScrollBar()->setValue(control_.VertScroll());
  page_->update();
  applying_ = false;
  // A position beyond the page's end goes back to the control as clamped.
  if (horizontalScrollBar()->value() != control_.HorzScroll() ||
      verticalScrollBar()->value() != control_.VertScroll())
    QTimer::singleShot(0, this, [this] { ReportScroll(); });
}

void PagePreviewView::ReportScroll() {
  if (onUserScroll) onUserScroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Only the fitting zooms depend on the viewport's size; a percent zoom keeps its scale and layout.
void PagePreviewView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (control_.Mode() != ui::ZoomMode::Percent) ApplyLayout();
}

}  // namespace plenivar::qt
