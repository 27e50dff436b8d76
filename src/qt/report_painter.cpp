/*
 * Draws report pages given in millimetres on any Qt paint device and writes them to PDF. A page
 * source's PaintPage calls back into Text, Line and Rect, which scale by dotsPerMm_. The painter
 * keeps the fonts it has built and remembers which font and pen are set, so a run of texts does
 * not set them again; code that changes the pen must clear textPen_. Paint resets that memory for
 * each page.
 */
#include "qt/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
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
  // Never thinner than one dot: 0.05 mm at 300 dots to the inch is 0.59 dots and is drawn as 1.
  pen.setWidthF(std::max(widthMm * dotsPerMm, 1.0));
  return pen;
}

}  // namespace

QFont ReportFont(const std::string& family, double points, bool bold, bool italic, bool underline) {
  // Arial is served by its metric twin here.
  const QString qfamily = family == "Arial" ? QStringLiteral("Liberation Sans") : ToQString(family);
  QFont qfont(qfamily);
  // Qt rejects a point size of zero or less, so such a size becomes 9.
  qfont.setPointSizeF(points > 0 ? points : 9);
  qfont.setBold(bold);
  qfont.setItalic(italic);
  qfont.setUnderline(underline);
  return qfont;
}

// A report font as built for the device, with its metrics there.
struct QtPagePainter::Type {
  std::string family;
  double points;
  bool bold;
  bool italic;
  bool underline;
  QFont font;
};

QtPagePainter::QtPagePainter(QPainter& painter, double dotsPerMm)
    : painter_(painter), dotsPerMm_(dotsPerMm) {}

QtPagePainter::~QtPagePainter() = default;

const QtPagePainter::Type& QtPagePainter::TypeOf(const std::string& family, double points,
                                                 bool bold, bool italic, bool underline) {
  auto same = [&](const Type& type) {
    return type.points == points && type.bold == bold && type.italic == italic &&
           type.underline == underline && type.family == family;
  };
  if (current_ && same(*current_)) return *current_;
  for (const auto& type : types_)
    if (same(*type)) return *type;
  // At 300 dots to the inch, 10 points come to 41.67 dots and are cut to 41 pixels.
  QFont font = ReportFont(family, points, bold, italic, underline);
  // Points are 1/72 inch whatever the device: scale the type with the page.
  font.setPixelSize(std::max(1, static_cast<int>(font.pointSizeF() * 25.4 / 72.0 * dotsPerMm_)));
  // Each entry has its own allocation, so current_ and returned references stay valid when the
  // vector grows.
  types_.push_back(std::make_unique<Type>(Type{family, points, bold, italic, underline, font}));
  return *types_.back();
}

void QtPagePainter::Text(const std::string& text, double xMm, double yMm, double wMm, double hMm,
                         const std::string& family, double points, bool bold, bool italic,
                         bool underline, int align, bool wordWrap) {
  const Type& type = TypeOf(family, points, bold, italic, underline);
  if (current_ != &type) {
    painter_.setFont(type.font);
    current_ = &type;
  }
  if (!textPen_) {
    painter_.setPen(Qt::black);
    textPen_ = true;
  }
  const QRectF box(xMm * dotsPerMm_, yMm * dotsPerMm_, wMm * dotsPerMm_, hMm * dotsPerMm_);
  const QString qtext = ToQString(text);
  // The quick way is for a single line that fits; wrapped, multi-line or oversized text falls
  // through to drawText, which clips at the box.
  if (!wordWrap && !qtext.contains(u'\n')) {
    // One line, laid out once and drawn where the box puts it.
    QTextLayout layout(qtext, painter_.font());
    layout.setCacheEnabled(true);  // shaped once, for the width and the drawing
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // A text that does not fit its box is cut at the box, as the box draws it.
    if (line.naturalTextWidth() <= box.width() && line.height() <= box.height()) {
      // Aligned by its advance, as a line in a box is.
      const qreal space = box.width() - line.horizontalAdvance();
      qreal x = box.left();
      if (align == 2) x += space;
      if (align == 1) x += space / 2;
      layout.draw(&painter_, QPointF(x, box.top()));
      return;
    }
  }
  const int flags = AlignOf(align) | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
  painter_.drawText(box, flags, qtext);
}

void QtPagePainter::Line(double x1, double y1, double x2, double y2, double penMm) {
  painter_.setPen(PenOf(penMm, dotsPerMm_));
  // The pen is now the line's, so the next Text has to set its own again.
  textPen_ = false;
  painter_.drawLine(QPointF(x1 * dotsPerMm_, y1 * dotsPerMm_),
                    QPointF(x2 * dotsPerMm_, y2 * dotsPerMm_));
}

void QtPagePainter::Rect(double x, double y, double w, double h, double penMm, bool filled) {
  painter_.setPen(PenOf(penMm, dotsPerMm_));
  textPen_ = false;
  painter_.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  painter_.drawRect(QRectF(x * dotsPerMm_, y * dotsPerMm_, w * dotsPerMm_, h * dotsPerMm_));
  // The brush is put back, so a filled rectangle leaves no fill behind for later shapes.
  painter_.setBrush(Qt::NoBrush);
}

void QtPagePainter::Paint(const ui::PageSource& pages, int index) {
  painter_.fillRect(
      QRectF(0, 0, pages.PageWidthMm() * dotsPerMm_, pages.PageHeightMm() * dotsPerMm_), Qt::white);
  // The device may have been given a new page, and with it a fresh state.
  current_ = nullptr;
  textPen_ = false;
  pages.PaintPage(index, *this);
}

// Builds its fonts anew on each call; to draw several pages, keep one QtPagePainter, as
// WritePagesPdf does.
void PaintPage(QPainter& painter, const ui::PageSource& pages, int index, double dotsPerMm) {
  QtPagePainter(painter, dotsPerMm).Paint(pages, index);
}

bool WritePagesPdf(const ui::PageSource& pages, const QString& title, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(kPdfDotsPerInch);
  writer.setPageSize(
      QPageSize(QSizeF(pages.PageWidthMm(), pages.PageHeightMm()), QPageSize::Millimeter));
  // With no margins the origin is the paper's corner, where the page's millimetres start.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(title);
  writer.setCreator(QString::fromUtf8(kProgramTitle));
  // Declared after the writer and so destroyed before it, which lets the early returns below end
  // the painting while the device still exists.
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  QtPagePainter page(painter, kPdfDotsPerInch / 25.4);
  for (int i = 0; i < pages.PageCount(); ++i) {
    // The first page is open after begin(); a new one is needed only from the second on.
    if (i > 0 && !writer.newPage()) return false;
    page.Paint(pages, i);
  }
  return painter.end();
}

bool WriteReportPdf(const reports::ReportDocument& document, const QString& path) {
  const reports::ReportPageSource pages(document);
  return WritePagesPdf(pages, ToQString(document.title), path);
}

}  // namespace plenivar::qt
