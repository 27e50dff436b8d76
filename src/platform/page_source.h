#pragma once
// Laid-out pages as the preview control and the printer see them: a count,
// a paper size and a way to draw each page. Lengths are in millimetres from
// the page's top left, so one drawing serves screen, printer and PDF.
#include <string>

namespace plenivar::ui {

class PagePainter {
 public:
  virtual ~PagePainter() = default;
  // `align`: 0 left, 1 centre, 2 right.
  virtual void Text(const std::string& text, double xMm, double yMm, double wMm, double hMm,
                    const std::string& family, double points, bool bold, bool italic,
                    bool underline, int align, bool wordWrap) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, double penMm) = 0;
  virtual void Rect(double x, double y, double w, double h, double penMm, bool filled) = 0;
};

class PageSource {
 public:
  virtual ~PageSource() = default;
  virtual int PageCount() const = 0;
  virtual double PageWidthMm() const = 0;
  virtual double PageHeightMm() const = 0;
  // `index` is 0-based.
  virtual void PaintPage(int index, PagePainter& painter) const = 0;
};

}  // namespace plenivar::ui
