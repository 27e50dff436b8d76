#pragma once
// A report page written out as text, for the tests to compare.
#include <charconv>
#include <string>
#include <variant>

#include "reports/report_pages.h"

namespace plenivar::reports {

namespace page_text {

// Fixed text, whatever the C locale says.
inline std::string Mm(double value, int decimals = 1) {
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

inline const char* AlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return "left";
    case TextAlign::Center:
      return "centre";
    case TextAlign::Right:
      return "right";
  }
  return "?";
}

inline std::string BoxText(const Box& box) {
  return Mm(box.x) + "," + Mm(box.y) + " " + Mm(box.width) + "x" + Mm(box.height);
}

}  // namespace page_text

// One line per item, in drawing order; texts as they are printed.
inline std::string PageText(const ReportPage& page) {
  using page_text::BoxText;
  using page_text::Mm;
  std::string out;
  for (const auto& item : page.items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      out += "text " + BoxText(text->box) + " " + page_text::AlignName(text->align) + " " +
             text->font->family + " " + Mm(text->font->points);
      if (text->font->bold) out += " bold";
      if (text->font->italic) out += " italic";
      if (text->font->underline) out += " underline";
      if (text->wordWrap) out += " wrap";
      out += " \"" + text->text + "\"\n";
    } else if (const auto* line = std::get_if<LineItem>(&item)) {
      out += "line " + Mm(line->x1) + "," + Mm(line->y1) + " " + Mm(line->x2) + "," + Mm(line->y2) +
             " pen " + Mm(line->penWidth, 2) + "\n";
    } else if (const auto* rect = std::get_if<RectItem>(&item)) {
      out += std::string(rect->filled ? "fill " : "frame ") + BoxText(rect->box) + " pen " +
             Mm(rect->penWidth, 2) + "\n";
    }
  }
  return out;
}

// Only the texts of the page, one per line: what a reader of the page sees.
inline std::string PageTexts(const ReportPage& page) {
  std::string out;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) out += text->text + "\n";
  return out;
}

}  // namespace plenivar::reports
