/*
 * Creates and shows the splash before the main window, so that it is already painted while
 * TfrmMain is built and its FormCreate runs.
 */
#include "app/program.h"

#include "platform/services.h"

namespace plenivar {

Program::Program(ui::Application& app) : app_(app) {}

Program::~Program() = default;

void Program::Start() {
  splash_ = std::make_unique<TSplashScreen>(app_);
  splash_->Timer1().SetEnabled(true);
  app_.GetServices().Show(*splash_);
  splash_->Repaint();
  app_.SetTitle("Plenivar");
  frmMain_ = std::make_unique<TfrmMain>(app_);
  frmMain_->FormCreate(*frmMain_);
  app_.ProcessMessages();
}

}  // namespace plenivar
