#pragma once
// A started main window on scripted services, as the program has it when the
// event loop begins.
#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/application.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : app(services, "/opt/plenivar/plenivar") {}
  void SetUp() override {
    program.Start();
    main().Activate();
    services.messages.clear();
  }
  TfrmMain& main() { return program.MainWindow(); }
  ui::Component& Sender(const std::string& name) {
    if (ui::Control* control = main().Find(name)) return *control;
    ui::MenuItem* item = main().FindMenuItem(name);
    if (!item) throw std::out_of_range(name);
    return *item;
  }
  // What a user's click on a control or a menu entry does, errors included.
  void Click(const std::string& name) {
    ui::Component& sender = Sender(name);
    app.Dispatch(&sender, [&] {
      if (auto* button = dynamic_cast<ui::Button*>(&sender))
        button->Click();
      else if (auto* item = dynamic_cast<ui::MenuItem*>(&sender))
        item->Click();
      else if (auto* control = dynamic_cast<ui::Control*>(&sender); control && control->OnClick)
        control->OnClick(*control);
    });
  }
  bool Enabled(const std::string& name) {
    if (ui::Control* control = main().Find(name)) return control->Enabled();
    return main().FindMenuItem(name)->Enabled();
  }

  ScriptedServices services;
  ui::Application app;
  Program program{app};
};

}  // namespace plenivar::testing
