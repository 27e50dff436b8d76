#pragma once
// A calculator page on a bare form: a notebook with the main window's page
// names, and a host that records the print switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "support/recording_host.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

// Every control lies on the 587 x 380 page with a size of its own, and no two overlap.
inline void ExpectOnThePageAndApart(const std::vector<const ui::Control*>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ui::Rect& a = controls[i]->Bounds();
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= 587 && a.top + a.height <= 380 &&
                a.width > 0 && a.height > 0)
        << controls[i]->Name() << " lies outside the page";
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const ui::Rect& b = controls[j]->Bounds();
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      EXPECT_TRUE(apart) << controls[i]->Name() << " overlaps " << controls[j]->Name();
    }
  }
}

// A computed field's locked look (read-only, out of the tab order, black on
// yellow), or an entry field's open one.
inline void ExpectLockedLook(const ui::PictureField& field, bool locked) {
  EXPECT_EQ(field.ReadOnly(), locked) << field.Name();
  EXPECT_EQ(field.TabStop(), !locked) << field.Name();
  EXPECT_EQ(field.BackColor(), locked ? ui::Color::Yellow : ui::Color::Window) << field.Name();
  EXPECT_EQ(field.FontColor(), locked ? ui::Color::Black : ui::Color::WindowText) << field.Name();
}

template <class PageClass>
class PageTest : public ::testing::Test {
 protected:
  PageTest() : app(services, "/opt/plenivar/plenivar"), form(app, "frmMain"), host(app) {
    book = &form.Add<ui::Notebook>(&form, "nbkMain");
    for (const char* name :
         {"Menu", "QC", "ECC", "MQ", "BW", "RC", "LS", "Amort", "RVB", "PPC", "HSP"})
      book->AddPage(name);
  }
  // Builds the page on its notebook page and shows it.
  PageClass& Make(const std::string& pageName) {
    page = std::make_unique<PageClass>(*book->FindPage(pageName), host, state);
    book->SetActivePage(pageName);
    return *page;
  }
  // A user's typing into a field and leaving it with Tab, errors handled as the event loop does.
  void TypeAndLeave(ui::PictureField& field, const std::string& text) {
    app.Dispatch(&field, [&] {
      form.SetFocus(field);
      field.UserEdit(text);
      form.SelectNext();
    });
  }
  void Dispatch(ui::Component& sender, const std::function<void()>& work) {
    app.Dispatch(&sender, work);
  }
  void Click(ui::Button& button) {
    Dispatch(button, [&] { button.Click(); });
  }
  // Focus on a field (result fields too) and Tab away from it.
  void Leave(ui::PictureField& field) {
    Dispatch(field, [&] {
      form.SetFocus(field);
      form.SelectNext();
    });
  }

  ScriptedServices services;
  ui::Application app;
  ui::Form form;
  RecordingHost host;
  CalculatorState state;
  ui::Notebook* book = nullptr;
  std::unique_ptr<PageClass> page;
};

}  // namespace plenivar::testing
