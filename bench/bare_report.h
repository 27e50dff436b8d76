/*
 * Paints a report page, laid out in millimetres, on whatever QPainter it is given, multiplying
 * positions by one fixed scale. Draw takes the items in their stored order, and Of supplies the Qt
 * font and metrics for each text. Those are cached for the drawer's lifetime, so one drawer used
 * for many pages builds each font once.
 */
#pragma once
// The anchors' way of drawing a laid-out page: each text at its point in its
// font, set only when it changes, with its lines and frames; nothing else.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <map>
#include <tuple>
#include <variant>

#include "reports/report_pages.h"

namespace plenivar::bench {

class BarePageDrawer {
 public:
  explicit BarePageDrawer(double dotsPerMm) : dotsPerMm_(dotsPerMm) {}

  void Draw(QPainter& painter, const reports::ReportPage& page) {
    painter.setPen(Qt::black);
    const reports::Font* current = nullptr;  // the font set on the painter
    for (const reports::DrawItem& item : page.items) {
      if (const auto* text = std::get_if<reports::TextItem>(&item)) {
        const reports::Font& font = *text->font;
        const Entry& entry = Of(font);
        // Comparing addresses first is the cheap test; equal fonts held in different objects are
        // caught by value. The null start makes the first text of every page set its font,
        // whatever the painter had before.
        if (current != &font && (!current || !(*current == font))) {
          painter.setFont(entry.font);
          current = &font;
        }
        const QString qtext = QString::fromStdString(text->text);
        double x = text->box.x * dotsPerMm_;
        if (text->align != reports::TextAlign::Left) {
          const double space =
              text->box.width * dotsPerMm_ - entry.metrics.horizontalAdvance(qtext);
          // With 40 dots to spare, right-aligned text moves by 40 and centred text by 20. Text
          // wider than its box gives a negative space and starts left of the box.
          x += text->align == reports::TextAlign::Right ? space : space / 2;
        }
        // drawText takes the baseline, while the box gives the top edge, hence the added ascent.
        painter.drawText(QPointF(x, text->box.y * dotsPerMm_ + entry.metrics.ascent()), qtext);
      } else if (const auto* line = std::get_if<reports::LineItem>(&item)) {
        painter.drawLine(QPointF(line->x1 * dotsPerMm_, line->y1 * dotsPerMm_),
                         QPointF(line->x2 * dotsPerMm_, line->y2 * dotsPerMm_));
      } else if (const auto* rect = std::get_if<reports::RectItem>(&item)) {
        painter.drawRect(QRectF(rect->box.x * dotsPerMm_, rect->box.y * dotsPerMm_,
                                rect->box.width * dotsPerMm_, rect->box.height * dotsPerMm_));
      }
    }
  }

 private:
  struct Entry {
    QFont font;
    QFontMetricsF metrics;
  };
  const Entry& Of(const reports::Font& font) {
    // The scale is not part of the key because it never changes within a drawer.
    const auto key =
        std::make_tuple(font.family, font.points, font.bold, font.italic, font.underline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    QFont qfont(font.family == "Arial" ? QStringLiteral("Liberation Sans")
                                       : QString::fromStdString(font.family));
    // Ten points at 300 dots per inch come to 41.67 and are cut to 41. The lower bound of 1 is
    // there because Qt rejects a pixel size of zero.
    qfont.setPixelSize(std::max(1, static_cast<int>(font.points * 25.4 / 72.0 * dotsPerMm_)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // References into a std::map survive later insertions, so the caller may keep the entry.
    return fonts_.emplace(key, Entry{qfont, QFontMetricsF(qfont)}).first->second;
  }

  double dotsPerMm_;
  std::map<std::tuple<std::string, double, bool, bool, bool>, Entry> fonts_;
};

}  // namespace plenivar::bench
