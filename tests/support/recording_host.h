#pragma once
// A stand-in for the main window as the pages see it: it records the print
// switch and the repaints, and names a program folder the test chooses.
#include <string>
#include <vector>

#include "calculators/page_host.h"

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

}  // namespace plenivar::testing
