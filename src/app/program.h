#pragma once
// The program's start-up: splash, title, main window and its creation handler.
// The event loop itself belongs to the window system (src/qt).
#include <memory>

#include "app/main_window.h"
#include "app/splash_screen.h"
#include "platform/application.h"

namespace plenivar {

class Program {
 public:
  explicit Program(ui::Application& app);
  ~Program();
  // Everything up to the event loop.
  void Start();
  TfrmMain& MainWindow() const { return *frmMain_; }
  TSplashScreen& SplashScreen() const { return *splash_; }
  // False when another instance runs: this one then ends without a window.
  bool ShowMainWindow() const { return frmMain_ && frmMain_->ShowMainForm(); }

 private:
  ui::Application& app_;
  std::unique_ptr<TSplashScreen> splash_;
  std::unique_ptr<TfrmMain> frmMain_;
};

}  // namespace plenivar
