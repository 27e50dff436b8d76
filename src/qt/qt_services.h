#pragma once
// The operating system's services for the program, on Qt: message boxes, file
// dialogs, the desktop's "open", help, the beep, the temporary folder, windows
// shown modally or not, and the single-instance rule.
//
// Help: this system has no Windows Help. A help request opens a help file
// beside the requested one (its name with ".html", or the file itself when it
// exists) with the desktop, at "#<context>" for a context request; with no
// file it tells the user that no help is installed. The last request is kept
// in LastHelpRequest() for tests.
#include <QLocale>
#include <QString>
#include <QUrl>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"

class QPrinter;
class QWidget;

namespace plenivar::qt {

class FormRenderer;
class SingleInstance;

struct HelpRequest {
  std::string helpFile;
  ui::HelpCommand command = ui::HelpCommand::Contents;
  int context = 0;
  QUrl opened;               // what was handed to the desktop; empty when nothing was
  bool noHelpShown = false;  // the "no help is installed" box was shown
};

// "Plenivar files (*.plv)|*.plv|All files (*.*)|*.*" in Qt's form:
// "Plenivar files (*.plv);;All files (*.*)". A description without its own
// pattern in brackets gets the pattern appended.
QString QtFileFilter(const std::string& kitFilter);
// The kit's line breaks are LF followed by CR; a message box wants LF alone.
QString MessageText(const std::string& kitText);
// A path, or an "http:", "https:" or "mailto:" address, as the URL to open.
QUrl ShellTarget(const std::string& target);
// The paper usual where `locale` is: Letter where it measures in US inches, A4 elsewhere.
ui::PaperSize LocalePaper(const QLocale& locale);

class QtServices : public ui::Services {
 public:
  QtServices();
  ~QtServices() override;

  ui::MessageResult ShowMessage(ui::MessageKind kind, const std::string& title,
                                const std::string& text, ui::MessageButtons buttons) override;
  std::optional<std::string> ChooseFileToOpen(const ui::FileDialogOptions& options) override;
  std::optional<std::string> ChooseFileToSave(const ui::FileDialogOptions& options) override;
  std::optional<ui::SaveChoice> ChooseSaveTarget(const ui::FileDialogOptions& options) override;
  bool ShellOpen(const std::string& target) override;
  void Help(const std::string& helpFile, ui::HelpCommand command, int context) override;
  void Beep() override;
  std::string TempFolder() override;
  // Renders the form as a dialog centred on the screen and returns when the
  // form has closed; the widgets are gone by then.
  void ShowModal(ui::Form& form) override;
  // Renders the form as a window; it lives until the form closes.
  void Show(ui::Form& form) override;
  void ProcessMessages() override;
  void UpdateWindows() override;
  bool ClaimSingleInstance(const std::string& name) override;
  // The printer chosen here is kept for every later print.
  void PrinterSetup() override;
  bool HasPrintTarget() override;
  // Upright, on the chosen printer; a print that fails ends its job, so the
  // printer can be chosen and used again.
  bool PrintPages(const ui::PageSource& pages, const std::string& title) override;
  ui::PaperSize PrinterPaper() override;
  double TextWidthMm(const std::string& text, const std::string& family, double points,
                     bool bold) override;
  ui::Registry& GetRegistry() override;
  std::string FreedesktopDataFolder() override;
  std::unique_ptr<ui::HttpClient> CreateHttpClient() override;
  // The printer of PrinterSetup and PrintPages: the system's default until one
  // is chosen, on that printer's paper, or on the locale's where there is none.
  QPrinter& Printer();

  // Runs in the first instance when a later one asks it to come forward;
  // main() sets it to bring the main window to the front
  // (FormRenderer::BringToFront).
  std::function<void()> onActivateRequest;
  // How an address reaches the desktop; tests replace it to watch the calls.
  std::function<bool(const QUrl&)> openUrl;

  const std::optional<HelpRequest>& LastHelpRequest() const { return lastHelp_; }
  // The renderer of a form shown with Show(), while it is open.
  FormRenderer* RendererOf(const ui::Form& form) const;

 private:
  std::list<std::unique_ptr<FormRenderer>> shown_;
  std::unique_ptr<SingleInstance> instance_;
  std::unique_ptr<ui::Registry> registry_;
  std::optional<HelpRequest> lastHelp_;
  void EndFailedPrint();
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace plenivar::qt
