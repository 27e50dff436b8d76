#pragma once
// A calculator page on a bare form: a notebook with the main window's page
// names, and a host that records the print switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

class RecordingHost : public PageHost {
 public:
  explicit RecordingHost(ui::Application& app) : app_(app) {}
  void AllowPrinting(ui::Component&) override {
    printing = true;
    switches.push_back("on");
  }
  void DisallowPrinting(ui::Component&) override {
    printing = false;
    switches.push_back("off");
  }
  void RepaintMainWindow() override { ++repaints; }
  ui::Application& App() override { return app_; }
  const std::string& ProgramFolder() const override { return programFolder; }

  bool printing = false;
  std::string programFolder = "/opt/plenivar/";
  std::vector<std::string> switches;
  int repaints = 0;

 private:
  ui::Application& app_;
};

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

  ScriptedServices services;
  ui::Application app;
  ui::Form form;
  RecordingHost host;
  CalculatorState state;
  ui::Notebook* book = nullptr;
  std::unique_ptr<PageClass> page;
};

}  // namespace plenivar::testing
