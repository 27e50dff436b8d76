#include "qt/report_painter.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/services.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

constexpr int kPdfDotsPerInch = 300;

QFont FontOf(const reports::Font& font) {
  // Arial is served by its metric twin here.
  const QString family =
      font.family == "Arial" ? QStringLiteral("Liberation Sans") : ToQString(font.family);
  QFont qfont(family);
  qfont.setPointSizeF(font.points > 0 ? font.points : 9);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  return qfont;
}

QRectF RectOf(const reports::Box& box, double dotsPerMm) {
  return QRectF(box.x * dotsPerMm, box.y * dotsPerMm, box.width * dotsPerMm,
                box.height * dotsPerMm);
}

Qt::Alignment AlignOf(reports::TextAlign align) {
  switch (align) {
    case reports::TextAlign::Center:
      return Qt::AlignHCenter;
    case reports::TextAlign::Right:
      return Qt::AlignRight;
    case reports::TextAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

QPen PenOf(double widthMm, double dotsPerMm) {
  QPen pen(Qt::black);
  pen.setWidthF(std::max(widthMm * dotsPerMm, 1.0));
  return pen;
}

}  // namespace

void PaintReportPage(QPainter& painter, const reports::ReportPage& page, double dotsPerMm) {
  for (const reports::DrawItem& item : page.items) {
    if (const auto* text = std::get_if<reports::TextItem>(&item)) {
      painter.setFont(FontOf(text->font));
      painter.setPen(Qt::black);
      const int flags =
          AlignOf(text->align) | Qt::AlignTop | (text->wordWrap ? Qt::TextWordWrap : 0);
      painter.drawText(RectOf(text->box, dotsPerMm), flags, ToQString(text->text));
    } else if (const auto* line = std::get_if<reports::LineItem>(&item)) {
      painter.setPen(PenOf(line->penWidth, dotsPerMm));
      painter.drawLine(QPointF(line->x1 * dotsPerMm, line->y1 * dotsPerMm),
                       QPointF(line->x2 * dotsPerMm, line->y2 * dotsPerMm));
    } else if (const auto* rect = std::get_if<reports::RectItem>(&item)) {
      painter.setPen(PenOf(rect->penWidth, dotsPerMm));
      painter.setBrush(rect->filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
      painter.drawRect(RectOf(rect->box, dotsPerMm));
      painter.setBrush(Qt::NoBrush);
    }
  }
}

bool WriteReportPdf(const reports::ReportDocument& document, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(kPdfDotsPerInch);
  writer.setPageSize(
      QPageSize(QSizeF(document.pageWidth, document.pageHeight), QPageSize::Millimeter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(ToQString(document.title));
  writer.setCreator(QStringLiteral("Plenivar, 1.0.06"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const double dotsPerMm = kPdfDotsPerInch / 25.4;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0 && !writer.newPage()) return false;
    PaintReportPage(painter, document.pages[i], dotsPerMm);
  }
  return painter.end();
}

void OpenReportAsPdf(const reports::ReportDocument& document, ui::Services& services) {
  const std::string path = services.TempFolder() + "Plenivar report.pdf";
  if (!WriteReportPdf(document, ToQString(path)) || !services.ShellOpen(path))
    services.ShowMessage(ui::MessageKind::Information, "Information",
                         "The report could not be shown.\n\rIt is written to " + path + ".",
                         ui::MessageButtons::Ok);
}

}  // namespace plenivar::qt
