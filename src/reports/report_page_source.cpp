/*
 * Presents a laid-out report to the preview and print code as numbered pages. Page count and size
 * come straight from the document, and PaintPage replays one page's drawing items on the painter
 * it is given. The document is only pointed at, so it must stay alive while pages are asked for;
 * with none set there are no pages and the size is US Letter.
 */
#include "reports/report_page_source.h"

#include <type_traits>
#include <variant>

namespace plenivar::reports {

namespace {

int AlignCode(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return 1;
    case TextAlign::Right:
      return 2;
    case TextAlign::Left:
      break;
  }
  // Left shares this return, so the function has a value on every path.
  return 0;
}

}  // namespace

int ReportPageSource::PageCount() const {
  return document_ ? document_->PageCount() : 0;
}

double ReportPageSource::PageWidthMm() const {
  return document_ ? document_->pageWidth : kLetterWidthMm;
}

double ReportPageSource::PageHeightMm() const {
  return document_ ? document_->pageHeight : kLetterHeightMm;
}

void ReportPageSource::PaintPage(int index, ui::PagePainter& painter) const {
  // Pages count from 0: with 3 pages, 0 to 2 paint and 3 does nothing. The test must precede the
  // indexing below, which is unchecked.
  if (!document_ || index < 0 || index >= document_->PageCount()) return;
  // Items go out in list order, so a later one is drawn after those it may overlap.
  for (const DrawItem& item : document_->pages[static_cast<std::size_t>(index)].items) {
    std::visit(
        [&painter](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, TextItem>) {
            painter.Text(it.text, it.box.x, it.box.y, it.box.width, it.box.height, it.font->family,
                         it.font->points, it.font->bold, it.font->italic, it.font->underline,
                         AlignCode(it.align), it.wordWrap);
          } else if constexpr (std::is_same_v<T, LineItem>) {
            // A line is passed as two end points, unlike the others, which pass a corner and a
            // size.
            painter.Line(it.x1, it.y1, it.x2, it.y2, it.penWidth);
          } else {
            // RectItem is the one alternative left. A new kind of DrawItem would also land here,
            // so give it its own branch.
            painter.Rect(it.box.x, it.box.y, it.box.width, it.box.height, it.penWidth, it.filled);
          }
        },
        item);
  }
}

}  // namespace plenivar::reports
