// The preview window rendered offscreen: the page is painted, follows the
// zoom buttons and the scroll positions both ways, and the window's keys
// reach the form whatever has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/application.h"
#include "qt/form_renderer.h"
#include "qt/page_preview_widget.h"
#include "reports/preview_window.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

// Three pages, so that the first, the middle and the last can be told apart by the page keys. Each
// has bold text and a filled box to give the pixel count something dark.
reports::ReportDocument ThreePages() {
  reports::ReportDocument doc;
  doc.title = "Preview test";
  for (int i = 0; i < 3; ++i) {
    reports::ReportPage page;
    reports::TextItem text;
    text.text = "PAGE " + std::to_string(i + 1) + " WWWWWWWWWW";
    text.font = reports::Font{"Arial", 24, true};
    text.box = {20, 20, 150, 15};
    page.items.push_back(text);
    page.items.push_back(reports::RectItem{{20, 50, 100, 40}, 0.5, true});
    doc.pages.push_back(page);
  }
  return doc;
}

// Dark pixels inside the page widget's picture.
int DarkPixels(QWidget& widget) {
  // grab() renders the whole page widget, including what is scrolled out of sight. Sampling each
  // second pixel both ways looks at about a quarter of them, so the tests' limits count samples,
  // not pixels.
  const QImage image = widget.grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (qGray(image.pixel(x, y)) < 40) ++dark;
  return dark;
}

// Shows the preview form with a three-page document through a real renderer. The renderer is
// declared after the form it draws and so is destroyed before it.
class PagePreviewWidget : public ::testing::Test {
 protected:
  PagePreviewWidget() : app(services, "/opt/plenivar/plenivar"), preview(app), doc(ThreePages()) {
    // Exceptions handed to the application's handler are collected, and tests check at their end
    // that there were none.
    app.SetExceptionHandler([this](ui::Component*, std::exception_ptr e) { errors.push_back(e); });
    preview.Source().SetDocument(&doc);
    preview.Preview().SetSource(&preview.Source());
    renderer = std::make_unique<qt::FormRenderer>(preview);
    renderer->Show();
    renderer->Window()->activateWindow();
    // A constructor can't use the ASSERT macros, so a missing view is caught by the first line of
    // each test instead.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer->Window()));
    view = qobject_cast<qt::PagePreviewView*>(renderer->WidgetOf(preview.Preview()));
  }
  // Pending events are processed after the click, so that a test measures the page after its
  // resize.
  void Click(const char* name) {
    app.Dispatch(&preview, [&] { preview.Get<ui::Button>(name).Click(); });
    QApplication::processEvents();
  }
  // The page's width in pixels at 100 percent, from millimetres at 25.4 to the inch: 215.9 mm at
  // 96 dots per inch would be 816.
  double Screen100Width() const { return doc.pageWidth * view->logicalDpiX() / 25.4; }

  ScriptedServices services;
  ui::Application app;
  reports::TfrmPreview preview;
  reports::ReportDocument doc;
  std::unique_ptr<qt::FormRenderer> renderer;
  qt::PagePreviewView* view = nullptr;
  std::vector<std::exception_ptr> errors;
};

TEST_F(PagePreviewWidget, PaintsThePageAndFollowsTheZoom) {
  ASSERT_NE(view, nullptr);
  QWidget* page = view->widget();
  EXPECT_GT(DarkPixels(*page), 100) << "the filled box and the text are drawn";

  EXPECT_NEAR(view->DotsPerMm() * doc.pageWidth, Screen100Width(), 1.0);
  const int fullWidth = page->width();

  // Zooming out shows the whole page, so both sides must fit the viewport. Fewer dark samples are
  // asked for because the picture is smaller.
  Click("bbZoomOut");
  EXPECT_LE(page->width(), view->viewport()->width());
  EXPECT_LE(page->height(), view->viewport()->height());
  EXPECT_LT(page->width(), fullWidth);
  EXPECT_GT(DarkPixels(*page), 20);

  // From the whole page, zooming in leads to the page's width: it fills more than 80 percent of
  // the viewport across and runs over its height.
  Click("bbZoomIn");
  EXPECT_LE(page->width(), view->viewport()->width());
  EXPECT_GT(page->height(), view->viewport()->height()) << "a letter page is taller than wide";
  EXPECT_GT(page->width(), view->viewport()->width() * 0.8);

  Click("bbZoom100");
  EXPECT_EQ(page->width(), fullWidth);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PagePreviewWidget, ScrollPositionsGoBothWays) {
  ASSERT_NE(view, nullptr);
  preview.Preview().SetVertScroll(50);
  EXPECT_EQ(view->verticalScrollBar()->value(), 50);
  view->verticalScrollBar()->setValue(120);  // as the user drags the thumb
  EXPECT_EQ(preview.Preview().VertScroll(), 120);
  // A position beyond the page's end comes back clamped.
  preview.Preview().SetVertScroll(1000000);
  // Compared with the scroll bar's own maximum, which depends on the window's size. The wait
  // allows for a correction that arrives through the event loop.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return preview.Preview().VertScroll() == view->verticalScrollBar()->maximum(); }));
}

TEST_F(PagePreviewWidget, WindowKeysPageAndScrollWhateverHasTheFocus) {
  ASSERT_NE(view, nullptr);
  QWidget* zoomIn = renderer->WidgetOf(preview.Get<ui::Button>("bbZoomIn"));
  zoomIn->setFocus();
  QApplication::processEvents();
  // Without a focused widget the keys go to the window itself, so the test doesn't depend on the
  // platform granting the focus.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : renderer->Window();
  QTest::keyClick(target, Qt::Key_End);
  EXPECT_EQ(preview.Get<ui::Label>("Label1").Caption(), "Page 3 of 3");
  QTest::keyClick(target, Qt::Key_Home);
  EXPECT_EQ(preview.Get<ui::Label>("Label1").Caption(), "Page 1 of 3");
  QTest::keyClick(target, Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(preview.Get<ui::Label>("Label1").Caption(), "Page 2 of 3");
  QTest::keyClick(target, Qt::Key_Down);
  QTest::keyClick(target, Qt::Key_Down);
  // Two presses of Down add up to 100, which is 50 a press from the top of the page.
  EXPECT_EQ(preview.Preview().VertScroll(), 100);
  EXPECT_EQ(view->verticalScrollBar()->value(), 100);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace plenivar::testing
