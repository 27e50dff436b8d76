#include "reports/report_pages.h"

#include <charconv>
#include <deque>

namespace plenivar::reports {
namespace {

// Fixed text, whatever the C locale says.
std::string Mm(double value, int decimals = 1) {
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

const char* AlignName(TextAlign align) {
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

std::string BoxText(const Box& box) {
  return Mm(box.x) + "," + Mm(box.y) + " " + Mm(box.width) + "x" + Mm(box.height);
}

}  // namespace

const Font& FontRef::Shared(const Font& font) {
  // A report uses a handful of fonts: a short list, searched from the newest.
  static std::deque<Font> fonts;
  for (auto it = fonts.rbegin(); it != fonts.rend(); ++it)
    if (*it == font) return *it;
  return fonts.emplace_back(font);
}

std::string PageText(const ReportPage& page) {
  std::string out;
  for (const auto& item : page.items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      out += "text " + BoxText(text->box) + " " + AlignName(text->align) + " " +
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

std::string PageTexts(const ReportPage& page) {
  std::string out;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) out += text->text + "\n";
  return out;
}

}  // namespace plenivar::reports
