// The program's entry: the Qt application, the system's services, start-up and
// the event loop.
#include <QApplication>
#include <QWidget>

#include "app/program.h"
#include "platform/application.h"
#include "platform/regional_settings.h"
#include "qt/form_renderer.h"
#include "qt/qt_services.h"
#include "qt/regional_locale.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  plenivar::ui::SetCurrentRegionalSettings(plenivar::qt::FromSystemLocale());
  plenivar::qt::QtServices services;
  plenivar::ui::Application app(services, QCoreApplication::applicationFilePath().toStdString());

  plenivar::Program program(app);
  program.Start();
  if (!program.ShowMainWindow()) return 0;

  plenivar::qt::FormRenderer window(program.MainWindow());
  services.onActivateRequest = [&window] { window.BringToFront(); };
  window.onFormClosed = [] { QCoreApplication::quit(); };
  app.OnTerminate = [] { QCoreApplication::quit(); };
  window.Show();
  return qapp.exec();
}
