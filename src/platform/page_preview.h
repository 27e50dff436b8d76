#pragma once
// The preview control: shows one page of a PageSource at a zoom, scrolled.
// The renderer computes the fitting zooms from its viewport; the control only
// keeps the mode and the numbers.
#include <string>

#include "platform/control.h"
#include "platform/page_source.h"

namespace plenivar::ui {

enum class ZoomMode { Percent, FitPage, FitWidth };

class PagePreview : public Control {
 public:
  PagePreview(Form& form, Control* parent, std::string name)
      : Control(form, parent, std::move(name), ControlKind::PagePreview) {}

  // The pages shown; they must outlive their showing.
  const PageSource* Source() const { return source_; }
  void SetSource(const PageSource* source);
  int PageCount() const { return source_ ? source_->PageCount() : 0; }

  // 1-based.
  int PageNumber() const { return page_; }
  void SetPageNumber(int page);

  ZoomMode Mode() const { return mode_; }
  // Percent of actual size; meaningful in ZoomMode::Percent.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  void ZoomToFit();
  void ZoomToWidth();

  int HorzScroll() const { return hScroll_; }
  int VertScroll() const { return vScroll_; }
  // Never negative; the renderer clamps the far end to what the page allows.
  void SetHorzScroll(int position);
  void SetVertScroll(int position);

 private:
  const PageSource* source_ = nullptr;
  int page_ = 1;
  int zoom_ = 100;
  ZoomMode mode_ = ZoomMode::Percent;
  int hScroll_ = 0;
  int vScroll_ = 0;
};

}  // namespace plenivar::ui
