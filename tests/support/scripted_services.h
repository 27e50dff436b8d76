#pragma once
// Services for tests: every call is recorded, answers come from scripts, and a
// message box nobody scripted an answer for is a test failure, not a hang.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "support/memory_registry.h"

namespace plenivar::testing {

struct RecordedMessage {
  ui::MessageKind kind;
  std::string title;
  std::string text;
  ui::MessageButtons buttons;
};

struct RecordedHelp {
  std::string file;
  ui::HelpCommand command;
  int context;
};

class ScriptedServices : public ui::Services {
 public:
  ui::MessageResult ShowMessage(ui::MessageKind kind, const std::string& title,
                                const std::string& text, ui::MessageButtons buttons) override;
  std::optional<std::string> ChooseFileToOpen(const ui::FileDialogOptions& options) override;
  std::optional<std::string> ChooseFileToSave(const ui::FileDialogOptions& options) override;
  std::optional<ui::SaveChoice> ChooseSaveTarget(const ui::FileDialogOptions& options) override;
  bool ShellOpen(const std::string& target) override;
  void Help(const std::string& helpFile, ui::HelpCommand command, int context) override;
  void Beep() override { ++beeps; }
  std::string TempFolder() override { return tempFolder; }
  void ShowModal(ui::Form& form) override;
  void Show(ui::Form& form) override;
  void ProcessMessages() override { ++processMessagesCalls; }
  void UpdateWindows() override { ++windowUpdates; }
  bool ClaimSingleInstance(const std::string& name) override;
  void PrinterSetup() override { ++printerSetups; }
  bool HasPrintTarget() override { return hasPrintTarget; }
  bool PrintPages(const ui::PageSource& pages, const std::string& title) override;
  ui::PaperSize PrinterPaper() override { return paper; }
  // Every character half an em wide.
  double TextWidthMm(const std::string& text, const std::string& family, double points,
                     bool bold) override;
  ui::Registry& GetRegistry() override { return registry; }
  std::string FreedesktopDataFolder() override { return freedesktopDataFolder; }
  std::unique_ptr<ui::HttpClient> CreateHttpClient() override;

  // Scripts.
  std::deque<ui::MessageResult> messageAnswers;  // for boxes with more than an OK button
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<int> saveFilterAnswers;  // the type chosen with each save answer; 1 when none
  // Runs while a modal form is "shown"; by default the form is just closed.
  std::function<void(ui::Form&)> onModal;
  bool shellOpenSucceeds = true;
  bool printSucceeds = true;
  bool hasPrintTarget = true;
  ui::PaperSize paper = ui::kLetterPaper;
  // Runs when a form is shown without waiting (a progress window, say).
  std::function<void(ui::Form&)> onShow;
  bool otherInstanceRunning = false;
  std::string tempFolder = "/tmp/";
  MemoryRegistry registry;
  // Empty: the document type goes to the registry, as on Windows.
  std::string freedesktopDataFolder;
  // Makes the HTTP clients a test wants (a real one against a local server, say).
  std::function<std::unique_ptr<ui::HttpClient>()> httpFactory;

  // Records.
  std::vector<RecordedMessage> messages;
  std::vector<RecordedHelp> helpCalls;
  std::vector<std::string> shellOpened;
  std::vector<std::string> modalForms;  // names, with the caption at the time in captions
  std::vector<std::string> modalCaptions;
  std::vector<std::string> shownForms;  // names, with the caption at the time in shownCaptions
  std::vector<std::string> shownCaptions;
  std::vector<ui::FileDialogOptions> openDialogs;
  std::vector<ui::FileDialogOptions> saveDialogs;
  std::vector<std::string> claimedInstances;
  struct RecordedPrint {
    std::string title;
    int pageCount;
  };
  std::vector<RecordedPrint> printed;
  int printerSetups = 0;
  int beeps = 0;
  int processMessagesCalls = 0;
  int windowUpdates = 0;
  std::vector<std::string> unexpected;  // what a test did not script

  std::vector<std::string> MessageTexts() const;
};

}  // namespace plenivar::testing
