// The engine: bands laid out into pages, events in their order, system data.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "page_text.h"
#include "reports/report_engine.h"
#include "reports/report_page_source.h"
#include "support/scripted_services.h"

namespace plenivar::reports {
namespace {

using testing::ScriptedServices;

std::vector<std::string> Texts(const ReportPage& page) {
  std::vector<std::string> out;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) out.push_back(text->text);
  return out;
}

class EngineTest : public ::testing::Test {
 protected:
  // The members below are built in declaration order, so printer exists before the report that is
  // handed it and outlives it at the end.
  EngineTest() : report(printer, "rep") {
    printer.dateTimeText = [] { return std::string("1/2/2027 3:04:05 PM"); };
    Band& title = report.AddBand(BandKind::Title, "title", 20);
    title.AddLabel("lblTitle", "The Title", {0, 0, 100, 10});
    Band& header = report.AddBand(BandKind::PageHeader, "header", 10);
    header.AddLabel("lblHeader", {}, {0, 0, 100, 5});
    // The header text is made at the moment the band prints, so the number in "header 3" counts
    // the headers printed so far and equals the page number in a first layout.
    header.OnBeforePrint = [this](Band&) {
      report.SetText("lblHeader", "header " + std::to_string(++headerPrints));
    };
    Band& footer = report.AddBand(BandKind::PageFooter, "footer", 10);
    footer.AddSysData(ItemKind::DateTime, "date", "Printed at ", {0, 0, 80, 5});
    footer.AddSysData(ItemKind::PageNumber, "page", "Page ", {80, 0, 30, 5});
    Band& detail = report.AddBand(BandKind::Detail, "detail", 10);
    detail.AddLabel("lblRow", {}, {0, 0, 100, 5});
  }
  void Rows(int count) {
    // The handler answers for one row per call. With a count of 100, the call that finds next at
    // 101 sets more to false and leaves the label alone. The counter lives in the fixture and
    // survives a layout, so a test that lays out twice has to put next back to 1.
    report.OnNeedData = [this, count](Report& r, bool& more) {
      more = next <= count;
      if (more) r.SetText("lblRow", "row " + std::to_string(next++));
    };
  }

  ReportPrinter printer;
  Report report;
  int headerPrints = 0;
  int next = 1;
};

TEST_F(EngineTest, RowsFlowOverPagesWithHeaderAndFooterOnEach) {
  // A hundred rows take five pages: 21 on the first and 23 on each of the next three make 90, and
  // the last ten go on page 5.
  Rows(100);
  const ReportDocument doc = report.Layout();
  // 279.4 - 2 x 12.7 margins = 254 mm: title 20 + header 10 + footer 10 leave
  // 21 rows on page 1, then 23 rows a page.
  ASSERT_EQ(doc.PageCount(), 5);
  EXPECT_EQ(printer.pageCount, 5);
  EXPECT_EQ(doc.title, "The Title");
  EXPECT_EQ(headerPrints, 5);
  int expected = 1;
  for (int p = 0; p < doc.PageCount(); ++p) {
    SCOPED_TRACE(p);
    const auto texts = Texts(doc.pages[p]);
    // On page 1 the title band prints above the page header, so the title is the first text there;
    // on later pages the header comes first.
    EXPECT_EQ(texts.front(), p == 0 ? "The Title" : "header " + std::to_string(p + 1));
    // Footer items print in the order they were added, date before page number, which makes them
    // the last two texts of a page.
    EXPECT_EQ(texts.back(), "Page " + std::to_string(p + 1));
    EXPECT_EQ(texts[texts.size() - 2], "Printed at 1/2/2027 3:04:05 PM");
    for (const auto& item : doc.pages[p].items) {
      const auto& text = std::get<TextItem>(item);
      // Searching backwards from position 0 can match at the very start only, so this is a prefix
      // test that skips title, header and footer texts.
      if (text.text.rfind("row ", 0) != 0) continue;
      EXPECT_EQ(text.text, "row " + std::to_string(expected++));
      // The row label sits at the top of its band, so box.y is also the band's top and adding the
      // band height of 10 gives its bottom. On this paper the limit is 279.4 - 12.7 - 10 = 256.7
      // mm, and the 1e-9 absorbs rounding.
      EXPECT_LE(text.box.y + 10, doc.pageHeight - 12.7 - 10 + 1e-9) << "over the footer";
    }
  }
  EXPECT_EQ(expected, 101) << "every row once, in order";
  EXPECT_EQ(Texts(doc.pages[0])[2], "row 1");
}

TEST_F(EngineTest, WithoutNeedDataEachEnabledDetailBandPrintsOnce) {
  // Rows is not called here, so the report has no data handler and the detail bands are not
  // repeated. Empty item names are allowed for labels that nothing looks up.
  report.AddBand(BandKind::Detail, "second", 10).AddLabel({}, "second band", {0, 0, 50, 5});
  report.AddBand(BandKind::Detail, "off", 10).AddLabel({}, "disabled band", {0, 0, 50, 5});
  report.GetBand("off").SetEnabled(false);
  report.SetText("lblRow", "first band");
  report.AddBand(BandKind::Summary, "summary", 10).AddLabel({}, "summary", {0, 0, 50, 5});
  const ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 1);
  // Detail bands follow the order in which they were added, the disabled one leaves no trace, and
  // the summary comes after them but before the page footer.
  EXPECT_EQ(Texts(doc.pages[0]),
            (std::vector<std::string>{"The Title", "header 1", "first band", "second band",
                                      "summary", "Printed at 1/2/2027 3:04:05 PM", "Page 1"}));
}

TEST_F(EngineTest, NoRowsStillGivesOnePageAndBeforePrintRunsFirst) {
  std::vector<std::string> events;
  report.OnBeforePrint = [&](Report&) { events.push_back("report"); };
  report.OnNeedData = [&](Report&, bool& more) {
    events.push_back("need");
    more = false;
  };
  // This replaces the fixture's header handler, so headerPrints does not advance in this test. The
  // expected order shows that the first page is already started, header included, before the first
  // row is asked for.
  report.GetBand("header").OnBeforePrint = [&](Band&) { events.push_back("header"); };
  const ReportDocument doc = report.Layout();
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"report", "header", "need"}));
}

TEST_F(EngineTest, ItemsShareTheirFontAndAFontChangedBetweenRowsPrintsFromThatRowOn) {
  report.OnNeedData = [this](Report& r, bool& more) {
    more = next <= 30;
    if (!more) return;
    BandItem& row = r.Item("lblRow");
    row.caption = "row " + std::to_string(next);
    // The comparison uses the row number before the increment, so rows 1 to 25 are plain and 26 to
    // 30 bold. Page 1 holds 21 rows, which puts the change in the middle of page 2.
    row.font.bold = next++ > 25;
  };
  const ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 2);
  // Finds the font of the first text item with exactly this text. A missing row is recorded as a
  // failure and yields an empty FontRef, so callers name the page the row really falls on.
  auto rowFont = [&](int page, const std::string& text) {
    for (const auto& item : doc.pages[page].items)
      if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) return t->font;
    ADD_FAILURE() << text;
    return FontRef();
  };
  // Comparing the references themselves, not their fields, checks that rows printed with an
  // unchanged font share it.
  EXPECT_TRUE(rowFont(0, "row 1") == rowFont(0, "row 2"));
  EXPECT_FALSE(rowFont(1, "row 25")->bold);
  EXPECT_TRUE(rowFont(1, "row 26")->bold);
  EXPECT_TRUE(rowFont(1, "row 26") == rowFont(1, "row 30"));
  // A copy of the document reads the same fonts after the report is gone.
  const ReportDocument copy = doc;
  // The dump spells out fonts as well as positions, so equal dumps mean the copy still reads the
  // same font data.
  EXPECT_EQ(PageText(copy.pages[1]), PageText(doc.pages[1]));
  EXPECT_NE(PageText(copy.pages[1]).find(" bold \"row 26\""), std::string::npos);
}

TEST_F(EngineTest, ItemsAreFoundByNameInEveryBandAndAnItemAddedLaterToo) {
  EXPECT_EQ(report.Text("lblTitle"), "The Title");
  // Comparing addresses shows that Item returns the band's own item and not a copy, so a change
  // made through it reaches what the band prints.
  EXPECT_EQ(&report.Item("date"), &report.GetBand("footer").Items().front());
  EXPECT_THROW(report.Item("lblLater"), std::out_of_range);
  // The name was looked up in vain just before, so a lookup that remembered its failure, or an
  // index built once, would break the next check.
  report.GetBand("detail").AddLabel("lblLater", "later", {0, 5, 100, 5});
  EXPECT_EQ(report.Text("lblLater"), "later");
  // The first of two items of one name is the one found.
  report.GetBand("detail").AddLabel("lblTitle", "second", {0, 0, 10, 5});
  EXPECT_EQ(report.Text("lblTitle"), "The Title");
}

// What the progress window is told, one line per call.
class RecordedProgress : public ReportProgressDisplay {
 public:
  void Begin(ReportPhase phase, const std::string& caption, const std::string& title,
             int pageCount) override {
    // Gives lines such as "print Preparing of Things of 2", so one string comparison covers phase,
    // caption, title and page count.
    calls.push_back(std::string(phase == ReportPhase::Printing ? "print " : "layout ") + caption +
                    " " + title + " of " + std::to_string(pageCount));
  }
  void Page(int page) override { calls.push_back("page " + std::to_string(page)); }
  void End() override { calls.push_back("end"); }
  std::vector<std::string> calls;
};

TEST_F(EngineTest, ProgressShowsWhileLayingOutAndPrintingWhenTheReportWantsIt) {
  Rows(30);
  ScriptedServices services;
  RecordedProgress progress;
  printer.services = &services;
  printer.progress = &progress;
  printer.progressCaption = "Preparing";
  report.reportTitle = "of Things";
  ReportDocument shown;
  // The document is copied because the test prints it after Preview has returned. Noting "preview"
  // in the same list as the progress calls fixes its place: after the layout's "end" and before
  // printing begins.
  printer.previewHook = [&](const ReportDocument& doc) {
    shown = doc;
    progress.calls.push_back("preview");
  };
  report.Preview();
  ASSERT_EQ(shown.PageCount(), 2);
  const ReportPageSource pages(shown);
  EXPECT_TRUE(printer.Print(pages, shown.title));
  // Layout begins with a page count of 0, since the total is known only once the rows have run
  // out. Thirty rows make two pages, 21 and 9.
  EXPECT_EQ(progress.calls,
            (std::vector<std::string>{"layout Preparing of Things of 0", "page 1", "page 2", "end",
                                      "preview", "print Preparing of Things of 2", "end"}));
  ASSERT_EQ(services.printed.size(), 1u);
  EXPECT_EQ(services.printed[0].pageCount, 2);

  // A report without progress shows none, in either phase.
  progress.calls.clear();
  report.showProgress = false;
  // The first preview left the counter at 31; without this reset the second one would lay out no
  // rows.
  next = 1;
  report.Preview();
  EXPECT_TRUE(printer.Print(pages, shown.title));
  EXPECT_EQ(progress.calls, std::vector<std::string>{"preview"});
}

TEST_F(EngineTest, AnErrorWhileLayingOutStillClosesTheProgressWindow) {
  RecordedProgress progress;
  printer.progress = &progress;
  // The exception starts in the report's own handler, in the middle of a layout, and has to reach
  // the caller of Layout unchanged after the window is closed.
  report.OnNeedData = [](Report&, bool&) { throw std::runtime_error("no data"); };
  EXPECT_THROW(report.Layout(), std::runtime_error);
  // Guards the call to back() below, which is undefined on an empty vector.
  ASSERT_FALSE(progress.calls.empty());
  EXPECT_EQ(progress.calls.back(), "end");
}

TEST_F(EngineTest, PagesTakeThePrintersPaperAndCentreTheBands) {
  ScriptedServices services;
  printer.services = &services;
  struct Case {
    ui::PaperSize paper;
    int pages;
    double left;
  };
  // 95 rows. Letter: 21 rows on page 1 and 23 a page after (as above); A4:
  // 23 and 25; a sheet 148 mm high: 8 and 10.
  for (const Case& c :
       {Case{ui::kLetterPaper, 5, 12.7}, Case{ui::kA4Paper, 4, 9.75}, Case{{210, 148}, 10, 9.75}}) {
    SCOPED_TRACE(c.paper.heightMm);
    services.paper = c.paper;
    // Each case lays out the same report again, so the row counter must start over.
    next = 1;
    Rows(95);
    const ReportDocument doc = report.Layout();
    EXPECT_EQ(doc.pageWidth, c.paper.widthMm);
    EXPECT_EQ(doc.pageHeight, c.paper.heightMm);
    EXPECT_EQ(doc.PageCount(), c.pages);
    const auto& first = std::get<TextItem>(doc.pages[0].items.front());
    EXPECT_NEAR(first.box.x, c.left, 1e-9);
    for (const ReportPage& page : doc.pages) {
      for (const auto& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
          // Checks the bottom edge of every text, footer included, against the bottom margin of
          // the paper in use.
          EXPECT_LE(text->box.y + text->box.height, doc.pageHeight - 12.7 + 1e-9) << text->text;
        }
      }
    }
  }
}

TEST(ReportPagesTest, MemoLinesAndThePageDump) {
  ReportPrinter printer;
  Report report(printer, "memo");
  Band& band = report.AddBand(BandKind::Title, "title", 30);
  Font bold;
  bold.bold = true;
  // Each line of the caption becomes a text item of its own. The first stands at 12.7 + 10 = 22.7
  // across and 12.7 + 5 = 17.7 down, and the next ones follow 3.8 mm apart at 21.5 and 25.3; that
  // line height replaces the label's own height of 4.
  band.AddLabel({}, "one\n\nthree", {10, 5, 50, 4}, bold, TextAlign::Center);
  band.AddLine(0, 20, 100, 0.5);
  band.AddFrame({0, 22, 20, 5});
  const ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 1);
  const std::string dump = PageText(doc.pages[0]);
  EXPECT_NE(dump.find("text 22.7,17.7 50.0x3.8 centre Arial 9.0 bold \"one\"\n"), std::string::npos)
      << dump;
  // The blank line in the middle is kept as an empty text, otherwise "three" would move up into
  // its place.
  EXPECT_NE(dump.find("text 22.7,21.5 50.0x3.8 centre Arial 9.0 bold \"\"\n"), std::string::npos);
  EXPECT_NE(dump.find("text 22.7,25.3 50.0x3.8 centre Arial 9.0 bold \"three\"\n"),
            std::string::npos);
  // Band positions are offset by the 12.7 margin: the line at 20 lands at 32.7 and the frame at 22
  // lands at 34.7. The frame was given no pen width and gets 0.25.
  EXPECT_NE(dump.find("line 12.7,32.7 112.7,32.7 pen 0.50\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("frame 12.7,34.7 20.0x5.0 pen 0.25\n"), std::string::npos) << dump;
  EXPECT_EQ(PageTexts(doc.pages[0]), "one\n\nthree\n");
}

}  // namespace
}  // namespace plenivar::reports
