/*
 * Takes the page, zoom and scroll settings and reports changes through Changed: Repaint for a new
 * page number, Layout for the rest. A call that would change nothing returns early, except
 * SetSource, which always reports.
 */
#include "platform/page_preview.h"

#include <algorithm>

namespace plenivar::ui {

void PagePreview::SetSource(const PageSource* source) {
  source_ = source;
  Changed(Property::Layout);
}

void PagePreview::SetPageNumber(int page) {
  if (page == page_) return;
  page_ = page;
  Changed(Property::Repaint);
}

void PagePreview::SetZoom(int percent) {
  percent = std::max(percent, 1);
  // The mode is compared too: after ZoomToFit, SetZoom(100) must still switch back to Percent
  // although zoom_ may already be 100.
  if (percent == zoom_ && mode_ == ZoomMode::Percent) return;
  zoom_ = percent;
  mode_ = ZoomMode::Percent;
  Changed(Property::Layout);
}

void PagePreview::ZoomToFit() {
  if (mode_ == ZoomMode::FitPage) return;
  mode_ = ZoomMode::FitPage;
  Changed(Property::Layout);
}

void PagePreview::ZoomToWidth() {
  if (mode_ == ZoomMode::FitWidth) return;
  mode_ = ZoomMode::FitWidth;
  Changed(Property::Layout);
}

void PagePreview::SetHorzScroll(int position) {
  position = std::max(position, 0);
  if (position == hScroll_) return;
  hScroll_ = position;
  Changed(Property::Layout);
}

void PagePreview::SetVertScroll(int position) {
  position = std::max(position, 0);
  if (position == vScroll_) return;
  vScroll_ = position;
  Changed(Property::Layout);
}

}  // namespace plenivar::ui
