#pragma once
// The report engine. A report is a set of bands (title, page header, column
// header, detail, summary, page footer), each a list of items placed in
// millimetres within the band. Laying out runs the report's before-print event,
// then prints the bands into pages: a band that does not fit starts a new page,
// and every page gets the page header at its top and the page footer at its
// bottom. Detail bands print once per yes of the need-data event, or once
// when the report has none. The finished document goes to the preview hook.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "reports/report_pages.h"

namespace plenivar::reports {

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

enum class ItemKind {
  Label,       // a text; multi-line captions (memos) are split at '\n'
  DateTime,    // caption + the printing date and time
  PageNumber,  // caption + the page number
  Line,        // a line from (x, y) to (x + width, y + height)
  Frame,       // a rectangle
};

struct BandItem {
  ItemKind kind = ItemKind::Label;
  std::string name;
  std::string caption;
  Font font;
  TextAlign align = TextAlign::Left;
  Box box;  // relative to the band's top left
  bool wordWrap = false;
  double penWidth = 0.25;
  bool filled = false;
};

class Band {
 public:
  Band(BandKind kind, std::string name, double height)
      : kind_(kind), name_(std::move(name)), height_(height) {}
  BandKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  double Height() const { return height_; }
  void SetHeight(double height) { height_ = height; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  BandItem& AddLabel(std::string name, std::string caption, Box box, Font font = {},
                     TextAlign align = TextAlign::Left);
  BandItem& AddSysData(ItemKind kind, std::string name, std::string caption, Box box,
                       Font font = {}, TextAlign align = TextAlign::Left);
  BandItem& AddLine(double x, double y, double width, double penWidth = 0.25);
  BandItem& AddFrame(Box box, double penWidth = 0.25, bool filled = false);
  // Items keep their address for the band's life.
  const std::deque<BandItem>& Items() const { return items_; }
  BandItem* Find(const std::string& name);

  // Runs before each printing of the band.
  std::function<void(Band&)> OnBeforePrint;

 private:
  BandKind kind_;
  std::string name_;
  double height_;
  bool enabled_ = true;
  std::deque<BandItem> items_;
};

// The engine's report printer: shared by all reports, like a printer driver.
struct ReportPrinter {
  // Shown while a report with progress on is laid out; keeps its value
  // from one report to the next.
  std::string progressCaption;
  // The page count of the last laid-out report.
  int pageCount = 0;
  // The printing date and time as printed; the default reads the clock.
  std::function<std::string()> dateTimeText;
  // Progress while laying out: caption, report title, pages done.
  std::function<void(const std::string&, const std::string&, int)> onProgress;
  // The preview: receives the finished document and returns when it is closed.
  std::function<void(const ReportDocument&)> previewHook;
};

// The local date and time in the program's printed form, e.g. "1/1/2027 8:45:04 AM".
std::string CurrentDateTimeText();

class Report {
 public:
  Report(ReportPrinter& printer, std::string name);
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  virtual ~Report() = default;

  const std::string& Name() const { return name_; }
  ReportPrinter& Printer() const { return printer_; }
  // The report title named in progress messages.
  std::string reportTitle;
  bool showProgress = true;
  double pageWidth = kLetterWidthMm;
  double pageHeight = kLetterHeightMm;
  double margin = 12.7;

  Band& AddBand(BandKind kind, std::string name, double height);
  Band* FindBand(const std::string& name);
  Band& GetBand(const std::string& name);
  // The item of that name in any band; throws std::out_of_range when missing.
  BandItem& Item(const std::string& name);
  const std::string& Text(const std::string& name) { return Item(name).caption; }
  void SetText(const std::string& name, std::string text) { Item(name).caption = std::move(text); }
  const std::deque<Band>& Bands() const { return bands_; }
  // The printable width between the margins.
  double BandWidth() const { return pageWidth - 2 * margin; }

  // Runs once before the pages are laid out.
  std::function<void(Report&)> OnBeforePrint;
  // Asked before each detail band whether a further row follows.
  std::function<void(Report&, bool& moreData)> OnNeedData;

  ReportDocument Layout();
  // Lays the pages out and hands them to the printer's preview hook.
  void Preview();

 private:
  ReportPrinter& printer_;
  std::string name_;
  std::deque<Band> bands_;
};

}  // namespace plenivar::reports
