/*
 * Checks that a form refuses a second control under a name in use, and that the first one stays
 * registered afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

TEST(FormRegisterTest, ASecondControlOfANameInUseIsRefused) {
  ScriptedServices services;
  ui::Application app(services, "/opt/plenivar/plenivar");
  ui::Form form(app, "frmTest");
  auto& first = form.Add<ui::Label>(&form, "lblName", "first");
  EXPECT_THROW(form.Add<ui::Label>(&form, "lblName", "second"), std::logic_error);
  // The form's own name counts as taken, although the form is not among its Controls().
  EXPECT_THROW(form.Add<ui::Label>(&form, "frmTest", "the form's own"), std::logic_error);
  EXPECT_EQ(form.Find("lblName"), &first);
  EXPECT_EQ(form.Controls().size(), 1u);
}

}  // namespace
}  // namespace plenivar::testing
