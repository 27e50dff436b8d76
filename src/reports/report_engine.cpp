/*
 * Builds reports from bands of positioned items and lays them out into a document of pages. Layout
 * takes the paper size from the printer, then drives a PageWriter that keeps the page number and
 * vertical position, breaks pages before body bands that do not fit and copies each band's items
 * to page coordinates. Event handlers can change bands just before they are printed. Preview hands
 * the finished document to a hook; Print sends pages to the system's services, and both laying out
 * and printing report through a ProgressPhase.
 */
#include "reports/report_engine.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace plenivar::reports {

// Shared by the bands of all reports, so an addition anywhere makes each report rebuild its name
// index at its next lookup.
std::uint64_t Band::additions_ = 0;

BandItem& Band::NewItem() {
  ++additions_;
  return items_.emplace_back();
}

BandItem& Band::AddLabel(std::string name, std::string caption, Box box, Font font,
                         TextAlign align) {
  BandItem& item = NewItem();
  item.kind = ItemKind::Label;
  item.name = std::move(name);
  item.caption = std::move(caption);
  item.box = box;
  item.font = std::move(font);
  item.align = align;
  return item;
}

BandItem& Band::AddSysData(ItemKind kind, std::string name, std::string caption, Box box, Font font,
                           TextAlign align) {
  BandItem& item = AddLabel(std::move(name), std::move(caption), box, std::move(font), align);
  item.kind = kind;
  return item;
}

BandItem& Band::AddLine(double x, double y, double width, double penWidth) {
  BandItem& item = NewItem();
  item.kind = ItemKind::Line;
  item.box = {x, y, width, 0};
  item.penWidth = penWidth;
  return item;
}

BandItem& Band::AddFrame(Box box, double penWidth, bool filled) {
  BandItem& item = NewItem();
  item.kind = ItemKind::Frame;
  item.box = box;
  item.penWidth = penWidth;
  item.filled = filled;
  return item;
}

BandItem* Band::Find(const std::string& name) {
  for (auto& item : items_)
    if (!item.name.empty() && item.name == name) return &item;
  return nullptr;
}

std::string CurrentDateTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Hours 0 and 12 both give 12, with AM and PM telling them apart; 13 gives 1 PM.
  int hour = local.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, hour, local.tm_min, local.tm_sec,
                local.tm_hour < 12 ? "AM" : "PM");
  return buffer;
}

ui::PaperSize ReportPrinter::Paper() const {
  return services ? services->PrinterPaper() : ui::kLetterPaper;
}

double ReportPrinter::TextWidthMm(const std::string& text, const Font& font) const {
  if (services) return services->TextWidthMm(text, font.family, font.points, font.bold);
  // Ten bytes at 12 points give 60 points, about 21.2 mm. This rough width serves only when there
  // are no services to measure with.
  return static_cast<double>(text.size()) * font.points / 2 * 25.4 / 72;  // half an em each
}

namespace {

// One phase of the progress window, from its start to its end however it ends.
class ProgressPhase {
 public:
  ProgressPhase(const ReportPrinter& printer, ReportPhase phase, int pageCount)
      : display_(printer.showProgress ? printer.progress : nullptr) {
    if (display_) display_->Begin(phase, printer.progressCaption, printer.reportTitle, pageCount);
  }
  ~ProgressPhase() {
    if (display_) display_->End();
  }
  ProgressPhase(const ProgressPhase&) = delete;
  ProgressPhase& operator=(const ProgressPhase&) = delete;
  void Page(int page) const {
    if (display_) display_->Page(page);
  }

 private:
  ReportProgressDisplay* display_;
};

// The pages as the printer takes them, each one counted as it goes.
class CountedPages : public ui::PageSource {
 public:
  CountedPages(const ui::PageSource& pages, const ProgressPhase& phase)
      : pages_(pages), phase_(phase) {}
  int PageCount() const override { return pages_.PageCount(); }
  double PageWidthMm() const override { return pages_.PageWidthMm(); }
  double PageHeightMm() const override { return pages_.PageHeightMm(); }
  void PaintPage(int index, ui::PagePainter& painter) const override {
    phase_.Page(index + 1);
    pages_.PaintPage(index, painter);
  }

 private:
  const ui::PageSource& pages_;
  const ProgressPhase& phase_;
};

}  // namespace

// Without services nothing is printed and the result is false. The counting wrapper is a temporary
// that lasts only until PrintPages returns, so the pages must be painted during that call.
bool ReportPrinter::Print(const ui::PageSource& pages, const std::string& title) {
  if (!services) return false;
  const ProgressPhase phase(*this, ReportPhase::Printing, pages.PageCount());
  return services->PrintPages(CountedPages(pages, phase), title);
}

Report::Report(ReportPrinter& printer, std::string name)
    : printer_(printer), name_(std::move(name)) {}

Band& Report::AddBand(BandKind kind, std::string name, double height) {
  return bands_.emplace_back(kind, std::move(name), height);
}

Band* Report::FindBand(const std::string& name) {
  for (auto& band : bands_)
    if (band.Name() == name) return &band;
  return nullptr;
}

Band& Report::GetBand(const std::string& name) {
  if (Band* band = FindBand(name)) return *band;
  throw std::out_of_range("no band named " + name);
}

// Centres the bands: on paper 20 mm wider than they are, the margin is 10 mm. Paper narrower than
// the bands gives 0, not a negative offset.
double Report::LeftMargin() const {
  return std::max(0.0, (pageWidth - kBandWidthMm) / 2);
}

// Looks up an item across all bands and throws when there is none. Renaming an item does not
// change the count of additions, so the index keeps the old name until something is added.
BandItem& Report::Item(const std::string& name) {
  // Items are only ever added, and keep their address: the index holds
  // until the next item is added to a band.
  if (indexedAdditions_ != Band::Additions()) {
    items_.clear();
    for (Band& band : bands_)
      for (const BandItem& item : band.Items())
        if (!item.name.empty()) items_.emplace(item.name, const_cast<BandItem*>(&item));
    indexedAdditions_ = Band::Additions();
  }
  if (auto found = items_.find(name); found != items_.end()) return *found->second;
  throw std::out_of_range("no report item named " + name);
}

namespace {

class PageWriter {
 public:
  PageWriter(Report& report, ReportDocument& doc, std::string dateTime,
             const ProgressPhase& progress)
      : report_(report), doc_(doc), dateTime_(std::move(dateTime)), progress_(progress) {}

  int PageNumber() const { return pageNumber_; }
  double Y() const { return y_; }

  // Title bands appear on the first page only, above the headers. bodyTop_ is where the body
  // begins, which PrintBody compares to tell whether the page holds any body band yet.
  void StartPage() {
    // A page holds about as many items as the one before it.
    const std::size_t expected = doc_.pages.empty() ? 0 : doc_.pages.back().items.size();
    doc_.pages.emplace_back().items.reserve(expected);
    ++pageNumber_;
    y_ = report_.margin;
    progress_.Page(pageNumber_);
    if (pageNumber_ == 1)
      for (Band* band : Bands(BandKind::Title)) Print(*band);
    for (Band* band : Bands(BandKind::PageHeader)) Print(*band);
    for (Band* band : Bands(BandKind::ColumnHeader)) Print(*band);
    bodyTop_ = y_;
  }

  void EndPage() {
    // Footers are placed up from the bottom: with a page height of 280, a margin of 10 and 15 of
    // footers, they start at 255, however far the body reached.
    double y = report_.pageHeight - report_.margin - FooterHeight();
    for (Band* band : Bands(BandKind::PageFooter)) {
      if (band->OnBeforePrint) band->OnBeforePrint(*band);
      Emit(*band, y);
      y += band->Height();
    }
  }

  // A body band: a new page first when it does not fit below what is there.
  void PrintBody(Band& band) {
    if (!band.Enabled()) return;
    // The handler runs before the height is read, so a change it makes to the band counts in the
    // page break test.
    if (band.OnBeforePrint) band.OnBeforePrint(band);
    // With the bottom at 255, a band of height 10 at 250 moves to a new page. At the top of the
    // body it is printed even if too tall, since a new page would give it no more room.
    if (y_ + band.Height() > Bottom() && y_ > bodyTop_) {
      EndPage();
      StartPage();
    }
    Emit(band, y_);
    y_ += band.Height();
  }

  std::vector<Band*> Bands(BandKind kind) {
    std::vector<Band*> out;
    for (const Band& band : report_.Bands())
      if (band.Kind() == kind && band.Enabled()) out.push_back(const_cast<Band*>(&band));
    return out;
  }

 private:
  void Print(Band& band) {
    if (band.OnBeforePrint) band.OnBeforePrint(band);
    Emit(band, y_);
    y_ += band.Height();
  }

  double FooterHeight() const {
    double height = 0;
    for (const Band& band : report_.Bands())
      if (band.Kind() == BandKind::PageFooter && band.Enabled()) height += band.Height();
    return height;
  }
  double Bottom() const { return report_.pageHeight - report_.margin - FooterHeight(); }

  // Keeps the font last printed for the item and replaces it only when the item's font has
  // changed, so repeated printing of a band can reuse it.
  static FontRef SharedFont(const BandItem& item) {
    auto& shared = const_cast<BandItem&>(item).printedFont;
    if (!(*shared == item.font)) shared = item.font;
    return shared;
  }

  void Emit(const Band& band, double top) {
    auto& items = doc_.pages.back().items;
    const double left = report_.LeftMargin();
    for (const BandItem& item : band.Items()) {
      Box box{left + item.box.x, top + item.box.y, item.box.width, item.box.height};
      switch (item.kind) {
        case ItemKind::Line:
          items.push_back(LineItem{box.x, box.y, box.x + box.width, box.y, item.penWidth});
          break;
        case ItemKind::Frame:
          items.push_back(RectItem{box, item.penWidth, item.filled});
          break;
        case ItemKind::DateTime:
          items.push_back(
              TextItem{item.caption + dateTime_, SharedFont(item), item.align, false, box});
          break;
        case ItemKind::PageNumber:
          items.push_back(TextItem{item.caption + std::to_string(pageNumber_), SharedFont(item),
                                   item.align, false, box});
          break;
        case ItemKind::Label: {
          // A memo: one text per line, each a line's height below the last.
          const double lineHeight = item.font.points * 25.4 / 72.0 * 1.2;
          std::size_t start = 0;
          for (int line = 0;; ++line) {
            std::size_t end = item.caption.find('\n', start);
            Box lineBox = box;
            // A caption without a line break keeps its full box. Otherwise each line gets its own:
            // at 10 points, lines are about 4.23 mm tall, so the third starts about 8.47 mm below
            // the first.
            if (end != std::string::npos || line > 0) {
              lineBox.y += line * lineHeight;
              lineBox.height = lineHeight;
            }
            // For the last line end is npos, and substr stops at the end of the caption. An empty
            // caption still yields one empty text.
            items.push_back(TextItem{item.caption.substr(start, end - start), SharedFont(item),
                                     item.align, item.wordWrap, lineBox});
            if (end == std::string::npos) break;
            start = end + 1;
          }
          break;
        }
      }
    }
  }

  Report& report_;
  ReportDocument& doc_;
  std::string dateTime_;
  const ProgressPhase& progress_;
  int pageNumber_ = 0;
  double y_ = 0;
  double bodyTop_ = 0;
};

}  // namespace

ReportDocument Report::Layout() {
  const ui::PaperSize paper = printer_.Paper();
  pageWidth = paper.widthMm;
  pageHeight = paper.heightMm;
  ReportDocument doc;
  doc.pageWidth = pageWidth;
  doc.pageHeight = pageHeight;
  // The title and the progress switch are set before the progress phase starts, because its
  // constructor reads them from the printer.
  printer_.reportTitle = reportTitle;
  printer_.showProgress = showProgress;
  const ProgressPhase progress(printer_, ReportPhase::LayingOut, 0);
  if (OnBeforePrint) OnBeforePrint(*this);
  PageWriter writer(*this, doc,
                    printer_.dateTimeText ? printer_.dateTimeText() : CurrentDateTimeText(),
                    progress);
  writer.StartPage();
  // The list is fixed before any data is asked for: a detail band enabled later by OnNeedData is
  // not printed, while one disabled later is skipped by PrintBody.
  std::vector<Band*> details = writer.Bands(BandKind::Detail);
  if (OnNeedData) {
    for (;;) {
      // Reset before each call, so a handler that leaves it alone ends the loop; one that does so
      // at once gives a report without detail bands.
      bool more = false;
      OnNeedData(*this, more);
      if (!more) break;
      for (Band* band : details) writer.PrintBody(*band);
    }
  } else {
    for (Band* band : details) writer.PrintBody(*band);
  }
  for (Band* band : writer.Bands(BandKind::Summary)) writer.PrintBody(*band);
  // PrintBody closes a page only when the next band does not fit, so the last page still needs its
  // footers.
  writer.EndPage();
  // After the layout: the title band's event may have set the title.
  BandItem* title = nullptr;
  for (auto& band : bands_)
    if ((title = band.Find("lblTitle"))) break;
  doc.title = title ? title->caption : reportTitle;
  for (ReportPage& page : doc.pages) page.items.shrink_to_fit();
  printer_.pageCount = doc.PageCount();
  return doc;
}

void Report::Preview() {
  // The document is local, so the hook must have finished with it when it returns.
  ReportDocument doc = Layout();
  if (printer_.previewHook) printer_.previewHook(doc);
}

}  // namespace plenivar::reports
