// The engine: bands laid out into pages, events in their order, system data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_engine.h"

namespace plenivar::reports {
namespace {

std::vector<std::string> Texts(const ReportPage& page) {
  std::vector<std::string> out;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) out.push_back(text->text);
  return out;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : report(printer, "rep") {
    printer.dateTimeText = [] { return std::string("1/2/2027 3:04:05 PM"); };
    Band& title = report.AddBand(BandKind::Title, "title", 20);
    title.AddLabel("lblTitle", "The Title", {0, 0, 100, 10});
    Band& header = report.AddBand(BandKind::PageHeader, "header", 10);
    header.AddLabel("lblHeader", {}, {0, 0, 100, 5});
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
    EXPECT_EQ(texts.front(), p == 0 ? "The Title" : "header " + std::to_string(p + 1));
    EXPECT_EQ(texts.back(), "Page " + std::to_string(p + 1));
    EXPECT_EQ(texts[texts.size() - 2], "Printed at 1/2/2027 3:04:05 PM");
    for (const auto& item : doc.pages[p].items) {
      const auto& text = std::get<TextItem>(item);
      if (text.text.rfind("row ", 0) != 0) continue;
      EXPECT_EQ(text.text, "row " + std::to_string(expected++));
      EXPECT_LE(text.box.y + 10, doc.pageHeight - 12.7 - 10 + 1e-9) << "over the footer";
    }
  }
  EXPECT_EQ(expected, 101) << "every row once, in order";
  EXPECT_EQ(Texts(doc.pages[0])[2], "row 1");
}

TEST_F(EngineTest, WithoutNeedDataEachEnabledDetailBandPrintsOnce) {
  report.AddBand(BandKind::Detail, "second", 10).AddLabel({}, "second band", {0, 0, 50, 5});
  report.AddBand(BandKind::Detail, "off", 10).AddLabel({}, "disabled band", {0, 0, 50, 5});
  report.GetBand("off").SetEnabled(false);
  report.SetText("lblRow", "first band");
  report.AddBand(BandKind::Summary, "summary", 10).AddLabel({}, "summary", {0, 0, 50, 5});
  const ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 1);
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
  report.GetBand("header").OnBeforePrint = [&](Band&) { events.push_back("header"); };
  const ReportDocument doc = report.Layout();
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"report", "header", "need"}));
}

TEST_F(EngineTest, PreviewHandsTheDocumentToTheHookAndProgressNamesEachPage) {
  Rows(30);
  printer.progressCaption = "Preparing";
  report.reportTitle = "of Things";
  std::vector<std::string> progress;
  printer.onProgress = [&](const std::string& caption, const std::string& title, int page) {
    progress.push_back(caption + " " + title + " " + std::to_string(page));
  };
  int previewed = 0;
  printer.previewHook = [&](const ReportDocument& doc) { previewed = doc.PageCount(); };
  report.Preview();
  EXPECT_EQ(previewed, 2);
  EXPECT_EQ(progress, (std::vector<std::string>{"Preparing of Things 1", "Preparing of Things 2"}));
  report.showProgress = false;
  next = 1;
  report.Preview();
  EXPECT_EQ(progress.size(), 2u);
}

TEST(ReportPagesTest, MemoLinesAndThePageDump) {
  ReportPrinter printer;
  Report report(printer, "memo");
  Band& band = report.AddBand(BandKind::Title, "title", 30);
  Font bold;
  bold.bold = true;
  band.AddLabel({}, "one\n\nthree", {10, 5, 50, 4}, bold, TextAlign::Center);
  band.AddLine(0, 20, 100, 0.5);
  band.AddFrame({0, 22, 20, 5});
  const ReportDocument doc = report.Layout();
  ASSERT_EQ(doc.PageCount(), 1);
  const std::string dump = PageText(doc.pages[0]);
  EXPECT_NE(dump.find("text 22.7,17.7 50.0x3.8 centre Arial 9.0 bold \"one\"\n"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("text 22.7,21.5 50.0x3.8 centre Arial 9.0 bold \"\"\n"), std::string::npos);
  EXPECT_NE(dump.find("text 22.7,25.3 50.0x3.8 centre Arial 9.0 bold \"three\"\n"),
            std::string::npos);
  EXPECT_NE(dump.find("line 12.7,32.7 112.7,32.7 pen 0.50\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("frame 12.7,34.7 20.0x5.0 pen 0.25\n"), std::string::npos) << dump;
  EXPECT_EQ(PageTexts(doc.pages[0]), "one\n\nthree\n");
}

}  // namespace
}  // namespace plenivar::reports
