/*
 * Sets the regional settings, then builds the services, application, program and window, each from
 * the ones before it, and runs the event loop, whose result becomes the exit code.
 */
#include "qt/run_program.h"

#include <QApplication>
#include <QWidget>

#include "app/program.h"
#include "platform/application.h"
#include "platform/regional_settings.h"
#include "qt/form_renderer.h"
#include "qt/qt_services.h"
#include "qt/regional_locale.h"

namespace plenivar::qt {

int RunProgram() {
  ui::SetCurrentRegionalSettings(FromSystemLocale());
  QtServices services;
  ui::Application app(services, QCoreApplication::applicationFilePath().toStdString());

  Program program(app);
  program.Start();
  if (!program.ShowMainWindow()) return 0;

  FormRenderer window(program.MainWindow());
  // The window is a local that lives until the event loop returns, so the handler's reference
  // holds throughout the loop.
  services.onActivateRequest = [&window] { window.BringToFront(); };
  window.onFormClosed = [] { QCoreApplication::quit(); };
  app.OnTerminate = [] { QCoreApplication::quit(); };
  window.Show();
  return QCoreApplication::exec();
}

}  // namespace plenivar::qt
