#pragma once
// The report engine. A report is a set of bands (title, page header, column
// header, detail, summary, page footer), each a list of items placed in
// millimetres within the band. Laying out runs the report's before-print event,
// then prints the bands into pages: a band that does not fit starts a new page,
// and every page gets the page header at its top and the page footer at its
// bottom. Detail bands print once per yes of the need-data event, or once
// when the report has none. The finished document goes to the preview hook.
// Pages take the paper of the printer that will print them; the bands keep
// their millimetre layout, centred across the sheet.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/page_source.h"
#include "platform/services.h"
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
  // The shared form of `font` as last printed.
  FontRef printedFont;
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
  // How many items have been added to any band so far.
  static std::uint64_t Additions() { return additions_; }
  BandItem* Find(const std::string& name);

  // Runs before each printing of the band.
  std::function<void(Band&)> OnBeforePrint;

 private:
  BandKind kind_;
  std::string name_;
  double height_;
  BandItem& NewItem();

  bool enabled_ = true;
  std::deque<BandItem> items_;
  static std::uint64_t additions_;
};

// The width every band is laid out in: Letter paper less two half-inch margins.
inline constexpr double kBandWidthMm = kLetterWidthMm - 2 * 12.7;

enum class ReportPhase { LayingOut, Printing };

// Where the engine shows how far it is: the program's progress window.
class ReportProgressDisplay {
 public:
  virtual ~ReportProgressDisplay() = default;
  // `caption` is the printer's progress caption, `title` the report's title;
  // `pageCount` is 0 while it is not known yet.
  virtual void Begin(ReportPhase phase, const std::string& caption, const std::string& title,
                     int pageCount) = 0;
  virtual void Page(int page) = 0;
  virtual void End() = 0;
};

// The engine's report printer: shared by all reports, like a printer driver.
struct ReportPrinter {
  // Shown while a report with progress on is laid out and printed; keeps its
  // value from one report to the next.
  std::string progressCaption;
  // Of the last laid-out report: its page count, its title in progress
  // messages and whether it shows progress.
  int pageCount = 0;
  std::string reportTitle;
  bool showProgress = false;
  // The printing date and time as printed; the default reads the clock.
  std::function<std::string()> dateTimeText;
  // The system's printer and type; without them pages are Letter size.
  ui::Services* services = nullptr;
  ReportProgressDisplay* progress = nullptr;
  // The preview: receives the finished document and returns when it is closed.
  std::function<void(const ReportDocument&)> previewHook;

  ui::PaperSize Paper() const;
  double TextWidthMm(const std::string& text, const Font& font) const;
  // Prints every page of the last laid-out report once on the chosen
  // printer, with the progress window when that report shows it; false when
  // printing fails.
  bool Print(const ui::PageSource& pages, const std::string& title);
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
  // The paper of the last layout.
  double pageWidth = kLetterWidthMm;
  double pageHeight = kLetterHeightMm;
  // At the top and the bottom; at the sides the bands are centred.
  double margin = 12.7;

  Band& AddBand(BandKind kind, std::string name, double height);
  Band* FindBand(const std::string& name);
  Band& GetBand(const std::string& name);
  // The item of that name in any band; throws std::out_of_range when missing.
  BandItem& Item(const std::string& name);
  const std::string& Text(const std::string& name) { return Item(name).caption; }
  void SetText(const std::string& name, std::string text) { Item(name).caption = std::move(text); }
  const std::deque<Band>& Bands() const { return bands_; }
  double LeftMargin() const;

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
  // Every named item, the first of each name, found once for all rows.
  std::unordered_map<std::string, BandItem*> items_;
  std::uint64_t indexedAdditions_ = ~std::uint64_t{0};
};

}  // namespace plenivar::reports
