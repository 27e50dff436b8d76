#pragma once
// What a laid-out report is, independent of any toolkit: a document of pages,
// each a list of drawing items placed in millimetres from the page's top left.
// The Qt layer draws these on screen, printer and PDF.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace plenivar::reports {

enum class TextAlign : std::uint8_t { Left, Center, Right };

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

// One of the fonts in use, shared by every item printed in it: each distinct
// font is kept once for the program's life, so a reference stays valid in
// every copy of a document.
class FontRef {
 public:
  FontRef() : index_(Shared(Font{})) {}
  FontRef(const Font& font) : index_(Shared(font)) {}  // NOLINT: a font is its reference
  FontRef& operator=(const Font& font) {
    index_ = Shared(font);
    return *this;
  }
  const Font& operator*() const { return Get(index_); }
  const Font* operator->() const { return &Get(index_); }
  bool operator==(const FontRef& other) const { return index_ == other.index_; }

 private:
  static std::uint32_t Shared(const Font& font);
  static const Font& Get(std::uint32_t index);
  std::uint32_t index_;  // an index rather than a pointer keeps a text item small
};

struct TextItem {
  std::string text;
  FontRef font;
  TextAlign align = TextAlign::Left;
  bool wordWrap = false;
  Box box;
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

}  // namespace plenivar::reports
