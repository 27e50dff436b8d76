// A kit progress bar is drawn as a Qt progress bar that follows it.
#include "platform/progress_bar.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include "platform/application.h"
#include "platform/form.h"
#include "qt/form_renderer.h"
#include "support/scripted_services.h"

namespace plenivar::qt {
namespace {

// Range and position are set after the renderer exists, so the values read from the Qt widget show
// that it follows changes and not just its starting state.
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
  // A position past the maximum of 200 is cut to it in the kit's bar, and the widget shows the cut
  // value.
  bar.SetPosition(500);
  EXPECT_EQ(bar.Position(), 200);
  EXPECT_EQ(widget->value(), 200);
}

}  // namespace
}  // namespace plenivar::qt
