#pragma once
// Pages drawn with Qt: QtPagePainter draws a PageSource's page on any paint
// device (screen, printer, PDF), so one piece of drawing code serves them all.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/page_source.h"
#include "reports/report_pages.h"

class QFont;
class QPainter;

namespace plenivar::qt {

class QtPagePainter : public ui::PagePainter {
 public:
  // `dotsPerMm` is the device's resolution in the painter's coordinates.
  QtPagePainter(QPainter& painter, double dotsPerMm);
  ~QtPagePainter() override;
  void Text(const std::string& text, double xMm, double yMm, double wMm, double hMm,
            const std::string& family, double points, bool bold, bool italic, bool underline,
            int align, bool wordWrap) override;
  void Line(double x1, double y1, double x2, double y2, double penMm) override;
  void Rect(double x, double y, double w, double h, double penMm, bool filled) override;
  // Page `index` (0-based) of `pages` on a white background; the fonts built
  // for one page serve the next.
  void Paint(const ui::PageSource& pages, int index);

 private:
  struct Type;
  const Type& TypeOf(const std::string& family, double points, bool bold, bool italic,
                     bool underline);

  QPainter& painter_;
  double dotsPerMm_;
  std::vector<std::unique_ptr<Type>> types_;
  const Type* current_ = nullptr;  // the type set on the painter
  bool textPen_ = false;           // the pen is the text's
};

// The type a report's text is drawn in.
QFont ReportFont(const std::string& family, double points, bool bold, bool italic, bool underline);
// Paints page `index` (0-based) of `pages` on a white background.
void PaintPage(QPainter& painter, const ui::PageSource& pages, int index, double dotsPerMm);
// Writes every page to a PDF file; false when it cannot be written.
bool WritePagesPdf(const ui::PageSource& pages, const QString& title, const QString& path);
bool WriteReportPdf(const reports::ReportDocument& document, const QString& path);

}  // namespace plenivar::qt
