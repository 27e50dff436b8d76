#pragma once
// A laid-out report as pages to preview and print.
#include "platform/page_source.h"
#include "reports/report_pages.h"

namespace plenivar::reports {

class ReportPageSource : public ui::PageSource {
 public:
  ReportPageSource() = default;
  // The document must outlive its use here.
  explicit ReportPageSource(const ReportDocument& document) : document_(&document) {}
  void SetDocument(const ReportDocument* document) { document_ = document; }
  const ReportDocument* Document() const { return document_; }

  int PageCount() const override;
  double PageWidthMm() const override;
  double PageHeightMm() const override;
  void PaintPage(int index, ui::PagePainter& painter) const override;

 private:
  const ReportDocument* document_ = nullptr;
};

}  // namespace plenivar::reports
