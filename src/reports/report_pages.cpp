#include "reports/report_pages.h"

#include <deque>

namespace plenivar::reports {

namespace {

std::deque<Font>& SharedFonts() {
  static std::deque<Font> fonts;
  return fonts;
}

}  // namespace

std::uint32_t FontRef::Shared(const Font& font) {
  // A report uses a handful of fonts: a short list, searched from the newest.
  std::deque<Font>& fonts = SharedFonts();
  for (std::size_t i = fonts.size(); i-- > 0;)
    if (fonts[i] == font) return static_cast<std::uint32_t>(i);
  fonts.push_back(font);
  return static_cast<std::uint32_t>(fonts.size() - 1);
}

const Font& FontRef::Get(std::uint32_t index) {
  return SharedFonts()[index];
}

}  // namespace plenivar::reports
