#pragma once
// What a laid-out report is, independent of any toolkit: a document of pages,
// each a list of drawing items placed in millimetres from the page's top left.
// The Qt layer draws these on screen, printer and PDF.
#include <string>
#include <variant>
#include <vector>

namespace plenivar::reports {

enum class TextAlign { Left, Center, Right };

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Box&) const = default;
};

struct Font {
  std::string family = "Arial";
  double points = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// The report layouts give type sizes in screen pixels (96 per inch).
inline double PixelsToPoints(double pixels) {
  return pixels * 0.75;
}
inline double PixelsToMm(double pixels) {
  return pixels * 25.4 / 96.0;
}

struct TextItem {
  std::string text;
  Font font;
  TextAlign align = TextAlign::Left;
  Box box;
  bool wordWrap = false;
};

struct LineItem {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double penWidth = 0.25;
};

struct RectItem {
  Box box;
  double penWidth = 0.25;
  bool filled = false;
};

using DrawItem = std::variant<TextItem, LineItem, RectItem>;

struct ReportPage {
  std::vector<DrawItem> items;
};

// The printer's default paper: US Letter, portrait.
inline constexpr double kLetterWidthMm = 215.9;
inline constexpr double kLetterHeightMm = 279.4;

struct ReportDocument {
  std::string title;
  double pageWidth = kLetterWidthMm;
  double pageHeight = kLetterHeightMm;
  std::vector<ReportPage> pages;
  int PageCount() const { return static_cast<int>(pages.size()); }
};

// One line per item, in drawing order; texts as they are printed.
std::string PageText(const ReportPage& page);
// Only the texts of the page, one per line: what a reader of the page sees.
std::string PageTexts(const ReportPage& page);

}  // namespace plenivar::reports
