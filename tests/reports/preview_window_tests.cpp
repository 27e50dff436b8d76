// The preview window over laid-out documents: paging by buttons and keys,
// zoom buttons, scrolling, the reset on closing, and printing.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/program_version.h"
#include "reports/preview_window.h"
#include "reports/report_page_source.h"
#include "reports/report_progress.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

using reports::TfrmPreview;
namespace Key = ui::Key;

// Each page carries one text whose number starts at 1 although the loop counts from 0, so
// Document(3) holds "Page body 1" to "Page body 3". The items keep their default font and
// alignment, as these tests look at paging and printing rather than at what is drawn.
reports::ReportDocument Document(int pages, const std::string& title = "Loan Amortization") {
  reports::ReportDocument doc;
  doc.title = title;
  for (int i = 0; i < pages; ++i) {
    reports::ReportPage page;
    reports::TextItem text;
    text.text = "Page body " + std::to_string(i + 1);
    text.box = {10, 10, 80, 6};
    page.items.push_back(text);
    doc.pages.push_back(page);
  }
  return doc;
}

// Every test gets its own window and its own scripted services, so no page, zoom or scroll
// position carries over from one test to the next. Within a test the window can be opened more
// than once, and that is how the reset on closing is observed.
class PreviewTest : public ::testing::Test {
 public:
  PreviewTest() : app(services, "/opt/plenivar/plenivar"), preview(app) {
    printer.services = &services;
    // An exception thrown inside a dispatched handler lands in `errors` instead of ending the
    // test. A test that expects a clean run therefore has to check that `errors` is empty, or a
    // failing handler would go unnoticed.
    app.SetExceptionHandler([this](ui::Component*, std::exception_ptr e) { errors.push_back(e); });
  }

  // Opens the preview of `doc`; `whileOpen` runs with the window shown (after
  // its OnShow and OnActivate, as the renderer runs them); the window is then
  // closed unless it already was.
  void Open(const reports::ReportDocument& doc, const std::function<void()>& whileOpen) {
    // The lambda holds `whileOpen` by reference, so it has to run while the ShowPreview call below
    // is still in progress. Each call of Open installs a new hook in place of the one before.
    services.onModal = [&](ui::Form& form) {
      // OnShow and Activate are dispatched as two separate events, so the handler for errors
      // covers each of them on its own.
      app.Dispatch(&form, [&] { form.OnShow(form); });
      app.Dispatch(&form, [&] { form.Activate(); });
      whileOpen();
      // Tests that click bbClose, or that print successfully, have closed the window by now. The
      // check keeps it from being closed twice.
      if (!form.IsClosed()) form.Close();
    };
    reports::ShowPreview(preview, doc, printer);
  }
  // The click goes through the application as an event, so what it throws reaches the exception
  // handler. A button that is disabled ignores it.
  void Click(const std::string& name) {
    app.Dispatch(&preview, [&] { preview.Get<ui::Button>(name).Click(); });
  }
  // The modifiers come in the order Ctrl, Shift, Alt, so Press(Key::End, false, false, true) is
  // Alt+End. The key goes straight to the form's handler, whichever control might have the focus.
  void Press(int key, bool ctrl = false, bool shift = false, bool alt = false) {
    app.Dispatch(&preview, [&] { preview.OnKeyDown(preview, key, ctrl, shift, alt); });
  }
  std::string Indicator() const { return preview.Get<ui::Label>("Label1").Caption(); }
  bool On(const std::string& name) const { return preview.Get<ui::Button>(name).Enabled(); }

  // The order of these members matters: `app` is constructed from `services` and `preview` from
  // `app`, and C++ initialises members in the order they are declared. They are destroyed the
  // other way round, the window before the application it uses.
  ScriptedServices services;
  ui::Application app;
  TfrmPreview preview;
  reports::ReportPrinter printer;
  std::vector<std::exception_ptr> errors;
};

// Nothing is opened here, so these are the values the window has straight after construction.
// "Page 1 of 1" stands in the label before there is any document.
TEST_F(PreviewTest, StartsHiddenWithItsControlsInTheirDesignState) {
  EXPECT_EQ(Indicator(), "Page 1 of 1");
  EXPECT_TRUE(preview.Get<ui::Label>("Label1").GetFont().bold);
  EXPECT_FALSE(On("bbPrev"));
  struct Row {
    const char* name;
    const char* caption;
    const char* hint;
    int width;
  };
  for (const Row& row : std::vector<Row>{
           {"bbPrev", "", "Display previous page", 39},
           {"bbNext", "", "Display next page", 39},
           {"bbZoomOut", " Zoom &Out", "Displays full page in window", 84},
           {"bbZoom100", " &100%", "Displays page at actual size", 84},
           {"bbZoomIn", " Zoom &In", "Fits width of page into window", 84},
           {"bbPrint", " &Print", "Print the document", 66},
           {"bbClose", " &Close", "Close Print Preview", 66},
       }) {
    SCOPED_TRACE(row.name);
    const auto& b = preview.Get<ui::Button>(row.name);
    EXPECT_EQ(b.Caption(), row.caption);
    EXPECT_EQ(b.Hint(), row.hint);
    EXPECT_EQ(b.Bounds().width, row.width);
    EXPECT_EQ(b.Bounds().height, 25);
  }
  EXPECT_EQ(preview.Find("QRPreview1")->HelpContext(), 35);
}

// With a single page the first page is also the last, so both paging buttons are off at the same
// time.
TEST_F(PreviewTest, AOnePageReportCannotBePaged) {
  const auto doc = Document(1);
  Open(doc, [&] {
    EXPECT_EQ(preview.Caption(), std::string("Print Preview - ") + kProgramTitle);
    EXPECT_EQ(Indicator(), "Page 1 of 1");
    EXPECT_FALSE(On("bbPrev"));
    EXPECT_FALSE(On("bbNext"));
    // Page Down, End, Ctrl+Page Down and the Next button are all the ways forward used in these
    // tests. Each has to leave the page number and the buttons as they were.
    Press(Key::PageDown);
    Press(Key::End);
    Press(Key::PageDown, true);
    Click("bbNext");  // disabled: nothing happens
    EXPECT_EQ(Indicator(), "Page 1 of 1");
    EXPECT_EQ(preview.Preview().PageNumber(), 1);
    EXPECT_FALSE(On("bbNext"));
  });
  EXPECT_EQ(services.modalForms, std::vector<std::string>{"frmPreview"});
}

TEST_F(PreviewTest, ThreePagesByButtonsAndKeys) {
  // `prev` and `next` are the expected enabled states of the two paging buttons once `act` has
  // run. `act` takes the fixture as a parameter, so the table can be built without capturing
  // anything.
  struct Step {
    const char* what;
    std::function<void(PreviewTest&)> act;
    const char* indicator;
    bool prev;
    bool next;
  };
  // Each step starts from the page the step before it left, so a row cannot be moved, added or
  // dropped without checking the ones after it. Ctrl+Page Up, for instance, starts on page 3 and
  // lands on page 1, which shows it jumps to the start, while plain Page Up goes from 3 to 2.
  // Shift is held with Home and Alt with End to show that these modifiers do not stop those keys.
  const std::vector<Step> steps = {
      {"opened", [](PreviewTest&) {}, "Page 1 of 3", false, true},
      {"Next", [](PreviewTest& t) { t.Click("bbNext"); }, "Page 2 of 3", true, true},
      {"Next", [](PreviewTest& t) { t.Click("bbNext"); }, "Page 3 of 3", true, false},
      {"Page Down at the end", [](PreviewTest& t) { t.Press(Key::PageDown); }, "Page 3 of 3", true,
       false},
      {"Prev", [](PreviewTest& t) { t.Click("bbPrev"); }, "Page 2 of 3", true, true},
      {"Home", [](PreviewTest& t) { t.Press(Key::Home, false, true); }, "Page 1 of 3", false, true},
      {"Page Up at the start", [](PreviewTest& t) { t.Press(Key::PageUp); }, "Page 1 of 3", false,
       true},
      {"End", [](PreviewTest& t) { t.Press(Key::End, false, false, true); }, "Page 3 of 3", true,
       false},
      {"Ctrl+Page Up", [](PreviewTest& t) { t.Press(Key::PageUp, true); }, "Page 1 of 3", false,
       true},
      {"Shift+Page Down is Page Down", [](PreviewTest& t) { t.Press(Key::PageDown, false, true); },
       "Page 2 of 3", true, true},
      {"Ctrl+Page Down", [](PreviewTest& t) { t.Press(Key::PageDown, true); }, "Page 3 of 3", true,
       false},
      {"Page Up", [](PreviewTest& t) { t.Press(Key::PageUp); }, "Page 2 of 3", true, true},
      {"Ctrl+Shift+Page Up is Page Up", [](PreviewTest& t) { t.Press(Key::PageUp, true, true); },
       "Page 1 of 3", false, true},
  };
  const auto doc = Document(3);
  Open(doc, [&] {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act(*this);
      EXPECT_EQ(Indicator(), step.indicator);
      // The label is compared with the control's own page number as well, so the two cannot drift
      // apart while each looks plausible.
      EXPECT_EQ(Indicator(), "Page " + std::to_string(preview.Preview().PageNumber()) + " of 3");
      EXPECT_EQ(On("bbPrev"), step.prev);
      EXPECT_EQ(On("bbNext"), step.next);
    }
  });
  EXPECT_TRUE(errors.empty());
}

TEST_F(PreviewTest, ExactlyTheButtonOfTheCurrentZoomIsDisabled) {
  struct Row {
    const char* button;
    ui::ZoomMode mode;
  };
  const auto doc = Document(2);
  Open(doc, [&] {
    // The window opens at 100 percent, which is why the first row below must not be bbZoom100: its
    // button would be disabled and the click would do nothing.
    EXPECT_EQ(preview.Preview().Mode(), ui::ZoomMode::Percent);
    EXPECT_EQ(preview.Preview().Zoom(), 100);
    // Every row names a button other than that of the mode just left, so each click has an effect.
    // FitWidth and FitPage both occur twice, each time reached from a different mode.
    for (const Row& row : std::vector<Row>{{"bbZoomOut", ui::ZoomMode::FitPage},
                                           {"bbZoomIn", ui::ZoomMode::FitWidth},
                                           {"bbZoom100", ui::ZoomMode::Percent},
                                           {"bbZoomIn", ui::ZoomMode::FitWidth},
                                           {"bbZoomOut", ui::ZoomMode::FitPage}}) {
      SCOPED_TRACE(row.button);
      Click(row.button);
      EXPECT_EQ(preview.Preview().Mode(), row.mode);
      // All three buttons are looked at after each click: the one just clicked must go off and the
      // one that was off must come back on.
      for (const char* b : {"bbZoomOut", "bbZoom100", "bbZoomIn"})
        EXPECT_EQ(On(b), std::string(b) != row.button) << b;
    }
  });
}

TEST_F(PreviewTest, ArrowKeysScrollFiftyAndNeverBelowZero) {
  const auto doc = Document(1);
  Open(doc, [&] {
    ui::PagePreview& p = preview.Preview();
    // Starting at 0, two steps right give 100 and one step down gives 50. One step left then
    // returns to 50, and of the two steps up the first reaches 0 and the second has to stay there
    // instead of giving -50.
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Down);
    EXPECT_EQ(p.HorzScroll(), 100);
    EXPECT_EQ(p.VertScroll(), 50);
    Press(Key::Left);
    EXPECT_EQ(p.HorzScroll(), 50);
    Press(Key::Up);
    Press(Key::Up);
    EXPECT_EQ(p.VertScroll(), 0);
    // A key without a meaning for the window must move neither the scroll position nor the page.
    Press(Key::Other);
    EXPECT_EQ(p.HorzScroll(), 50);
    EXPECT_EQ(p.PageNumber(), 1);
  });
}

TEST_F(PreviewTest, ClosingResetsPageScrollAndZoomForTheNextPreview) {
  const auto doc = Document(3);
  Open(doc, [&] {
    // Page, both scroll positions and the zoom are all moved away from their starting values
    // first, otherwise the checks after closing would prove nothing.
    Press(Key::End);
    Press(Key::Right);
    Press(Key::Down);
    Click("bbZoomIn");
    Click("bbClose");
    EXPECT_TRUE(preview.IsClosed());
  });
  // These are read while the window is closed, so it is the closing that resets page and scroll,
  // not the next opening. The zoom is checked further down, once the window is open again.
  EXPECT_EQ(preview.Preview().PageNumber(), 1);
  EXPECT_FALSE(On("bbPrev"));
  EXPECT_EQ(preview.Preview().HorzScroll(), 0);
  EXPECT_EQ(preview.Preview().VertScroll(), 0);

  const auto again = Document(3);
  // The same window object is shown a second time, and it has to look as it did on the first
  // opening.
  Open(again, [&] {
    EXPECT_EQ(Indicator(), "Page 1 of 3");
    EXPECT_FALSE(On("bbPrev"));
    EXPECT_TRUE(On("bbNext"));
    EXPECT_EQ(preview.Preview().Mode(), ui::ZoomMode::Percent);
    EXPECT_EQ(preview.Preview().Zoom(), 100);
    EXPECT_FALSE(On("bbZoom100"));
    EXPECT_TRUE(On("bbZoomIn"));
    EXPECT_TRUE(On("bbZoomOut"));
  });
  EXPECT_EQ(services.modalForms.size(), 2u);
}

TEST_F(PreviewTest, ActivationMaximisesWithPrintAndCloseAtTheRightEnd) {
  const auto doc = Document(1);
  Open(doc, [&] {
    EXPECT_EQ(preview.State(), ui::WindowState::Maximized);
    EXPECT_EQ(preview.Border(), ui::FormBorder::Dialog) << "no minimise or maximise box";
    // The window system reports the screen's size: everything follows it.
    app.Dispatch(&preview, [&] { preview.Resized(1280, 984); });
    EXPECT_EQ(preview.ClientWidth(), 1280);
    // bbClose is 66 wide, so starting at 1204 it ends at 1270, 10 short of the edge. bbPrint
    // starts at 1136 and ends at 1202, 2 before bbClose. Changing a button's width means changing
    // these offsets too.
    EXPECT_EQ(preview.Get<ui::Button>("bbClose").Bounds().left, 1280 - 76);
    EXPECT_EQ(preview.Get<ui::Button>("bbPrint").Bounds().left, 1280 - 144);
    EXPECT_EQ(preview.Get<ui::Panel>("Panel1").Bounds().width, 1280);
    // The page area starts at 30 from the top and takes the remaining height, 984 - 30 = 954, over
    // the full width.
    EXPECT_EQ(preview.Preview().Bounds(), (ui::Rect{0, 30, 1280, 984 - 30}));
  });
}

TEST_F(PreviewTest, PrintPrintsEveryPageOnceAndCloses) {
  const auto doc = Document(3, "Loan Amortization Schedule");
  reports::ReportProgress progress(app);
  // The printer keeps only a pointer, so `progress` has to live until Open has returned.
  printer.progress = &progress;
  printer.showProgress = true;
  printer.progressCaption = "Preparing Amortization Schedule";
  printer.reportTitle = "of Amortization Schedule";
  std::vector<std::string> shown;
  // The label is read at the moment the window appears, because later pages may change it. The
  // text joins the phase, the page number and `reportTitle`, which is why that title begins with
  // "of".
  services.onShow = [&](ui::Form& window) {
    shown.push_back(window.Get<ui::Label>("lblProgress").Caption());
  };
  std::vector<ui::Cursor> cursors;
  // Every change of cursor is noted, so the final check shows that the hourglass came on once and
  // was taken off again.
  app.OnCursorChanged = [&](ui::Cursor c) { cursors.push_back(c); };
  Open(doc, [&] {
    // Printing starts from page 2, yet the job must have all 3 pages: the page on view does not
    // limit what is printed. It also gives the closing something to reset, as page 1 is expected
    // at the end.
    Click("bbNext");
    Click("bbPrint");
    EXPECT_TRUE(preview.IsClosed());
  });
  ASSERT_EQ(services.printed.size(), 1u);
  EXPECT_EQ(services.printed[0].title, "Loan Amortization Schedule");
  EXPECT_EQ(services.printed[0].pageCount, 3);
  EXPECT_EQ(services.shownCaptions, std::vector<std::string>{"Preparing Amortization Schedule"});
  EXPECT_EQ(shown, std::vector<std::string>{"Printing page 1 of Amortization Schedule"});
  EXPECT_TRUE(progress.Window().IsClosed());
  EXPECT_EQ(cursors, (std::vector<ui::Cursor>{ui::Cursor::HourGlass, ui::Cursor::Default}));
  EXPECT_EQ(preview.Preview().PageNumber(), 1);
  EXPECT_TRUE(errors.empty());
}

// A failure has to undo what printing set up: the cursor returns to normal and the progress window
// closes. Only the preview stays, so the user can try again.
TEST_F(PreviewTest, AFailedPrintKeepsTheWindowOpenAndReportsTheError) {
  services.printSucceeds = false;
  reports::ReportProgress progress(app);
  printer.progress = &progress;
  printer.showProgress = true;
  const auto doc = Document(2);
  Open(doc, [&] {
    Click("bbPrint");
    EXPECT_FALSE(preview.IsClosed());
    EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
    // The failure arrives as an exception through the application's handler, and exactly once.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(progress.Window().IsClosed());
  });
  // The services note the job even when it fails, so this counts attempts: one click makes one
  // attempt and no silent retry.
  EXPECT_EQ(services.printed.size(), 1u);
  EXPECT_EQ(services.shownForms, std::vector<std::string>{"frmReportProgress"});
}

TEST_F(PreviewTest, WithNothingToPrintOnPrintSaysHowToChooseAPrinterAndStaysOpen) {
  // Having no printer is handled apart from a failed job: nothing is sent, no exception reaches
  // the handler, and the user gets one message instead.
  services.hasPrintTarget = false;
  const auto doc = Document(2);
  Open(doc, [&] {
    Click("bbPrint");
    EXPECT_FALSE(preview.IsClosed());
  });
  EXPECT_TRUE(services.printed.empty());
  EXPECT_TRUE(errors.empty()) << "told in its own words, not as an unidentified error";
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Information");
  EXPECT_NE(services.messages[0].text.find("No printer is set up"), std::string::npos);
  EXPECT_NE(services.messages[0].text.find("Print Setup..."), std::string::npos);
}

TEST_F(PreviewTest, TheProgressWindowIsRefreshedEverySixtyMillisecondsAndAtTheEnd) {
  reports::ReportProgress progress(app);
  auto clock = reports::ReportProgress::Clock::time_point();
  // Time moves only when the test moves it, so the counts below do not depend on the speed of the
  // machine.
  progress.now = [&] { return clock; };
  using std::chrono::milliseconds;
  progress.Begin(reports::ReportPhase::Printing, "Printing", "of Schedule", 600);
  // Updates made by Begin itself are left out by counting from here.
  const int atBegin = services.windowUpdates;
  auto caption = [&] { return progress.Window().lblProgress.Caption(); };
  // Pages a millisecond apart: one refresh in every sixty.
  for (int page = 1; page <= 130; ++page) {
    clock += milliseconds(1);
    progress.Page(page);
  }
  // Page 60 comes 60 ms after Begin and page 120 another 60 ms later, which makes two refreshes.
  // Pages 121 to 130 are within the next interval, so the caption still says 120, and the bar
  // stands at 120 of 600 pages, 20 percent.
  EXPECT_EQ(services.windowUpdates - atBegin, 2);
  EXPECT_EQ(caption(), "Printing page 120 of Schedule");
  EXPECT_EQ(progress.Window().pbProgress.Position(), 20);
  // A slow page is shown at once.
  clock += milliseconds(60);
  // The clock is now 70 ms past the last refresh, more than the interval, so this page is drawn
  // immediately.
  progress.Page(131);
  EXPECT_EQ(caption(), "Printing page 131 of Schedule");
  // The last page is shown before the window closes.
  progress.Page(132);
  // No time has passed since page 131, so page 132 was held back. End draws it, which is the
  // fourth refresh.
  progress.End();
  EXPECT_EQ(services.windowUpdates - atBegin, 4);
  EXPECT_EQ(caption(), "Printing page 132 of Schedule");
  EXPECT_TRUE(progress.Window().IsClosed());
}

// Records what a page source draws.
class RecordingPainter : public ui::PagePainter {
 public:
  // `align` arrives as a number: the expectations below have 1 for centred and 2 for right-aligned
  // text.
  void Text(const std::string& text, double x, double y, double w, double h,
            const std::string& family, double points, bool bold, bool italic, bool underline,
            int align, bool wrap) override {
    calls.push_back("text " + text + " " + Num(x) + "," + Num(y) + "," + Num(w) + "," + Num(h) +
                    " " + family + " " + Num(points) + (bold ? " bold" : "") +
                    (italic ? " italic" : "") + (underline ? " underline" : "") + " align " +
                    std::to_string(align) + (wrap ? " wrap" : ""));
  }
  void Line(double x1, double y1, double x2, double y2, double pen) override {
    calls.push_back("line " + Num(x1) + "," + Num(y1) + "," + Num(x2) + "," + Num(y2) + " " +
                    Num(pen));
  }
  void Rect(double x, double y, double w, double h, double pen, bool filled) override {
    calls.push_back("rect " + Num(x) + "," + Num(y) + "," + Num(w) + "," + Num(h) + " " + Num(pen) +
                    (filled ? " filled" : ""));
  }
  // std::to_string writes six decimals; the trailing zeros go first, then a point left bare. 12.5
  // becomes "12.500000" and then "12.5"; 10 becomes "10." and then "10". The point stops the
  // erasing, so the zero of 10 survives.
  static std::string Num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  std::vector<std::string> calls;
};

TEST(ReportPageSource, PaintsEachPageItemsInOrderThroughThePainter) {
  reports::ReportDocument doc;
  doc.pageWidth = 210;
  doc.pageHeight = 297;
  reports::ReportPage first;
  reports::TextItem title;
  title.text = "Rent vs. Buy";
  title.font = {"Times New Roman", 14, true, true, true};
  title.align = reports::TextAlign::Center;
  title.box = {10, 12.5, 190, 8};
  title.wordWrap = true;
  first.items.push_back(title);
  first.items.push_back(reports::LineItem{10, 21, 200, 21, 0.5});
  first.items.push_back(reports::RectItem{{5, 6, 7, 8}, 0.25, true});
  // Font and wrapping are left alone here, so the second page shows the defaults, Arial 9 without
  // wrapping.
  reports::TextItem right;
  right.text = "$1.00";
  right.align = reports::TextAlign::Right;
  right.box = {1, 2, 3, 4};
  reports::ReportPage second;
  second.items.push_back(right);
  doc.pages = {first, second};

  const reports::ReportPageSource source(doc);
  EXPECT_EQ(source.PageCount(), 2);
  EXPECT_DOUBLE_EQ(source.PageWidthMm(), 210);
  EXPECT_DOUBLE_EQ(source.PageHeightMm(), 297);

  RecordingPainter one;
  // PaintPage counts pages from 0, unlike the preview's page number, which starts at 1.
  source.PaintPage(0, one);
  EXPECT_EQ(one.calls,
            (std::vector<std::string>{
                "text Rent vs. Buy 10,12.5,190,8 Times New Roman 14 bold italic underline align 1 "
                "wrap",
                "line 10,21,200,21 0.5", "rect 5,6,7,8 0.25 filled"}));
  RecordingPainter two;
  source.PaintPage(1, two);
  EXPECT_EQ(two.calls, (std::vector<std::string>{"text $1.00 1,2,3,4 Arial 9 align 2"}));
  RecordingPainter none;
  // With two pages the valid indexes are 0 and 1. One past the end and a negative index must both
  // draw nothing rather than fail.
  source.PaintPage(2, none);
  source.PaintPage(-1, none);
  EXPECT_TRUE(none.calls.empty());
}

}  // namespace
}  // namespace plenivar::testing
