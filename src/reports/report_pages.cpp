#include "reports/report_pages.h"

#include <deque>

namespace plenivar::reports {

const Font& FontRef::Shared(const Font& font) {
  // A report uses a handful of fonts: a short list, searched from the newest.
  static std::deque<Font> fonts;
  for (auto it = fonts.rbegin(); it != fonts.rend(); ++it)
    if (*it == font) return *it;
  return fonts.emplace_back(font);
}

}  // namespace plenivar::reports
