// A kit progress bar and a shown memo are drawn as Qt widgets that follow them.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QProgressBar>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/progress_bar.h"
#include "qt/form_renderer.h"
#include "support/scripted_services.h"

namespace plenivar::qt {
namespace {

// The renderer is built before the range and position are set, so the widget can show them only by
// following later changes. Qt's bar is found by the kit control's name, which it carries as its
// object name.
TEST(ProgressBarWidget, FollowsTheKitBarWithinItsRange) {
  testing::ScriptedServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmProgress");
  form.SetBounds(0, 0, 300, 60);
  auto& bar = form.Add<ui::ProgressBar>(&form, "pbarProgress");
  bar.SetBounds(10, 10, 280, 20);
  FormRenderer renderer(form);
  auto* widget = renderer.Window()->findChild<QProgressBar*>(QStringLiteral("pbarProgress"));
  ASSERT_NE(widget, nullptr);
  bar.SetRange(0, 200);
  bar.SetPosition(50);
  EXPECT_EQ(widget->maximum(), 200);
  EXPECT_EQ(widget->value(), 50);
  // 500 lies beyond the range of 0 to 200, so the kit's bar stops at 200 and the widget shows that
  // same value.
  bar.SetPosition(500);
  EXPECT_EQ(bar.Position(), 200);
  EXPECT_EQ(widget->value(), 200);
}

// One memo is visible and one is hidden before the renderer is built. The text is set afterwards,
// so the widget has to follow it.
TEST(MemoWidget, AShownMemoIsAReadOnlyTextAndAHiddenOneHasNoWidget) {
  testing::ScriptedServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmText");
  form.SetBounds(0, 0, 300, 200);
  auto& shown = form.Add<ui::Memo>(&form, "memReadMe");
  shown.SetBounds(10, 10, 280, 150);
  auto& buffer = form.Add<ui::Memo>(&form, "memBuffer");
  buffer.SetVisible(false);
  FormRenderer renderer(form);
  auto* text = renderer.Window()->findChild<QPlainTextEdit*>(QStringLiteral("memReadMe"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  shown.SetText("First line\r\nSecond line");
  // Each CR LF pair of the kit's text is one line break in Qt's.
  EXPECT_EQ(text->toPlainText(), QStringLiteral("First line\nSecond line"));
  // The hidden memo has no widget at all, not merely an invisible one.
  EXPECT_EQ(renderer.Window()->findChild<QWidget*>(QStringLiteral("memBuffer")), nullptr);
}

}  // namespace
}  // namespace plenivar::qt
