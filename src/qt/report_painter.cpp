#include "qt/report_painter.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "platform/program_version.h"
#include "platform/services.h"
#include "qt/qt_text.h"
#include "reports/report_page_source.h"

namespace plenivar::qt {

namespace {

constexpr int kPdfDotsPerInch = 300;

Qt::Alignment AlignOf(int align) {
  switch (align) {
    case 1:
      return Qt::AlignHCenter;
    case 2:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

QPen PenOf(double widthMm, double dotsPerMm) {
  QPen pen(Qt::black);
  pen.setWidthF(std::max(widthMm * dotsPerMm, 1.0));
  return pen;
}

}  // namespace

QFont ReportFont(const std::string& family, double points, bool bold, bool italic, bool underline) {
  // Arial is served by its metric twin here.
  const QString qfamily = family == "Arial" ? QStringLiteral("Liberation Sans") : ToQString(family);
  QFont qfont(qfamily);
  qfont.setPointSizeF(points > 0 ? points : 9);
  qfont.setBold(bold);
  qfont.setItalic(italic);
  qfont.setUnderline(underline);
  return qfont;
}

void QtPagePainter::Text(const std::string& text, double xMm, double yMm, double wMm, double hMm,
                         const std::string& family, double points, bool bold, bool italic,
                         bool underline, int align, bool wordWrap) {
  QFont font = ReportFont(family, points, bold, italic, underline);
  // Points are 1/72 inch whatever the device: scale the type with the page.
  font.setPixelSize(std::max(1, static_cast<int>(font.pointSizeF() * 25.4 / 72.0 * dotsPerMm_)));
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  const int flags = AlignOf(align) | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
  painter_.drawText(QRectF(xMm * dotsPerMm_, yMm * dotsPerMm_, wMm * dotsPerMm_, hMm * dotsPerMm_),
                    flags, ToQString(text));
}

void QtPagePainter::Line(double x1, double y1, double x2, double y2, double penMm) {
  painter_.setPen(PenOf(penMm, dotsPerMm_));
  painter_.drawLine(QPointF(x1 * dotsPerMm_, y1 * dotsPerMm_),
                    QPointF(x2 * dotsPerMm_, y2 * dotsPerMm_));
}

void QtPagePainter::Rect(double x, double y, double w, double h, double penMm, bool filled) {
  painter_.setPen(PenOf(penMm, dotsPerMm_));
  painter_.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  painter_.drawRect(QRectF(x * dotsPerMm_, y * dotsPerMm_, w * dotsPerMm_, h * dotsPerMm_));
  painter_.setBrush(Qt::NoBrush);
}

void PaintPage(QPainter& painter, const ui::PageSource& pages, int index, double dotsPerMm) {
  painter.fillRect(QRectF(0, 0, pages.PageWidthMm() * dotsPerMm, pages.PageHeightMm() * dotsPerMm),
                   Qt::white);
  QtPagePainter page(painter, dotsPerMm);
  pages.PaintPage(index, page);
}

bool WritePagesPdf(const ui::PageSource& pages, const QString& title, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(kPdfDotsPerInch);
  writer.setPageSize(
      QPageSize(QSizeF(pages.PageWidthMm(), pages.PageHeightMm()), QPageSize::Millimeter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(title);
  writer.setCreator(QString::fromUtf8(kProgramTitle));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const double dotsPerMm = kPdfDotsPerInch / 25.4;
  for (int i = 0; i < pages.PageCount(); ++i) {
    if (i > 0 && !writer.newPage()) return false;
    PaintPage(painter, pages, i, dotsPerMm);
  }
  return painter.end();
}

bool WriteReportPdf(const reports::ReportDocument& document, const QString& path) {
  const reports::ReportPageSource pages(document);
  return WritePagesPdf(pages, ToQString(document.title), path);
}

void OpenReportAsPdf(const reports::ReportDocument& document, ui::Services& services) {
  const std::string path = services.TempFolder() + "Plenivar report.pdf";
  if (!WriteReportPdf(document, ToQString(path)) || !services.ShellOpen(path))
    services.ShowMessage(ui::MessageKind::Information, "Information",
                         "The report could not be shown.\n\rIt is written to " + path + ".",
                         ui::MessageButtons::Ok);
}

}  // namespace plenivar::qt
