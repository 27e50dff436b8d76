#pragma once
// What the operating system provides to the program. The program uses the Qt
// implementation; tests use a scripted one that records every call.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http_client.h"
#include "platform/registry.h"

namespace plenivar::ui {

class Form;
class PageSource;

enum class MessageKind { Information, Warning, Error, Confirmation, Plain };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct FileDialogOptions {
  std::string title;
  std::string filter;      // "Plenivar files (*.plv)|*.plv|All files (*.*)|*.*"
  std::string defaultExt;  // without the dot
  std::string initialDir;
  std::string fileName;
};

// A name chosen in a save dialog and which of the filter's types was chosen
// for it, counted from 1.
struct SaveChoice {
  std::string path;
  int filterIndex = 1;
};

enum class HelpCommand { Context, Contents, PartialKey, HelpOnHelp, Quit };

// A sheet of paper upright, in millimetres.
struct PaperSize {
  double widthMm = 0;
  double heightMm = 0;
  bool operator==(const PaperSize&) const = default;
};
inline constexpr PaperSize kLetterPaper{215.9, 279.4};
inline constexpr PaperSize kA4Paper{210, 297};

class Services {
 public:
  virtual ~Services() = default;

  virtual MessageResult ShowMessage(MessageKind kind, const std::string& title,
                                    const std::string& text, MessageButtons buttons) = 0;
  virtual std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) = 0;
  // The save dialog that asks before it overwrites a file and takes only an
  // existing folder, and tells the type chosen (the first where the dialog
  // cannot tell).
  virtual std::optional<SaveChoice> ChooseSaveTarget(const FileDialogOptions& options) {
    std::optional<std::string> path = ChooseFileToSave(options);
    if (!path) return std::nullopt;
    return SaveChoice{std::move(*path), 1};
  }
  // Opens a file or an address with the system's handler; false when it fails.
  virtual bool ShellOpen(const std::string& target) = 0;
  virtual void Help(const std::string& helpFile, HelpCommand command, int context) = 0;
  virtual void Beep() = 0;
  // With a trailing separator.
  virtual std::string TempFolder() = 0;

  // Windows: shows a form and returns when it has closed; shows one without waiting.
  virtual void ShowModal(Form& form) = 0;
  virtual void Show(Form& form) = 0;
  // Lets the pending window messages be processed.
  virtual void ProcessMessages() = 0;
  // Draws what waits to be drawn but takes no input: a progress window while
  // the program works, without the user starting something else meanwhile.
  virtual void UpdateWindows() = 0;

  // The single-instance rule: false when another instance holds `name`, which is
  // then asked to come to the front.
  virtual bool ClaimSingleInstance(const std::string& name) = 0;

  // The standard printer-setup dialog, offering every printer and printing to
  // a PDF file; the choice is kept for later prints.
  virtual void PrinterSetup() = 0;
  // Whether a print has somewhere to go: a printer, or a file chosen in Print Setup.
  virtual bool HasPrintTarget() = 0;
  // Prints every page once on the chosen printer, without a print dialog;
  // false when printing fails.
  virtual bool PrintPages(const PageSource& pages, const std::string& title) = 0;
  // The paper the next print goes on: the chosen printer's, else the system's
  // default printer's, else the usual size where the user lives.
  virtual PaperSize PrinterPaper() = 0;
  // How wide a line of text prints, in millimetres.
  virtual double TextWidthMm(const std::string& text, const std::string& family, double points,
                             bool bold) = 0;

  virtual Registry& GetRegistry() = 0;
  // The user's freedesktop data folder (XDG_DATA_HOME, by default
  // ~/.local/share), where the desktop learns of file types and programs;
  // empty where the registry holds them.
  virtual std::string FreedesktopDataFolder() = 0;
  virtual std::unique_ptr<HttpClient> CreateHttpClient() = 0;
};

}  // namespace plenivar::ui
